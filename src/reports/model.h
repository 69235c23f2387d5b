#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace dz::reports {

// Template geometry is in units of 1/96 inch; paper sizes and margins in millimetres.
inline constexpr double kUnitsPerMm = 96.0 / 25.4;

// Bounds that keep a hostile template from exhausting the machine.
struct Limits {
    qint64 maxFileBytes = 32 * 1024 * 1024;
    int maxObjects = 20000;
    int maxDepth = 24;
    int maxExpression = 2000;
    int maxPages = 5000;
    int maxImageMegabytes = 128;
    int maxImagePixels = 12000; // per side
    double maxPaperMm = 2000;
};

struct Font {
    QString name = QStringLiteral("Arial");
    double points = 10;
    int style = 0; // 1 bold, 2 italic, 4 underline, 8 strike
    QColor color = Qt::black;
};

struct Frame {
    int typ = 0; // 1 left, 2 right, 4 top, 8 bottom
    QColor color = Qt::black;
    double width = 1;
};

enum class HAlign { Left, Right, Center, Block };
enum class VAlign { Top, Bottom, Center };
enum class FormatKind { None, Numeric, DateTime, Boolean };
enum class ShapeKind { Rectangle, RoundRectangle, Ellipse, Triangle, Diamond, Diagonal1, Diagonal2 };

struct Object {
    enum Kind { Memo, Picture, Line, Shape };
    Kind kind = Memo;
    QString name;
    QRectF rect; // relative to the band (or the printable origin)
    bool visible = true;
    QColor fill; // invalid: none
    Frame frame;
    // memo
    QString text;
    QString dataSet;
    QString dataField;
    Font font;
    bool parentFont = true;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    double gapX = 2;
    double gapY = 1;
    bool wordWrap = true;
    bool clipped = true;
    int rotation = 0;
    FormatKind formatKind = FormatKind::None;
    QString formatStr;
    // picture
    QImage image;
    bool stretched = true;
    bool keepAspect = true;
    bool center = false;
    // shape
    ShapeKind shape = ShapeKind::Rectangle;
};

enum class BandType { ReportTitle, PageHeader, Header, MasterData, Footer, PageFooter, ReportSummary, Overlay, Child };

struct Band {
    BandType type = BandType::MasterData;
    QString name;
    double top = 0;
    double height = 0;
    QString dataSet;
    int rowCount = 0;
    int columns = 1;
    double columnWidth = 0;
    double columnGap = 0;
    bool startNewPage = false;
    QColor fill;
    Frame frame;
    bool hasFont = false;
    Font font;
    std::vector<Object> objects;
};

struct Page {
    QString name;
    double paperWidth = 210; // mm
    double paperHeight = 297;
    double leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
    bool resetPageNumbers = false;
    Font font;
    std::vector<Band> bands;
    std::vector<Object> loose; // objects put straight on the page
};

struct Template {
    std::vector<Page> pages;
    QMap<QString, QString> variables; // name -> expression text
    QStringList warnings;
};

} // namespace dz::reports
