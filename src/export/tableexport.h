#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// Writing any table of rows to a spreadsheet (.xlsx) or CSV file, below the screens: the licence list,
// the statistics tables and dazizura-cli all pass their rows here.
namespace dz::xport {

struct Table {
    QStringList columns;
    std::vector<std::vector<QVariant>> rows; // null QVariant -> empty cell, QByteArray -> empty cell
};

struct Outcome {
    bool ok = false;
    QString error;
    bool cancelled = false;
};

// The sheet: column names in row 1, row 2 empty, the rows from row 3 on, every cell text ("@"), sheet
// "List of Accounts", font size 10, row 1 navy and size 12, A1 centred, columns fitted to their texts.
// Written to a temporary file beside `path` and renamed over it at the end, so a failed or cancelled
// export never leaves a half-written file. progress(done, total) runs once before the first record and
// after every record; returning false cancels.
Outcome writeXlsx(const QString& path, const Table& t, const std::function<bool(int, int)>& progress = {});
// Comma-separated, header line first, fields quoted where needed, UTF-8. "-" writes to standard output.
Outcome writeCsv(const QString& path, const Table& t);

// The text a value is exported as: dates and times in the system's short formats (four-digit years),
// empty for null and for binary values (pictures).
QString cellText(const QVariant& v);
// Whether a value is written as an empty cell.
bool isEmptyCell(const QVariant& v);

inline constexpr int kMaxCellText = 32767; // longer texts are cut: the format stores no more
inline const char* const kSheetName = "List of Accounts";

} // namespace dz::xport
