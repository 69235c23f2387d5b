/*
 * Checks the xport table writers from the outside. writeXlsx output is read back by a separate
 * Python openpyxl process and compared cell by cell for value, number format, font size and
 * colour, alignment and column width. writeCsv output is compared byte for byte. Most xlsx cases
 * share the table from licenceLike. Further cases cover progress callbacks, cancelling, failures
 * that must leave no file behind, replacing an existing file, and the per-value rules of cellText
 * and isEmptyCell. initTestCase fixes a German default locale before any case runs, so
 * locale-dependent texts do not vary from machine to machine.
 */
#include "export/tableexport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace dz;

namespace {
// Reads a workbook back with an independent reader: the sheet names and every cell of the used range
// with its value, number format, font and alignment.
const char* kReader = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = []
for row in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column):
    out = []
    for c in row:
        color = c.font.color.rgb if c.font and c.font.color is not None else None
        out.append({"v": c.value, "fmt": c.number_format, "size": c.font.sz, "color": color if isinstance(color, str) else None,
                    "align": c.alignment.horizontal})
    cells.append(out)
widths = {k: v.width for k, v in ws.column_dimensions.items()}
print(json.dumps({"sheets": wb.sheetnames, "cells": cells, "widths": widths}))
)";

// Runs the embedded reader under /usr/bin/python3, passing the workbook path as its argument, and
// parses the JSON it prints. If it has not finished within 60 seconds or exits nonzero, its stderr
// is logged and an empty object is returned, so the caller finds no sheets or cells and its
// comparisons fail.
QJsonObject readBack(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QLatin1String(kReader), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Turns one read-back row into strings. A JSON null, meaning a cell with no value, becomes
// "<null>" so it cannot be confused with an empty string. A number read back as 7 comes out as
// "7".
QStringList valuesOfRow(const QJsonObject& sheet, int row)
{
    QStringList out;
    for (const QJsonValue& c : sheet.value(QStringLiteral("cells")).toArray().at(row).toArray()) {
        const QJsonValue v = c.toObject().value(QStringLiteral("v"));
        out << (v.isNull() ? QStringLiteral("<null>") : v.toVariant().toString());
    }
    return out;
}

// Row 7 mixes an int, a non-ASCII name, a text with a leading zero, a leap-day date and four raw
// bytes. Row 8 holds nulls, a formula-like text "=1+1" and a null date. Together they show which
// inputs are kept as literal text and which become empty cells.
xport::Table licenceLike()
{
    xport::Table t;
    t.columns = {QStringLiteral("IgracID"), QStringLiteral("Ime"), QStringLiteral("BrojLicence"),
                 QStringLiteral("DatumRodjenja"), QStringLiteral("Slika")};
    t.rows.push_back({7, QStringLiteral("Đorđe"), QStringLiteral("007"), QDate(2008, 2, 29), QByteArray("\xff\xd8\xff\xe0", 4)});
    t.rows.push_back({8, QVariant(), QStringLiteral("=1+1"), QVariant(QMetaType(QMetaType::QDate)), QVariant()});
    return t;
}
} // namespace

class TestTableExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void sheetReadsBack_data();
    void sheetReadsBack();
    void everyCellIsTextWithTheHeaderFonts();
    void progressStepsPerRecordAndCancelLeavesNothing();
    void failureLeavesNoFileUnderTheName_data();
    void failureLeavesNoFileUnderTheName();
    void replacesAnExistingFile();
    void cellTexts_data();
    void cellTexts();
    void csvQuotes_data();
    void csvQuotes();
};

void TestTableExport::sheetReadsBack_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<QList<QStringList>>("expected");
    // Both cases expect an all-null second row under the header, so writeXlsx leaves row 2 empty.
    // In the data rows the raw bytes read back as empty, the date as 29.02.2008, "007" keeps its
    // zero and "=1+1" is read back unchanged.
    QTest::newRow("rows") << true
                          << QList<QStringList>{{"IgracID", "Ime", "BrojLicence", "DatumRodjenja", "Slika"},
                                                {"<null>", "<null>", "<null>", "<null>", "<null>"},
                                                {"7", "Đorđe", "007", "29.02.2008", "<null>"},
                                                {"8", "<null>", "=1+1", "<null>", "<null>"}};
    // With the rows cleared, the used range still spans the header and the empty row 2.
    QTest::newRow("no rows: header only") << false
                                          << QList<QStringList>{{"IgracID", "Ime", "BrojLicence", "DatumRodjenja", "Slika"},
                                                                {"<null>", "<null>", "<null>", "<null>", "<null>"}};
}

