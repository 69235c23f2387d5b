#pragma once

#include "reports/dataset.h"
#include "reports/model.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QLocale>
#include <QSizeF>

#include <functional>
#include <vector>

namespace dz::reports {

// One thing to draw, in page units (1/96 inch) from the paper's top-left corner.
struct Item {
    enum Kind { Text, Image, Line, Shape };
    Kind kind = Text;
    QString name;     // the template object it came from
    QRectF rect;      // the object's box
    QColor fill;      // invalid: none
    Frame frame;
    // text
    QString text;
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    double gapX = 2;
    double gapY = 1;
    bool wordWrap = true;
    bool clipped = true;
    int rotation = 0;
    // image: drawn into imageRect, clipped to rect
    QImage image;
    QRectF imageRect;
    // line and shape
    QLineF line;
    ShapeKind shape = ShapeKind::Rectangle;
    bool sides = false; // a band's box: fill, then only the framed sides
};

struct LaidPage {
    QSizeF sizeMm;
    std::vector<Item> items;
};

struct Document {
    std::vector<LaidPage> pages;
    QStringList warnings;
    QString error; // set when the pages could not all be made
    bool cancelled = false;
    bool ok() const { return error.isEmpty() && !cancelled; }
};

struct LayoutOptions {
    QDateTime now = QDateTime::currentDateTime();
    QLocale locale = QLocale::system();
    Limits limits;
    // Pictures from fields are decoded no larger than their box needs at this resolution.
    double pictureDpi = 300;
};

// Called now and then with the records done and the total; returning false cancels.
using Progress = std::function<bool(int done, int total)>;

// Lays the template's pages out over the datasets. `pictures` gives images to picture objects by
// name (case ignored), above what the template or a field holds.
Document layout(const Template& tpl, const std::vector<Dataset>& datasets, const QHash<QString, QImage>& pictures,
                const LayoutOptions& options = {}, const Progress& progress = {});

// Formats one value as a memo shows it: `kind`/`format` as a memo's display format, none: dates by
// the locale's short format.
QString formatValue(const QVariant& v, FormatKind kind, const QString& format, const QLocale& locale);

} // namespace dz::reports
