#pragma once

#include "checks/listdialog.h"
#include "db/expirystatements.h"

#include <QDate>

class QComboBox;
class QSpinBox;

namespace dz::checks {

// The expiry radar's list: medical examinations of the season's registered players and officials'
// cards expired or expiring within the chosen days, by club and how soon.
class ExpiryDialog : public ListDialog {
    Q_OBJECT
public:
    ExpiryDialog(ui::Context& ctx, QWidget* parent = nullptr);
    void setReference(const QDate& day) { m_reference = day; }
    void refresh() override;
    const db::ExpiryReport& report() const { return m_report; }

protected:
    reports::TableReportSpec printSpec() const override;

private:
    QComboBox* m_team;
    QSpinBox* m_days;
    QDate m_reference = QDate::currentDate();
    db::ExpiryReport m_report;
};

// The radar of the main window: what is due within 30 days, in full ("5 medicals expire within 14
// days, 2 ... within 30 days") and short for the status line; both empty when nothing is due (or the
// season is not known).
struct Radar {
    QString line;
    QString shortLine;
};
Radar radar(ui::Context& ctx, const QDate& reference = QDate::currentDate());

} // namespace dz::checks
