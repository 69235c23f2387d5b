/*
 * Builds the borderless start-up widget, paints its rounded gradient sheet with the emblem, and
 * connects the self-update check to it. runUpdateCheck stores two folders in the session and hands
 * update::runCheck a SplashFeedback, which turns the updater's callbacks into status text,
 * progress bar changes, prompter questions and errors, and pauses that keep painting. Both
 * resizeEvent (through titleTop) and paintEvent use emblemRect, so the painted emblem and the
 * placed title labels agree.
 */
#include "app/splash.h"

#include "app/reachability.h"
#include "ui/images.h"
#include "ui/prompter.h"

#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace dz {

SplashScreen::SplashScreen(const Session& session, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen)
{
    setObjectName(QStringLiteral("TSplashScreen"));
    // Lets everything outside the rounded sheet drawn in paintEvent stay see-through, because
    // paintEvent fills only the sheet.
    setAttribute(Qt::WA_TranslucentBackground);
    m_emblem = ui::editionEmblem(session.mg_ZaKoga, 220);

    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(40);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    const QString title = QString::fromLatin1(session.info().splashTitle);
    // The title exists twice with the same text and font: this black copy is the shadow, and
    // resizeEvent places the aqua copy above and to the left of it.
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
    m_status = new QLabel(tr("Provera Interneta ........."), this);
    m_status->setObjectName(QStringLiteral("Label5"));
    m_status->setFont(small);
    m_status->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
    m_version = new QLabel(QStringLiteral("Ver ") + programVersion(), this);
    m_version->setObjectName(QStringLiteral("Label4"));
    m_version->setFont(small);
    m_version->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { background: #DA7107; border: none; }"
                                             "QProgressBar::chunk { background: #A0A0A4; }"));
    m_progress->hide();
    resize(900, 520);
    // Centres on the primary screen's free area: for example, a 1920x1040 area at (0, 0) moves
    // this 900x520 widget's top-left to (510, 260). Without a screen the widget is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashScreen::setStatus(const QString& text)
{
    m_status->setText(text);
    // repaint paints at once instead of queueing an update, so the new text shows even while the
    // caller is still busy before the event loop runs.
    m_status->repaint();
}

namespace {
// Adapter from the updater's Feedback interface to this splash and a prompter; it holds only
// references, so both must outlive the check.
class SplashFeedback : public update::Feedback {
public:
    SplashFeedback(SplashScreen& splash, ui::Prompter& prompter) : m_splash(splash), m_prompter(prompter) {}

