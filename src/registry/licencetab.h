#pragma once

#include "db/licencestatements.h"
#include "ui/rowsmodel.h"
#include "ui/tabpage.h"

#include <QDateTime>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

// Rows of the licence list with the three status columns drawn from the row's values.
class LicenceModel : public ui::RowsModel {
    Q_OBJECT
public:
    LicenceModel(const Session& session, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    // The clock the medical column compares with (tests set one).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    const Session& m_session;
    std::function<QDateTime()> m_now;
};

// Licences: the players registered in one league this season, their medical, suspension and insurance
// status, printing of their licences and the export of the list.
class LicenceTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit LicenceTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    void onShow() override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    // Runs the search with the box's current filters; returns whether it found rows.
    bool search();
    // The search the box describes now.
    db::LicenceSearch currentSearch() const;
    const db::Rows& rows() const { return m_model->rows(); }
    LicenceModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }

    // "Pravo nastupa na dan…" for the club the search names.
    void openEligibility();

private:
    void exportList();
    void print();

    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QComboBox* m_team;
    QComboBox* m_selectionShort; // shown: short names
    QComboBox* m_selectionFull;  // hidden: the full names the search compares
    QComboBox* m_league;
    QPushButton* m_search;
    QPushButton* m_print;
    QPushButton* m_export;
    QTableView* m_grid;
    LicenceModel* m_model;
};

} // namespace dz
