/*
 * Tests the licence tab's player search, its coloured status cells, its Excel export, and a
 * command-line export that must produce the same sheet. Each test seeds fixed seasons, leagues,
 * teams, selections, players, season statuses and medical examinations through load. It then
 * searches either with the button or by calling search directly. The licence functions that turn
 * raw values into a text and a fill are checked on their own first, and then through the tab's
 * model, found by column title. Exported files are read back as CSV lines through xlsx2csv.
 */
#include "tabfixture.h"

#include "core/licencesignals.h"
#include "registry/licencetab.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// League 1 in season 1: Ana (older examination valid, newer one unfit), Boban (valid), Dana (no
// examination, suspended, insured), Ema (valid until today). Cane is registered in league 1 only in season 2.
const char* kData[] = {
    "INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES (1, '2024/25', '2024-09-01', 1, 1), "
    "(2, '2023/24', '2023-09-01', 0, 1)",
    "INSERT INTO liga (Id, Ime, Skracenica) VALUES (1, 'Prva liga', 'PL'), (2, 'Druga liga', 'DL')",
    "INSERT INTO timovi (TimID, Naziv) VALUES (1, 'Crvena'), (2, 'Plava')",
    "INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica, Liga) VALUES (1, 'Seniori', 'SEN', 1), (2, 'Juniori', 'JUN', 1)",
    "INSERT INTO igraci (IgracID, Ime, Prezime, BrojTK, BrojLicence, DatumRodjenja) VALUES "
    "(1, 'Ana', 'Antic', 'T1', '007', '2000-01-02'), (2, 'Boban', 'Bobic', 'T2', 'L2', '2001-03-04'), "
    "(3, 'Cane', 'Cvetic', 'T3', 'L3', '2002-05-06'), (4, 'Dana', 'Dimic', 'T4', NULL, NULL), "
    "(5, 'Ema', 'Eric', 'T5', 'L5', '2003-07-08')",
    "INSERT INTO igracistatus (IgracID, SezonaID, IdTima, Liga, IdSelekcije, Broj, Suspendovan, PolisaOsiguranja, Datum) "
    "VALUES (1, 1, 1, 1, 1, '9', 0, 0, '2024-09-10'), (2, 1, 2, 1, 2, '10', 0, 1, NULL), (4, 1, 1, 1, 1, NULL, 1, 1, NULL), "
    "(5, 1, 1, 1, 2, '5', 0, 1, NULL), (3, 2, 1, 1, 1, '7', 0, 1, NULL)",
    "INSERT INTO lekarskipregledi (LekarskiPregledID, IgracID, Datum, Sposoban, VaziOd, VaziDo) VALUES "
    "(10, 1, '2024-09-01', 1, '2020-01-01', '2099-12-31'), (11, 1, '2019-01-01', 0, '2019-01-01', '2099-12-31'), "
    "(12, 2, '2024-09-01', 1, '2020-01-01', '2099-12-31'), (13, 3, '2024-09-01', 1, '2020-01-01', '2099-12-31')",
};

// Runs each seed statement and stops the test, with the statement as the message, if it returns an
// error text. Player 5's examination is inserted separately with CURDATE() as its end, so it
// always ends on the database server's current day. The lookup lists are filled last.
void load(TabFixture& f)
{
    for (const char* sql : kData)
        QVERIFY2(f.testDb.exec(QLatin1String(sql)).isEmpty(), sql);
    QVERIFY(f.testDb
                .exec(QStringLiteral("INSERT INTO lekarskipregledi (LekarskiPregledID, IgracID, Sposoban, VaziOd, VaziDo) "
                                     "VALUES (14, 5, 1, '2020-01-01', CURDATE())"))
                .isEmpty());
    QVERIFY(f.lookups.fillAll().ok);
}

