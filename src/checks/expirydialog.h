#pragma once

#include "checks/listdialog.h"
#include "db/expirystatements.h"

#include <QDate>
#include <QThread>

#include <vector>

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
    QString error; // why it could not be read: not the same as nothing due
};
Radar radar(ui::Context& ctx, const QDate& reference = QDate::currentDate());
Radar readRadar(db::Database& db, int seasonId, int language, const QDate& reference);

// Reads the radar on a connection and a thread of its own, so that nothing waits for it on a large
// registry. Only the newest read is delivered; the destructor waits for reads still running.
class RadarReader : public QObject {
    Q_OBJECT
public:
    explicit RadarReader(QObject* parent = nullptr);
    ~RadarReader() override;
    void start(const db::ConnectionSettings& settings, int seasonId, int language,
               const QDate& reference = QDate::currentDate());
    bool busy() const;

signals:
    void ready(const dz::checks::Radar& radar);

private:
    std::vector<QThread*> m_threads;
    quint64 m_generation = 0;
};

} // namespace dz::checks
