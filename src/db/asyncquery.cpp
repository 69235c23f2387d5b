/*
 * Runs list statements on a worker thread and cancels superseded ones from a separate control
 * thread. run and cancel, called in the owner's thread, bump the shared generation counter and
 * queue work. While a statement runs, the worker publishes its generation and server connection id
 * under m_runningLock, and the killer reads them under the same lock. Each thread makes, uses and
 * removes its own ThreadConnection, and a result is dropped at every hop where a newer generation
 * has appeared.
 */
#include "db/asyncquery.h"

#include "db/database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace dz::db {

namespace {

// A connection made, used and removed in the calling thread.
class ThreadConnection {
public:
    // The uuid suffix gives each instance its own Qt connection name, so the worker's connection
    // and the killer's never clash.
    ThreadConnection(const ConnectionSettings& s, const QString& prefix)
        : m_settings(s), m_name(prefix + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
        configureConnection(db, s);
    }
    ~ThreadConnection()
    {
        {
            // The inner scope drops this handle before removeDatabase, which expects no copies of
            // the connection still alive.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    bool open(QString& error)
    {
        QSqlDatabase d = db();
        if (d.isOpen())
            return true;
        QString text;
        if (openAnyEndpoint(d, m_settings, m_endpoint, text))
            return true;
        error = QStringLiteral("No connection to the database: ") + text;
        return false;
    }
    // Only the given server: a connection id means nothing on another one.
    bool openOn(int endpoint, QString& error)
    {
        QSqlDatabase d = db();
        if (d.isOpen() && endpoint == m_endpoint)
            return true;
        d.close();
        m_endpoint = endpoint;
        configureConnection(d, m_settings, endpoint);
        if (d.open())
            return true;
        error = errorText(d.lastError());
        return false;
    }
    int endpoint() const { return m_endpoint; }
    // After a lost link the next server of the list is tried first.
    void close()
    {
        db().close();
        // With three servers and endpoint 2 the next try starts at 0; with a single server nothing
        // moves.
        if (const int count = int(m_settings.endpoints().size()); count > 1)
            m_endpoint = (m_endpoint + 1) % count;
    }

private:
    ConnectionSettings m_settings;
    QString m_name;
    int m_endpoint = 0;
};
} // namespace

// Lives in the worker thread: owns the list connection there.
class AsyncWorker : public QObject {
public:
    explicit AsyncWorker(AsyncQuery* owner) : m_owner(owner) {}

    void execute(quint64 generation, const Statement& statement)
    {
        // Counted down as soon as the queued call starts; from attempt on, the running state is
        // tracked instead.
        m_owner->m_pending.fetch_sub(1);
        if (generation != m_owner->m_latest.load())
            return; // superseded while waiting
        if (!m_conn)
            m_conn = std::make_unique<ThreadConnection>(m_owner->m_settings, QStringLiteral("dz_async_"));
        QString error;
        PlayerRows rows;
        // At most two attempts: a second failure, or a newer generation, ends the loop and reports
        // the error.
        for (int round = 0; round < 2; ++round) {
            QString code;
            if (attempt(generation, statement, rows, error, code))
                return deliver(generation, rows);
            if (round > 0 || generation != m_owner->m_latest.load())
                break;
            // Interrupted although still wanted: a kill meant for the statement before; run it again.
            if (code.trimmed() == QLatin1String("1317"))
                continue;
            // A lost link is tried once more on a fresh connection: the list changes nothing.
            if (!Database::isConnectionLost(code))
                break;
            // Closing moves the connection to the next server, so the second round reconnects
            // there.
            m_conn->close();
        }
        QMetaObject::invokeMethod(m_owner, [owner = m_owner, generation, error] {
            owner->onWorkerFailed(generation, error);
        }, Qt::QueuedConnection);
    }

    void shutdown() { m_conn.reset(); }

private:
    bool attempt(quint64 generation, const Statement& statement, PlayerRows& rows, QString& error, QString& code)
    {
        if (!m_conn->open(error)) {
            // Reported as gone away so execute treats a failed open like a lost link and retries
            // on the next server.
            code = QStringLiteral("2006");
            return false;
        }
        QSqlDatabase db = m_conn->db();
        quint64 connectionId = 0;
        {
            QSqlQuery id(db);
            if (!id.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !id.next()) {
                error = errorText(id.lastError());
                code = id.lastError().nativeErrorCode();
                return false;
            }
            connectionId = id.value(0).toULongLong();
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(statement.sql)) {
            error = errorText(q.lastError());
            code = q.lastError().nativeErrorCode();
            return false;
        }
        for (auto it = statement.params.cbegin(); it != statement.params.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        {
            // Published only after prepare and binding, so a kill is sent only for a statement
            // about to run; returning true with no rows lets deliver drop it.
            QMutexLocker lock(&m_owner->m_runningLock);
            if (generation != m_owner->m_latest.load())
                return true; // superseded just now: nothing will be delivered
            m_owner->m_runningGeneration = generation;
            m_owner->m_connectionId = connectionId;
            m_owner->m_connectionEndpoint = m_conn->endpoint();
        }
        bool ok = q.exec() && PlayerRows::read(q, rows);
        {
            // Cleared once the statement returns; the killer holds this lock while sending, so a
            // kill either lands on this statement or sees 0 and does nothing.
            QMutexLocker lock(&m_owner->m_runningLock);
            m_owner->m_runningGeneration = 0;
        }
        if (!ok) {
            error = errorText(q.lastError());
            code = q.lastError().nativeErrorCode();
        }
        return ok;
    }

    void deliver(quint64 generation, const PlayerRows& rows)
    {
        // Checked once more because run or cancel may have moved on while the rows were read; the
        // rows are captured by value for the queued call.
        if (generation != m_owner->m_latest.load())
            return;
        QMetaObject::invokeMethod(m_owner, [owner = m_owner, generation, rows] {
            owner->onWorkerFinished(generation, rows);
        }, Qt::QueuedConnection);
    }

    AsyncQuery* m_owner;
    std::unique_ptr<ThreadConnection> m_conn;
};

// Lives in the control thread: sends KILL QUERY over a connection of its own, never behind the list.
class AsyncKiller : public QObject {
public:
    explicit AsyncKiller(AsyncQuery* owner) : m_owner(owner) {}