// Collects the player ids of the listed rows and sorts them, so expected lists compare without
// depending on the search's row order.
QList<int> listedIds(const LicenceTab& tab)
{
    QList<int> ids;
    for (int r = 0; r < tab.rows().rowCount(); ++r)
        ids << tab.rows().value(r, QStringLiteral("IgracID")).toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QPushButton* button(QWidget* tab, const char* name)
{
    return tab->findChild<QPushButton*>(QLatin1String(name));
}

// A sheet as CSV lines read by an independent reader.
QStringList sheetLines(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("xlsx2csv"), {path});
    // Waits up to 60 seconds. Empty lines are dropped when splitting, but a line made only of
    // commas is kept.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

class TestLicence : public QObject {
    Q_OBJECT
private slots:
    void signalCells_data();
    void signalCells();
    void searchLists_data();
    void searchLists();
    void statusColumnsPainted_data();
    void statusColumnsPainted();
    void exportWritesTheList();
    void exportCancelledOrFailed_data();
    void exportCancelledOrFailed();
    void cliWritesWhatTheTabWrites();
};

void TestLicence::signalCells_data()
{
    QTest::addColumn<QVariantList>("values"); // Sposoban, LekarskiID, VaziOd, VaziDo
    QTest::addColumn<QString>("text");
    // Every case is judged at the same fixed moment at 14:00, so the results do not depend on the
    // clock.
    const QDateTime now(QDate(2025, 3, 10), QTime(14, 0));
    const QDate today = now.date();
    QTest::newRow("valid") << QVariantList{1, 5, today.addDays(-1), today.addDays(1)} << "OK";
    // A date-only end counts as the start of that day. An examination ending today therefore ended
    // at midnight, before 14:00, and gives ERR.
    QTest::newRow("valid until today ended at midnight") << QVariantList{1, 5, today.addDays(-1), today} << "ERR";
    // A start at 15:00 is still ahead at 14:00. A date-only start of today, as in the next row,
    // begins at midnight and passes.
    QTest::newRow("valid from later today") << QVariantList{1, 5, QDateTime(today, QTime(15, 0)), today.addDays(1)}
                                            << "ERR";
    QTest::newRow("valid from this morning") << QVariantList{1, 5, today, today.addDays(1)} << "OK";
    QTest::newRow("unfit") << QVariantList{0, 5, today.addDays(-1), today.addDays(1)} << "ERR";
    // An examination id of 0 counts as no examination, even with valid dates.
    QTest::newRow("id 0") << QVariantList{1, 0, today.addDays(-1), today.addDays(1)} << "ERR";
    QTest::newRow("no examination") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant()} << "ERR";
    QTest::newRow("no end date") << QVariantList{1, 5, today.addDays(-1), QVariant()} << "ERR";
    // A non-numeric fit flag gives ERR rather than being read as fit.
    QTest::newRow("flag of the wrong type") << QVariantList{QStringLiteral("x"), 5, today, today.addDays(1)} << "ERR";
}

void TestLicence::signalCells()
{
    QFETCH(QVariantList, values);
    QFETCH(QString, text);
    const licence::Cell c =
        licence::medical(values[0], values[1], values[2], values[3], QDateTime(QDate(2025, 3, 10), QTime(14, 0)));
    QCOMPARE(c.text, text);
    // OK always comes with a green fill and ERR with red.
    QCOMPARE(c.fill, text == QLatin1String("OK") ? licence::Fill::Green : licence::Fill::Red);
    // The two flags: no value is an empty maroon cell.
    QCOMPARE(licence::suspended(QVariant(), 1), (licence::Cell{QString(), licence::Fill::Maroon}));
    // A set suspended flag is red and a cleared one green. The word shown depends on the second
    // argument.
    QCOMPARE(licence::suspended(1, 0), (licence::Cell{QStringLiteral("DA"), licence::Fill::Red}));
    QCOMPARE(licence::suspended(0, 1), (licence::Cell{QStringLiteral("NO"), licence::Fill::Green}));
    QCOMPARE(licence::insurance(QVariant()), (licence::Cell{QString(), licence::Fill::Maroon}));
    // Insurance 0 is an error in red, and 1 is OK in green.
    QCOMPARE(licence::insurance(0), (licence::Cell{QStringLiteral("ERR"), licence::Fill::Red}));
    QCOMPARE(licence::insurance(1), (licence::Cell{QStringLiteral("OK"), licence::Fill::Green}));
}

