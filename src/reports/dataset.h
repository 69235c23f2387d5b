#pragma once

#include "db/rows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace dz::reports {

// The data a template sees under one dataset name: field names and records.
struct Dataset {
    QString name;
    QStringList fields;
    QList<QVector<QVariant>> rows;

    int field(const QString& name) const; // ignores case; -1 when absent
    int size() const { return int(rows.size()); }
};

// A dataset over a fetched result. A column name met again is renamed with "_1" (then "_2" ...),
// as templates expect; `only` limits the fields offered (all when empty).
Dataset datasetFromRows(const QString& name, const db::Rows& rows, const QStringList& only = {});

// A dataset from a CSV file with a header row of field names (comma or semicolon separated,
// double quotes around values that hold separators or line breaks). Values that name an existing
// image file are read into image bytes when `loadImages` is set.
Dataset datasetFromCsv(const QString& name, const QString& path, QString* error, bool loadImages = true);

// Splits CSV text into records of fields.
QList<QStringList> parseCsv(const QString& text);

} // namespace dz::reports
