#pragma once

#include "db/rows.h"

#include <QString>

namespace dz {

class MainWindow;

// The login button: checks the user, applies the area rights, sets up the session and the lists,
// switches to the working screen and reviews the suspended players.
class LoginController {
public:
    explicit LoginController(MainWindow& window);

    // Returns whether the user is logged in afterwards.
    bool login();
    // Applies one user row's nine area rights to the governed tabs.
    void applyRights(const db::Rows& user, int row);
    // Goes through the suspended registrations of every season.
    void reviewSuspensions();

    static QString userStatement();
    static QString suspensionStatement();

private:
    void fail(const QString& status, const QString& message);
    MainWindow& m_window;
};

} // namespace dz
