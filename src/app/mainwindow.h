#pragma once

#include "core/appsettings.h"
#include "core/session.h"
#include "db/database.h"
#include "ui/context.h"

#include <QMainWindow>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace dz {

namespace checks {
class RadarReader;
} // namespace checks
namespace ui {
class PageControl;
class TabPage;
} // namespace ui
class LoginPanel;
class LoginController;
class Seasons;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& session, AppSettings& settings, db::Database& db, ui::Prompter& prompter,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    ui::Context& context() { return *m_ctx; }
    Session& session() { return m_session; }
    db::Database& database() { return m_db; }
    ui::Prompter& prompter() { return m_prompter; }
    ui::PageControl* pages() const { return m_pages; }
    ui::TabPage* tab(const QString& objectName) const;
    QList<ui::TabPage*> tabs() const { return m_tabs; }
    LoginPanel* loginPanel() const { return m_login; }
    ui::LoadingPanel* loading() const { return m_loading; }
    ui::Lookups* lookups() const { return m_lookups; }
    LoginController* loginController() const { return m_loginController.get(); }
    Seasons* seasons() const { return m_seasons.get(); }
    QComboBox* seasonList() const { return m_seasonList; }
    QComboBox* languageList() const { return m_languageList; }
    QFrame* largePhotoPanel() const { return m_largePhoto; }

    // Start-up connection; a failure is shown and the login screen still comes up.
    bool connectAtStart();
    // Login layout: fixed small window with the login panel over everything.
    void prepareLoginScreen();
    // Working layout after a successful login.
    void showWorkingScreen();
    void setStatusText(const QString& text);
    QString statusText() const;
    // The expiry radar's line beside the status line: read again (on a thread of its own) after login
    // and a season change, hidden when nothing is due. A click opens the list.
    void refreshRadar();
    bool radarReading() const;
    QPushButton* radarButton() const { return m_radar; }

    void setInterfaceLanguage(int index);
    void retranslate();
    void applyGridFontSize(int n);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenu();
    void buildPanels();
    void buildTabs();
    void layoutOverlays();
    void onPageChanged(int index);

    Session& m_session;
    AppSettings& m_settings;
    db::Database& m_db;
    ui::Prompter& m_prompter;
    ui::LoadingPanel* m_loading = nullptr;
    ui::Lookups* m_lookups = nullptr;
    std::unique_ptr<ui::Context> m_ctx;
    QFrame* m_mainPanel = nullptr;     // Panel2
    QFrame* m_languagePanel = nullptr; // Panel6, never shown
    QLabel* m_seasonCaption = nullptr;
    QComboBox* m_seasonList = nullptr;
    QLabel* m_languageCaption = nullptr;
    QComboBox* m_languageList = nullptr;
    QPushButton* m_languageButton = nullptr;
    QPushButton* m_radar = nullptr;
    checks::RadarReader* m_radarReader = nullptr;
    ui::PageControl* m_pages = nullptr;
    QList<ui::TabPage*> m_tabs;
    LoginPanel* m_login = nullptr;
    QFrame* m_largePhoto = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_newSeasonAction = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    std::unique_ptr<LoginController> m_loginController;
    std::unique_ptr<Seasons> m_seasons;
};

} // namespace dz
