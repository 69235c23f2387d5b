#pragma once

#include "reports/layout.h"
#include "reports/reader.h"
#include "reports/render.h"

#include <QByteArray>

// One input through the reader and, when accepted, the layout (with small bounds so that each
// input stays quick). A refused input must come with a message.
inline bool fuzzOne(const QByteArray& input, bool paint = false)
{
    using namespace dz::reports;
    Limits limits;
    limits.maxPages = 20;
    limits.maxObjects = 2000;
    limits.maxImagePixels = 2000;
    const ReadResult r = readTemplate(input, limits);
    if (!r.ok)
        return !r.error.isEmpty();
    Dataset d;
    d.name = QStringLiteral("DataSetCliente");
    d.fields = {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("DATA_NASCIMENTO")};
    for (int i = 0; i < 5; ++i)
        d.rows << QVector<QVariant>{i, QStringLiteral("N%1").arg(i), QDate(2000, 1, 1 + i)};
    LayoutOptions o;
    o.limits = limits;
    o.pictureDpi = 96;
    const Document doc = layout(r.tpl, {d}, {}, o);
    if (paint && !doc.pages.empty())
        (void)renderPage(doc.pages.front(), 10);
    return true;
}
