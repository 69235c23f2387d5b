#pragma once

#include "reports/report.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace dz::reports {

// A plain list on paper: a heading on every page, the column titles, one line (or a few wrapped
// lines) per row and "page n / m" at the foot. Any table the screens show can be printed through it.
struct TableReportSpec {
    QString title;
    QString subtitle;
    QStringList columns;
    std::vector<double> widths; // relative widths per column; missing ones count 1
    std::vector<std::vector<QVariant>> rows;
    bool landscape = true;
    int rowLines = 1; // text lines per row; longer texts wrap within them
};

// The template text of such a list (the subset of the template format our reader takes).
QByteArray tableTemplate(const TableReportSpec& spec);
// The list ready to lay out: the template with its data set.
Report tableReport(const TableReportSpec& spec);
// A value as a list cell shows it: dates as dd.MM.yyyy, nothing for null.
QString tableCellText(const QVariant& v);

} // namespace dz::reports
