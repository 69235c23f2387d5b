#pragma once

#include "reports/layout.h"

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace dz::reports {

// Called after each page with the pages done; returning false stops the export.
using PageProgress = std::function<bool(int done, int total)>;

// Draws one page with the painter's origin at the paper's corner, `scale` device pixels per unit.
void paintPage(QPainter& p, const LaidPage& page, double scale);

// The page as an image at `dpi`, on white.
QImage renderPage(const LaidPage& page, double dpi);

// Each returns false with the reason in `error` (or when stopped through `progress`).
bool exportPdf(const Document& doc, const QString& path, QString* error, const PageProgress& progress = {},
               int resolution = 300);
// Writes one file per page: <base>-<n>.<suffix> (n from 1), or <base>.<suffix> for a single page.
// `format` is "PNG" or "JPEG". The written paths come back in `written`.
bool exportImages(const Document& doc, const QString& base, const char* format, double dpi, QString* error,
                  QStringList* written = nullptr, const PageProgress& progress = {});
bool exportHtml(const Document& doc, const QString& path, QString* error, const PageProgress& progress = {});

} // namespace dz::reports
