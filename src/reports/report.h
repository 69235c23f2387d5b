#pragma once

#include "reports/dataset.h"
#include "reports/layout.h"
#include "reports/model.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <vector>

namespace dz::reports {

// A loaded template with its data: what the screens and dazizura-cli hand around.
class Report {
public:
    // False with error() set when the file cannot be read or is refused.
    bool load(const QString& path, const Limits& limits = {});
    bool loadData(const QByteArray& xml, const Limits& limits = {});
    bool isLoaded() const { return m_loaded; }
    const QString& error() const { return m_error; }
    const Template& tpl() const { return m_tpl; }
    QStringList warnings() const { return m_tpl.warnings; }

    // A dataset replaces one of the same name.
    void setDataset(Dataset d);
    const std::vector<Dataset>& datasets() const { return m_datasets; }

    // Gives a picture object an image by its name; false when the template has no such picture.
    bool setPicture(const QString& objectName, const QImage& image);
    bool hasPicture(const QString& objectName) const;

    Document prepare(const Progress& progress = {}, const LayoutOptions& options = {}) const;

private:
    Template m_tpl;
    bool m_loaded = false;
    QString m_error;
    std::vector<Dataset> m_datasets;
    QHash<QString, QImage> m_pictures;
};

} // namespace dz::reports
