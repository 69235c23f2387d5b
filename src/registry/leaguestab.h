#pragma once

#include "ui/editortab.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class PictureGroup;
class RecordPicture;
} // namespace ui

// Leagues: list, names and flags through a navigator (no delete), logo and licence background.
class LeaguesTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit LeaguesTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;

    QTableView* grid() const { return m_grid; }
    ui::RecordPicture* logo() const;
    ui::RecordPicture* background() const;
    ui::PictureGroup* logoGroup() const { return m_logo; }
    ui::PictureGroup* backgroundGroup() const { return m_background; }

protected:
    void presetNew() override;

private:
    QTableView* m_grid;
    ui::PictureGroup* m_logo;
    ui::PictureGroup* m_background;
};

} // namespace dz
