#pragma once

#include "app/mainwindow.h"
#include "support/testdb.h"
#include "ui/prompter.h"

#include <QTemporaryDir>
#include <memory>

namespace dz::test {

// A main window on a fresh database, with scripted answers and a settings file of its own.
struct AppFixture {
    explicit AppFixture(const QString& tag, Edition edition = Edition::Brem, bool connect = true)
        : tdb(tag), session(edition), settings(dir.filePath("settings.ini"))
    {
        db::ConnectionSettings s = tdb.settings();
        if (!connect)
            s.socket = "/nonexistent/dz.sock";
        database = std::make_unique<db::Database>(s);
        window = std::make_unique<MainWindow>(session, settings, *database, prompter);
    }
    ~AppFixture()
    {
        window.reset();
        database.reset();
    }

    QTemporaryDir dir;
    TestDb tdb;
    Session session;
    AppSettings settings;
    ui::ScriptedPrompter prompter;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<MainWindow> window;
};

} // namespace dz::test
