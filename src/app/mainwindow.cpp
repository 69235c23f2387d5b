/*
 * Builds the program's main window and switches it between two layouts. One is a fixed small
 * window with the login panel over everything; the other is the maximised working screen with the
 * season bar and the tab pages. The constructor creates, in order, the panels, the loading panel,
 * the shared ui::Context every tab is built from, thirteen tabs, the menu, the photo overlay, the
 * login panel and the status-bar radar button. It then wires the season list, the login and the
 * database signals, and connects once. showEvent brings up the login layout while mg_Ulogovan is
 * false, and showWorkingScreen restores a resizable, maximised window.
 */
#include "app/mainwindow.h"

#include "app/login.h"
#include "app/loginpanel.h"
#include "app/seasons.h"
#include "app/userstab.h"
#include "checks/expirydialog.h"
#include "lang/language.h"
#include "matches/gamesheetstab.h"
#include "matches/statisticstab.h"
#include "officials/coachestab.h"
#include "officials/refereestab.h"
#include "officials/scorekeeperstab.h"
#include "players/playerstab.h"
#include "registry/clubstab.h"
#include "registry/codeliststab.h"
#include "registry/leaguestab.h"
#include "registry/licencetab.h"
#include "registry/playerdetailstab.h"
#include "registry/selectionstab.h"
#include "ui/gridfontsize.h"
#include "ui/largephoto.h"
#include "ui/pagecontrol.h"
#include "ui/picturegroup.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace dz {

namespace {
// Small drawn icon for a tab button: a coloured disc with the caption's initial.
QIcon tabIcon(const QString& caption, const QColor& colour)
{
    // The pixmap is 20 by 20 and transparent; the 18-pixel disc leaves a one-pixel margin on every
    // side.
    QPixmap pix(20, 20);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 18, 18);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    // left(1) of an empty caption is empty, so such a tab gets a plain disc with no letter.
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, caption.left(1).toUpper());
    return QIcon(pix);
}
} // namespace

