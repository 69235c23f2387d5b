// The three prints on a real database: licences, the player data sheet and the officials' cards,
// each from the shipped templates into the preview, the PDF checked with poppler's tools.
#include "registry/tabfixture.h"
#include "reports/licenceprint.h"
#include "reports/preview.h"
#include "reports/printjobs.h"
#include "reports/render.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace dz;
using namespace dz::reports;

namespace {

// Encodes a solid-colour image as an SQL hex blob literal (X'…') for the INSERT statements. Its
// pixel size is the one later matched through image.size() and through pdfimages widths and
// heights.
QString hexImage(QSize size, QColor colour, const char* format = "PNG")
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return QStringLiteral("X'") + QString::fromLatin1(b.toHex()) + QLatin1Char('\'');
}

// Waits up to 60 s and returns standard output only. A tool that is missing or fails yields an
// empty string, so the checks that use it fail instead of hanging.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Image rows of `pdfimages -list` with that width and height.
int pdfImages(const QString& pdf, int w, int h)
{
    int n = 0;
    for (const QString& line : run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        // The header row is skipped by its "num" column. The dashed rule under it parses width and
        // height as 0, so it matches no real size. Fields 3 and 4 are the width and height
        // columns.
        if (f.size() > 4 && f[1] != QLatin1String("num") && f[3].toInt() == w && f[4].toInt() == h)
            ++n;
    }
    return n;
}

// Reports and templates are kept under the fixture's own directory. mg_ZaKoga is set to 1 here,
// and aldaCardsOpenAnEmptyPreview sets it back to 0.
struct Fixture : test::TabFixture {
    explicit Fixture(const QString& tag, int language = 1) : TabFixture(tag, language)
    {
        session.mg_LocalSaveFolder = dir.filePath(QStringLiteral("reports/"));
        session.mg_ZaKoga = 1;
    }
    // A league with a background, two clubs, and `n` players registered in it this season.
    void players(int n, bool background = true)
    {
        QStringList sql;
        // League 1 may carry a 400 × 250 background, and league 2 never has one; the tests look
        // for exactly that size in the PDF.
        sql << QStringLiteral("INSERT INTO liga (Id, Ime, Skracenica, ImgLicenca) VALUES (1, 'Superliga', 'SL', %1), "
                              "(2, 'Druga', 'DL', NULL)")
                   .arg(background ? hexImage({400, 250}, QColor(200, 220, 255)) : QStringLiteral("NULL"));
        // Only club 1 ("HK Sever") has a crest of 50 × 50.
        sql << QStringLiteral("INSERT INTO timovi (TimID, Naziv, SkraceniNaziv, grb) VALUES (1, 'HK Sever', 'SEV', %1), "
                              "(2, 'HK Jug', 'JUG', NULL)")
                   .arg(hexImage({50, 50}, Qt::darkGreen));
        sql << QStringLiteral("INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica) VALUES (1, 'Seniori', 'SEN')");
        for (int i = 1; i <= n; ++i) {
            sql << QStringLiteral("INSERT INTO igraci (IgracID, Ime, Prezime, DatumRodjenja, BrojLicence) VALUES "
                                  "(%1, 'Igrac%1', 'Prezime%1', '2001-03-07', 'L-%1')")
                       .arg(i);
            // Team is i % 2 + 1: odd players go to club 2 ("HK Jug") and even ones to club 1. With
            // a single player, neither "HK Sever" nor its crest appears.
            sql << QStringLiteral("INSERT INTO igracistatus (IgracID, SezonaID, IdTima, Liga, IdSelekcije, Broj) "
                                  "VALUES (%1, 1, %2, 1, 1, '%1')")
                       .arg(i)
                       .arg(i % 2 + 1);
            // Each photo is a 60 × 80 JPEG with a hue that varies by player, so every player gets
            // an image of its own.
            sql << QStringLiteral("INSERT INTO slike (IgracID, Slika) VALUES (%1, %2)")
                       .arg(i)
                       .arg(hexImage({60, 80}, QColor::fromHsv(i * 7 % 360, 200, 200), "JPEG"));
        }
        // Registered in the league in another season only: not printed.
        sql << QStringLiteral("INSERT INTO igraci (IgracID, Ime, Prezime) VALUES (900, 'Stari', 'Sezona')");
        sql << QStringLiteral("INSERT INTO igracistatus (IgracID, SezonaID, IdTima, Liga) VALUES (900, 2, 1, 1)");
        // exec returns an empty string on success. On failure, the first 200 characters of the
        // statement are shown.
        for (const QString& s : sql)
            QVERIFY2(testDb.exec(s).isEmpty(), qPrintable(s.left(200)));
    }
    QString templ(const QString& name) const { return QDir(session.mg_LocalSaveFolder).filePath(name); }
};

