/*
 * Sets the application's look in one call: the Fusion style, a palette, a 12-pixel font and a
 * style sheet, and records the style's name in the visualStyle application property.
 */
#include "ui/style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace dz::ui {

void applyStyle(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Stored as a QString property, so code that holds the application can read the name back with
    // property().
    app.setProperty("visualStyle", QString::fromLatin1(kStyleName));
    QPalette pal;
    const QColor window(0xE4, 0xE8, 0xEC);
    const QColor base(0xFF, 0xFF, 0xFF);
    const QColor slate(0x3E, 0x4C, 0x5A);
    // setColor without a group sets the role for every colour group; the Disabled entries below
    // come later so they override those roles for disabled widgets only.
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, QColor(0x1E, 0x26, 0x2E));
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF4, 0xF6));
    pal.setColor(QPalette::Button, QColor(0xD5, 0xDB, 0xE1));
    pal.setColor(QPalette::ButtonText, QColor(0x1E, 0x26, 0x2E));
    pal.setColor(QPalette::Highlight, QColor(0x4A, 0x6F, 0x96));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8A, 0x94, 0x9E));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8A, 0x94, 0x9E));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8A, 0x94, 0x9E));
    app.setPalette(pal);
    // setPixelSize fixes the text height in pixels, independent of the screen's dots-per-inch
    // setting.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    app.setFont(font);
    // Selectors starting with # match widgets by objectName, so those rules reach only widgets
    // named PageControlButtons, Panel2, PanLoading, LabLoading or NoAccessPanel; several colours
    // here repeat palette values, so changing the look means changing both places.
    app.setStyleSheet(QStringLiteral(R"(
QMainWindow, QDialog { background: #E4E8EC; }
QMenuBar { background: #3E4C5A; color: #F2F4F6; }
QMenuBar::item:selected { background: #4A6F96; }
QGroupBox { border: 1px solid #A8B2BD; border-radius: 3px; margin-top: 10px; font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #3E4C5A; }
#PageControlButtons QToolButton { background: #D5DBE1; border: 1px solid #9AA6B2; border-radius: 3px;
    font: 11px "DejaVu Sans"; color: #1E262E; }
#PageControlButtons QToolButton:checked { background: #3E4C5A; color: #FFFFFF; border-color: #2C3844; }
#PageControlButtons QToolButton:hover:!checked { background: #E8ECF0; }
#Panel2 { background: #3E4C5A; }
#Panel2 QLabel { color: #F2F4F6; font-weight: bold; }
#PanLoading { background: rgba(228, 232, 236, 235); }
#LabLoading { color: #3E4C5A; }
QHeaderView::section { background: #D5DBE1; border: 0; border-right: 1px solid #A8B2BD;
    border-bottom: 1px solid #A8B2BD; padding: 2px 4px; font-weight: bold; }
QTableView { gridline-color: #C6CED6; selection-background-color: #4A6F96; }
QPushButton { padding: 4px 12px; }
#NoAccessPanel { background: #E4E8EC; color: #8A2020; }
)"));
}

} // namespace dz::ui