void TestTableExport::sheetReadsBack()
{
    QFETCH(bool, withRows);
    QFETCH(QList<QStringList>, expected);
    QTemporaryDir dir;
    xport::Table t = licenceLike();
    if (!withRows)
        t.rows.clear();
    const QString path = dir.filePath(QStringLiteral("list.xlsx"));
    const xport::Outcome o = xport::writeXlsx(path, t);
    QVERIFY2(o.ok, qPrintable(o.error));
    const QJsonObject sheet = readBack(path);
    // The one sheet has the same fixed name whatever the table holds.
    QCOMPARE(sheet.value(QStringLiteral("sheets")).toArray().toVariantList(), QVariantList{QStringLiteral("List of Accounts")});
    const int rows = sheet.value(QStringLiteral("cells")).toArray().size();
    QCOMPARE(rows, expected.size());
    for (int r = 0; r < rows; ++r)
        QCOMPARE(valuesOfRow(sheet, r), expected.at(r));
    // No temporary file stays beside the result.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("list.xlsx")});
}

void TestTableExport::everyCellIsTextWithTheHeaderFonts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fmt.xlsx"));
    QVERIFY(xport::writeXlsx(path, licenceLike()).ok);
    const QJsonObject sheet = readBack(path);
    const QJsonArray cells = sheet.value(QStringLiteral("cells")).toArray();
    // The header, the empty row and the two data rows make four rows, and each row must have all
    // five columns.
    QCOMPARE(cells.size(), 4);
    for (int r = 0; r < cells.size(); ++r) {
        const QJsonArray row = cells.at(r).toArray();
        QCOMPARE(row.size(), 5);
        for (int c = 0; c < row.size(); ++c) {
            const QJsonObject cell = row.at(c).toObject();
            const QByteArray where = QByteArray::number(r + 1) + '/' + QByteArray::number(c + 1);
            // Every cell, empty ones included, must carry the text format "@". Header cells are
            // size 12 with a colour ending in 000080, data cells are size 10, and only the first
            // header cell is centred.
            QVERIFY2(cell.value(QStringLiteral("fmt")).toString() == QLatin1String("@"), where);
            QVERIFY2(cell.value(QStringLiteral("size")).toDouble() == (r == 0 ? 12 : 10), where);
            if (r == 0)
                QVERIFY2(cell.value(QStringLiteral("color")).toString().endsWith(QLatin1String("000080")), where);
            const bool centred = cell.value(QStringLiteral("align")).toString() == QLatin1String("center");
            QVERIFY2(centred == (r == 0 && c == 0), where);
        }
    }
    // Columns fitted to their texts: the long header is wider than the short one.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    QVERIFY(widths.value(QStringLiteral("D")).toDouble() > widths.value(QStringLiteral("B")).toDouble());
}

void TestTableExport::progressStepsPerRecordAndCancelLeavesNothing()
{
    QTemporaryDir dir;
    xport::Table t = licenceLike();
    for (int i = 0; i < 3; ++i)
        t.rows.push_back({i, QStringLiteral("x")});
    QList<QPair<int, int>> calls;
    const QString path = dir.filePath(QStringLiteral("p.xlsx"));
    // The callback runs once before the first record and once after each record. The two base rows
    // plus the three added here give five records, so the calls run from (0,5) to (5,5).
    QVERIFY(xport::writeXlsx(path, t, [&](int done, int total) {
                calls << qMakePair(done, total);
                return true;
            }).ok);
    QCOMPARE(calls, (QList<QPair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));

    const QString cancelled = dir.filePath(QStringLiteral("c.xlsx"));
    // Returning false once done reaches 2 stops the write partway. The outcome is marked
    // cancelled, and afterwards only p.xlsx from the first run remains in the folder.
    const xport::Outcome o = xport::writeXlsx(cancelled, t, [](int done, int) { return done < 2; });
    QVERIFY(!o.ok);
    QVERIFY(o.cancelled);
    QVERIFY(!QFile::exists(cancelled));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.xlsx")});
}

