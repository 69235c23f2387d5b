/*
 * Builds the printable table specs for three check lists: match-day eligibility, expiring medicals
 * and cards, and likely duplicate players. Each function works from a report that has already been
 * fetched. It picks Serbian texts when language is 0 and English otherwise, fills in the title and
 * subtitle, and takes the column headers and per-record cells from the matching db helpers.
 */
#include "reports/checkreports.h"

namespace dz::reports {

TableReportSpec eligibilitySpec(const db::MatchDayReport& report, int language)
{
    // Any language value other than 0 gets the English texts.
    const bool sr = language == 0;
    TableReportSpec s;
    s.title = (sr ? QStringLiteral("Pravo nastupa na dan %1") : QStringLiteral("Eligibility on %1"))
                  .arg(report.day.toString(QStringLiteral("dd.MM.yyyy")));
    s.subtitle = (sr ? QStringLiteral("%1  ·  sezona %2  ·  igraca: %3, bez prava nastupa: %4")
                     : QStringLiteral("%1  ·  season %2  ·  players: %3, may not play: %4"))
                     .arg(report.team, report.seasonName)
                     .arg(report.players.size())
                     .arg(report.barredCount());
    s.columns = db::matchDayColumns(language);
    // These are relative widths that add up to 12.0, so the last column takes 4.5 of them, more
    // than a third of the line.
    s.widths = {0.8, 1.4, 1.2, 1.0, 1.4, 0.9, 0.8, 4.5};
    for (const db::MatchDayEntry& e : report.players)
        s.rows.push_back(db::matchDayCells(e, language));
    // Only this list gives each row two lines of height; the other two keep the spec's default.
    s.rowLines = 2;
    return s;
}

TableReportSpec expirySpec(const db::ExpiryReport& report, const QDate& reference, int language)
{
    const bool sr = language == 0;
    TableReportSpec s;
    s.title = sr ? QStringLiteral("Isticanje lekarskih pregleda i kartica") : QStringLiteral("Expiring medicals and cards");
    s.subtitle = (sr ? QStringLiteral("Stanje na dan %1") : QStringLiteral("As of %1"))
                     .arg(reference.toString(QStringLiteral("dd.MM.yyyy")));
    s.columns = db::expiryColumns(language);
    s.widths = {1.6, 1.1, 1.2, 1.0, 0.6, 1.4, 1.2, 1.0};
    for (const db::ExpiryItem& i : report.items)
        s.rows.push_back(db::expiryCells(i, language));
    return s;
}

TableReportSpec duplicatesSpec(const db::DuplicatePairs& pairs, int language)
{
    const bool sr = language == 0;
    TableReportSpec s;
    s.title = sr ? QStringLiteral("Moguci duplikati igraca") : QStringLiteral("Likely duplicate players");
    s.subtitle = (sr ? QStringLiteral("Parova: %1") : QStringLiteral("Pairs: %1")).arg(pairs.pairs.size());
    s.columns = db::duplicateColumns(language);
    // No widths are set here, so the duplicates list uses whatever TableReportSpec defaults to.
    for (const db::DuplicatePair& p : pairs.pairs)
        s.rows.push_back(db::duplicateCells(p, language));
    return s;
}

} // namespace dz::reports