    bool echo(const QString& host, int port, int timeoutMs) override
    {
        return echoTest(host, 1, 32, port, timeoutMs).answered > 0;
    }
    bool web(const QString& url, int timeoutMs, QString& clientError) override
    {
        const ProbeResult r = webTest(url, timeoutMs);
        clientError = r.error;
        return r.passed;
    }
    void status(const QString& text) override { m_splash.setStatus(text); }
    void progressShown(qint64 maximum) override
    {
        QProgressBar* bar = m_splash.progressBar();
        // An unknown size shows a busy bar.
        bar->setRange(0, int(std::clamp<qint64>(maximum, 0, std::numeric_limits<int>::max())));
        bar->setValue(0);
        bar->show();
        bar->repaint();
    }
    void progress(qint64 done) override
    {
        QProgressBar* bar = m_splash.progressBar();
        bar->setValue(int(std::clamp<qint64>(done, 0, bar->maximum())));
        bar->repaint();
    }
    void progressHidden() override { m_splash.progressBar()->hide(); }
    bool confirmDownload(const QString& text) override
    {
        return m_prompter.message(ui::Icon::None, m_prompter.title(), text, ui::Buttons::YesNo) == ui::Answer::Yes;
    }
    void error(const QString& text) override { m_prompter.error(text); }
    void pause(int ms) override
    {
        m_splash.repaint();
        // Waits ms milliseconds in a local event loop that still handles timers and painting but
        // skips user input, so the splash stays drawn without reacting to clicks.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    SplashScreen& m_splash;
    ui::Prompter& m_prompter;
};
} // namespace

update::Outcome SplashScreen::runUpdateCheck(Session& session, const update::Config& config, ui::Prompter& prompter)
{
    session.mg_Exepath = config.programFolder;
    session.mg_LocalSaveFolder = config.saveFolder;
    SplashFeedback feedback(*this, prompter);
    repaint();
    return update::runCheck(config, feedback);
}

namespace {
// Layout of the splash, in pixels: the title block under the emblem and the room kept between them.
constexpr int kSheetMargin = 8;
constexpr int kEmblemInset = 20;
constexpr int kTitleGap = 24;
constexpr int kTitleHeight = 110;
constexpr int kStatusFromBottom = 90;
constexpr int kShadowLift = 5; // the aqua copy of the title sits this much above the black one
} // namespace

QRect SplashScreen::sheetRect() const
{
    return rect().adjusted(kSheetMargin, kSheetMargin, -kSheetMargin, -kSheetMargin);
}

QRect SplashScreen::emblemRect() const
{
    const QRect sheet = sheetRect();
    const int top = sheet.top() + kEmblemInset;
    // As large as half the height, but never so large that the title would reach the status line.
    const int room = height() - kStatusFromBottom - kTitleHeight - kTitleGap - kShadowLift - top;
    // With the 900x520 size: top is 28, room is 520-90-110-24-5-28 = 263, and half the height is
    // 260, so side is 260. qMax keeps side at 0 on windows too short for any emblem.
    const int side = qMax(0, qMin(height() / 2, room));
    const QSize size = m_emblem.size().scaled(side, side, Qt::KeepAspectRatio);
    // Right-aligned 24 pixels inside the sheet, whose right edge is 891 at width 900: a 260-wide
    // emblem starts at x = 891-24-260 = 607.
    return QRect(QPoint(sheet.right() - 24 - size.width(), top), size);
}

// For a square 260-pixel emblem at top 28, its bottom row is 287, so the title starts at 288+24+5
// = 317, and its aqua copy, 5 pixels higher, starts at 312.
int SplashScreen::titleTop() const
{
    // The gap counts from the upper (aqua) copy.
    return emblemRect().bottom() + 1 + kTitleGap + kShadowLift;
}

void SplashScreen::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const QRect titleRect(40, titleTop(), w - 80, kTitleHeight);
    // The aqua copy sits kShadowLift pixels up and one pixel left of the shadow, and lower() keeps
    // the black copy behind it.
    m_title->setGeometry(titleRect.translated(-1, -kShadowLift));
    m_titleShadow->setGeometry(titleRect);
    m_titleShadow->lower();
    // The status, version and progress rows count from the bottom edge: at height 520 they start
    // at y 430, 462 and 494.
    m_status->setGeometry(40, h - kStatusFromBottom, w - 80, 28);
    m_version->setGeometry(40, h - 58, w - 80, 28);
    m_progress->setGeometry(40, h - 26, w - 80, 16);
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The background is a rounded ice sheet; everything around it stays transparent.
    const QRectF sheet = sheetRect();
    QLinearGradient g(sheet.topLeft(), sheet.bottomRight());
    g.setColorAt(0, QColor(0x12, 0x2A, 0x44));
    g.setColorAt(1, QColor(0x2F, 0x5D, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(sheet, 24, 24);
    p.setPen(QPen(QColor(255, 255, 255, 40), 3));
    p.drawLine(QPointF(sheet.center().x(), sheet.top() + 10), QPointF(sheet.center().x(), sheet.bottom() - 10));
    p.drawEllipse(sheet.center(), 70, 70);
    const QRect place = emblemRect();
    p.drawImage(place.topLeft(), m_emblem.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace dz