MainWindow::MainWindow(Session& session, AppSettings& settings, db::Database& db, ui::Prompter& prompter,
                       QWidget* parent)
    : QMainWindow(parent), m_session(session), m_settings(settings), m_db(db), m_prompter(prompter)
{
    setObjectName(QStringLiteral("TForm1"));
    // 1. report folder
    m_session.mg_LocalSaveFolder = defaultReportFolder();
    m_session.mg_Exepath = QCoreApplication::applicationDirPath();

    m_lookups = new ui::Lookups(m_db, this);
    buildPanels();
    m_loading = new ui::LoadingPanel(this);
    // Created before buildTabs because every tab is built from this context, so m_lookups and
    // m_loading must already exist at this point.
    m_ctx = std::make_unique<ui::Context>(
        ui::Context{m_session, m_db, m_prompter, *m_lookups, *m_loading, m_settings});
    buildTabs();
    buildMenu();

    auto* largePhoto = new ui::LargePhotoPanel(this); // PanImgPlayerLarge, 170 x 508, hidden
    m_largePhoto = largePhoto;
    m_ctx->largePhoto = largePhoto;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->size();
        // Centres the 170 by 508 panel on the primary screen, using half its width (85) and half
        // its height (254). On a 1920 by 1080 screen it lands at 875, 286.
        m_largePhoto->move(s.width() / 2 - 85, s.height() / 2 - 254);
    }

    m_login = new LoginPanel(m_session, this);
    // Created hidden; showEvent decides whether it comes up.
    m_login->hide();
    statusBar()->setObjectName(QStringLiteral("StatusBarLogin"));
    statusBar()->setSizeGripEnabled(false);
    m_radar = new QPushButton(statusBar());
    m_radar->setObjectName(QStringLiteral("BtnRadar"));
    m_radar->setFlat(true);
    m_radar->setCursor(Qt::PointingHandCursor);
    m_radar->setStyleSheet(QStringLiteral("QPushButton { color: #a01818; font-weight: bold; border: none; padding: 0 8px; }"
                                          "QPushButton:hover { text-decoration: underline; }"));
    m_radar->hide();
    // A permanent widget sits at the right of the status bar and is not covered by showMessage
    // texts, so the radar line and status messages show side by side.
    statusBar()->addPermanentWidget(m_radar);
    m_radarReader = new checks::RadarReader(this);
    connect(m_radarReader, &checks::RadarReader::ready, this, [this](const checks::Radar& r) {
        // A read that failed says so: an empty line would look like nothing due.
        m_radar->setText(r.error.isEmpty() ? r.shortLine
                                           : m_session.msg(QStringLiteral("Rokovi vazenja nisu procitani"),
                                                           QStringLiteral("Expiry dates could not be read")));
        // The button shows the short line, and the tooltip carries the full line or, after a
        // failed read, the error text.
        m_radar->setToolTip(r.error.isEmpty() ? r.line : r.error);
        // Hidden while its text is empty, so a successful read with nothing due leaves no button.
        m_radar->setVisible(!m_radar->text().isEmpty());
    });
    connect(m_radar, &QPushButton::clicked, this, [this] {
        // Once run returns, the radar is read again so the button matches the database's current
        // state.
        checks::ExpiryDialog dlg(*m_ctx, this);
        dlg.refresh();
        dlg.run();
        refreshRadar();
    });

    // 5. edition-dependent settings
    setWindowTitle(QString::fromLatin1(m_session.info().windowCaption));
    setInterfaceLanguage(m_session.info().interfaceLanguage);
    {
        // The hidden list shows the language in use, so choosing another one always changes something.
        const QSignalBlocker quiet(m_languageList);
        // The blocker keeps the list's own handler from calling setInterfaceLanguage again and
        // writing the index into the settings. qBound clamps to 0 .. count-1: with three names, an
        // index of 5 becomes 2.
        m_languageList->setCurrentIndex(qBound(0, m_session.interfaceLanguage, m_languageList->count() - 1));
    }
    // The prompter's dialogs take the window title that was just set for this edition.
    m_prompter.setTitle(windowTitle());

    // Both are created after the context and before the connections below that call into them.
    m_seasons = std::make_unique<Seasons>(*m_ctx, *this);
    m_loginController = std::make_unique<LoginController>(*this);
    connect(m_login, &LoginPanel::loginRequested, this, [this] { m_loginController->login(); });
    // Every index change reaches changeSeason; the radar is read again only when mg_Ulogovan is
    // set.
    connect(m_seasonList, &QComboBox::currentIndexChanged, this, [this](int) {
        m_seasons->changeSeason();
        if (m_session.mg_Ulogovan)
            refreshRadar();
    });
    // A lost connection shows in the status line until a statement gets through again.
    const auto lostText = [this] {
        return m_session.msg(QStringLiteral("Veza sa bazom je prekinuta — ponovno povezivanje…"),
                             QStringLiteral("Connection to the database lost — reconnecting…"));
    };
    connect(&m_db, &db::Database::connectionLost, this, [this, lostText] { setStatusText(lostText()); });
    connect(&m_db, &db::Database::connectionRestored, this, [this, lostText] {
        // Only the text built by lostText is cleared; any other message shown since the loss is
        // kept.
        if (statusText() == lostText())
            setStatusText(QString());
    });
    // Several servers: the one in use stopped answering and the next one took over.
    connect(&m_db, &db::Database::serverChanged, this, [this](const QString& server, const QString& previous) {
        // .arg(previous, server) puts the server that stopped answering in %1 and the one now in
        // use in %2.
        setStatusText(m_session.msg(QStringLiteral("Server %1 se ne javlja — rad se nastavlja na serveru %2"),
                                    QStringLiteral("Server %1 does not answer — now working on server %2"))
                          .arg(previous, server));
    });

    // 7. connect; the login connects again and reports its own failure
    connectAtStart();
}

// Defined here, where login.h and seasons.h are included, because the unique_ptr members need
// complete types to be destroyed.
MainWindow::~MainWindow() = default;

void MainWindow::buildPanels()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralArea"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // Panel2 holds the season bar: prepareLoginScreen hides it and showWorkingScreen shows it.
    m_mainPanel = new QFrame(central);
    m_mainPanel->setObjectName(QStringLiteral("Panel2"));
    m_mainPanel->setAutoFillBackground(true);
    auto* bar = new QHBoxLayout(m_mainPanel);
    bar->setContentsMargins(8, 4, 8, 4);
    m_seasonCaption = new QLabel(m_mainPanel);
    m_seasonCaption->setObjectName(QStringLiteral("LabAktivnaSezona"));
    m_seasonList = new QComboBox(m_mainPanel);
    m_seasonList->setObjectName(QStringLiteral("ComboBoxSezona"));
    m_seasonList->setMinimumWidth(160);
    bar->addWidget(m_seasonCaption);
    bar->addWidget(m_seasonList);
    bar->addStretch(1);

    m_languagePanel = new QFrame(m_mainPanel);
    m_languagePanel->setObjectName(QStringLiteral("Panel6"));
    auto* lang = new QHBoxLayout(m_languagePanel);
    lang->setContentsMargins(0, 0, 0, 0);
    m_languageCaption = new QLabel(m_languagePanel);
    m_languageCaption->setObjectName(QStringLiteral("LabJezik"));
    m_languageList = new QComboBox(m_languagePanel);
    m_languageList->setObjectName(QStringLiteral("cbLanguage"));
    m_languageButton = new QPushButton(m_languagePanel);
    m_languageButton->setObjectName(QStringLiteral("BtnIzaberi"));
    lang->addWidget(m_languageCaption);
    lang->addWidget(m_languageList);
    lang->addWidget(m_languageButton);
    bar->addWidget(m_languagePanel);
    m_languagePanel->hide(); // the language bar exists but is never offered

    // Languages in index order: Serbian, English, then any translation a translator added.
    m_languageList->addItems(lang::languageNames());
    // Index 0 is selected until the constructor sets the session's language under a signal
    // blocker.
    m_languageList->setCurrentIndex(0);
    connect(m_languageList, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A cleared list reports -1, and both calls then fall back to index 0; the choice is
        // stored under the session's edition.
        setInterfaceLanguage(index < 0 ? 0 : index);
        m_settings.setLanguageIndex(m_session.edition(), index < 0 ? 0 : index);
    });

    layout->addWidget(m_mainPanel);
    m_pages = new ui::PageControl(central);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Stretch 1 gives the page control all the height the season bar does not take.
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);
    connect(m_pages, &ui::PageControl::currentChanged, this, &MainWindow::onPageChanged);
}

