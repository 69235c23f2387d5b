// Times what a login reads on a large registry: the user, the seasons, every lookup list (with all
// named lists of the program registered) and the suspension review's statement.
// Connection from DAZIZURA_DB_* variables. Prints one line per measurement.
#include "app/login.h"
#include "db/database.h"
#include "ui/lookups.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace dz;

namespace {
// Stops at the first failed run and returns -1, so a failure shows as -1 in the output. Otherwise
// it returns the sorted middle time, index 3 of 7 runs; runs must be positive.
double medianMs(const std::function<bool()>& work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!work())
            return -1;
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    db::Database db(db::ConnectionSettings::forEdition(builtEdition()));
    if (!db.open()) {
        std::fprintf(stderr, "no connection: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    // Used only to label the output with the registry size.
    const int players = db.run("SELECT COUNT(*) AS n FROM igraci").rows.first("n").toInt();

    // The combo boxes and the list widget carry the object names of the program's lookup lists, so
    // filling them after adopt() is part of the "lists" time.
    QWidget page;
    for (const char* name : {"CBoxTimovi", "CBoxSEkipa", "CBoxLicEkipe", "CBTreneriTim", "ComboBoxLigaSkraceno",
                             "CBoxLigaSelekcije", "CBoxLiga", "CBoxStatLiga", "ComboBoxZapisLiga", "CBoxStatEkipaLiga",
                             "CBoxStatLigaGol", "ComboBoxSelekcije", "CBoxSSelekcija", "CBoxLicSelekcije",
                             "CBoxSSelekcijaSkraceno", "CBoxSelekcijeSkracenoIgraci", "CBoxLicSkracenoSelekcije",
                             "CBoxStatSelekcija", "ComboBoxZapisSelekcija", "CBoxStatEkipaSelekcija",
                             "CBoxStatSelekcijaGol", "DBLookupComboBoxMestoRodj", "DBLookupComboBoxMestoStan",
                             "DBLookupComboBoxDrzavaRodj", "DBLookupComboBoxPozicija", "CBoxPozSkraceno",
                             "DBComboTrenerUloga"})
        (new QComboBox(&page))->setObjectName(name);
    (new QListWidget(&page))->setObjectName("CheckListLigaKlubovi");
    ui::Lookups lookups(db);
    lookups.adopt(&page);

    const int runs = 7;
    // ok reports only that the statement ran; fixed credentials that match no row still time the
    // lookup.
    const double user = medianMs([&] { return db.run(LoginController::userStatement(), {{"USER", "admin"}, {"PASS", "x"}}).ok; }, runs);
    // Both season statements count as one measurement; if the first fails, the second is not run.
    const double seasons = medianMs([&] {
        return db.run("select * from sezona where visible = 1").ok && db.run("select * from sezona where Aktiv = 1").ok;
    }, runs);
    const double lists = medianMs([&] { return lookups.fillAll().ok; }, runs);
    int suspended = 0;
    // Overwritten on each run, so the printed row count is the last run's.
    const double review = medianMs([&] {
        const db::Result r = db.run(LoginController::suspensionStatement());
        suspended = r.rows.rowCount();
        return r.ok;
    }, runs);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("players=%d runs=%d median_ms: user=%.2f seasons=%.2f lists=%.2f suspension_review=%.2f "
                "(rows=%d) peak_rss_mb=%.1f\n",
                players, runs, user, seasons, lists, review, suspended, usage.ru_maxrss / 1024.0);
    return 0;
}
