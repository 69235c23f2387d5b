#include "app/splash.h"

#include "ui/images.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

namespace dz {

SplashScreen::SplashScreen(const Session& session, int languageIndex, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen)
{
    setObjectName(QStringLiteral("TSplashScreen"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_emblem = ui::editionEmblem(session.mg_ZaKoga, 220);

    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(40);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    const QString title = QString::fromLatin1(session.info().splashTitle);
    m_titleShadow = new QLabel(title, this);
    m_titleShadow->setObjectName(QStringLiteral("LabNaslovBlack"));
    m_titleShadow->setFont(titleFont);
    m_titleShadow->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_titleShadow->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_titleShadow->setWordWrap(true);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("LabNaslov"));
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
    m_title->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_title->setWordWrap(true);

    QFont small(QStringLiteral("Tahoma"));
    small.setPixelSize(19);
    small.setItalic(true);
    m_status = new QLabel(languageIndex == 0 ? QStringLiteral("Provera Interneta .........")
                                             : QStringLiteral("Checking Internet ........."),
                          this);
    m_status->setObjectName(QStringLiteral("Label5"));
    m_status->setFont(small);
    m_status->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
    m_version = new QLabel(QStringLiteral("Ver ") + programVersion(), this);
    m_version->setObjectName(QStringLiteral("Label4"));
    m_version->setFont(small);
    m_version->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->hide();
    resize(900, 520);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashScreen::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->repaint();
}

void SplashScreen::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const QRect titleRect(40, h / 2 - 10, w - 80, 110);
    m_title->setGeometry(titleRect.translated(-1, -5));
    m_titleShadow->setGeometry(titleRect);
    m_titleShadow->lower();
    m_status->setGeometry(40, h - 90, w - 80, 28);
    m_version->setGeometry(40, h - 58, w - 80, 28);
    m_progress->setGeometry(40, h - 26, w - 80, 16);
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The background is a rounded ice sheet; everything around it stays transparent.
    const QRectF sheet = QRectF(rect()).adjusted(8, 8, -8, -8);
    QLinearGradient g(sheet.topLeft(), sheet.bottomRight());
    g.setColorAt(0, QColor(0x12, 0x2A, 0x44));
    g.setColorAt(1, QColor(0x2F, 0x5D, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(sheet, 24, 24);
    p.setPen(QPen(QColor(255, 255, 255, 40), 3));
    p.drawLine(QPointF(sheet.center().x(), sheet.top() + 10), QPointF(sheet.center().x(), sheet.bottom() - 10));
    p.drawEllipse(sheet.center(), 70, 70);
    const QImage emblem = m_emblem.scaled(QSize(height() / 2, height() / 2), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    p.drawImage(QPointF(sheet.right() - emblem.width() - 24, sheet.top() + 20), emblem);
}

} // namespace dz
