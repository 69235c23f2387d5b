// The evaluation viewer: officials of the season, category summaries, per-match tables, the evaluation page
// address, yearly averages and their PDF; and the card statements of the officials.
#include "officialsfixture.h"

#include "db/officialsstatements.h"
#include "officials/evaluation.h"
#include "officials/evaluationviewer.h"
#include "ui/rowsmodel.h"

#include <QProcess>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Ana (1) refereed games 10 and 12 and was linesman in 11 in season 1, refereed 13 in season 2;
// Bora (2) was linesman in 10 and referee in 11; Ceca (3) was never evaluated.
const char* const kSetUp[] = {
    "INSERT INTO sudije (Id, Ime, Prezime) VALUES (1, 'Ana', 'Avic'), (2, 'Bora', 'Bozic'), (3, 'Ceca', 'Cvetic')",
    "INSERT INTO eval_game (Id, SezonaId, datum, Supervisor, IdRef1, IdRef2, IdLin1, IdLin2) VALUES "
    "(10, 1, '2024-10-01', 'Supervisorovic Petar', 1, NULL, 2, NULL), (11, 1, '2024-11-05', 'Mika', 2, NULL, 1, NULL), "
    "(12, 1, '2025-01-20', 'Zika', NULL, 1, NULL, NULL), (13, 2, '2025-10-02', 'Pera', 1, NULL, NULL, NULL)",
    // Marks stored out of game order on purpose.
    "INSERT INTO eval_form (EvalGameID, SudijaId, Pozicija, ID_GlavnaKategorija, GlavnaKategorija, ID_Kategorija, "
    "Kategorija, Ocena, CalcAVR) VALUES "
    "(12, 1, 'R', 1, 'Tehnika', 2, 'Pozicija', 9, 1), (12, 1, 'R', 1, 'Tehnika', 1, 'Klizanje', 6, 1), "
    "(10, 1, 'R', 1, 'Tehnika', 1, 'Klizanje', 8, 1), (10, 1, 'R', 1, 'Tehnika', 2, 'Pozicija', 7, 1), "
    "(10, 1, 'R', 2, 'Fizicko', 3, 'Kondicija', 9, 0), (10, 1, 'R', 10, 'Opste', 4, 'Utisak', 5, 1), "
    "(10, 1, 'R', 11, 'Napomena', 5, 'Komunikacija', 4, 1), (10, 1, 'R', 12, 'Ostalo', 6, 'Izgled', 3, 1), "
    "(13, 1, 'R', 1, 'Tehnika', 1, 'Klizanje', 10, 1), (11, 1, 'L', 1, 'Tehnika', 1, 'Klizanje', 7.5, 1), "
    "(10, 2, 'L', 1, 'Tehnika', 1, 'Klizanje', 6.25, 1)",
};

