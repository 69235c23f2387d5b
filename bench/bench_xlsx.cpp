// Spreadsheet export of a large licence list, timed next to Debian's Python writer producing the same sheet.
#include "export/tableexport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The same layout as ours: names in row 1, row 2 empty, text cells from row 3, fitted columns.
const char* kPython = R"(
import json, sys, time, xlsxwriter
columns, rows = json.load(open(sys.argv[1], encoding="utf-8"))
start = time.perf_counter()
wb = xlsxwriter.Workbook(sys.argv[2], {"constant_memory": True})
ws = wb.add_worksheet("List of Accounts")
text = wb.add_format({"num_format": "@", "font_size": 10})
header = wb.add_format({"num_format": "@", "font_size": 12, "font_color": "#000080"})
corner = wb.add_format({"num_format": "@", "font_size": 12, "font_color": "#000080", "align": "center"})
widths = [0.0] * len(columns)
ws.set_row(0, 16.5, header)
for c, name in enumerate(columns):
    ws.write_string(0, c, name, corner if c == 0 else header)
    widths[c] = max(widths[c], min(255.0, len(name) * 1.1 * 1.2 + 1.5))
for c in range(len(columns)):
    ws.write_blank(1, c, None, text)
for r, row in enumerate(rows):
    for c, v in enumerate(row):
        if v == "":
            ws.write_blank(r + 2, c, None, text)
        else:
            ws.write_string(r + 2, c, v, text)
            widths[c] = max(widths[c], min(255.0, len(v) * 1.1 + 1.5))
for c, w in enumerate(widths):
    ws.set_column(c, c, w if w > 0 else 8.43, text)
wb.close()
print("%.1f" % ((time.perf_counter() - start) * 1000.0))
)";

// Builds 19 columns with cycling values. LekarskiID is null every seventh row (i=14 null, i=15
// gives 45). Birth dates repeat after 6000 days from 1995-01-01. Licence numbers are zero-padded
// to six digits (i=42 gives "000042"). grb is always null.
dz::xport::Table licenceRows(int count)
{
    dz::xport::Table t;
    t.columns = {"IgracID",  "Ime",         "Prezime", "LekarskiID", "Sposoban", "Suspendovan", "PolisaOsiguranja",
                 "Ekipa",    "VaziOd",      "VaziDo",  "Selekcija",  "Skracenica", "DatumRodjenja", "BrojLicence",
                 "Slika",    "Liga",        "grb",     "BrojDresa",  "Pozicija"};
    // Names with non-ASCII letters, read as UTF-8, so both writers handle such text.
    const char* names[] = {"Marko", "Nikola", "Stefan", "Luka", "Đorđe", "Miloš", "Petar", "Vuk"};
    const char* surnames[] = {"Jovanović", "Petrović", "Nikolić", "Marković", "Ilić", "Šarić"};
    t.rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QDate born = QDate(1995, 1, 1).addDays(i % 6000);
        t.rows.push_back({i + 1, QString::fromUtf8(names[i % 8]), QString::fromUtf8(surnames[i % 6]), i % 7 ? QVariant(i * 3) : QVariant(),
                          i % 2, 0, 1, QStringLiteral("HK Klub %1").arg(i % 40), QDate(2024, 9, 1),
                          QDate(2025, 8, 31), QStringLiteral("Seniori"), QStringLiteral("SEN"), born,
                          QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QByteArray("\xff\xd8", 2), 1,
                          QVariant(), QString::number(i % 99), QStringLiteral("N")});
    }
    return t;
}

// Middle element of the sorted copy: index 1 of 3 runs. An empty list gives 0, which the ratio
// treats as no measurement.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An unset, zero or negative BENCH_XLSX_ROWS gives 10000 rows.
    const int rows = qEnvironmentVariableIntValue("BENCH_XLSX_ROWS") > 0 ? qEnvironmentVariableIntValue("BENCH_XLSX_ROWS")
                                                                          : 10000;
    const int runs = 3;
    // The table is built once, outside the timings.
    const dz::xport::Table table = licenceRows(rows);
    QTemporaryDir dir;

    // The Python writer gets the texts our export writes, so both write the same cells.
    QJsonArray jsonRows;
    // Nulls come out of cellText as empty text, which the script writes as blank cells.
    for (const auto& row : table.rows) {
        QJsonArray cells;
        for (const QVariant& v : row)
            cells.append(dz::xport::cellText(v));
        jsonRows.append(cells);
    }
    const QString input = dir.filePath(QStringLiteral("rows.json"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // A two-element array [columns, rows], matching the script's unpacking of json.load.
        f.write(QJsonDocument(QJsonArray{QJsonArray::fromStringList(table.columns), jsonRows}).toJson(QJsonDocument::Compact));
    }

    std::vector<double> ours, python;
    // Our time includes writing the file from this process. The script's time starts after
    // interpreter start-up and JSON loading.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const dz::xport::Outcome o = dz::xport::writeXlsx(dir.filePath(QStringLiteral("ours.xlsx")), table);
        ours.push_back(t.nsecsElapsed() / 1e6);
        if (!o.ok) {
            std::fprintf(stderr, "xlsx: our export failed: %s\n", qPrintable(o.error));
            return 1;
        }
        QProcess p;
        // The script comes in through -c; the input and output paths become sys.argv[1] and
        // sys.argv[2].
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QLatin1String(kPython), input, dir.filePath(QStringLiteral("python.xlsx"))});
        // 600000 ms: ten minutes per run before the writer counts as failed.
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            std::fprintf(stderr, "xlsx: the python writer failed (python3-xlsxwriter installed?): %s\n",
                         p.readAllStandardError().constData());
            return 1;
        }
        // The script prints milliseconds with one decimal; unparseable output reads as 0.
        python.push_back(p.readAllStandardOutput().trimmed().toDouble());
    }
    const double oursMs = median(ours), pythonMs = median(python);
    std::printf("xlsx: rows=%d columns=%d runs=%d\n", rows, int(table.columns.size()), runs);
    // Python's time over ours, so a ratio above 1 means our export was faster.
    std::printf("xlsx: ratio=%.2f ours_ms=%.1f python_ms=%.1f\n", oursMs > 0 ? pythonMs / oursMs : 0.0, oursMs, pythonMs);
    return 0;
}
