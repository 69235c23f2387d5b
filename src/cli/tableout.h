#pragma once

#include "export/tableexport.h"

#include <QCommandLineParser>
#include <QString>

namespace dz::cli {

// Writes a table where --csv FILE|- and --xlsx FILE say; with neither, as CSV to standard output.
// Returns an empty text, or why it failed.
inline QString writeTable(const QCommandLineParser& p, const xport::Table& t)
{
    const bool xlsx = p.isSet(QStringLiteral("xlsx"));
    if (xlsx) {
        const xport::Outcome o = xport::writeXlsx(p.value(QStringLiteral("xlsx")), t);
        if (!o.ok)
            return o.error;
    }
    if (!xlsx || p.isSet(QStringLiteral("csv"))) {
        const QString csv = p.value(QStringLiteral("csv"));
        const xport::Outcome o = xport::writeCsv(csv.isEmpty() ? QStringLiteral("-") : csv, t);
        if (!o.ok)
            return o.error;
    }
    return {};
}

// True when the table goes to standard output, so nothing else may be printed there.
inline bool tableOnStdout(const QCommandLineParser& p)
{
    const QString csv = p.value(QStringLiteral("csv"));
    return (!p.isSet(QStringLiteral("xlsx")) && csv.isEmpty()) || csv == QLatin1String("-");
}

} // namespace dz::cli