// Flattens the two-level tree into comparable strings: each top-level item becomes its text in
// brackets, and each child follows as its first four columns joined by '|'. Groups and children
// keep the order the widget holds, so a comparison also checks sorting.
QStringList summaryLines(QTreeWidget* list)
{
    QStringList out;
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = list->topLevelItem(g);
        out << QStringLiteral("[%1]").arg(group->text(0));
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            // In the viewer test these four columns are category, the marks list, the two-decimal
            // average and the supervisors, e.g. "Pozicija|7, 9|8.00|...".
            out << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Turns a row set into one header line of column names plus one line per row, cells joined by '|'.
// A null cell becomes an empty string, so missing marks appear as empty fields, e.g.
// "12|2025-01-20|Zika|6|9||||".
QStringList tableLines(const db::Rows& rows)
{
    QStringList out{rows.columns().join(QLatin1Char('|'))};
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (const QVariant& v : rows.row(r))
            cells << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
} // namespace

class EvaluationTest : public QObject {
    Q_OBJECT
private slots:
    // Whole and half marks lose their trailing zeros ("7.00" to "7", "8.50" to "8.5"), and a
    // double keeps two decimals. Null gives an empty string. Text that is not a number is expected
    // back as its first ten characters: "dobar, ali spor" becomes "dobar, ali".
    void markText_data()
    {
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QVariant(QStringLiteral("7.00")) << QStringLiteral("7");
        QTest::newRow("half") << QVariant(QStringLiteral("8.50")) << QStringLiteral("8.5");
        QTest::newRow("two decimals") << QVariant(6.25) << QStringLiteral("6.25");
        QTest::newRow("ten") << QVariant(QStringLiteral("10.00")) << QStringLiteral("10");
        QTest::newRow("zero") << QVariant(QStringLiteral("0.00")) << QStringLiteral("0");
        QTest::newRow("null") << QVariant() << QString();
        QTest::newRow("not a number") << QVariant(QStringLiteral("dobar, ali spor")) << QStringLiteral("dobar, ali");
    }
    void markText()
    {
        QFETCH(QVariant, mark);
        QFETCH(QString, text);
        // Each row compares the formatted text exactly, so a stray space or zero fails the row.
        QCOMPARE(officials::markText(mark), text);
    }

    // Marks land in the row of their own game whatever order they come in.
    void matchTablePairsByGame()
    {
        // The input has the shape of the evaluation query: one row per mark, carrying game id,
        // date, supervisor, category id, category name and mark.
        const QStringList columns{"EvalGameID", "datum", "Supervisor", "ID_Kategorija", "Kategorija", "Ocena"};
        // Game 5 has two marks with B listed before A, and game 3 has only A. This checks both the
        // column order and how marks pair up with games.
        QList<QVector<QVariant>> data{
            {5, QDate(2024, 1, 5), "Petar Petrovic", 2, "B", 7},
            {3, QDate(2024, 1, 3), "Mika", 1, "A", 9},
            {5, QDate(2024, 1, 5), "Petar Petrovic", 1, "A", 8},
        };
        // Category columns follow ID_Kategorija (A is 1, B is 2), not first appearance, and rows
        // are ordered by game id. Game 3 has no B, so its last cell is empty. The supervisor
        // "Petar Petrovic" is cut to ten characters, "Petar Petr".
        const QStringList expected{"GameID|Date|Supervisor|A|B", "3|2024-01-03|Mika|9|", "5|2024-01-05|Petar Petr|8|7"};
        QCOMPARE(tableLines(officials::matchTable(db::Rows(columns, data))), expected);
        // Reversing the input must give the same table, which shows the result depends neither on
        // mark order nor on game order.
        std::reverse(data.begin(), data.end());
        QCOMPARE(tableLines(officials::matchTable(db::Rows(columns, data))), expected);
        // With no marks the table still has the three fixed columns and no category columns.
        QCOMPARE(tableLines(officials::matchTable(db::Rows(columns, {}))), QStringList{"GameID|Date|Supervisor"});
    }

    void viewer()
    {
        TabFixture f(QStringLiteral("oev_view"));
        REQUIRE_FIXTURE(f)
        for (const char* sql : kSetUp)
            QVERIFY2(f.testDb.exec(QLatin1String(sql)).isEmpty(), sql);
        EvaluationViewer viewer(f.ctx);
        QVERIFY(viewer.load());
        // The viewer reads through its own named connection, separate from the fixture's main one.
        QCOMPARE(viewer.connection().connectionName(), QStringLiteral("EvaluationViewer"));
        QVERIFY(viewer.connection().connectionName() != f.db.connectionName());
        // Only reads: the server refuses writes on its connection.
        QVERIFY(!viewer.connection().run(QStringLiteral("DELETE FROM eval_form")));
        // Still 11, the number of eval_form rows inserted, so the refused DELETE removed nothing.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM eval_form")), 11);

        // Each official of the season once, counting the games with any position.
        const db::Rows& listed = static_cast<ui::RowsModel*>(viewer.officials()->model())->rows();
        // mid(1) drops the header. Official 1 counts 3 games (10, 11, 12; game 13 is another
        // season) and official 2 counts 2 (10, 11). Official 3 has no games and is not listed. The
        // last column is the name surname first.
        QCOMPARE(tableLines(listed).mid(1), (QStringList{"1|Ana|Avic|3|Avic Ana", "2|Bora|Bozic|2|Bozic Bora"}));

        // Row 0 is official 1, the first in the list above.
        QVERIFY(viewer.selectOfficial(0));
        // Uncounted marks (Kondicija) are left out of the summary, grouped per main category.
        QCOMPARE(summaryLines(viewer.summary(false)),
                 (QStringList{"[Napomena]", "Komunikacija|4|4.00|Supervisorovic Petar", "[Opste]",
                              "Utisak|5|5.00|Supervisorovic Petar", "[Ostalo]", "Izgled|3|3.00|Supervisorovic Petar",
                              "[Tehnika]", "Klizanje|8, 6, 10|8.00|Supervisorovic Petar, Zika, Pera",
                              "Pozicija|7, 9|8.00|Supervisorovic Petar, Zika"}));
        // The linesman summary holds only game 11, the one game where official 1 was in position
        // L.
        QCOMPARE(summaryLines(viewer.summary(true)), (QStringList{"[Tehnika]", "Klizanje|7.5|7.50|Mika"}));
        // ...but present per match; supervisors cut to ten characters.
        QCOMPARE(tableLines(viewer.matchRows(false)),
                 (QStringList{"GameID|Date|Supervisor|Klizanje|Pozicija|Kondicija|Utisak|Komunikacija|Izgled",
                              "10|2024-10-01|Supervisor|8|7|9|5|4|3", "12|2025-01-20|Zika|6|9||||",
                              "13|2025-10-02|Pera|10|||||"}));
        QCOMPARE(tableLines(viewer.matchRows(true)), (QStringList{"GameID|Date|Supervisor|Klizanje", "11|2024-11-05|Mika|7.5"}));

        // Yearly averages of the season: main categories 10 to 12 left out, uncounted marks included.
        EvaluationViewer::Yearly yearly;
        // The season's referee Tehnika marks 8, 7, 6, 9 average 7.50. Had season 2's game 13 (mark
        // 10) been counted, the average would be 8.00. The linesman list comes first, then the
        // referee list.
        QVERIFY(viewer.yearly(yearly));
        QCOMPARE(yearly.official, QStringLiteral("Avic Ana"));
        QStringList lines;
        for (const auto* list : {&yearly.linesman, &yearly.referee})
            for (const auto& a : *list)
                lines << a.category + QLatin1Char('=') + QString::number(a.average, 'f', 2);
        // Fizicko=9.00 comes only from Kondicija, whose CalcAVR is 0, so uncounted marks do enter
        // the yearly figure.
        QCOMPARE(lines, (QStringList{"Tehnika=7.50", "Tehnika=7.50", "Fizicko=9.00"}));

        // The printable page holds the name, the categories and the averages as text.
        const QString pdf = f.dir.filePath(QStringLiteral("yearly.pdf"));
        QVERIFY(viewer.writeYearlyPdf(yearly, pdf));
        QProcess text;
        // Extracts the PDF text with the external pdftotext tool, keeping layout and writing to
        // stdout. The test therefore needs that tool installed.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Allows at most 20 seconds for the external process.
        QVERIFY(text.waitForFinished(20000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected : {"Avic Ana", "Tehnika", "Fizicko", "7.50", "9.00", "Linesman", "Referee"})
            QVERIFY2(out.contains(QLatin1String(expected)), expected);
        // Opste is main category 10, one of those the yearly figures leave out, so its name must
        // not be in the PDF.
        QVERIFY(!out.contains(QStringLiteral("Opste")));
        QProcess pages;
        pages.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(pages.waitForFinished(20000));
        // The \b keeps a count such as "Pages: 12" from matching, so this demands exactly one
        // page.
        QVERIFY(QString::fromUtf8(pages.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
    }

    // The evaluation page: host by message language, whatever the edition; keys as decimal numbers.
    void evaluationPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("linesman");
        QTest::addColumn<QString>("url");
        QTest::newRow("serbian, BREM, referee")
            << 0 << 1 << false << QStringLiteral("http://eval.aldasavez.rs/evaluation/index.php?SudijaID=1&EvalID=12");
        QTest::newRow("english, ALDA, referee")
            << 1 << 0 << false << QStringLiteral("http://eval.bremleague.com/evaluation/index.php?SudijaID=1&EvalID=12");
        QTest::newRow("english, BREM, linesman")
            << 1 << 1 << true << QStringLiteral("http://eval.bremleague.com/evaluation/index.php?SudijaID=1&EvalID=11");
    }
    void evaluationPage()
    {
        QFETCH(int, language);
        QFETCH(int, edition);
        QFETCH(bool, linesman);
        QFETCH(QString, url);
        TabFixture f(QStringLiteral("oev_page"), language);
        REQUIRE_FIXTURE(f)
        f.session.mg_ZaKoga = edition;
        for (const char* sql : kSetUp)
            QVERIFY2(f.testDb.exec(QLatin1String(sql)).isEmpty(), sql);
        EvaluationViewer viewer(f.ctx);
        QList<QUrl> opened;
        // The opener records URLs instead of launching a browser, and returns true so the viewer
        // treats the opening as done.
        viewer.setUrlOpener([&opened](const QUrl& u) {
            opened << u;
            return true;
        });
        QVERIFY(viewer.load());
        // No match chosen yet: said, nothing opened.
        QVERIFY(!viewer.openEvaluation(linesman));
        QCOMPARE(f.prompter.texts().size(), 1);
        QVERIFY(viewer.selectOfficial(0));
        QTableView* grid = viewer.matches(linesman);
        // The linesman grid has only game 11, at row 0. The referee grid lists 10, 12 and 13, so
        // row 1 is game 12, matching EvalID 12 and 11 in the data rows.
        grid->setCurrentIndex(grid->model()->index(linesman ? 0 : 1, 0));
        QVERIFY(viewer.openEvaluation(linesman));
        // Exactly one URL is opened, equal to the expected one.
        QCOMPARE(opened, QList<QUrl>{QUrl(url)});
    }

    // Cards: one per official of the kind, inactive and suspended ones included; a coach without club or
    // role gets empty club and role fields.
    void cards_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("cards");
        // Each count equals every row inserted, whatever the Aktivan and Suspendovan values, so
        // cards ignore both flags.
        QTest::newRow("referees") << QStringLiteral("INSERT INTO sudije (Ime, Prezime, Aktivan, Suspendovan) VALUES "
                                                    "('A', 'A', 1, 0), ('B', 'B', 0, 0), ('C', 'C', 1, 1)")
                                  << db::sql::refereeCards() << 3;
        // The first coach points at club 99 and role 98, and the second at 0. This test inserts no
        // club or role rows, so neither has a match.
        QTest::newRow("coaches") << QStringLiteral("INSERT INTO treneri (Ime, Prezime, Aktivan, Suspendovan, TimId, "
                                                   "IdUloga) VALUES ('A', 'A', 0, 0, 99, 98), ('B', 'B', 1, 1, 0, 0)")
                                 << db::sql::coachCards() << 2;
        QTest::newRow("scorekeepers") << QStringLiteral("INSERT INTO zapisnicari (Ime, Prezime, Aktivan, Suspendovan) "
                                                        "VALUES ('A', 'A', 0, 1), ('B', 'B', 1, 0), ('C', 'C', 0, 0), "
                                                        "('D', 'D', 1, 1)")
                                      << db::sql::scorekeeperCards() << 4;
    }
    void cards()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, sql);
        QFETCH(int, cards);
        TabFixture f(QStringLiteral("oev_cards"));
        REQUIRE_FIXTURE(f)
        QVERIFY(f.testDb.exec(setUp).isEmpty());
        // The statement runs on the fixture's main connection. The result converts to true on
        // success and carries the error text otherwise.
        const db::Result r = f.db.run(sql);
        QVERIFY2(r, qPrintable(r.error));
        QCOMPARE(r.rows.rowCount(), cards);
        // Every card statement must return these columns, whatever the official kind.
        for (const char* field : {"Id", "Ime", "Prezime", "VaziDo", "Slika"})
            QVERIFY2(r.rows.indexOf(QLatin1String(field)) >= 0, field);
        // Only a statement returning a "grb" column (the coaches' one here) is checked further.
        // Its club fields must be null on every row, because no club matches.
        if (r.rows.indexOf(QStringLiteral("grb")) >= 0)
            for (int i = 0; i < r.rows.rowCount(); ++i)
                for (const char* field : {"SkraceniNaziv", "grb", "Naziv"})
                    QVERIFY2(r.rows.value(i, QLatin1String(field)).isNull(), field);
    }
};

QTEST_MAIN(EvaluationTest)
#include "test_evaluation.moc"