    void kill(quint64 generation)
    {
        // The lock is held across the whole kill, so the worker blocks at clearing
        // m_runningGeneration until the KILL has been sent.
        QMutexLocker lock(&m_owner->m_runningLock);
        if (m_owner->m_runningGeneration != generation || generation == 0)
            return; // already done (or never started)
        if (!m_conn)
            m_conn = std::make_unique<ThreadConnection>(m_owner->m_settings, QStringLiteral("dz_kill_"));
        const QString sql = QStringLiteral("KILL QUERY %1").arg(m_owner->m_connectionId);
        for (int round = 0; round < 2; ++round) {
            QString error;
            // openOn pins the connection to the list connection's server; close below advances the
            // endpoint, but the next openOn sets it back.
            if (!m_conn->openOn(m_owner->m_connectionEndpoint, error))
                return;
            QSqlQuery q(m_conn->db());
            if (q.exec(sql))
                return;
            // The control link may have idled out; one fresh try.
            m_conn->close();
        }
    }

    void shutdown() { m_conn.reset(); }

private:
    AsyncQuery* m_owner;
    std::unique_ptr<ThreadConnection> m_conn;
};

AsyncQuery::AsyncQuery(ConnectionSettings settings, QObject* parent) : QObject(parent), m_settings(std::move(settings))
{
    qRegisterMetaType<dz::db::PlayerRows>();
    // Created without a parent so they can be moved to their threads; the destructor deletes them
    // once the threads have ended.
    m_worker = new AsyncWorker(this);
    m_worker->moveToThread(&m_workerThread);
    m_killer = new AsyncKiller(this);
    m_killer->moveToThread(&m_controlThread);
    m_workerThread.setObjectName(QStringLiteral("dz-list"));
    m_controlThread.setObjectName(QStringLiteral("dz-list-control"));
    m_workerThread.start();
    m_controlThread.start();
}

AsyncQuery::~AsyncQuery()
{
    cancel();
    // The connections close in the threads that made them, then the threads end.
    QMetaObject::invokeMethod(m_killer, [k = m_killer] { k->shutdown(); }, Qt::BlockingQueuedConnection);
    // Waits for a cancelled statement to come back (the kill above is already on its way).
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->shutdown(); }, Qt::BlockingQueuedConnection);
    // The blocking calls above return only after each thread has handled everything queued before
    // them, including the kill from cancel and any stale execute, which returns at once.
    m_workerThread.quit();
    m_workerThread.wait();
    m_controlThread.quit();
    m_controlThread.wait();
    delete m_worker;
    delete m_killer;
}

quint64 AsyncQuery::run(const Statement& statement)
{
    // fetch_add returns the old value: with m_latest at 4 this run becomes 5, so the statement
    // still running as 4 is already superseded when the kill is queued.
    const quint64 generation = m_latest.fetch_add(1) + 1;
    killRunning();
    m_pending.fetch_add(1);
    QMetaObject::invokeMethod(m_worker, [w = m_worker, generation, statement] { w->execute(generation, statement); },
                              Qt::QueuedConnection);
    return generation;
}

void AsyncQuery::cancel()
{
    m_latest.fetch_add(1);
    killRunning();
}

bool AsyncQuery::busy() const
{
    if (m_pending.load() > 0)
        return true;
    QMutexLocker lock(&m_runningLock);
    return m_runningGeneration != 0;
}

void AsyncQuery::killRunning()
{
    quint64 running = 0;
    {
        QMutexLocker lock(&m_runningLock);
        // Read under the lock only; the killer checks the generation again, so a statement that
        // finishes meanwhile turns the kill into a no-op.
        running = m_runningGeneration;
    }
    if (running != 0)
        QMetaObject::invokeMethod(m_killer, [k = m_killer, running] { k->kill(running); }, Qt::QueuedConnection);
}

void AsyncQuery::onWorkerFinished(quint64 generation, const PlayerRows& rows)
{
    // Runs in the owner's thread; a run or cancel after the worker queued this call makes the
    // result stale.
    if (generation == m_latest.load())
        emit finished(generation, rows);
}

void AsyncQuery::onWorkerFailed(quint64 generation, const QString& error)
{
    if (generation == m_latest.load())
        emit failed(generation, error);
}

} // namespace dz::db
