#pragma once

#include "db/database.h"

#include <QString>
#include <QThread>

#include <functional>
#include <thread>

namespace dz::test {

// Runs `action` on a thread of its own as soon as the server shows connection `id` sleeping inside a
// statement (SLEEP()), so a test can break the link while the statement is surely running.
// The watcher gives up after `limitMs`.
inline std::thread whenSleeping(const db::ConnectionSettings& server, qlonglong id, std::function<void()> action,
                                int limitMs = 20000)
{
    return std::thread([server, id, action = std::move(action), limitMs] {
        bool seen = false;
        {
            db::Database watch(server, QStringLiteral("sleepwatch_%1").arg(id));
            for (int waited = 0; watch.open() && waited < limitMs; waited += 10) {
                const db::Result r =
                    watch.run(QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST "
                                             "WHERE ID = :Id AND STATE = 'User sleep'"),
                              {{QStringLiteral("Id"), id}});
                if (r.ok && r.rows.first(QStringLiteral("n")).toInt() > 0) {
                    seen = true;
                    break;
                }
                QThread::msleep(10);
            }
        }
        if (seen)
            action();
    });
}

} // namespace dz::test
