/*
 * Builds the match-day eligibility window: team, selection and date filters feed one read of every
 * player's verdict for that day, shown as a coloured list with a summary line. preset lets a
 * caller fill the filters before the first read. refresh runs again on each press of the show
 * button, and printSpec reuses the report it stored.
 */
#include "checks/eligibilitydialog.h"

#include "reports/checkreports.h"
#include "ui/idcombo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dz::checks {

EligibilityDialog::EligibilityDialog(ui::Context& ctx, QWidget* parent) : ListDialog(ctx, QStringLiteral("Eligibility"), parent)
{
    setWindowTitle(tr("Pravo nastupa na dan…"));
    m_team = new QComboBox(this);
    m_team->setObjectName(QStringLiteral("CBoxEligibilityTeam"));
    m_team->setMinimumWidth(220);
    m_selection = new QComboBox(this);
    m_selection->setObjectName(QStringLiteral("CBoxEligibilitySelection"));
    m_selection->setMinimumWidth(160);
    m_day = new QDateEdit(QDate::currentDate(), this);
    m_day->setObjectName(QStringLiteral("DateEligibility"));
    m_day->setCalendarPopup(true);
    m_day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* show = new QPushButton(tr("Prikazi"), this);
    show->setObjectName(QStringLiteral("BtnEligibilityShow"));
    show->setDefault(true);
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        filters()->addWidget(l);
        filters()->addWidget(buddy);
    };
    label(tr("Ekipa"), m_team);
    label(tr("Selekcija"), m_selection);
    label(tr("Datum utakmice"), m_day);
    filters()->addWidget(show);
    filters()->addStretch(1);
    // Only lists registered with the third flag true get their first entry renamed "(sve)" here
    // and in ExpiryDialog; the team list must name one club, since refresh refuses an id of 0 or
    // less.
    ctx.lookups.registerList(m_team, {ui::LookupSource::Clubs, "Naziv", false, true});
    ctx.lookups.registerList(m_selection, {ui::LookupSource::Selections, "Naziv", true, true});
    // Guarded by the count so an empty lookup leaves the list untouched.
    if (m_selection->count() > 0)
        m_selection->setItemText(0, tr("(sve)"));
    connect(show, &QPushButton::clicked, this, &EligibilityDialog::refresh);
}

void EligibilityDialog::preset(int teamId, int selectionId, const QDate& day)
{
    if (teamId > 0)
        ui::selectComboId(m_team, teamId);
    if (selectionId > 0)
        ui::selectComboId(m_selection, selectionId);
    if (day.isValid())
        m_day->setDate(day);
    // The read runs only when a club was given, since refresh would otherwise only warn to choose
    // a team; a selection or date alone is just put into the filters.
    if (teamId > 0)
        refresh();
}

void EligibilityDialog::refresh()
{
    const int team = ui::comboId(m_team);
    // A missing team clears the previous list before warning, so print and export cannot act on an
    // older team's rows.
    if (team <= 0) {
        clearTable();
        m_ctx.prompter.warning(m_ctx.session.msg(QStringLiteral("Izaberite ekipu"), QStringLiteral("Choose a team")));
        return;
    }
    m_report = whileLoading(
        [&] { return db::readMatchDay(m_ctx.db, team, m_day->date(), qMax(0, ui::comboId(m_selection))); });
    if (!m_report.ok)
        return showFailure(m_report.error);
    const int lang = language();
    xport::Table t{db::matchDayColumns(lang), {}};
    std::vector<QColor> fills;
    for (const db::MatchDayEntry& e : m_report.players) {
        t.rows.push_back(db::matchDayCells(e, lang));
        // Red when the verdict bars the player, no fill when no reasons are listed, yellow when he
        // may play but reasons are listed.
        fills.push_back(!e.verdict.mayPlay ? kBarredFill : e.verdict.reasons.empty() ? QColor() : kWarningFill);
    }
    // The summary carries the team and season names, the row count and how many players are
    // barred, in the session's message language.
    const QString summary =
        m_ctx.session
            .msg(QStringLiteral("%1, sezona %2: igraca %3, bez prava nastupa %4"),
                 QStringLiteral("%1, season %2: %3 players, %4 may not play"))
            .arg(m_report.team, m_report.seasonName)
            .arg(m_report.players.size())
            .arg(m_report.barredCount());
    showTable(std::move(t), fills, summary);
}

reports::TableReportSpec EligibilityDialog::printSpec() const
{
    return reports::eligibilitySpec(m_report, language());
}

} // namespace dz::checks
