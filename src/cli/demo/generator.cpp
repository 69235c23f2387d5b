/*
 * Writes the whole demo data script in one pass: a header that saves and switches off unique and
 * foreign-key checks and opens a transaction, then the base tables, players, officials and
 * matches, then a footer that commits, restores the saved settings and records row counts as an
 * SQL comment. Every stage writes through the same sink, and options supplies the seed, player
 * count and today date to the stages that take them.
 */
#include "generator.h"

#include "basetables.h"
#include "federation.h"
#include "matches.h"
#include "officials.h"
#include "players.h"
#include "sqlwriter.h"

#include <string>

namespace demo {

bool generate(const Options& options, FILE* out)
{
    OutputSink sink(out);
    const Federation fed(options.today);
    // ISO form of today, used only in the header comment.
    const std::string today = options.today.toString(Qt::ISODate).toStdString();

    sink.write("-- DaziZura demo data (players " + std::to_string(options.players) + ", seed " +
               std::to_string(options.seed) + ", today " + today +
               ").\n"
               "-- Load into an empty database created from sql/schema.sql.\n"
               "SET NAMES utf8mb4;\n"
               "SET @dz_unique_checks = @@UNIQUE_CHECKS, UNIQUE_CHECKS = 0;\n"
               "SET @dz_foreign_key_checks = @@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS = 0;\n"
               "SET autocommit = 0;\n"
               "START TRANSACTION;\n");

    // Base tables go first; none of these calls takes the player count.
    writeCodeLists(sink);
    writeSeasons(sink, fed);
    writeUsers(sink);
    writeLeagues(sink, fed);
    writeClubs(sink, fed, options.seed);
    writeSelections(sink, fed);

    // Built before any player rows are written and shared by the player and match stages.
    const PlayerFactory factory(fed, options.seed, options.players);
    RosterIndex rosters;
    long long registrations, examinations, transfers, photos;
    {
        PlayerTables tables(sink, factory);
        // Fills rosters, which writeMatches reads later, so players must be written before
        // matches.
        tables.writeAll(rosters);
        registrations = tables.registrations();
        examinations = tables.examinations();
        transfers = tables.transfers();
        photos = tables.photos();
    }

    // officials outlives its table writes because writeMatches takes it as an argument.
    OfficialTables officials(sink, fed, options.seed);
    officials.writeStaff();
    officials.writeReferees();
    officials.writeScorekeepers();
    officials.writeSupervisors();
    officials.writeEvaluations();

    const MatchCounts matches = writeMatches(sink, fed, factory, rosters, officials);

    sink.write("COMMIT;\n"
               "SET UNIQUE_CHECKS = @dz_unique_checks, FOREIGN_KEY_CHECKS = @dz_foreign_key_checks;\n"
               "SET autocommit = 1;\n"
               "-- players " +
               std::to_string(options.players) + ", registrations " + std::to_string(registrations) +
               ", medical examinations " + std::to_string(examinations) + ", transfers " + std::to_string(transfers) +
               ", photos " + std::to_string(photos) + ", matches " + std::to_string(matches.matches) + " (" +
               std::to_string(matches.played) + " played, " + std::to_string(matches.pdfs) + " with a game sheet)\n");
    return sink.flush();
}

} // namespace demo
