// dazizura-cli duplicates: likely duplicate player records across the registry.
#include "cli.h"
#include "tableout.h"

#include "db/duplicatestatements.h"

#include <QTextStream>

namespace {

// Reads the pair list, turns each pair into a table row in the session's default language, and
// writes the table where the --csv/--xlsx options say. It returns 0 on success and 1 when no
// database is available. A read or write error returns whatever cli::fail gives for that error.
int run(const QCommandLineParser& p, const QStringList&)
{
    using namespace dz;
    auto* db = cli::database();
    if (!db)
        return 1;
    // Nothing is written when the read fails, not even an empty table.
    const db::DuplicatePairs found = db::readDuplicatePairs(*db);
    if (!found.ok)
        return cli::fail(found.error);
    const int language = cli::session().mg_DefaultLanguage;
    xport::Table table{db::duplicateColumns(language), {}};
    for (const db::DuplicatePair& pair : found.pairs)
        table.rows.push_back(db::duplicateCells(pair, language));
    const QString error = cli::writeTable(p, table);
    if (!error.isEmpty())
        return cli::fail(error);
    // The count line is skipped when cli::tableOnStdout says the table went to standard output, so
    // the count is never mixed into it.
    if (!cli::tableOnStdout(p))
        QTextStream(stdout) << found.pairs.size() << " likely pairs among " << found.players << " players"
                            << Qt::endl;
    return 0;
}

dz::cli::Registrar reg{
    {QStringLiteral("duplicates"), QStringLiteral("likely duplicate players (similar names, matching birth dates)"),
     [](QCommandLineParser& p) {
         p.addOption({QStringLiteral("csv"), QStringLiteral("CSV file, - for standard output"),
                      QStringLiteral("FILE")});
         p.addOption({QStringLiteral("xlsx"), QStringLiteral("spreadsheet file"), QStringLiteral("FILE")});
     },
     run}};

} // namespace
