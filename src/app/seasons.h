#pragma once

#include "db/database.h"
#include "ui/context.h"

namespace dz {

class MainWindow;

// The season list of the main window, the current season and the opening of a new season.
class Seasons {
public:
    Seasons(ui::Context& ctx, MainWindow& window);

    // Login: fills the list with the visible seasons and takes the active one as current.
    db::Result load();
    // The list's change event: the chosen season becomes current.
    void changeSeason();
    // Menu entry: moves the active mark to the season after the active one. When another workstation
    // has moved it since this one loaded the seasons, says so and shows the seasons as they now are.
    void openNewSeason();

    // Id of the season this workstation last loaded as the active one (0 when none).
    int loadedActiveId() const { return m_loadedActive; }

private:
    void fillList(const db::Rows& visible);
    void takeActive(const db::Rows& active);
    void showOpenedElsewhere(const QString& name);

    ui::Context& m_ctx;
    MainWindow& m_window;
    int m_loadedActive = 0;
};

} // namespace dz