void MainWindow::buildTabs()
{
    ui::Context& c = *m_ctx;
    // Order matters. Pages are added in this order, so page i is m_tabs[i] for the icon colours
    // and for retranslate, and the photo sharing below reads indexes 0 and 1.
    m_tabs = {new PlayersTab(c),    new PlayerDetailsTab(c), new LicenceTab(c),     new SelectionsTab(c),
              new ClubsTab(c),      new CoachesTab(c),       new RefereesTab(c),    new ScorekeepersTab(c),
              new CodeListsTab(c),  new StatisticsTab(c),    new UsersTab(c),       new GameSheetsTab(c),
              new LeaguesTab(c)};
    // The player's photo is one picture on two screens: a file chosen on one is the one stored from the other.
    static_cast<PlayerDetailsTab*>(m_tabs.at(1))->photo()->sharePendingWith(*static_cast<PlayersTab*>(m_tabs.at(0))->photo());
    // Thirteen colours, one for each tab, read as colours[i]; a tab added to m_tabs needs a colour
    // here too.
    static const QColor colours[] = {QColor(0x1F, 0x4E, 0x8C), QColor(0x2E, 0x7D, 0x32), QColor(0x6A, 0x1B, 0x9A),
                                     QColor(0xEF, 0x6C, 0x00), QColor(0xC6, 0x28, 0x28), QColor(0x00, 0x83, 0x8F),
                                     QColor(0x37, 0x47, 0x4F), QColor(0x5D, 0x40, 0x37), QColor(0x45, 0x5A, 0x64),
                                     QColor(0xAD, 0x14, 0x57), QColor(0x28, 0x35, 0x93), QColor(0x00, 0x69, 0x5C),
                                     QColor(0x9E, 0x9D, 0x24)};
    for (int i = 0; i < m_tabs.size(); ++i) {
        ui::TabPage* t = m_tabs.at(i);
        m_pages->addPage(t, tabIcon(t->caption(), colours[i]), t->caption());
        m_lookups->adopt(t);
    }
}

void MainWindow::buildMenu()
{
    // Menus start with empty titles; retranslate fills them in once m_newSeasonAction exists.
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("File1"));
    m_exitAction = m_fileMenu->addAction(QString());
    m_exitAction->setObjectName(QStringLiteral("Exit1"));
    connect(m_exitAction, &QAction::triggered, this, &QMainWindow::close);

    // Added straight to the menu bar, so it is a top-level entry with no drop-down.
    m_newSeasonAction = menuBar()->addAction(QString());
    m_newSeasonAction->setObjectName(QStringLiteral("OtvoriNovuSezonu1"));
    connect(m_newSeasonAction, &QAction::triggered, this, [this] {
        // Does nothing until mg_Ulogovan is set.
        if (m_session.mg_Ulogovan)
            m_seasons->openNewSeason();
    });

    m_helpMenu = menuBar()->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("Help1"));
    // Four actions with no connections; retranslate reads actions() 0 to 3, so there must be at
    // least four.
    for (int i = 0; i < 4; ++i)
        m_helpMenu->addAction(QString());
}

ui::TabPage* MainWindow::tab(const QString& objectName) const
{
    // Linear search by object name: the first match wins, and nullptr means no tab has that name.
    for (ui::TabPage* t : m_tabs)
        if (t->objectName() == objectName)
            return t;
    return nullptr;
}

bool MainWindow::connectAtStart()
{
    // Cleared before opening, so a connection made here never counts as a login; the login layout
    // follows from showEvent.
    m_session.mg_Ulogovan = false;
    if (m_db.open())
        return true;
    // On failure the error is shown and false is returned; the constructor ignores the result, so
    // the window still comes up.
    m_prompter.error(m_db.lastError());
    return false;
}

