/*
 * Declares CoachesTab, an EditorTab for staff records. It overrides the new-record defaults and
 * the insert and update calls, and exposes the grid, photo group and validity picker for outside
 * use. values() builds the parameters shared by both store calls.
 */
#pragma once

#include "ui/editortab.h"

class QComboBox;
class QDateEdit;
class QTableView;

namespace dz::ui {
class PictureGroup;
}

namespace dz {

// Team staff: coaches and other club officials with their role, club, card validity and photo.
class CoachesTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit CoachesTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    QTableView* grid() const { return m_grid; }
    ui::PictureGroup* photo() const { return m_photo; }
    QDateEdit* validity() const { return m_validity; }

protected:
    void presetNew() override;
    db::Result insertRecord() override;
    db::Result updateRecord(const QVariant& key) override;

private:
    db::Params values() const;
    void printCards();

    QTableView* m_grid;
    QComboBox* m_role;
    QComboBox* m_club;
    QDateEdit* m_validity;
    ui::PictureGroup* m_photo;
};

} // namespace dz
