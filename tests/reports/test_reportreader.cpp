// The template reader: what it accepts, what it refuses, and how values are printed.
#include "reports/layout.h"
#include "reports/reader.h"
#include "reports/report.h"

#include <QBuffer>
#include <QTest>

using namespace dz::reports;

namespace {

// Wraps inner markup in a minimal template with one report page. A caller that passes pageAttrs
// replaces the default paper attributes entirely, so it must restate PaperWidth and PaperHeight
// itself.
QByteArray page(const QByteArray& inner, const QByteArray& pageAttrs = "PaperWidth=\"210\" PaperHeight=\"297\"")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<TfrxReport><TfrxReportPage Name=\"P\" "
           + pageAttrs + ">" + inner + "</TfrxReportPage></TfrxReport>";
}

// Encodes a solid red image of w by h pixels as PNG bytes. A 20000 by 2 image is used wherever a
// picture must be refused as too large.
QByteArray png(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// Lays one memo out in a title band and gives back its text.
QString memoText(const QByteArray& memoAttrs, const Dataset& d = {}, const QByteArray& extra = {})
{
    Report r;
    // Extra markup, such as a Variables block, goes straight under the root before the page. A
    // refused template comes back as a marker string carrying the error, so the failing comparison
    // shows why.
    if (!r.loadData("<?xml version=\"1.0\"?><TfrxReport>" + extra
                    + "<TfrxReportPage PaperWidth=\"210\" PaperHeight=\"297\"><TfrxMasterData Name=\"B\" Height=\"20\" "
                      "RowCount=\"1\" DataSetName=\"D\"><TfrxMemoView Name=\"M\" Width=\"100\" Height=\"20\" "
                    + memoAttrs + "/></TfrxMasterData></TfrxReportPage></TfrxReport>"))
        return QStringLiteral("<refused: %1>").arg(r.error());
    // A dataset with an empty name counts as none given, and setDataset is skipped.
    if (!d.name.isEmpty())
        r.setDataset(d);
    // A fixed Serbian Latin locale and a fixed clock make output repeatable. With this clock the
    // system date row expects 5.2.26. and the system time row expects 09:08:07.
    LayoutOptions o;
    o.locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    o.now = QDateTime(QDate(2026, 2, 5), QTime(9, 8, 7));
    // Prepares with default parameters and searches only the first page. The memo is found by its
    // name M, not by its position.
    const Document doc = r.prepare({}, o);
    for (const auto& it : doc.pages.at(0).items)
        if (it.name == QLatin1String("M"))
            return it.text;
    // Returns empty text when no item named M is on the first page.
    return {};
}

} // namespace

