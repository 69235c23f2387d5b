/*
 * Keeps one template together with the datasets and named pictures that prepare hands to layout.
 * Loading replaces the template and clears the pictures, but datasets set earlier stay; prepare
 * reports a missing template as the error of the returned Document.
 */
#include "reports/report.h"

#include "reports/reader.h"

namespace dz::reports {

namespace {
// On failure the template is reset to an empty one, so tpl() never shows a half-read template; the
// error is copied either way.
bool takeResult(ReadResult&& r, Template& tpl, QString& error, bool& loaded)
{
    loaded = r.ok;
    error = r.error;
    tpl = r.ok ? std::move(r.tpl) : Template();
    return loaded;
}
} // namespace

bool Report::load(const QString& path, const Limits& limits)
{
    m_pictures.clear();
    return takeResult(readTemplateFile(path, limits), m_tpl, m_error, m_loaded);
}

bool Report::loadData(const QByteArray& xml, const Limits& limits)
{
    m_pictures.clear();
    return takeResult(readTemplate(xml, limits), m_tpl, m_error, m_loaded);
}

// Names match case-insensitively, so "rows" replaces "Rows" in place and keeps its position.
void Report::setDataset(Dataset d)
{
    for (auto& x : m_datasets)
        if (x.name.compare(d.name, Qt::CaseInsensitive) == 0) {
            x = std::move(d);
            return;
        }
    m_datasets.push_back(std::move(d));
}

bool Report::hasPicture(const QString& objectName) const
{
    auto has = [&](const std::vector<Object>& objs) {
        for (const auto& o : objs)
            if (o.kind == Object::Picture && o.name.compare(objectName, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const auto& p : m_tpl.pages) {
        if (has(p.loose))
            return true;
        for (const auto& b : p.bands)
            if (has(b.objects))
                return true;
    }
    return false;
}

bool Report::setPicture(const QString& objectName, const QImage& image)
{
    if (!hasPicture(objectName) || image.isNull())
        return false;
    // Stored under the lower-cased name; hasPicture has already matched it case-insensitively
    // against picture objects.
    m_pictures.insert(objectName.toLower(), image);
    return true;
}

Document Report::prepare(const Progress& progress, const LayoutOptions& options) const
{
    if (!m_loaded) {
        Document d;
        d.error = m_error.isEmpty() ? QStringLiteral("no template loaded") : m_error;
        return d;
    }
    return layout(m_tpl, m_datasets, m_pictures, options, progress);
}

} // namespace dz::reports