void TestLicence::searchLists_data()
{
    QTest::addColumn<QString>("team");      // empty: the first (empty) item
    QTest::addColumn<QString>("selection"); // short name; empty: the first item
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QList<int>>("ids");
    // Player 3 is in league 1 only in season 2, so the active season 1 leaves four players.
    QTest::newRow("whole league, not the other season's") << "" << "" << "" << QList<int>{1, 2, 4, 5};
    QTest::newRow("one team") << "Crvena" << "" << "" << QList<int>{1, 4, 5};
    QTest::newRow("one selection") << "" << "SEN" << "" << QList<int>{1, 4};
    QTest::newRow("team and selection") << "Crvena" << "JUN" << "" << QList<int>{5};
    // The match ignores case: player 1 is found through a leading capital. Player 3 would also
    // match but is left out by season.
    QTest::newRow("part of a first name") << "" << "" << "an" << QList<int>{1, 2, 4};
    // Plava has only player 2, who is in JUN, so the result is empty.
    QTest::newRow("nobody") << "Plava" << "SEN" << "" << QList<int>{};
}

void TestLicence::searchLists()
{
    QFETCH(QString, team);
    QFETCH(QString, selection);
    QFETCH(QString, firstName);
    QFETCH(QList<int>, ids);
    TabFixture f(QStringLiteral("lic_search"));
    REQUIRE_FIXTURE(f);
    LicenceTab tab(f.ctx);
    load(f);
    tab.onShow();
    // Print stays disabled until a search has listed rows.
    QVERIFY(!button(&tab, "BitBtnLicencaPrint")->isEnabled());
    auto* teams = tab.findChild<QComboBox*>(QStringLiteral("CBoxLicEkipe"));
    auto* selections = tab.findChild<QComboBox*>(QStringLiteral("CBoxLicSkracenoSelekcije"));
    QCOMPARE(teams->currentIndex(), 0);
    // The league list starts on PL, the first league.
    QCOMPARE(tab.findChild<QComboBox*>(QStringLiteral("CBoxLiga"))->currentText(), QStringLiteral("PL"));
    teams->setCurrentIndex(team.isEmpty() ? 0 : teams->findText(team));
    selections->setCurrentIndex(selection.isEmpty() ? 0 : selections->findText(selection));
    tab.findChild<QLineEdit*>(QStringLiteral("EditLicIme"))->setText(firstName);
    // Clearing the recorded texts keeps only the loading text shown by this search.
    f.loadingShows.texts.clear();
    button(&tab, "BitBtnLicencaTrazi")->click();
    QCOMPARE(listedIds(tab), ids);
    QCOMPARE(button(&tab, "BitBtnLicencaPrint")->isEnabled(), !ids.isEmpty());
    QCOMPARE(button(&tab, "BitBtnLicencaExport")->isEnabled(), !ids.isEmpty());
    // The loading panel is shown once for the search and hidden again.
    QCOMPARE(f.loadingShows.texts, QStringList{QStringLiteral("Loading...      Please Wait")});
    QVERIFY(!f.loading.isVisible());
    QVERIFY(f.prompter.shown().isEmpty());
    // Checks the model's consistency after the search has filled it.
    QAbstractItemModelTester tester(tab.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestLicence::statusColumnsPainted_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("player");
    QTest::addColumn<QStringList>("cells"); // medical, suspended, insurance
    // Player 1 has a fit examination with id 10 and an unfit one with id 11. The unfit one decides
    // despite its earlier date, and missing insurance gives ERR.
    QTest::newRow("higher examination id decides") << 1 << 1 << QStringList{"ERR", "NO", "ERR"};
    QTest::newRow("valid") << 1 << 2 << QStringList{"OK", "NO", "OK"};
    QTest::newRow("no examination, suspended") << 1 << 4 << QStringList{"ERR", "YES", "OK"};
    // Player 5's examination ends on the server's current day, which counts as already ended.
    QTest::newRow("valid until today") << 1 << 5 << QStringList{"ERR", "NO", "OK"};
    // Language 0 changes the suspended word to DA, while the colours stay the same.
    QTest::newRow("Serbian") << 0 << 4 << QStringList{"ERR", "DA", "OK"};
}

void TestLicence::statusColumnsPainted()
{
    QFETCH(int, language);
    QFETCH(int, player);
    QFETCH(QStringList, cells);
    TabFixture f(QStringLiteral("lic_status"), language);
    REQUIRE_FIXTURE(f);
    LicenceTab tab(f.ctx);
    load(f);
    // search() is called directly, without onShow or the button, and must report success.
    QVERIFY(tab.search());
    int row = -1;
    for (int r = 0; r < tab.rows().rowCount(); ++r)
        if (tab.rows().value(r, QStringLiteral("IgracID")).toInt() == player)
            row = r;
    QVERIFY(row >= 0);
    const QStringList titles{QStringLiteral("Lekarski"), QStringLiteral("Suspendovan"), QStringLiteral("Polisa Oiguranja")};
    const QStringList english{QStringLiteral("Medical"), QStringLiteral("Suspended"), QStringLiteral("Ensurance Policy")};
    // Expected fill for each word: green for the passing words and pure red for the failing ones,
    // in both languages.
    const QMap<QString, QColor> fills{{QStringLiteral("OK"), QColor(0, 0x80, 0)},
                                      {QStringLiteral("NO"), QColor(0, 0x80, 0)},
                                      {QStringLiteral("NE"), QColor(0, 0x80, 0)},
                                      {QStringLiteral("ERR"), QColor(0xFF, 0, 0)},
                                      {QStringLiteral("YES"), QColor(0xFF, 0, 0)},
                                      {QStringLiteral("DA"), QColor(0xFF, 0, 0)}};
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        // Columns found by their titles, as the user reads them.
        int column = -1;
        for (int c = 0; c < tab.model()->columnCount(); ++c) {
            const QString t = tab.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // Either title is accepted, so the same loop works for both interface languages.
            if (t == titles[i] || t == english[i])
                column = c;
        }
        QVERIFY2(column >= 0, qPrintable(titles[i]));
        const QModelIndex index = tab.model()->index(row, column);
        shown << index.data().toString();
        QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), fills.value(index.data().toString()));
        // Every status cell is centred.
        QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    QCOMPARE(shown, cells);
    // Only the VaziOd and Slika columns are hidden in the grid. Every other column is shown.
    for (int c = 0; c < tab.model()->columnCount(); ++c) {
        const QString field = tab.model()->columns().at(c).field;
        QCOMPARE(tab.grid()->isColumnHidden(c), field == QLatin1String("VaziOd") || field == QLatin1String("Slika"));
    }
}