// Data-driven checks of readTemplate, Report::loadData and prepare, formatValue and decodeImage.
// Formatting runs in Serbian Latin, so expected texts use decimal commas and dates such as 7.3.01.
class TestReportReader : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs bad or oversized input with a fragment that the error text must contain as a
    // substring.
    void refusesHostileInput_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        // An internal subset and an external identifier are both refused at the DOCTYPE.
        QTest::newRow("doctype") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"x\">]><TfrxReport/>")
                                 << "DOCTYPE";
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"file:///etc/passwd\"><TfrxReport/>")
            << "DOCTYPE";
        // &lol; is never declared, so the reader must refuse the input with an entities error
        // instead of keeping the text.
        QTest::newRow("undeclared entity") << page("<TfrxMemoView Text=\"&lol;\"/>") << "entities";
        // 200 unclosed a elements. The expected message is about nesting depth, so the depth check
        // must fire before the missing end tags are reported as ill-formed.
        QString deep;
        for (int i = 0; i < 200; ++i)
            deep += QStringLiteral("<a>");
        QTest::newRow("deep nesting") << page(deep.toUtf8()) << "nested too deeply";
        // 1e9, NaN, a negative margin and an infinite width must each read as out of range. A
        // number that merely parses is not enough.
        QTest::newRow("huge paper") << page({}, "PaperWidth=\"1e9\" PaperHeight=\"297\"") << "out of range";
        QTest::newRow("NaN paper") << page({}, "PaperWidth=\"NaN\" PaperHeight=\"297\"") << "out of range";
        QTest::newRow("negative margin") << page({}, "PaperWidth=\"210\" PaperHeight=\"297\" LeftMargin=\"-5\"")
                                         << "out of range";
        // Margins of 150 + 60 = 210 on paper 210 wide leave zero width.
        QTest::newRow("no printable area")
            << page({}, "PaperWidth=\"210\" PaperHeight=\"297\" LeftMargin=\"150\" RightMargin=\"60\"")
            << "no printable area";
        QTest::newRow("huge band") << page("<TfrxMasterData Height=\"1e12\"/>") << "out of range";
        QTest::newRow("infinite object") << page("<TfrxMasterData Height=\"20\"><TfrxMemoView Width=\"inf\"/>"
                                                 "</TfrxMasterData>")
                                         << "out of range";
        // 20001 line objects, enough to exceed the object cap.
        QByteArray many;
        for (int i = 0; i < 20001; ++i)
            many += "<TfrxLineView/>";
        QTest::newRow("too many objects") << page(many) << "too many objects";
        // The picture is hex-encoded in upper case, as Picture.PropData carries it. It is the same
        // 20000 by 2 PNG that decodeImage refuses as too large.
        QTest::newRow("huge picture")
            << page("<TfrxPictureView Picture.PropData=\"" + png(20000, 2).toHex().toUpper() + "\"/>") << "too large";
        QTest::newRow("not xml") << QByteArray("\x89PNG garbage <<<") << "not well-formed";
        QTest::newRow("other xml") << QByteArray("<?xml version=\"1.0\"?><html/>") << "not a report template";
        QTest::newRow("no page") << QByteArray("<TfrxReport><TfrxDataPage/></TfrxReport>") << "no report page";
        QTest::newRow("empty") << QByteArray() << "empty";
        // left(90) cuts the text inside the report page's Name attribute, so the document ends
        // mid-tag.
        QTest::newRow("cut short") << page("<TfrxMasterData Height=\"20\">").left(90) << "not well-formed";
    }
    // Each input must fail in three places: readTemplate, Report::loadData on the same bytes, and
    // a later prepare. A failed load must not leave a report that prepares successfully.
    void refusesHostileInput()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        const ReadResult r = readTemplate(xml);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(message), qPrintable(r.error));
        Report rep;
        QVERIFY(!rep.loadData(xml));
        QVERIFY(!rep.prepare().ok());
    }

    // A 1000-byte cap is tested against a page padded with 2000 spaces. The padding is valid XML
    // whitespace, so only the size check can refuse it.
    void fileSizeIsCapped()
    {
        Limits small;
        small.maxFileBytes = 1000;
        const ReadResult r = readTemplate(page(QByteArray(2000, ' ')), small);
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QLatin1String("larger")));
    }

    // A band 500 high on paper 297 high, repeated for 50 rows, needs more than 3 pages. Prepare
    // must keep exactly the 3 pages it made and record the error. The limits go to both loadData
    // and the layout options.
    void pageCountIsCapped()
    {
        Limits few;
        few.maxPages = 3;
        Report r;
        QVERIFY(r.loadData(page("<TfrxMasterData Name=\"B\" Height=\"500\" RowCount=\"50\"/>"), few));
        LayoutOptions o;
        o.limits = few;
        const Document doc = r.prepare({}, o);
        QVERIFY(doc.error.contains(QLatin1String("more than 3 pages")));
        QCOMPARE(int(doc.pages.size()), 3);
    }

    // Script text, event handlers, data and dialog pages, barcode and rich-text objects must be
    // read without error, each dropped with a warning. The SQL text is never run, because its
    // query sits inside the skipped data page.
    void skipsWhatItDoesNotRun()
    {
        const QByteArray xml =
            "<?xml version=\"1.0\"?><TfrxReport ScriptText.Text=\"begin ShowMessage('x'); end.\" "
            "OnStartReport=\"Run\"><TfrxDataPage><TfrxADOQuery SQL.Text=\"DROP TABLE igraci\"/></TfrxDataPage>"
            "<TfrxDialogPage><TfrxButtonControl/></TfrxDialogPage>"
            "<TfrxReportPage PaperWidth=\"210\" PaperHeight=\"297\"><TfrxMasterData Height=\"20\" RowCount=\"1\">"
            "<TfrxBarcodeView Name=\"Bc\"><Sub/></TfrxBarcodeView><TfrxRichView/>"
            "<TfrxMemoView Name=\"M\" Width=\"50\" Height=\"10\" OnBeforePrint=\"M1OnBeforePrint\" Text=\"kept\"/>"
            "</TfrxMasterData></TfrxReportPage></TfrxReport>";
        const ReadResult r = readTemplate(xml);
        QVERIFY2(r.ok, qPrintable(r.error));
        const QString w = r.tpl.warnings.join(QLatin1Char('\n'));
        // The attribute names are matched in lower case, while element names keep their spelling.
        for (const char* part : {"script", "onstartreport", "onbeforeprint", "TfrxDataPage", "TfrxDialogPage",
                                 "TfrxBarcodeView", "TfrxRichView"})
            QVERIFY2(w.contains(QLatin1String(part)), part);
        // Only the memo remains as a band object; the barcode, its child element and the rich view
        // are gone.
        QCOMPARE(int(r.tpl.pages[0].bands[0].objects.size()), 1);
    }

    void readsProperties()
    {
        // Property names ignore case; both decimal points occur; colours are 0x00BBGGRR.
        const ReadResult r = readTemplate(
            page("<TfrxMasterData NAME=\"B\" height=\"20,5\" Top=\"1.5e2\" Columns=\"3\" ColumnWidth=\"100.25\">"
                 "<TfrxMemoView Name=\"M\" Left=\"1,5\" Top=\"2\" Width=\"3\" Height=\"4\" font.height=\"-16\" "
                 "Font.Style=\"3\" Font.Color=\"255\" ParentFont=\"0\" HAlign=\"2\" VAlign=\"vaBottom\" "
                 "WordWrap=\"False\" Color=\"16711680\" Frame.Typ=\"15\" Frame.Width=\"2\" Rotation=\"90\" "
                 "Memo.Text=\"a&#13;&#10;b\"/>"
                 "<TfrxShapeView Shape=\"skEllipse\"/><TfrxLineView Left=\"10\" Width=\"-5\" Height=\"-7\"/>"
                 "</TfrxMasterData>",
                 "PaperWidth=\"297\" PaperHeight=\"210\" Orientation=\"poLandscape\" LeftMargin=\"7,5\""));
        QVERIFY2(r.ok, qPrintable(r.error));
        const Page& p = r.tpl.pages[0];
        QCOMPARE(p.paperWidth, 297.0);
        QCOMPARE(p.leftMargin, 7.5);
        const Band& b = p.bands[0];
        QCOMPARE(b.name, QStringLiteral("B"));
        // 20,5 with a decimal comma reads as 20.5, and 1.5e2 reads as 150.
        QCOMPARE(b.height, 20.5);
        QCOMPARE(b.top, 150.0);
        QCOMPARE(b.columns, 3);
        QCOMPARE(b.columnWidth, 100.25);
        const Object& m = b.objects[0];
        QCOMPARE(m.rect, QRectF(1.5, 2, 3, 4));
        // A font height of -16 becomes 12 points, which is 16 scaled by 72/96.
        QCOMPARE(m.font.points, 12.0);
        QCOMPARE(m.font.style, 3);
        // Font colour 255 is 0x0000FF with red in the low byte. Fill 16711680 is 0xFF0000 with
        // blue in the high byte.
        QCOMPARE(m.font.color, QColor(255, 0, 0));
        QCOMPARE(m.fill, QColor(0, 0, 255));
        QVERIFY(!m.parentFont);
        // HAlign is given as a number and VAlign by name, and both forms are accepted.
        QCOMPARE(m.hAlign, HAlign::Center);
        QCOMPARE(m.vAlign, VAlign::Bottom);
        QVERIFY(!m.wordWrap);
        QCOMPARE(m.frame.typ, 15);
        QCOMPARE(m.frame.width, 2.0);
        QCOMPARE(m.rotation, 90);
        // The &#13;&#10; references survive as CR LF inside the text.
        QCOMPARE(m.text, QStringLiteral("a\r\nb"));
        QCOMPARE(b.objects[1].shape, ShapeKind::Ellipse);
        // A negative width and height on a line are kept as given, not normalised.
        QCOMPARE(b.objects[2].rect, QRectF(10, 0, -5, -7));
    }

    void legacyAttributesDecodeOneByOne()
    {
        // No standalone=, attributes in the single-byte code page, a text in UTF-8.
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage PaperWidth=\"210\" "
                         "PaperHeight=\"297\"><TfrxMasterData Height=\"20\" RowCount=\"1\">"
                         "<TfrxMemoView Name=\"A\" Text=\"Đorđe \x8A" "abac\"/>"; // cp1250: Š = 0x8A
        // Memo B's text is appended as real UTF-8.
        xml += "<TfrxMemoView Name=\"B\" Text=\"" + QStringLiteral("Čačak").toUtf8() + "\"/>";
        xml += "</TfrxMasterData></TfrxReportPage></TfrxReport>";
        // The UTF-8 spelling in memo A is swapped for single-byte bytes, so A's attribute is in
        // the code page while B's stays UTF-8. The reader must therefore decode each attribute on
        // its own, as the two assertions expect.
        xml.replace("Đorđe ", "\xD0or\xF0" "e ");
        const ReadResult r = readTemplate(xml);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.tpl.pages[0].bands[0].objects[0].text, QStringLiteral("Đorđe Šabac"));
        QCOMPARE(r.tpl.pages[0].bands[0].objects[1].text, QStringLiteral("Čačak"));
    }

    void embeddedPictureBehindHeader()
    {
        // An 11-byte header comes before the PNG. imageStart must report 11 as the start of the
        // image and -1 when it finds none.
        const QByteArray data = QByteArray("\x0A" "TPNGObject", 11) + png(40, 20);
        const ReadResult r = readTemplate(page("<TfrxPictureView Name=\"P\" Width=\"80\" Height=\"80\" "
                                               "Picture.PropData=\"" + data.toHex().toUpper() + "\"/>"));
        QVERIFY2(r.ok, qPrintable(r.error));
        // A picture placed directly on the page, outside any band, lands in loose. It keeps its 40
        // by 20 size although the box is 80 by 80.
        QCOMPARE(r.tpl.pages[0].loose[0].image.size(), QSize(40, 20));
        QCOMPARE(imageStart(data), qsizetype(11));
        QCOMPARE(imageStart(QByteArray("no picture here")), qsizetype(-1));
    }

    // Each row gives a memo's attributes and the text it must print, using the dataset and
    // variables built in expressions(). &#34; is a double quote, so [D."Ime"] names field Ime of
    // dataset D.
    void expressions_data()
    {
        QTest::addColumn<QByteArray>("attrs");
        QTest::addColumn<QString>("text");
        QTest::newRow("field quoted") << QByteArray("Text=\"Name: [D.&#34;Ime&#34;]!\"") << "Name: Ana!";
        QTest::newRow("field with blank") << QByteArray("Text=\"[D.&#34;Mesto Rodj&#34;]\"") << "Novi Sad";
        QTest::newRow("field bare, alias case") << QByteArray("Text=\"[d.Ime]\"") << "Ana";
        QTest::newRow("DataField") << QByteArray("DataSetName=\"D\" DataField=\"Ime\" Text=\"ignored\"") << "Ana";
        // A date field with no format prints in the short locale form: 7 March 2001 prints as
        // 7.3.01.
        QTest::newRow("date, short") << QByteArray("Text=\"[D.&#34;Rodjen&#34;]\"") << "7.3.01.";
        // After the field, #D gives an inline date format, #N a printf-style number format, and #B
        // the false and true words, in that order.
        QTest::newRow("inline date") << QByteArray("Text=\"[D.&#34;Rodjen&#34; #Ddd.mm.yyyy]\"") << "07.03.2001";
        QTest::newRow("display date") << QByteArray("DisplayFormat.Kind=\"fkDateTime\" DisplayFormat.FormatStr="
                                                   "\"yyyy-mm-dd\" Text=\"[D.&#34;Rodjen&#34;]\"")
                                      << "2001-03-07";
        // 181.5 formatted with %2.2f prints as 181,50 because of the decimal comma.
        QTest::newRow("inline number") << QByteArray("Text=\"[D.&#34;Visina&#34; #N%2.2f] cm\"") << "181,50 cm";
        QTest::newRow("display number") << QByteArray("DisplayFormat.Kind=\"1\" DisplayFormat.FormatStr=\"0.0\" "
                                                     "DataSetName=\"D\" DataField=\"Visina\"")
                                        << "181,5";
        QTest::newRow("boolean yes") << QByteArray("Text=\"[D.&#34;Sposoban&#34; #Bne,da]\"") << "da";
        QTest::newRow("boolean no") << QByteArray("Text=\"[D.&#34;Suspendovan&#34; #Bne,da]\"") << "ne";
        QTest::newRow("null field") << QByteArray("Text=\"[[D.&#34;Nista&#34;]]\"") << "";
        // The QByteArray field prints no text, so only the two x characters remain.
        QTest::newRow("image field has no text") << QByteArray("Text=\"x[D.&#34;Slika&#34;]x\"") << "xx";
        QTest::newRow("unknown field") << QByteArray("Text=\"[D.&#34;Nope&#34;]\"") << "";
        QTest::newRow("unknown dataset") << QByteArray("Text=\"[X.&#34;Ime&#34;]\"") << "";
        QTest::newRow("system date") << QByteArray("Text=\"[DATE]\"") << "5.2.26.";
        QTest::newRow("system time") << QByteArray("Text=\"[Time]\"") << "09:08:07";
        QTest::newRow("page numbers") << QByteArray("Text=\"[Page#] of [TotalPages#]\"") << "1 of 1";
        QTest::newRow("line") << QByteArray("Text=\"[Line]\"") << "1";
        // Naslov's value is the quoted literal 'Licenca'. Ko's value is itself a field expression,
        // which resolves to Ana.
        QTest::newRow("variable literal") << QByteArray("Text=\"[Naslov]\"") << "Licenca";
        QTest::newRow("variable expression") << QByteArray("Text=\"[Ko]\"") << "Ana";
        // Function calls are not evaluated, and each bracket prints empty.
        QTest::newRow("script is not run") << QByteArray("Text=\"[IntToStr(1+1)][FormatDateTime('yy', Now)]\"")
                                           << "";
        // An unclosed bracket stays as literal text. A ] inside the quoted field name does not end
        // the expression, which then names an unknown field and prints empty.
        QTest::newRow("unclosed bracket") << QByteArray("Text=\"a [b\"") << "a [b";
        QTest::newRow("bracket inside quotes") << QByteArray("Text=\"[D.&#34;a]b&#34;]\"") << "";
        // A 5000-character expression prints nothing, but the text after it still prints.
        QTest::newRow("overlong expression") << QByteArray("Text=\"[" + QByteArray(5000, 'x') + "]z\"") << "z";
    }
    void expressions()
    {
        QFETCH(QByteArray, attrs);
        QFETCH(QString, text);
        Dataset d;
        d.name = QStringLiteral("D");
        d.fields = {QStringLiteral("Ime"),     QStringLiteral("Mesto Rodj"),  QStringLiteral("Rodjen"),
                    QStringLiteral("Visina"),  QStringLiteral("Sposoban"),    QStringLiteral("Suspendovan"),
                    QStringLiteral("Nista"),   QStringLiteral("Slika")};
        // A single row in field order: Ana, Novi Sad, 7 March 2001, 181.5, true, 0, a null, and
        // bytes that start like a PNG.
        d.rows << QVector<QVariant>{QStringLiteral("Ana"), QStringLiteral("Novi Sad"), QDate(2001, 3, 7), 181.5, true,
                                    0, QVariant(), QByteArray("\x89PNG")};
        const QByteArray vars = "<Variables><item Name=\" Grupa\"/><item Name=\"Naslov\" Value=\"'Licenca'\"/>"
                                "<item Name=\"Ko\" Value=\"D.&#34;Ime&#34;\"/></Variables>";
        QCOMPARE(memoText(attrs, d, vars), text);
    }

    // Calls formatValue directly in Serbian Latin with a value, a format kind and a format string.
    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("date dd.mm.yyyy") << QVariant(QDate(2024, 9, 1)) << int(FormatKind::DateTime) << "dd.mm.yyyy"
                                         << "01.09.2024";
        QTest::newRow("minutes after hours") << QVariant(QDateTime(QDate(2024, 9, 1), QTime(7, 5)))
                                             << int(FormatKind::DateTime) << "hh:mm" << "07:05";
        // In a time format, nn means minutes, and mm means minutes when it follows hh. Either way
        // 7:05 prints as 07:05.
        QTest::newRow("minutes as n") << QVariant(QDateTime(QDate(2024, 9, 1), QTime(7, 5)))
                                      << int(FormatKind::DateTime) << "d.m.yy hh:nn" << "1.9.24 07:05";
        // An ISO date string is parsed into a date before it is formatted.
        QTest::newRow("date from text") << QVariant(QStringLiteral("2024-02-29")) << int(FormatKind::DateTime)
                                        << "dd/mm/yyyy" << "29/02/2024";
        // An empty format, or no format at all, falls back to the short locale date. A datetime at
        // midnight prints its date only.
        QTest::newRow("empty date format") << QVariant(QDate(2024, 2, 29)) << int(FormatKind::DateTime) << ""
                                           << "29.2.24.";
        QTest::newRow("plain date") << QVariant(QDate(2024, 2, 29)) << int(FormatKind::None) << "" << "29.2.24.";
        QTest::newRow("plain midnight datetime") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0)))
                                                 << int(FormatKind::None) << "" << "29.2.24.";
        QTest::newRow("printf float") << QVariant(3.14159) << int(FormatKind::Numeric) << "%2.2f" << "3,14";
        // %d rounds 41.6 to 42 rather than truncating it.
        QTest::newRow("printf int") << QVariant(41.6) << int(FormatKind::Numeric) << "%d" << "42";
        // The picture format #,##0.00 uses the locale's grouping dot and decimal comma.
        QTest::newRow("picture grouping") << QVariant(1234567.891) << int(FormatKind::Numeric) << "#,##0.00"
                                          << "1.234.567,89";
        QTest::newRow("picture plain") << QVariant(2.5) << int(FormatKind::Numeric) << "0.000" << "2,500";
        QTest::newRow("number from text") << QVariant(QStringLiteral("7")) << int(FormatKind::Numeric) << "%2.1f"
                                          << "7,0";
        // Text that does not parse as a number is printed unchanged.
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << int(FormatKind::Numeric) << "%2.1f"
                                      << "abc";
        QTest::newRow("bool words") << QVariant(true) << int(FormatKind::Boolean) << "Ne,Da" << "Da";
        // The string 0 counts as false. With no words given, false prints as False.
        QTest::newRow("bool from 0 text") << QVariant(QStringLiteral("0")) << int(FormatKind::Boolean) << "Ne,Da"
                                          << "Ne";
        QTest::newRow("bool without words") << QVariant(false) << int(FormatKind::Boolean) << "" << "False";
        QTest::newRow("null") << QVariant() << int(FormatKind::Numeric) << "%d" << "";
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(formatValue(value, FormatKind(kind), format, QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)),
                 text);
    }

    void decodeImageBounds()
    {
        QString why;
        // On failure the out-parameter receives a reason, both for unreadable bytes and for the
        // oversized 20000 by 2 picture.
        QVERIFY(decodeImage(QByteArray("not an image"), &why).isNull());
        QVERIFY(!why.isEmpty());
        QVERIFY(decodeImage(png(20000, 2), &why).isNull());
        QVERIFY(why.contains(QLatin1String("too large")));
        // Decoded no larger than the box needs.
        QCOMPARE(decodeImage(png(400, 200), nullptr, QSize(100, 100)).size(), QSize(100, 50));
        QCOMPARE(decodeImage(png(40, 20), nullptr, QSize(100, 100)).size(), QSize(40, 20));
    }
};

QTEST_MAIN(TestReportReader)
#include "test_reportreader.moc"
