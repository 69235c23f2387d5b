/*
 * Declares the scorekeepers editor tab on EditorTab; the accessors expose the grid, photo group
 * and validity picker the constructor builds, and presetNew supplies the flags of a new record.
 */
#pragma once

#include "ui/editortab.h"

class QDateEdit;
class QTableView;

namespace dz::ui {
class PictureGroup;
}

namespace dz {

// Scorekeepers: names, flags, card validity and photo, edited through a navigator.
class ScorekeepersTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit ScorekeepersTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    QTableView* grid() const { return m_grid; }
    ui::PictureGroup* photo() const { return m_photo; }
    QDateEdit* validity() const { return m_validity; }

protected:
    void presetNew() override;

private:
    void printCards();

    QTableView* m_grid;
    QDateEdit* m_validity;
    ui::PictureGroup* m_photo;
};

} // namespace dz
