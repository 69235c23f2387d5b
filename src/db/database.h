#pragma once

#include "db/connectionsettings.h"
#include "db/rows.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QVariantMap>

class QSqlError;
class QTimer;

namespace dz::db {

using Params = QVariantMap; // named parameters without the leading colon

// Outcome of one statement: rows for a SELECT, counts for a write, or the database's error text.
struct Result {
    bool ok = false;
    QString error;      // the database's (or the connection's) own text
    QString nativeCode; // server or client error number as text
    Rows rows;
    QVariant lastInsertId;
    int rowsAffected = -1;
    // A write (or COMMIT) whose answer was lost with the connection: it may or may not be stored.
    bool uncertain = false;

    explicit operator bool() const { return ok; }
    static Result failure(const QString& text, const QString& code = {});
};

class Database;

// The most telling text of a driver error: the server's, else the driver's.
QString errorText(const QSqlError& e);

// Sets a QMYSQL connection to the settings: server or socket, account, and the timeouts that bound
// every wait for the server (a positive `timeout`, else 30 s; the handshake at most 10 s).
void configureConnection(QSqlDatabase& db, const ConnectionSettings& s, int endpoint = 0);
// Opens db on the settings' servers, beginning with `endpoint` and going round the list once; on success
// `endpoint` is the server that answered. Returns the last server's error text on failure.
bool openAnyEndpoint(QSqlDatabase& db, const ConnectionSettings& s, int& endpoint, QString& error);
// A transaction refused at COMMIT because another server of a cluster committed a conflicting one.
bool isConflict(const Result& r);

// Scope guard of a transaction: rolls back when it goes out of scope uncommitted.
// A guard taken while another transaction is open joins it and leaves the outcome to its owner.
class Transaction {
public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    ~Transaction();

    bool started() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    Result commit();
    void rollback();
    // Ends the transaction after its last write: commits when the write succeeded and hands the
    // write's result back (its insert id kept); a failed write or commit comes back as the failure.
    Result finish(Result write);

private:
    friend class Database;
    Transaction(Database* db, bool owner, QString error);
    Database* m_db = nullptr;
    bool m_owner = false;
    bool m_done = false;
    QString m_error;
};

// The one shared connection. Statements carry named parameters. A statement that finds the connection
// lost is run again once on a fresh connection only when sending it twice cannot store anything twice:
// it changes nothing (SELECT, DO, SHOW) or it surely never ran. A write that may have run comes back
// as uncertain and is never sent again. Inside a transaction a lost connection is reported as a lost
// transaction (the server has already rolled it back). The server gets `timeout` seconds to answer;
// after that the connection counts as lost and is not tried again within the same call.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(ConnectionSettings settings, const QString& name = QStringLiteral("MyConnection1"),
                      QObject* parent = nullptr);
    ~Database() override;

    const ConnectionSettings& settings() const { return m_settings; }
    void setSettings(const ConnectionSettings& s);

    bool open();
    void close();
    bool isOpen() const;
    QString lastError() const { return m_lastError; }
    QString connectionName() const { return m_name; }
    // The server in use ("host:port", or the socket), and its place in the settings' host list.
    QString currentServer() const;
    int currentEndpoint() const { return m_endpoint; }

    Result run(const QString& sql, const Params& params = {});

    Transaction transaction();
    bool inTransaction() const { return m_txDepth > 0; }

    // Keep-alive: "DO 1" every 30 s from login on, skipped while a transaction is open.
    QTimer* keepAliveTimer() const { return m_keepAlive; }
    void startKeepAlive();
    bool keepAliveTick(); // true when the statement was sent

    qint64 statementCount() const { return m_statements; }
    qint64 reconnectCount() const { return m_reconnects; }

    static bool isConnectionLost(const QString& nativeCode);
    // True when the statement's first keyword (after blanks, comments and opening parentheses) is
    // SELECT, DO or SHOW: running it twice stores nothing twice.
    static bool changesNothing(const QString& sql);

signals:
    // The connection is down and could not be opened again; emitted once until it is restored.
    void connectionLost(const QString& error);
    // The first statement after connectionLost got through.
    void connectionRestored();
    // The server in use did not answer and another one of the host list took over.
    void serverChanged(const QString& server, const QString& previous);

private:
    friend class Transaction;
    Result attempt(const QString& sql, const Params& params, bool& mayHaveRun);
    Result loseTransaction(const Result& r, bool hung);
    bool timedOut(qint64 elapsedMs) const;
    void linkDown(const QString& error);
    void linkUp();
    bool reopen();
    bool openFrom(int endpoint);
    Result checkLinkBeforeWrite(const QString& sql);
    Result commitTransaction();
    void rollbackTransaction();

    ConnectionSettings m_settings;
    QString m_name;
    QSqlDatabase m_db;
    QString m_lastError;
    int m_txDepth = 0;
    bool m_txLost = false;
    bool m_linkDown = false;
    bool m_wasOpen = false;
    int m_timeout = 30; // seconds
    int m_endpoint = 0;
    QElapsedTimer m_lastAnswer; // since the server last answered on this connection
    QString m_txLostText;
    QTimer* m_keepAlive = nullptr;
    qint64 m_statements = 0;
    qint64 m_reconnects = 0;
};

} // namespace dz::db
