// Layout of real templates: band order by position, page breaks, record positions, pictures,
// page numbers, skipped objects.
#include "reports/layout.h"
#include "reports/reader.h"
#include "reports/render.h"
#include "reports/report.h"
#include "reports/tablereport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace dz::reports;

namespace {

// Item rectangles are in page coordinates, so the checks below subtract this to compare positions
// with offsets measured from the corner of the printable area; the inline template in
// bandColumnsFillAcrossThenDown also uses 10 mm margins, so the same constant serves there.
const double kMargin = 10 * kUnitsPerMm; // both fixtures: 10 mm left and top

// DZ_REPORT_FIXTURES must expand to a string literal, because it is joined to "/" by literal
// concatenation.
QString fixture(const char* name) { return QStringLiteral(DZ_REPORT_FIXTURES "/") + QLatin1String(name); }

// Rows are positional vectors, so each value must follow the order of `fields`. IDs and names
// count from 1, and birth dates are consecutive days from 1990-01-01. With n = 0 the dataset keeps
// its three fields but has no rows.
Dataset clients(int n)
{
    Dataset d;
    d.name = QStringLiteral("DataSetCliente");
    d.fields = {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("DATA_NASCIMENTO")};
    for (int i = 0; i < n; ++i)
        d.rows << QVector<QVariant>{i + 1, QStringLiteral("Client %1").arg(i + 1), QDate(1990, 1, 1).addDays(i)};
    return d;
}

// The German locale and the fixed `now` make the printed date and time deterministic;
// recordPositions expects "04.03.26" and "13:14:15". If the fixture does not load, a default
// Document is returned.
Document clientReport(int n)
{
    Report r;
    if (!r.load(fixture("rptCliente.fr3")))
        return {};
    r.setDataset(clients(n));
    LayoutOptions o;
    o.locale = QLocale(QLocale::German, QLocale::Germany);
    o.now = QDateTime(QDate(2026, 3, 4), QTime(13, 14, 15));
    return r.prepare({}, o);
}

// Pointers go into `p.items` in page order, so they stay valid only as long as the Document they
// came from.
std::vector<const Item*> named(const LaidPage& p, const QString& name)
{
    std::vector<const Item*> out;
    for (const Item& it : p.items)
        if (it.name == name)
            out.push_back(&it);
    return out;
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private slots:
    // The cases pin the capacity of the client fixture: page 1 holds 43 records after the title
    // and header, and the footer still fits after at most 30. A footerPage of -2 is a marker that
    // pageCounts handles separately.
    void pageCounts_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("onFirst");   // records on page 1
        QTest::addColumn<int>("footerPage"); // page (from 0) that holds the footer picture, -1: none
        QTest::newRow("none: title only") << 0 << 1 << 0 << -1;
        QTest::newRow("one") << 1 << 1 << 1 << 0;
        QTest::newRow("30: footer still fits") << 30 << 1 << 30 << 0;
        QTest::newRow("31: footer alone on page 2") << 31 << 2 << 31 << 1;
        QTest::newRow("43: page 1 full") << 43 << 2 << 43 << 1;
        QTest::newRow("44: one record moves on") << 44 << 2 << 43 << 1;
        QTest::newRow("89: second page full") << 89 << 2 << 43 << -2; // footer on a third page
    }
    void pageCounts()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        QFETCH(int, onFirst);
        QFETCH(int, footerPage);
        const Document doc = clientReport(records);
        QVERIFY2(doc.ok(), qPrintable(doc.error));
        // footerPage is rewritten to 2 so that the Picture1 loop below expects the footer picture
        // on the third page only.
        if (footerPage == -2) { // 43 + 46 records fill two pages: the footer needs a third
            QCOMPARE(int(doc.pages.size()), 3);
            QCOMPARE(int(named(doc.pages[1], QStringLiteral("qryClienteID")).size()), 46);
            footerPage = 2;
        } else {
            QCOMPARE(int(doc.pages.size()), pages);
        }
        // Only the records of the first page are counted here. A record moved to page 2 (44
        // records) must not be counted on page 1.
        QCOMPARE(int(named(doc.pages[0], QStringLiteral("qryClienteID")).size()), onFirst);
        // The header is printed once, only with records.
        QCOMPARE(int(named(doc.pages[0], QStringLiteral("Memo1")).size()), records > 0 ? 1 : 0);
        if (doc.pages.size() > 1)
            QVERIFY(named(doc.pages[1], QStringLiteral("Memo1")).empty());
        // Exactly one footer picture on the footer page and none elsewhere. With footerPage -1 (no
        // records) no page may hold it.
        for (int p = 0; p < int(doc.pages.size()); ++p)
            QCOMPARE(int(named(doc.pages[p], QStringLiteral("Picture1")).size()), p == footerPage ? 1 : 0);
        QCOMPARE(int(named(doc.pages[0], QStringLiteral("Memo4")).size()), 1); // title
    }

    // Rows start 56.69295 units below the printable top and follow every 22.67718 units. Record
    // index 20, for example, is expected at 56.69295 + 20 × 22.67718 = 510.23655 below the margin.
    void recordPositions()
    {
        const Document doc = clientReport(44);
        QVERIFY(doc.ok());
        const auto ids = named(doc.pages[0], QStringLiteral("qryClienteID"));
        const auto names = named(doc.pages[0], QStringLiteral("qryClienteNOME"));
        const auto births = named(doc.pages[0], QStringLiteral("qryClienteDATA_NASCIMENTO"));
        QCOMPARE(int(ids.size()), 43);
        for (int i : {0, 1, 20, 42}) {
            // The message prints the actual offset, so a failing run shows how far off the pitch
            // is.
            QVERIFY2(qAbs(ids[i]->rect.top() - kMargin - (56.69295 + 22.67718 * i)) < 0.01,
                     qPrintable(QString::number(ids[i]->rect.top() - kMargin)));
            QVERIFY(qAbs(ids[i]->rect.left() - kMargin) < 0.01);
            QVERIFY(qAbs(names[i]->rect.left() - kMargin - 124.72) < 0.01);
            QVERIFY(qAbs(births[i]->rect.left() - kMargin - 468.66) < 0.01);
            QCOMPARE(names[i]->text, QStringLiteral("Client %1").arg(i + 1));
            // Dates without a format use the short date of the locale.
            QCOMPARE(births[i]->text, QLocale(QLocale::German, QLocale::Germany)
                                          .toString(QDate(1990, 1, 1).addDays(i), QLocale::ShortFormat));
        }
        // Record 44 opens page 2 at the printable top: no header is repeated.
        const auto next = named(doc.pages[1], QStringLiteral("qryClienteID"));
        QCOMPARE(int(next.size()), 1);
        // The wider tolerance allows for the first record on page 2 landing a little off the exact
        // printable top.
        QVERIFY(qAbs(next[0]->rect.top() - kMargin) < 0.05);
        QCOMPARE(next[0]->text, QStringLiteral("44"));
        // Title: date and time at their places, the title bold and centred.
        const auto date = named(doc.pages[0], QStringLiteral("Date"));
        const auto time = named(doc.pages[0], QStringLiteral("Time"));
        QCOMPARE(int(date.size()), 1);
        QVERIFY(qAbs(date[0]->rect.left() - kMargin - 582.05) < 0.01);
        QVERIFY(qAbs(time[0]->rect.left() - kMargin - 657.64) < 0.01);
        // The German short date uses a two-digit year, so 2026-03-04 becomes "04.03.26".
        QCOMPARE(date[0]->text, QStringLiteral("04.03.26"));
        QCOMPARE(time[0]->text, QStringLiteral("13:14:15"));
        const Item* title = named(doc.pages[0], QStringLiteral("Memo4")).front();
        QCOMPARE(title->text, QStringLiteral("CLIENTES"));
        // Bit 0 of font.style is the bold flag read by this check.
        QCOMPARE(title->font.style & 1, 1);
        QCOMPARE(title->hAlign, HAlign::Center);
        QCOMPARE(title->font.name, QStringLiteral("Arial"));
        QCOMPARE(title->font.points, 9.75);
    }

    // 30 records is the most that keeps the footer on page 1. footerTop rebuilds its band top from
    // rounded values: 56.69 + 30 × 22.68 = 737.09 below the margin. This rounding is why the top
    // check below allows 0.1.
    void footerPicture()
    {
        const Document doc = clientReport(30);
        const auto pics = named(doc.pages[0], QStringLiteral("Picture1"));
        QCOMPARE(int(pics.size()), 1);
        const Item& p = *pics[0];
        // The picture keeps its 635 × 382 source pixels. The drawn rectangle of 452.36 × 272.13
        // keeps the same aspect ratio of about 1.662.
        QCOMPARE(p.image.size(), QSize(635, 382));
        const double footerTop = kMargin + 56.69 + 22.68 * 30;
        QVERIFY2(qAbs(p.imageRect.width() - 452.36) < 0.05, qPrintable(QString::number(p.imageRect.width())));
        QVERIFY(qAbs(p.imageRect.height() - 272.13) < 0.05);
        QVERIFY(qAbs(p.imageRect.left() - kMargin - 132.88) < 0.05);
        QVERIFY(qAbs(p.imageRect.top() - footerTop - 30.24) < 0.1);
    }

    void threePagesWithChartsSkipped()
    {
        Report r;
        QVERIFY2(r.load(fixture("rptLocalidadesIBGE.fr3")), qPrintable(r.error()));
        // The charts are skipped with a warning that names their class; loading still succeeds
        // with all three pages.
        QCOMPARE(int(r.tpl().pages.size()), 3);
        QVERIFY(r.warnings().join(QLatin1Char('\n')).contains(QLatin1String("TfrxChartView")));
        const Document doc = r.prepare();
        QVERIFY(doc.ok());
        QCOMPARE(int(doc.pages.size()), 3);
        // The third page starts its own numbering.
        const auto number = named(doc.pages[2], QStringLiteral("Memo14"));
        QCOMPARE(int(number.size()), 1);
        QCOMPARE(number[0]->text, QStringLiteral("1 / 1"));
        // Page footers sit at the bottom of the printable area (5 mm bottom margin).
        const auto line = named(doc.pages[2], QStringLiteral("Line3"));
        QCOMPARE(int(line.size()), 1);
        // The expected y starts from a 297 mm page less the 5 mm bottom margin, converted to
        // units, so the check depends on the third page having that height.
        QVERIFY(qAbs(line[0]->line.y1() - ((297 - 5) * kUnitsPerMm - 15.11811024)) < 0.05);
        // The embedded header picture of page one is drawn.
        const auto pic = named(doc.pages[0], QStringLiteral("Picture1"));
        QCOMPARE(int(pic.size()), 1);
        QVERIFY(!pic[0]->image.isNull());
    }

    // Each sheet holds 2 columns × 3 rows = 6 cards. Seven cards need 2 sheets and thirteen need
    // 3, while zero cards still produce one empty sheet.
    void bandColumnsFillAcrossThenDown_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("sheets");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("a full sheet") << 6 << 1;
        QTest::newRow("one more") << 7 << 2;
        QTest::newRow("thirteen") << 13 << 3;
    }
    void bandColumnsFillAcrossThenDown()
    {
        QFETCH(int, cards);
        QFETCH(int, sheets);
        // Two columns of 300 units with a gap of 20; rows of 330 units: 3 rows per sheet.
        const QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage Name=\"P\" PaperWidth=\"210\" "
            "PaperHeight=\"297\" LeftMargin=\"10\" TopMargin=\"10\" RightMargin=\"10\" BottomMargin=\"10\">"
            "<TfrxMasterData Name=\"MD\" Top=\"10\" Height=\"330\" Columns=\"2\" ColumnWidth=\"300\" ColumnGap=\"20\" "
            "DataSetName=\"C\"><TfrxMemoView Name=\"N\" Left=\"5\" Top=\"7\" Width=\"200\" Height=\"20\" "
            "Text=\"[C.&#34;Name&#34;] #[Line#]\"/></TfrxMasterData></TfrxReportPage></TfrxReport>";
        // In the template, &#34; is an XML quote, so the memo reads [C."Name"] #[Line#]. The
        // expected texts show that Line# counts from 1 and keeps counting across sheets.
        Report r;
        QVERIFY2(r.loadData(xml), qPrintable(r.error()));
        Dataset d;
        d.name = QStringLiteral("C");
        d.fields = {QStringLiteral("Name")};
        for (int i = 0; i < cards; ++i)
            d.rows << QVector<QVariant>{QStringLiteral("P%1").arg(i)};
        r.setDataset(d);
        const Document doc = r.prepare();
        QCOMPARE(int(doc.pages.size()), sheets);
        int seen = 0;
        for (int p = 0; p < sheets; ++p) {
            for (const Item* it : named(doc.pages[p], QStringLiteral("N"))) {
                // Cards fill across, then down. Column k % 2 moves right by 300 + 20 = 320 units,
                // and row k / 2 moves down by 330. For example, card 9 gets k = 3, which is column
                // 1, row 1, at 5 + 320 and 7 + 330 from the margins.
                const int k = seen % 6; // place on its sheet
                QCOMPARE(it->text, QStringLiteral("P%1 #%2").arg(seen).arg(seen + 1));
                QVERIFY(qAbs(it->rect.left() - kMargin - 5 - (k % 2) * 320) < 0.01);
                QVERIFY(qAbs(it->rect.top() - kMargin - 7 - (k / 2) * 330) < 0.01);
                ++seen;
            }
        }
        // This catches cards that were dropped or duplicated beyond the last sheet checked.
        QCOMPARE(seen, cards);
    }

    void progressCancels()
    {
        Report r;
        QVERIFY(r.load(fixture("rptCliente.fr3")));
        r.setDataset(clients(500));
        int calls = 0;
        // The callback returns false once 100 of the 500 records are done, which stops
        // preparation. The result must be flagged cancelled and must not count as ok.
        const Document doc = r.prepare([&](int done, int total) {
            ++calls;
            return !(total == 500 && done >= 100);
        });
        QVERIFY(doc.cancelled);
        QVERIFY(!doc.ok());
        QVERIFY(calls >= 1);
    }

    // A PDF export replaces the chosen file only when it is complete: a cancelled or failed one leaves
    // what was there.
    void pdfReplacesTheFileOnlyWhenComplete()
    {
        TableReportSpec spec;
        spec.title = QStringLiteral("List");
        spec.columns = {QStringLiteral("A"), QStringLiteral("B")};
        for (int i = 0; i < 200; ++i)
            spec.rows.push_back({i, QStringLiteral("row %1").arg(i)});
        // 200 rows give more than two pages, so a cancel at page 2 happens partway through the
        // export.
        const Document doc = tableReport(spec).prepare();
        QVERIFY2(doc.ok() && doc.pages.size() > 2, qPrintable(doc.error));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier file");
        old.close();
        const auto content = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
        };
        QString error;
        // The progress callback refuses once done reaches 2. The export must fail with the text
        // "cancelled" and leave the earlier file byte for byte.
        QVERIFY(!exportPdf(doc, path, &error, [](int done, int) { return done < 2; }));
        QCOMPARE(error, QStringLiteral("cancelled"));
        QCOMPARE(content(), QByteArray("earlier file"));
        // An unwritable path makes the export fail. Only the last call may replace the file, which
        // must then hold a PDF.
        QVERIFY(!exportPdf(doc, dir.filePath(QStringLiteral("no/such/folder/list.pdf")), &error));
        QVERIFY(exportPdf(doc, path, &error));
        QVERIFY(content().startsWith("%PDF"));
    }
};

QTEST_MAIN(TestReportLayout)
#include "test_reportlayout.moc"
