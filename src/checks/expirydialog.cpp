/*
 * Provides the expiry list window and the expiry radar. The window reads expiring medicals and
 * cards for the session's season, the reference day, the chosen number of days and an optional
 * club, and colours rows by band. readRadar is the shared 30-day read behind radar(), which uses
 * the caller's connection, and RadarReader, which runs each read on a new thread and connection
 * and delivers only the result of the latest start.
 */
#include "checks/expirydialog.h"

#include "reports/checkreports.h"
#include "ui/idcombo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace dz::checks {

ExpiryDialog::ExpiryDialog(ui::Context& ctx, QWidget* parent) : ListDialog(ctx, QStringLiteral("Expiry"), parent)
{
    setWindowTitle(tr("Isticanje lekarskih pregleda i kartica"));
    m_team = new QComboBox(this);
    m_team->setObjectName(QStringLiteral("CBoxExpiryTeam"));
    m_team->setMinimumWidth(220);
    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("SpinExpiryDays"));
    // The horizon is 1 to 365 days, 30 by default, the same span readRadar uses.
    m_days->setRange(1, 365);
    m_days->setValue(30);
    auto* show = new QPushButton(tr("Prikazi"), this);
    show->setObjectName(QStringLiteral("BtnExpiryShow"));
    show->setDefault(true);
    auto* teamLabel = new QLabel(tr("Ekipa"), this);
    teamLabel->setBuddy(m_team);
    auto* daysLabel = new QLabel(tr("Dana unapred"), this);
    daysLabel->setBuddy(m_days);
    filters()->addWidget(teamLabel);
    filters()->addWidget(m_team);
    filters()->addWidget(daysLabel);
    filters()->addWidget(m_days);
    filters()->addWidget(show);
    filters()->addStretch(1);
    ctx.lookups.registerList(m_team, {ui::LookupSource::Clubs, "Naziv", true, true});
    if (m_team->count() > 0)
        m_team->setItemText(0, tr("(sve)"));
    connect(show, &QPushButton::clicked, this, &ExpiryDialog::refresh);
}

void ExpiryDialog::refresh()
{
    // m_reference is today unless setReference changed it; a negative club id is passed as 0, the
    // same value readRadar passes.
    m_report = whileLoading([&] {
        return db::readExpiring(m_ctx.db,
                                {m_ctx.session.mg_SezonaID, m_reference, m_days->value(), qMax(0, ui::comboId(m_team))});
    });
    if (!m_report.ok)
        return showFailure(m_report.error);
    const int lang = language();
    xport::Table t{db::expiryColumns(lang), {}};
    std::vector<QColor> fills;
    for (const db::ExpiryItem& i : m_report.items) {
        t.rows.push_back(db::expiryCells(i, lang));
        // Band 0 is red, up to 7 orange, up to 14 yellow and anything higher has no fill; e.g.
        // band 10 gets kWarningFill.
        fills.push_back(i.band == 0 ? kBarredFill : i.band <= 7 ? kSoonFill : i.band <= 14 ? kWarningFill : QColor());
    }
    // An empty radar line stands for nothing due, so a fixed text replaces it.
    QString summary = matchday::radarLine(m_report.due(), lang);
    if (summary.isEmpty())
        summary = m_ctx.session.msg(QStringLiteral("Nista ne istice"), QStringLiteral("Nothing due"));
    showTable(std::move(t), fills, summary);
}

reports::TableReportSpec ExpiryDialog::printSpec() const
{
    return reports::expirySpec(m_report, m_reference, language());
}

Radar readRadar(db::Database& db, int seasonId, int language, const QDate& reference)
{
    // An unknown season gives an all-empty Radar with no error, the same as nothing due.
    if (seasonId <= 0)
        return {};
    const db::ExpiryReport r = db::readExpiring(db, {seasonId, reference, 30, 0});
    // A failed read fills only error, leaving both lines empty.
    if (!r.ok)
        return {{}, {}, r.error};
    const auto due = r.due();
    return {matchday::radarLine(due, language), matchday::radarShortLine(due, language), {}};
}

Radar radar(ui::Context& ctx, const QDate& reference)
{
    return readRadar(ctx.db, ctx.session.mg_SezonaID, ctx.session.mg_DefaultLanguage, reference);
}

RadarReader::RadarReader(QObject* parent) : QObject(parent) {}

RadarReader::~RadarReader()
{
    // Each stored thread is waited for before it is deleted, so no read is still running once the
    // reader is gone.
    for (QThread* t : m_threads) {
        t->wait();
        delete t;
    }
}

bool RadarReader::busy() const
{
    for (const QThread* t : m_threads)
        if (t->isRunning())
            return true;
    return false;
}

void RadarReader::start(const db::ConnectionSettings& settings, int seasonId, int language, const QDate& reference)
{
    // Threads of earlier reads that are done go now; a running one is left to finish unseen.
    std::erase_if(m_threads, [](QThread* t) {
        if (t->isRunning())
            return false;
        t->wait();
        delete t;
        return true;
    });
    // Each start raises the generation, and a read delivers only if no newer start came meanwhile;
    // e.g. with starts 1 and 2 overlapping, read 1 finishes while m_generation is 2 and is
    // dropped.
    const quint64 generation = ++m_generation;
    QThread* t = QThread::create([this, settings, seasonId, language, reference, generation] {
        Radar r;
        {
            // A connection name unique per generation keeps overlapping threads' connections
            // apart; the inner block ends the Database's lifetime before the result is posted.
            db::Database db(settings, QStringLiteral("radar_%1").arg(generation));
            r = db.open() ? readRadar(db, seasonId, language, reference) : Radar{{}, {}, db.lastError()};
        }
        // The generation check runs on the reader's own thread through the queued call, so it
        // never reads the counter while start changes it.
        QMetaObject::invokeMethod(
            this,
            [this, r, generation] {
                if (generation == m_generation)
                    emit ready(r);
            },
            Qt::QueuedConnection);
    });
    // busy() reports true as long as this thread runs.
    m_threads.push_back(t);
    t->start();
}

} // namespace dz::checks
