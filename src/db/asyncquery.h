#pragma once

#include "db/connectionsettings.h"
#include "db/playerrows.h"
#include "db/playerstatements.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <atomic>

namespace dz::db {

class AsyncWorker;
class AsyncKiller;

// Runs list statements on a thread and a connection of its own, so the screen never waits for them.
// Each run gets a generation number; a newer run supersedes the one in flight: that statement is
// cancelled on the server (KILL QUERY sent from a separate control connection) and its rows, or its
// error, are never delivered. Results arrive as queued signals in the thread that owns this object.
class AsyncQuery : public QObject {
    Q_OBJECT
public:
    explicit AsyncQuery(ConnectionSettings settings, QObject* parent = nullptr);
    ~AsyncQuery() override; // cancels a statement in flight and waits for both threads

    quint64 run(const Statement& statement);
    void cancel(); // supersedes whatever is queued or running; nothing more is delivered for it
    quint64 latestGeneration() const { return m_latest.load(); }
    bool busy() const; // a statement is queued or running

signals:
    void finished(quint64 generation, dz::db::PlayerRows rows);
    void failed(quint64 generation, const QString& error);

private:
    friend class AsyncWorker;
    friend class AsyncKiller;
    void killRunning();
    void onWorkerFinished(quint64 generation, const dz::db::PlayerRows& rows);
    void onWorkerFailed(quint64 generation, const QString& error);

    ConnectionSettings m_settings;
    QThread m_workerThread;
    QThread m_controlThread;
    AsyncWorker* m_worker = nullptr;
    AsyncKiller* m_killer = nullptr;

    std::atomic<quint64> m_latest{0};
    // Shared with the worker: the generation whose statement is on the server and its connection id.
    // The control thread sends KILL only while holding the lock and seeing the same generation, so a
    // kill meant for a superseded statement can never hit the next one.
    mutable QMutex m_runningLock;
    quint64 m_runningGeneration = 0;
    quint64 m_connectionId = 0;
    int m_connectionEndpoint = 0; // the server of the list's connection, where the kill must go
    std::atomic<int> m_pending{0};
};

} // namespace dz::db
