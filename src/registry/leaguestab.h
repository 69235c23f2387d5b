#pragma once

#include "ui/editortab.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class RecordPicture;
}

// Leagues: list, names and flags through a navigator (no delete), logo and licence background.
class LeaguesTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit LeaguesTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;

    QTableView* grid() const { return m_grid; }
    ui::RecordPicture* logo() const { return m_logo; }
    ui::RecordPicture* background() const { return m_background; }

protected:
    void presetNew() override;

private:
    void showImages(int row);
    void storeImage(ui::RecordPicture* picture, const QString& sql);

    QTableView* m_grid;
    ui::RecordPicture* m_logo;
    ui::RecordPicture* m_background;
};

} // namespace dz
