#pragma once

#include "core/appsettings.h"
#include "core/session.h"
#include "db/database.h"
#include "ui/loadingpanel.h"
#include "ui/lookups.h"
#include "ui/prompter.h"

namespace dz::ui {

// Everything a screen needs, handed to it in its constructor.
struct Context {
    Session& session;
    db::Database& db;
    Prompter& prompter;
    Lookups& lookups;
    LoadingPanel& loading;
    AppSettings& settings;
};

} // namespace dz::ui
