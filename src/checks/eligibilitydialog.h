#pragma once

#include "checks/listdialog.h"
#include "db/matchdaystatements.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace dz::checks {

// "Pravo nastupa na dan…": every player registered with a club in the season of a day, whether he may
// play on that day and every reason why not. Rows of players who may not play are red, rows with
// warnings only yellow.
class EligibilityDialog : public ListDialog {
    Q_OBJECT
public:
    EligibilityDialog(ui::Context& ctx, QWidget* parent = nullptr);
    // Filters to start from (0: keep the list's own choice); the list is read when a club is given.
    void preset(int teamId, int selectionId, const QDate& day);
    void refresh() override;
    const db::MatchDayReport& report() const { return m_report; }

protected:
    reports::TableReportSpec printSpec() const override;

private:
    QComboBox* m_team;
    QComboBox* m_selection;
    QDateEdit* m_day;
    db::MatchDayReport m_report;
};

} // namespace dz::checks