void TestLicence::exportWritesTheList()
{
    TabFixture f(QStringLiteral("lic_export"));
    REQUIRE_FIXTURE(f);
    LicenceTab tab(f.ctx);
    load(f);
    QVERIFY(tab.search());
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("licences")); // the dialog's extension is added
    f.prompter.queueFile(chosen);
    f.loadingShows.texts.clear();
    // The prompter answers the save dialog with the queued path, then records an information
    // message naming the final path.
    button(&tab, "BitBtnLicencaExport")->click();
    const QString path = chosen + QStringLiteral(".xlsx");
    QCOMPARE(f.prompter.fileTitles(), QStringList{QStringLiteral("Save EXCEL")});
    QCOMPARE(f.prompter.fileFilters(), QStringList{QStringLiteral("EXCEL file (*.xlsx)")});
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("File : ") + path});
    QCOMPARE(f.loadingShows.texts, QStringList{QStringLiteral("Exporting to EXCEL")});
    QVERIFY(!f.loading.isVisible());
    const QStringList lines = sheetLines(path);
    // The sheet has a header line, one line of empty cells, and then one line per listed row.
    QCOMPARE(lines.size(), 2 + tab.rows().rowCount());
    QCOMPARE(lines.at(0), tab.rows().columns().join(QLatin1Char(',')));
    // Twenty commas mean 21 columns, matching the tab's column list.
    QCOMPARE(lines.at(0).count(QLatin1Char(',')), 20);
    QVERIFY(lines.at(1).count(QLatin1Char(',')) == 20 && QString(lines.at(1)).remove(QLatin1Char(',')).isEmpty());
    // Ana's licence number keeps its zeros; her photo and crest columns are empty.
    const QString ana = lines.filter(QStringLiteral("Antic")).value(0);
    QVERIFY2(ana.startsWith(QStringLiteral("1,Ana,Antic,11,0,0,0,Crvena,")), qPrintable(ana));
    // The licence number is written as text, so 007 is not turned into 7.
    QVERIFY(ana.contains(QStringLiteral(",007,,1,,9,")));
}

void TestLicence::exportCancelledOrFailed_data()
{
    QTest::addColumn<QString>("file"); // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << "" << "Save file was cancelled";
    QTest::newRow("missing folder") << "no/such/folder/l.xlsx" << "Export failed: ";
}

