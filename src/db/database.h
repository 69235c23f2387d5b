#pragma once

#include "db/connectionsettings.h"
#include "db/rows.h"

#include <QObject>
#include <QSqlDatabase>
#include <QVariantMap>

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

    explicit operator bool() const { return ok; }
    static Result failure(const QString& text, const QString& code = {});
};

class Database;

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

private:
    friend class Database;
    Transaction(Database* db, bool owner, QString error);
    Database* m_db = nullptr;
    bool m_owner = false;
    bool m_done = false;
    QString m_error;
};

// The one shared connection. Statements carry named parameters; a statement that finds the
// connection lost is run again once on a fresh connection, except inside a transaction, where
// the transaction is reported as lost (the server has already rolled it back).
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

signals:
    void connectionLost(const QString& error);

private:
    friend class Transaction;
    Result attempt(const QString& sql, const Params& params);
    bool reopen();
    Result commitTransaction();
    void rollbackTransaction();

    ConnectionSettings m_settings;
    QString m_name;
    QSqlDatabase m_db;
    QString m_lastError;
    int m_txDepth = 0;
    bool m_txLost = false;
    QString m_txLostText;
    QTimer* m_keepAlive = nullptr;
    qint64 m_statements = 0;
    qint64 m_reconnects = 0;
};

} // namespace dz::db