void TestTableExport::failureLeavesNoFileUnderTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/list.xlsx");
    // The ro folder is created below with owner read and execute permission only.
    QTest::newRow("read-only folder") << QStringLiteral("ro/list.xlsx");
    // Fails only at the very end, after the whole sheet was written.
    QTest::newRow("name of a folder") << QStringLiteral("taken.xlsx");
}

void TestTableExport::failureLeavesNoFileUnderTheName()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QDir root(dir.path());
    // A directory named taken.xlsx occupies the target name for the "name of a folder" row.
    root.mkpath(QStringLiteral("taken.xlsx"));
    root.mkdir(QStringLiteral("ro"));
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
    // Root is not stopped by permission bits, so that row is skipped when running as root.
    if (name.startsWith(QLatin1String("ro/")) && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString path = dir.filePath(name);
    const xport::Outcome o = xport::writeXlsx(path, licenceLike());
    QVERIFY(!o.ok);
    QVERIFY(!o.cancelled);
    // The error text must name the file or the folder involved.
    QVERIFY(o.error.contains(QStringLiteral("list.xlsx")) || o.error.contains(QStringLiteral("taken.xlsx")) ||
            o.error.contains(QStringLiteral("folder")));
    QVERIFY(!QFileInfo(path).isFile());
    // Nothing half-written anywhere in the folder.
    QCOMPARE(root.entryList(QDir::Files | QDir::Hidden), QStringList());
    // Restores owner write permission on ro before the temporary folder is removed.
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestTableExport::replacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.xlsx"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    // The existing file holds plain text, not a workbook. After writeXlsx, row index 2 (the first
    // data row) reads "007" in its third column, showing the old content was replaced.
    QVERIFY(xport::writeXlsx(path, licenceLike()).ok);
    QCOMPARE(valuesOfRow(readBack(path), 2).at(2), QStringLiteral("007"));
}

void TestTableExport::cellTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("empty");
    // Null values, null dates and byte arrays all give an empty text and count as empty cells.
    // Dates keep leading zeros, as in 01.09.2024 07:05, and true becomes "True".
    QTest::newRow("null") << QVariant() << QString() << true;
    QTest::newRow("null date") << QVariant(QMetaType(QMetaType::QDate)) << QString() << true;
    QTest::newRow("bytes") << QVariant(QByteArray("abc")) << QString() << true;
    QTest::newRow("leading zeros") << QVariant(QStringLiteral("007")) << QStringLiteral("007") << false;
    QTest::newRow("date") << QVariant(QDate(2024, 9, 1)) << QStringLiteral("01.09.2024") << false;
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 9, 1), QTime(7, 5))) << QStringLiteral("01.09.2024 07:05")
                                   << false;
    QTest::newRow("integer") << QVariant(42) << QStringLiteral("42") << false;
    QTest::newRow("flag") << QVariant(true) << QStringLiteral("True") << false;
}

void TestTableExport::cellTexts()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(bool, empty);
    QCOMPARE(xport::cellText(value), text);
    QCOMPARE(xport::isEmptyCell(value), empty);
}

void TestTableExport::csvQuotes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QVariant(QStringLiteral("Petar")) << QByteArray("Petar");
    // A field containing a comma, a quote or a line break is wrapped in quotes, with inner quotes
    // doubled. A null writes nothing after the comma, and non-ASCII text is written as UTF-8
    // bytes.
    QTest::newRow("comma") << QVariant(QStringLiteral("a,b")) << QByteArray("\"a,b\"");
    QTest::newRow("quote") << QVariant(QStringLiteral("say \"hi\"")) << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("line break") << QVariant(QStringLiteral("a\nb")) << QByteArray("\"a\nb\"");
    QTest::newRow("null") << QVariant() << QByteArray();
    QTest::newRow("non-ASCII") << QVariant(QStringLiteral("Šćepan")) << QStringLiteral("Šćepan").toUtf8();
}

void TestTableExport::csvQuotes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, field);
    QTemporaryDir dir;
    xport::Table t;
    t.columns = {QStringLiteral("Id"), QStringLiteral("Value")};
    t.rows.push_back({1, value});
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(xport::writeCsv(path, t).ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The header line comes first and every line ends in CRLF. The comma case therefore gives
    // Id,Value\r\n1,"a,b"\r\n.
    QCOMPARE(f.readAll(), QByteArray("Id,Value\r\n1,") + field + "\r\n");
}

QTEST_GUILESS_MAIN(TestTableExport)
#include "test_tableexport.moc"