void TestLicence::exportCancelledOrFailed()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("lic_export_fail"));
    REQUIRE_FIXTURE(f);
    LicenceTab tab(f.ctx);
    load(f);
    QVERIFY(tab.search());
    QTemporaryDir dir;
    // With no file queued, the prompter returns an empty name, which the tab treats as a cancelled
    // dialog.
    if (!file.isEmpty())
        f.prompter.queueFile(dir.filePath(file));
    button(&tab, "BitBtnLicencaExport")->click();
    QCOMPARE(f.prompter.shown().size(), 1);
    QVERIFY2(f.prompter.shown().at(0).text.startsWith(message), qPrintable(f.prompter.shown().at(0).text));
    QVERIFY(!f.loading.isVisible());
    // A depth of 0 shows that every show of the loading panel was matched by a hide, on the
    // failure path too.
    QCOMPARE(f.loading.depth(), 0);
    // Neither case may leave a file or partial output in the temporary directory.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestLicence::cliWritesWhatTheTabWrites()
{
    TabFixture f(QStringLiteral("lic_cli"));
    REQUIRE_FIXTURE(f);
    LicenceTab tab(f.ctx);
    load(f);
    auto* teams = tab.findChild<QComboBox*>(QStringLiteral("CBoxLicEkipe"));
    // Restricting the search to team Crvena matches the CLI's --team 1 below.
    teams->setCurrentIndex(teams->findText(QStringLiteral("Crvena")));
    QVERIFY(tab.search());
    QTemporaryDir dir;
    const QString fromTab = dir.filePath(QStringLiteral("tab.xlsx"));
    f.prompter.queueFile(fromTab);
    button(&tab, "BitBtnLicencaExport")->click();

    const db::ConnectionSettings s = f.testDb.settings();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_CONFIG_HOME point at the temporary directory, and the connection comes from the
    // fixture's own settings through the DAZIZURA_DB_ variables.
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    env.insert(QStringLiteral("DAZIZURA_DB_HOST"), s.host);
    env.insert(QStringLiteral("DAZIZURA_DB_PORT"), QString::number(s.port));
    env.insert(QStringLiteral("DAZIZURA_DB_SOCKET"), s.socket);
    env.insert(QStringLiteral("DAZIZURA_DB_NAME"), s.database);
    env.insert(QStringLiteral("DAZIZURA_DB_USER"), s.user);
    env.insert(QStringLiteral("DAZIZURA_DB_PASSWORD"), s.password);
    // Runs the program named by DZ_CLI with the prepared environment and waits up to 60 seconds.
    // It optionally captures standard error and returns the exit code.
    auto runCli = [&](const QStringList& args, QString* err = nullptr) {
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(DZ_CLI), args);
        cli.waitForFinished(60000);
        if (err)
            *err = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    };
    const QString fromCli = dir.filePath(QStringLiteral("cli.xlsx"));
    QString err;
    QCOMPARE(runCli({QStringLiteral("export"), QStringLiteral("licences"), QStringLiteral("--league"), QStringLiteral("1"),
                     QStringLiteral("--team"), QStringLiteral("1"), QStringLiteral("--xlsx"), fromCli},
                    &err),
             0);
    // Both files must read back line for line the same.
    QCOMPARE(sheetLines(fromCli), sheetLines(fromTab));
    // The sheet holds the header, the empty-cell line and the three team 1 players in season 1:
    // ids 1, 4 and 5.
    QCOMPARE(sheetLines(fromCli).size(), 2 + 3);
    // Failures: a one-line message and a non-zero status.
    const QList<QStringList> bad{{QStringLiteral("export"), QStringLiteral("licences"), QStringLiteral("--xlsx"), fromCli},
                                 {QStringLiteral("export"), QStringLiteral("licences"), QStringLiteral("--league"),
                                  QStringLiteral("1"), QStringLiteral("--team"), QStringLiteral("99"),
                                  QStringLiteral("--xlsx"), fromCli},
                                 {QStringLiteral("export"), QStringLiteral("licences"), QStringLiteral("--league"),
                                  QStringLiteral("1"), QStringLiteral("--xlsx"), dir.filePath(QStringLiteral("no/x.xlsx"))}};
    for (const QStringList& args : bad) {
        QVERIFY(runCli(args, &err) != 0);
        // err is trimmed before counting, so a trailing newline is allowed but a second line is
        // not.
        QCOMPARE(err.trimmed().count(QLatin1Char('\n')), 0);
        QVERIFY(err.startsWith(QStringLiteral("dazizura-cli: ")));
    }
}

QTEST_MAIN(TestLicence)
#include "test_licence.moc"
