// dazizura-cli export: the tables of the screens' "Data Export" written headless, the same sheet.
#include "cli.h"

#include "db/licencestatements.h"
#include "export/rowstable.h"
#include "export/tableexport.h"

#include <QTextStream>

namespace {

using namespace dz;

// Writes the licence list of one league in the active season to exactly one file. Optional team,
// selection, first-name and last-name filters narrow the list, and the rows are written through
// xport as either xlsx or CSV.
int exportLicences(const QCommandLineParser& p)
{
    bool ok = false;
    const int league = p.value(QStringLiteral("league")).toInt(&ok);
    if (!ok || league <= 0)
        return cli::fail(QStringLiteral("--league wants a league id"), 2);
    const QString xlsx = p.value(QStringLiteral("xlsx"));
    const QString csv = p.value(QStringLiteral("csv"));
    // Exactly one of the two must be given. Giving neither, or giving both, exits with 2.
    if (xlsx.isEmpty() == csv.isEmpty())
        return cli::fail(QStringLiteral("give one of --xlsx FILE or --csv FILE"), 2);
    db::Database* database = cli::database();
    if (!database || !cli::loadActiveSeason())
        return 1;
    db::LicenceSearch search;
    search.seasonId = cli::session().mg_SezonaID;
    search.league = league;
    search.firstName = p.value(QStringLiteral("name"));
    search.lastName = p.value(QStringLiteral("surname"));
    int status = 0;
    // nameOf is given the option, a lookup query by id and the search field to fill. When it
    // returns false, status holds the exit code to return. Because of ||, the selection is not
    // looked up once the team lookup has failed.
    if (!cli::nameOf(*database, p, QStringLiteral("team"), QStringLiteral("SELECT Naziv FROM timovi WHERE TimID = :Id"),
                search.team, status) ||
        !cli::nameOf(*database, p, QStringLiteral("selection"),
                QStringLiteral("SELECT Naziv FROM selekcije WHERE SelekcijaID = :Id"), search.selection, status))
        return status;
    const db::Result r = db::readLicences(*database, search);
    if (!r)
        return cli::fail(r.error);
    // The result rows become the table unchanged, with the columns as readLicences returns them.
    const xport::Table table = xport::fromRows(r.rows);
    // xlsx is chosen whenever it is set. Since the earlier check allows only one of the two, csv
    // is used otherwise.
    const xport::Outcome out = xlsx.isEmpty() ? xport::writeCsv(csv, table) : xport::writeXlsx(xlsx, table);
    if (!out.ok)
        return cli::fail(out.error);
    // The row count is printed unless the CSV went to standard output as '-'. For example, '--xlsx
    // out.xlsx' prints 'out.xlsx: N rows'.
    if (csv != QLatin1String("-"))
        QTextStream(stdout) << (xlsx.isEmpty() ? csv : xlsx) << ": " << table.rows.size() << " rows" << Qt::endl;
    return 0;
}

int run(const QCommandLineParser& p, const QStringList& positional)
{
    // Exactly one positional argument, and it must be 'licences'. No argument, extra arguments or
    // any other word exit with 2.
    if (positional.size() != 1 || positional.first() != QLatin1String("licences"))
        return cli::fail(QStringLiteral("say what to export: 'export licences' (see export --help)"), 2);
    return exportLicences(p);
}

dz::cli::Registrar reg{
    {QStringLiteral("export"),
     QStringLiteral("writes a list as the screens' Data Export does: export licences --league ID --xlsx FILE"),
     [](QCommandLineParser& p) {
         p.addPositionalArgument(QStringLiteral("what"), QStringLiteral("licences: the licence list of a league"));
         p.addOption({QStringLiteral("league"), QStringLiteral("league id"), QStringLiteral("ID")});
         p.addOption({QStringLiteral("team"), QStringLiteral("only this team (id)"), QStringLiteral("ID")});
         p.addOption({QStringLiteral("selection"), QStringLiteral("only this selection (id)"), QStringLiteral("ID")});
         p.addOption({QStringLiteral("name"), QStringLiteral("first names containing TEXT"), QStringLiteral("TEXT")});
         p.addOption({QStringLiteral("surname"), QStringLiteral("last names containing TEXT"), QStringLiteral("TEXT")});
         p.addOption({QStringLiteral("xlsx"), QStringLiteral("spreadsheet to write"), QStringLiteral("FILE")});
         p.addOption({QStringLiteral("csv"), QStringLiteral("CSV file to write ('-': standard output)"),
                      QStringLiteral("FILE")});
     },
     run}};

} // namespace