// Captures the preview instead of running it modally.
struct PreviewSpy {
    // Number of times the hook ran, which is the number of previews opened while the spy lives.
    int opened = 0;
    Document doc;
    bool loadingShown = false;
    // The hook copies the document and records whether the loading panel was still visible when
    // the preview opened. The destructor removes the hook so later tests open no spied previews.
    // Each test declares the spy after its fixture, so the spy is destroyed first.
    PreviewSpy(test::TabFixture& f)
    {
        PreviewDialog::setTestHook([this, &f](PreviewDialog& d) {
            ++opened;
            doc = d.document();
            loadingShown = f.loading.isVisible();
        });
    }
    ~PreviewSpy() { PreviewDialog::setTestHook({}); }
};

// Because of the short-circuit &&, nth is decremented only on a name match, so nth = 1 returns the
// second item of that name. The result is nullptr when there are fewer matches.
const Item* findItem(const LaidPage& p, const QString& name, int nth = 0)
{
    for (const Item& it : p.items)
        if (it.name == name && nth-- == 0)
            return &it;
    return nullptr;
}

} // namespace

class TestReportPrint : public QObject {
    Q_OBJECT
private slots:
    // Ten licences fit on a sheet, so 11 players need 2 sheets and 23 need 3.
    void licencesOnSheets_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("sheets");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("a full sheet") << 10 << 1;
        QTest::newRow("one more") << 11 << 2;
        QTest::newRow("23") << 23 << 3;
    }
    void licencesOnSheets()
    {
        QFETCH(int, players);
        QFETCH(int, sheets);
        Fixture f(QStringLiteral("rp_sheets"));
        REQUIRE_FIXTURE(f);
        f.players(players);
        LicenceSearch s;
        s.seasonId = 1;
        s.leagueId = 1;
        PrintJob job = licenceJob(f.db, f.session, s);
        QVERIFY2(job.ready(), qPrintable(job.detail));
        QVERIFY(QFileInfo::exists(f.templ(QStringLiteral("LicenceBremia.fr3")))); // installed on first use
        QCOMPARE(job.report.datasets().front().name, QStringLiteral("frxDBDataset1"));
        QCOMPARE(job.report.datasets().front().size(), players);
        const Document doc = job.report.prepare();
        QVERIFY(doc.ok());
        QCOMPARE(int(doc.pages.size()), sheets);
        const Item* bg = findItem(doc.pages[0], QStringLiteral("Picture2"));
        QVERIFY(bg && bg->image.size() == QSize(400, 250));
        const Item* photo = findItem(doc.pages[0], QStringLiteral("Photo"));
        QVERIFY(photo && photo->image.size() == QSize(60, 80));

        const QString pdf = f.dir.filePath(QStringLiteral("licences.pdf"));
        QString error;
        QVERIFY2(exportPdf(doc, pdf, &error), qPrintable(error));
        // Each player's photo appears once. The background must appear at least once per sheet.
        QCOMPARE(pdfImages(pdf, 60, 80), players);  // every photo
        QVERIFY(pdfImages(pdf, 400, 250) >= sheets); // the background on every sheet
        // A crest appears only when there are at least two players, because the first even id
        // (player 2) is the first in HK Sever.
        QCOMPARE(pdfImages(pdf, 50, 50) >= 1, players >= 2); // only HK Sever (even ids) has a crest
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (int i = 1; i <= players; ++i)
            QVERIFY2(text.contains(QStringLiteral("Prezime%1 Igrac%1").arg(i)), qPrintable(QString::number(i)));
        QVERIFY(text.contains(QLatin1String("HK Jug")));
        QCOMPARE(text.contains(QLatin1String("HK Sever")), players >= 2);
        // The stored birth date 2001-03-07 is printed as dd.MM.yyyy.
        QVERIFY(text.contains(QLatin1String("07.03.2001")));
        QVERIFY(!text.contains(QLatin1String("Stari")));
        // pdftotext ends every page with a form feed, so the count equals the number of sheets.
        QCOMPARE(text.count(QLatin1Char('\f')), sheets);
    }

    void licenceFilters()
    {
        Fixture f(QStringLiteral("rp_filters"));
        REQUIRE_FIXTURE(f);
        f.players(6);
        struct Case {
            LicenceSearch s;
            int rows;
        };
        // Five cases on six players. "HK Jug" keeps the three odd ids, "ac1" matches only
        // "Igrac1", and "Seniori" keeps all six. The last two cases vary the final pair: (1, 2)
        // finds nothing, and (2, 1) finds only player 900 of the other season, which fixes the
        // pair as season then league.
        const Case cases[] = {{{QString(), QString(), QStringLiteral("HK Jug"), QString(), 1, 1}, 3},
                              {{QStringLiteral("ac1"), QString(), QString(), QString(), 1, 1}, 1},
                              {{QString(), QString(), QString(), QStringLiteral("Seniori"), 1, 1}, 6},
                              {{QString(), QString(), QString(), QString(), 1, 2}, 0},
                              {{QString(), QString(), QString(), QString(), 2, 1}, 1}};
        for (const Case& c : cases) {
            PrintJob job = licenceJob(f.db, f.session, c.s);
            QVERIFY2(job.ready(), qPrintable(job.detail));
            QCOMPARE(job.report.datasets().front().size(), c.rows);
        }
    }

    void printFromTheTab()
    {
        Fixture f(QStringLiteral("rp_tab"));
        REQUIRE_FIXTURE(f);
        // No seasonId is set, so the season comes from the session.
        f.players(3, false); // a league without background prints without it
        PreviewSpy spy(f);
        LicenceSearch s;
        s.leagueId = 1; // season from the session
        printLicences(f.ctx, &f.window, s);
        QCOMPARE(spy.opened, 1);
        // The loading panel is up while the preview opens, is hidden afterwards, and its depth is
        // back to 0. It must have been shown once, with this exact text, spacing included.
        QVERIFY(spy.loadingShown);
        QVERIFY(!f.loading.isVisible());
        QCOMPARE(f.loading.depth(), 0);
        QCOMPARE(f.loadingShows.texts, QStringList{QStringLiteral("Loading...      Please Wait")});
        QCOMPARE(int(spy.doc.pages.size()), 1);
        QVERIFY(!findItem(spy.doc.pages[0], QStringLiteral("Picture2")));
        QVERIFY(f.prompter.texts().isEmpty());
    }

    // For each print, the template it reads and the message shown in each language. Only the
    // licence print has a Serbian text of its own.
    void templateProblems_data()
    {
        QTest::addColumn<int>("what"); // 0 licences, 1 data sheet, 2 referees, 3 coaches, 4 scorekeepers
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("serbian");
        QTest::newRow("licences") << 0 << "LicenceBremia.fr3" << "Error Loading Licences"
                                  << "Greska pri ucitavanju licenci";
        QTest::newRow("data sheet") << 1 << "PlayerBremia.fr3" << "Error Loading Players Information"
                                    << "Error Loading Players Information";
        QTest::newRow("referees") << 2 << "LicenceBremiaSudije.fr3" << "Error Loading Officials Information"
                                  << "Error Loading Officials Information";
        QTest::newRow("coaches") << 3 << "LicenceBremiaTreneri.fr3" << "Error Loading Information"
                                 << "Error Loading Information";
        QTest::newRow("scorekeepers") << 4 << "LicenceBremiaZapisnik.fr3" << "Error Loading Officials Information"
                                      << "Error Loading Officials Information";
    }
    void templateProblems()
    {
        QFETCH(int, what);
        QFETCH(QString, file);
        QFETCH(QString, english);
        QFETCH(QString, serbian);
        // Language 1 expects the English message and 0 the Serbian one, as checked below.
        for (int language : {1, 0}) {
            Fixture f(QStringLiteral("rp_broken"), language);
            REQUIRE_FIXTURE(f);
            f.players(2);
            PreviewSpy spy(f);
            auto print = [&] {
                LicenceSearch s;
                s.leagueId = 1;
                switch (what) {
                case 0: printLicences(f.ctx, &f.window, s); break;
                case 1: printPlayerSheet(f.ctx, &f.window, QString(), QString()); break;
                default: printOfficialsCards(f.ctx, &f.window, OfficialKind(what - 2)); break;
                }
            };
            // All eight shipped templates are installed first, so that only the removed file is
            // missing.
            QVERIFY(installShippedTemplates(f.session.mg_LocalSaveFolder).size() == 8);
            // A missing template: nothing at all.
            QVERIFY(QFile::remove(f.templ(file)));
            print();
            QCOMPARE(spy.opened, 0);
            QVERIFY(f.prompter.texts().isEmpty());
            QCOMPARE(f.loadingShows.shows, 0);
            // A template that cannot be read says so; the loading panel is not left shown.
            for (const QByteArray& bad : {QByteArray("<TfrxReport><TfrxReportPage"),
                                          QByteArray("<!DOCTYPE x><TfrxReport/>")}) {
                QFile w(f.templ(file));
                QVERIFY(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
                w.write(bad);
                w.close();
                // Clearing the prompter lets each bad input be checked on its own messages.
                f.prompter.clear();
                print();
                QCOMPARE(spy.opened, 0);
                QCOMPARE(f.prompter.texts(), QStringList{language == 1 ? english : serbian});
                QVERIFY(!f.loading.isVisible());
            }
        }
    }

    void playerSheet()
    {
        Fixture f(QStringLiteral("rp_sheet"));
        REQUIRE_FIXTURE(f);
        // The players are inserted before the examinations, whose rows refer to player 1.
        f.players(3);
        // Two examinations: the one with the higher id is the latest, whatever its dates.
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO lekarskipregledi (LekarskiPregledID, IgracID, Sposoban, VaziOd, "
                                             "VaziDo) VALUES (5, 1, 1, '2025-01-01', '2025-12-31'), (7, 1, 0, "
                                             "'2024-01-01', '2024-06-30')"))
                    .isEmpty());
        PreviewSpy spy(f);
        // "grac" is part of every first name ("Igrac1"…), so all three players print, one page
        // each.
        printPlayerSheet(f.ctx, &f.window, QStringLiteral("grac"), QString());
        QCOMPARE(spy.opened, 1);
        QVERIFY(!f.loading.isVisible());
        QCOMPARE(int(spy.doc.pages.size()), 3); // one page per player
        const QString pdf = f.dir.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(exportPdf(spy.doc, pdf, nullptr));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QString first = text.section(QLatin1Char('\f'), 0, 0);
        QVERIFY(first.contains(QLatin1String("Prezime1 Igrac1")));
        // The latest examination (id 7) ends on 2024-06-30. It must be printed, and the 2025 one
        // must not.
        QVERIFY(first.contains(QLatin1String("30.06.2024")));
        QVERIFY(!first.contains(QLatin1String("31.12.2025")));
        QVERIFY(first.contains(QLatin1String("L-1")));
        QCOMPARE(pdfImages(pdf, 60, 80), 3);
        // The name filters narrow it.
        PrintJob one = playerSheetJob(f.db, f.session, QStringLiteral("Igrac2"), QStringLiteral("Prezime2"));
        QVERIFY(one.ready());
        QCOMPARE(one.report.datasets().front().size(), 1);
        const Dataset& d = one.report.datasets().front();
        // Dataset::field must return an index of 0 or more for each of these names, which the data
        // sheet template reads; the names include spaces and suffixes exactly as listed.
        for (const char* field : {"IgracID", "Pozicija_1", "Mesto Rodj", "PostanskiBroj", "PostanskiBroj_1",
                                  "Drzavljanstvo1_1", "Lekarski Sposob", "Lekarski Do", "Slika"})
            QVERIFY2(d.field(QLatin1String(field)) >= 0, field);
    }

    void officialsCards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("referees") << int(OfficialKind::Referees) << "Sudija";
        QTest::newRow("coaches") << int(OfficialKind::Coaches) << "Trener";
        QTest::newRow("scorekeepers") << int(OfficialKind::Scorekeepers) << "Zapisnicar";
    }
    // Each kind gets three people whose first name is the kind's own word and whose surnames are
    // Jedan, Dva and Tri. Only Jedan has a photo, so exactly one 60 × 80 image is expected, while
    // all three cards are printed.
    void officialsCards()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        Fixture f(QStringLiteral("rp_cards"));
        REQUIRE_FIXTURE(f);
        f.players(0);
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO uloga (UlogaID, Naziv) VALUES (1, 'Glavni trener')")).isEmpty());
        const QString photo = hexImage({60, 80}, Qt::gray);
        // Referees and scorekeepers share one INSERT, with the first name taken from the table.
        // Dva is inactive and Tri suspended, yet both must still get a card.
        for (const char* table : {"sudije", "zapisnicari"})
            QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO %1 (Ime, Prezime, Aktivan, Suspendovan, VaziDo, Slika) VALUES "
                                                 "('%2', 'Jedan', 1, 0, '2026-12-31', %3), ('%2', 'Dva', 0, 0, NULL, NULL), "
                                                 "('%2', 'Tri', 1, 1, '2025-01-01', NULL)")
                                      .arg(QLatin1String(table), QLatin1String(table) == QLatin1String("sudije")
                                                                      ? QStringLiteral("Sudija")
                                                                      : QStringLiteral("Zapisnicar"),
                                           photo))
                        .isEmpty());
        // A coach of a deleted club prints with an empty club.
        QVERIFY(f.testDb.exec(QStringLiteral("INSERT INTO treneri (Ime, Prezime, VaziDo, Slika, TimId, IdUloga) VALUES "
                                             "('Trener', 'Jedan', '2026-12-31', %1, 1, 1), ('Trener', 'Dva', NULL, NULL, "
                                             "77, 1), ('Trener', 'Tri', NULL, NULL, 2, 0)")
                                  .arg(photo))
                    .isEmpty());
        PreviewSpy spy(f);
        printOfficialsCards(f.ctx, &f.window, OfficialKind(kind));
        QCOMPARE(spy.opened, 1);
        QVERIFY(f.prompter.texts().isEmpty());
        QVERIFY(!f.loading.isVisible());
        QCOMPARE(int(spy.doc.pages.size()), 1);
        int cards = 0;
        for (const Item& it : spy.doc.pages[0].items)
            if (it.name == QLatin1String("Photo"))
                ++cards;
        QCOMPARE(cards, 3); // inactive and suspended included
        const QString pdf = f.dir.filePath(QStringLiteral("cards.pdf"));
        QVERIFY(exportPdf(spy.doc, pdf, nullptr));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* surname : {"Jedan", "Dva", "Tri"})
            QVERIFY2(text.contains(QStringLiteral("%1 %2").arg(QLatin1String(surname), name)), surname);
        QCOMPARE(pdfImages(pdf, 60, 80), 1);
        // Only coach Jedan belongs to an existing club (HK Sever, "SEV") and has the role "Glavni
        // trener". The coaches with club 77 or role 0 must still print, without a crest.
        if (OfficialKind(kind) == OfficialKind::Coaches) {
            QVERIFY(text.contains(QLatin1String("SEV")));
            QVERIFY(text.contains(QLatin1String("Glavni trener")));
            QCOMPARE(pdfImages(pdf, 50, 50), 1); // only the coach of HK Sever has a crest
        }
    }

    void aldaCardsOpenAnEmptyPreview()
    {
        Fixture f(QStringLiteral("rp_alda"));
        REQUIRE_FIXTURE(f);
        // With mg_ZaKoga set to 0, the referee print still opens the preview, but with no pages
        // and no message.
        f.session.mg_ZaKoga = 0;
        PreviewSpy spy(f);
        printOfficialsCards(f.ctx, &f.window, OfficialKind::Referees);
        QCOMPARE(spy.opened, 1);
        QCOMPARE(int(spy.doc.pages.size()), 0);
        QVERIFY(f.prompter.texts().isEmpty());
    }
};

QTEST_MAIN(TestReportPrint)
#include "test_reportprint.moc"
