#pragma once

#include "ui/tabpage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class RowsModel;
}

// Matches of the current season: filing of printed game sheets, search, and the stored game sheet
// opened in the desktop's PDF viewer.
class GameSheetsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit GameSheetsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    void onShow() override;
    void onSeasonChanged() override { onShow(); }
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    // Hands a written file to the viewer; the desktop's by default, replaced in tests.
    void setFileOpener(std::function<bool(const QString& path)> open) { m_open = std::move(open); }

    void loadMatches();
    void search();
    void openGameSheet();

private:
    void showRows(const db::Result& r);
    void selectMatch();
    QString reportFolder() const;

    QLineEdit* m_team;
    QComboBox* m_selection;
    QComboBox* m_league;
    QCheckBox* m_useDate;
    QDateEdit* m_date;
    QPushButton* m_search;
    QTableView* m_grid;
    ui::RowsModel* m_model;
    QPushButton* m_print;
    std::function<bool(const QString&)> m_open;
};

} // namespace dz
