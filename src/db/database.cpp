#include "db/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace dz::db {

namespace {
QString uniqueConnectionName(const QString& wanted)
{
    if (!QSqlDatabase::contains(wanted))
        return wanted;
    for (int i = 2;; ++i) {
        const QString name = wanted + '_' + QString::number(i);
        if (!QSqlDatabase::contains(name))
            return name;
    }
}

QString errorText(const QSqlError& e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    if (text.isEmpty())
        text = e.text().trimmed();
    return text;
}
} // namespace

Result Result::failure(const QString& text, const QString& code)
{
    Result r;
    r.error = text;
    r.nativeCode = code;
    return r;
}

// ---------------------------------------------------------------------------------------------

Transaction::Transaction(Database* db, bool owner, QString error) : m_db(db), m_owner(owner), m_error(std::move(error))
{
    m_done = !m_error.isEmpty();
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_db(other.m_db), m_owner(other.m_owner), m_done(other.m_done), m_error(std::move(other.m_error))
{
    other.m_done = true;
}

Transaction::~Transaction()
{
    rollback();
}

Result Transaction::commit()
{
    if (!m_error.isEmpty())
        return Result::failure(m_error);
    if (m_done)
        return Result::failure(QStringLiteral("The transaction has already ended."));
    m_done = true;
    if (!m_owner) {
        Result ok;
        ok.ok = true;
        return ok;
    }
    return m_db->commitTransaction();
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    if (m_owner)
        m_db->rollbackTransaction();
}

// ---------------------------------------------------------------------------------------------

Database::Database(ConnectionSettings settings, const QString& name, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_name(uniqueConnectionName(name))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
    setSettings(m_settings);
    m_keepAlive = new QTimer(this);
    m_keepAlive->setObjectName(QStringLiteral("TimConnect"));
    m_keepAlive->setInterval(30000);
    connect(m_keepAlive, &QTimer::timeout, this, &Database::keepAliveTick);
}

Database::~Database()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void Database::setSettings(const ConnectionSettings& s)
{
    m_settings = s;
    m_db.close();
    QStringList options{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10")};
    if (!s.socket.isEmpty()) {
        m_db.setHostName(QStringLiteral("localhost"));
        options << QStringLiteral("UNIX_SOCKET=") + s.socket;
    } else {
        m_db.setHostName(s.host);
        if (s.port > 0)
            m_db.setPort(s.port);
    }
    // Text always travels as utf8mb4: Qt strings are Unicode, and a single-byte connection would
    // mangle the č, ć, š, ž, đ of the registry's names.
    m_db.setConnectOptions(options.join(';'));
    m_db.setDatabaseName(s.database);
    m_db.setUserName(s.user);
    m_db.setPassword(s.password);
}

bool Database::open()
{
    if (m_db.isOpen())
        return true;
    if (!m_db.open()) {
        m_lastError = errorText(m_db.lastError());
        return false;
    }
    m_lastError.clear();
    return true;
}

void Database::close()
{
    m_db.close();
}

bool Database::isOpen() const
{
    return m_db.isOpen();
}

bool Database::isConnectionLost(const QString& nativeCode)
{
    // 2006 gone away, 2013 lost during query, 2055 lost at reading, 1927 connection killed,
    // 4031 disconnected for inactivity.
    static const QStringList codes{"2006", "2013", "2055", "1927", "4031"};
    return codes.contains(nativeCode.trimmed());
}

bool Database::reopen()
{
    m_db.close();
    ++m_reconnects;
    return open();
}

Result Database::attempt(const QString& sql, const Params& params)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return Result::failure(errorText(q.lastError()), q.lastError().nativeErrorCode());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    ++m_statements;
    if (!q.exec())
        return Result::failure(errorText(q.lastError()), q.lastError().nativeErrorCode());

    Result r;
    if (q.isSelect()) {
        const QSqlRecord rec = q.record();
        const int n = rec.count();
        QStringList columns;
        columns.reserve(n);
        for (int i = 0; i < n; ++i)
            columns << rec.fieldName(i);
        QList<QVector<QVariant>> data;
        while (q.next()) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i)
                row[i] = q.value(i);
            data.append(std::move(row));
        }
        if (q.lastError().isValid())
            return Result::failure(errorText(q.lastError()), q.lastError().nativeErrorCode());
        r.rows = Rows(std::move(columns), std::move(data));
    }
    r.ok = true;
    r.rowsAffected = q.numRowsAffected();
    r.lastInsertId = q.lastInsertId();
    return r;
}

Result Database::run(const QString& sql, const Params& params)
{
    if (m_txLost)
        return Result::failure(m_txLostText, QStringLiteral("2006"));
    if (!m_db.isOpen() && !open())
        return Result::failure(QStringLiteral("No connection to the database: ") + m_lastError);

    Result r = attempt(sql, params);
    if (r.ok || !isConnectionLost(r.nativeCode))
        return r;

    if (inTransaction()) {
        // The server dropped the transaction with the connection: never replay half of it.
        m_txLost = true;
        m_txLostText = QStringLiteral("The connection to the database was lost during a transaction; "
                                      "its changes were rolled back (%1)")
                           .arg(r.error);
        reopen();
        emit connectionLost(m_txLostText);
        return Result::failure(m_txLostText, r.nativeCode);
    }
    if (!reopen()) {
        emit connectionLost(m_lastError);
        return Result::failure(QStringLiteral("The connection to the database was lost: ") + m_lastError,
                               r.nativeCode);
    }
    return attempt(sql, params);
}

Transaction Database::transaction()
{
    if (m_txDepth > 0)
        return Transaction(this, false, {});
    // A fresh start on a lost connection: check the link first so BEGIN does not fail needlessly.
    if (!m_db.isOpen() && !open())
        return Transaction(this, false, QStringLiteral("No connection to the database: ") + m_lastError);
    if (!m_db.transaction()) {
        const QSqlError e = m_db.lastError();
        if (!isConnectionLost(e.nativeErrorCode()) || !reopen() || !m_db.transaction())
            return Transaction(this, false, errorText(m_db.lastError()));
    }
    m_txDepth = 1;
    m_txLost = false;
    return Transaction(this, true, {});
}

Result Database::commitTransaction()
{
    m_txDepth = 0;
    if (m_txLost) {
        m_txLost = false;
        return Result::failure(m_txLostText, QStringLiteral("2006"));
    }
    if (!m_db.commit()) {
        const QString text = errorText(m_db.lastError());
        m_db.rollback();
        return Result::failure(text, m_db.lastError().nativeErrorCode());
    }
    Result ok;
    ok.ok = true;
    return ok;
}

void Database::rollbackTransaction()
{
    m_txDepth = 0;
    if (m_txLost) {
        m_txLost = false;
        return;
    }
    m_db.rollback();
}

void Database::startKeepAlive()
{
    m_keepAlive->start();
}

bool Database::keepAliveTick()
{
    if (inTransaction())
        return false;
    run(QStringLiteral("DO 1"));
    return true;
}

} // namespace dz::db
