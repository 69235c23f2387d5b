#pragma once

#include "reports/model.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace dz::reports {

struct ReadResult {
    bool ok = false;
    QString error; // why the template was refused
    Template tpl;
};

// Reads a template. Nothing inside it (scripts, queries, links) is ever run or fetched; parts the
// renderer does not draw are skipped with a warning; hostile input is refused with a message.
ReadResult readTemplate(const QByteArray& xml, const Limits& limits = {});
ReadResult readTemplateFile(const QString& path, const Limits& limits = {});

// Decodes image bytes (JPEG, PNG, BMP, ...) or the picture data of a template, which carries a small
// header before the image. With a valid `fitInto` the image is decoded at most that large (keeping
// its aspect). A null image on bad or oversized data, with the reason in `error`.
QImage decodeImage(const QByteArray& bytes, QString* error = nullptr, QSize fitInto = {},
                   const Limits& limits = {});

// The start of the image inside template picture data (by its signature), or -1.
qsizetype imageStart(const QByteArray& bytes);

} // namespace dz::reports
