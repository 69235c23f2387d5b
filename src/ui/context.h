#pragma once

#include "core/appsettings.h"
#include "core/session.h"
#include "db/database.h"
#include "ui/loadingpanel.h"
#include "ui/lookups.h"
#include "ui/prompter.h"

namespace dz::ui {

class LargePhotoPanel;

// Everything a screen needs, handed to it in its constructor.
struct Context {
    Session& session;
    db::Database& db;
    Prompter& prompter;
    Lookups& lookups;
    LoadingPanel& loading;
    AppSettings& settings;
    LargePhotoPanel* largePhoto = nullptr; // the main window's hover preview; none in tests that build one tab
};

} // namespace dz::ui