void MainWindow::setInterfaceLanguage(int index)
{
    // Every window retranslates from its LanguageChange event, delivered before this returns.
    lang::setInterfaceLanguage(m_session, index);
    retranslate();
}

void MainWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(e);
}

void MainWindow::retranslate()
{
    m_seasonCaption->setText(tr("Aktivna Sezona"));
    m_languageCaption->setText(tr("Jezik"));
    m_languageButton->setText(tr("Izaberi"));
    // Skips the menus while buildMenu has not run; the captions and tab texts above and below come
    // from buildPanels and buildTabs.
    if (m_newSeasonAction) {
        m_fileMenu->setTitle(tr("File"));
        m_exitAction->setText(tr("Exit"));
        m_newSeasonAction->setText(tr("Otvori novu sezonu"));
        m_helpMenu->setTitle(tr("&Help"));
        const QString help[] = {tr("&Contents"), tr("&Search for Help On..."), tr("&How to Use Help"), tr("&About...")};
        for (int i = 0; i < 4; ++i)
            m_helpMenu->actions().at(i)->setText(help[i]);
    }
    for (int i = 0; i < m_tabs.size(); ++i)
        m_pages->setTabText(i, m_tabs.at(i)->caption());
}

void MainWindow::applyGridFontSize(int n)
{
    // The static_cast relies on the tab named TabSheetIgraci being a PlayersTab; when no tab has
    // that name, a null grid is passed on.
    auto* players = static_cast<PlayersTab*>(tab(QStringLiteral("TabSheetIgraci")));
    ui::applyGridFontSize(players ? players->playerGrid() : nullptr, n, m_settings);
}

void MainWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Only the first show before login sets up the layout; once the panel is visible, later show
    // events leave it alone.
    if (!m_session.mg_Ulogovan && !m_login->isVisible())
        prepareLoginScreen();
}

void MainWindow::prepareLoginScreen()
{
    m_mainPanel->hide();
    m_login->show();
    m_login->raise();
    setWindowState(Qt::WindowNoState);
    // Leaves any maximised state, then pins the window at 610 by 450 by making its minimum and
    // maximum sizes equal.
    setFixedSize(610, 450);
    layoutOverlays();
    m_login->user()->setFocus();
    applyGridFontSize(m_settings.gridFontSize());
    retranslate();
}

void MainWindow::showWorkingScreen()
{
    setStatusText(QString());
    m_login->hide();
    m_mainPanel->show();
    // Undoes setFixedSize: the minimum becomes 800 by 560 and the maximum is lifted.
    setMinimumSize(800, 560);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The normal size is at most 1280 by 800 and is centred; on a 1366 by 728 available area
        // it becomes 1280 by 728. This is the size the window returns to when it is no longer
        // maximised.
        resize(qMin(avail.width(), 1280), qMin(avail.height(), 800));
        move(avail.center() - rect().center());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    layoutOverlays();
    refreshRadar();
    // repaint draws at once, so the new layout shows before control returns to the event loop.
    repaint();
}

void MainWindow::refreshRadar()
{
    // Starts a read for the current season and default language; the result arrives through the
    // ready connection made in the constructor.
    m_radarReader->start(m_db.settings(), m_session.mg_SezonaID, m_session.mg_DefaultLanguage);
}

bool MainWindow::radarReading() const
{
    return m_radarReader->busy();
}

void MainWindow::setStatusText(const QString& text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
    // Painted at once, so the text appears before the caller goes on with its work.
    statusBar()->repaint();
}

QString MainWindow::statusText() const
{
    return statusBar()->currentMessage();
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    layoutOverlays();
}

void MainWindow::layoutOverlays()
{
    // Bar heights count only while the bars are visible. A 450-high window with a 22-pixel menu
    // bar and a 24-pixel status bar gives the login panel 404.
    const int top = menuBar()->isVisible() ? menuBar()->height() : 0;
    const int bottom = statusBar()->isVisible() ? statusBar()->height() : 0;
    // The null checks cover calls made before the login panel and the loading panel are created.
    if (m_login)
        m_login->setGeometry(0, top, width(), height() - top - bottom);
    // The loading panel covers the whole window, bars included, but is resized only while visible.
    if (m_loading && m_loading->isVisible())
        m_loading->setGeometry(rect());
}

void MainWindow::onPageChanged(int index)
{
    // Pages that are not TabPages are ignored; every time a TabPage becomes current, its onShow
    // runs.
    if (auto* t = qobject_cast<ui::TabPage*>(m_pages->widget(index)))
        t->onShow();
}

} // namespace dz
