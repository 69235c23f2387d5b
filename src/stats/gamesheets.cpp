/*
 * Finds a season's matches, marks old game sheets as filed, and writes a match's stored game-sheet
 * PDF to a file that a caller-supplied viewer opens. matchListSql and matchListParams build the
 * statement and its bindings from the same MatchFilter, and matchList runs them together.
 * openGameSheet tries the match row first and the separate PDF table second, stopping at the first
 * sheet that is both written and opened.
 */
#include "stats/gamesheets.h"

#include <QDir>
#include <QFile>

namespace dz::stats {

// The cutoff uses the database server's NOW(); a row whose DateStampe is NULL fails the comparison
// and stays unfiled.
db::Result fileOldGameSheets(db::Database& db)
{
    return db.run(QStringLiteral("UPDATE `utakmice` SET `Zavedeno`=1 WHERE DateStampe < NOW() - INTERVAL 30 MINUTE"));
}

QString matchListSql(const MatchFilter& f)
{
    QString sql = QStringLiteral(
        "SELECT `utakmice`.`UtakmiceID`, `utakmice`.`Zavedeno`, `utakmice`.`Mesto`, `utakmice`.`Takmicenje`,"
        " `utakmice`.`BrUt`, `utakmice`.`Datum`, `selekcije`.`Naziv`, `TimoviDomacin`.`Naziv` AS `Domacin`,"
        " `TimoviGosti`.`Naziv` AS `Gost`, `utakmice`.`Domacin` AS `IDDomacin`, `utakmice`.`Gost` AS `IDGost`,"
        " `utakmice`.`Kraj`, `utakmice`.`Rezultat`, `selekcije`.`Skracenica`, `liga`.`Skracenica` AS `ImeLiga`"
        " FROM  `utakmice` INNER JOIN `selekcije` ON `utakmice`.`Selekcija` = `selekcije`.`SelekcijaID`"
        " INNER JOIN `timovi` `TimoviDomacin` ON `utakmice`.`Domacin` = `TimoviDomacin`.`TimID`"
        " INNER JOIN `timovi` `TimoviGosti` ON `utakmice`.`Gost` = `TimoviGosti`.`TimID`"
        " INNER JOIN `liga` ON `liga`.`Id` = `utakmice`.`Liga` WHERE `utakmice`.`SezonaID` = :SezonaID");
    // Without search only the season binds; every added condition needs the matching parameter
    // from matchListParams, so the two functions must test the filter the same way.
    if (!f.search)
        return sql;
    sql += QStringLiteral(" and (`TimoviDomacin`.`Naziv` like :Ekipa or `TimoviGosti`.`Naziv` like :Ekipa)");
    if (f.selectionId > 0)
        sql += QStringLiteral(" and `utakmice`.`Selekcija` = :SelekcijaID");
    if (f.leagueId > 0)
        sql += QStringLiteral(" and `utakmice`.`Liga` = :LigaID");
    if (f.date)
        sql += QStringLiteral(" and `utakmice`.`Datum` = :Datum");
    return sql;
}

db::Params matchListParams(const MatchFilter& f)
{
    db::Params p{{QStringLiteral("SezonaID"), f.seasonId}};
    if (!f.search)
        return p;
    // The `%` on both sides makes this a substring match; the one :Ekipa binding serves both the
    // home and the away name test.
    p.insert(QStringLiteral("Ekipa"), QStringLiteral("%") + f.team + QStringLiteral("%"));
    if (f.selectionId > 0)
        p.insert(QStringLiteral("SelekcijaID"), f.selectionId);
    if (f.leagueId > 0)
        p.insert(QStringLiteral("LigaID"), f.leagueId);
    if (f.date)
        p.insert(QStringLiteral("Datum"), *f.date);
    return p;
}

db::Result matchList(db::Database& db, const MatchFilter& f)
{
    return db.run(matchListSql(f), matchListParams(f));
}

SheetOpening openGameSheet(db::Database& db, int matchId, const QString& folder,
                           const std::function<bool(const QString& path)>& open)
{
    SheetOpening out;
    // Both sources write to this one path, so a sheet from the second source overwrites a file
    // written from the first.
    out.path = QDir(folder).filePath(QStringLiteral("ZapisnikTemp.pdf"));
    bool seenSheet = false, readFailed = false;
    const QString sources[] = {
        QStringLiteral("select `utakmice`.`ZapisnikPDF` from `utakmice` where UtakmiceID =:UtakmiceID;"),
        QStringLiteral("select `utakmice_pdf`.`ZapisnikPDF` from `utakmice_pdf` where UtakmiceID =:UtakmiceID;")};
    for (int s = 0; s < 2; ++s) {
        const db::Result r = db.run(sources[s], {{QStringLiteral("UtakmiceID"), matchId}});
        if (!r) {
            // The first place failing still leaves the second; a failed read with no sheet found is reported.
            readFailed = true;
            continue;
        }
        const QVariant pdf = r.rows.first(QStringLiteral("ZapisnikPDF"));
        if (pdf.isNull())
            continue;
        seenSheet = true;
        // The folder is created only once a sheet is found, so a match with no sheet leaves the
        // disk untouched.
        QDir().mkpath(folder);
        const QByteArray bytes = pdf.toByteArray();
        QFile file(out.path);
        const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                             file.write(bytes) == bytes.size() && file.flush();
        file.close();
        // A failed write or a refused open falls through to the second source rather than
        // returning. An empty `open` never yields Opened.
        if (written && open && open(out.path)) {
            out.outcome = SheetOutcome::Opened;
            out.source = s + 1;
            return out;
        }
    }
    // A sheet that exists but could not be shown is reported, and so is a place that could not be read;
    // no sheet at all is not.
    if (seenSheet || readFailed)
        out.outcome = SheetOutcome::Failed;
    return out;
}

} // namespace dz::stats
