#include "db/database.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace dz::db {

namespace {
// A write sent after this long without an answer from the server checks the link first.
constexpr qint64 kIdleBeforeCheckMs = 2000;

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


// 2006 (gone away) comes from the client library only when a command could not be written out whole,
// or when the link was already closed before sending: the server never got the statement.
bool notSent(const QString& nativeCode)
{
    return nativeCode.trimmed() == QLatin1String("2006");
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}
} // namespace

QString errorText(const QSqlError& e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    if (text.isEmpty())
        text = e.text().trimmed();
    return text;
}

void configureConnection(QSqlDatabase& db, const ConnectionSettings& s, int endpoint)
{
    // Read and write timeouts bound every wait for a hung server (the client library waits once per
    // read, without retries); the connect timeout bounds the handshake as well.
    const int timeout = s.timeout > 0 ? s.timeout : 30;
    QStringList options{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(qMin(timeout, 10)),
                        QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(timeout),
                        QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(timeout)};
    if (!s.socket.isEmpty()) {
        db.setHostName(QStringLiteral("localhost"));
        options << QStringLiteral("UNIX_SOCKET=") + s.socket;
    } else {
        const QList<Endpoint> servers = s.endpoints();
        const Endpoint& e = servers.at(qBound(0, endpoint, int(servers.size()) - 1));
        db.setHostName(e.host);
        db.setPort(e.port > 0 ? e.port : -1);
    }
    // Text always travels as utf8mb4: Qt strings are Unicode, and a single-byte connection would
    // mangle the č, ć, š, ž, đ of the registry's names.
    db.setConnectOptions(options.join(';'));
    db.setDatabaseName(s.database);
    db.setUserName(s.user);
    db.setPassword(s.password);
}

bool openAnyEndpoint(QSqlDatabase& db, const ConnectionSettings& s, int& endpoint, QString& error)
{
    const int count = int(s.endpoints().size());
    for (int i = 0; i < count; ++i) {
        const int candidate = (endpoint + i) % count;
        db.close();
        configureConnection(db, s, candidate);
        if (db.open()) {
            endpoint = candidate;
            error.clear();
            return true;
        }
        error = errorText(db.lastError());
        if (count > 1)
            error = QStringLiteral("%1: %2").arg(db.hostName(), error);
    }
    return false;
}

bool isConflict(const Result& r)
{
    // 1213: a deadlock on one server, or a cluster's certification refusing the later of two
    // transactions that changed the same rows on different servers.
    return !r.ok && r.nativeCode.trimmed() == QLatin1String("1213");
}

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

Result Transaction::finish(Result write)
{
    if (!write) {
        rollback();
        return write;
    }
    if (Result c = commit(); !c)
        return c;
    return write;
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
    m_timeout = s.timeout > 0 ? s.timeout : 30;
    m_endpoint = 0;
    configureConnection(m_db, s);
}

bool Database::open()
{
    if (m_db.isOpen())
        return true;
    return openFrom(m_endpoint);
}

bool Database::openFrom(int endpoint)
{
    const QString before = currentServer();
    const int previous = m_endpoint;
    if (!openAnyEndpoint(m_db, m_settings, endpoint, m_lastError)) {
        // The next try begins where this round began.
        configureConnection(m_db, m_settings, m_endpoint);
        return false;
    }
    m_endpoint = endpoint;
    m_lastAnswer.start();
    const bool moved = m_wasOpen && endpoint != previous;
    m_wasOpen = true;
    if (moved)
        emit serverChanged(currentServer(), before);
    return true;
}

QString Database::currentServer() const
{
    if (!m_settings.socket.isEmpty())
        return m_settings.socket;
    const QList<Endpoint> servers = m_settings.endpoints();
    const Endpoint& e = servers.at(qBound(0, m_endpoint, int(servers.size()) - 1));
    return e.port > 0 ? QStringLiteral("%1:%2").arg(e.host).arg(e.port) : e.host;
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
    // 4031 disconnected for inactivity (MySQL 8; the number means a trigger error in MariaDB, one our
    // statements never raise). Only 2006 proves that a statement was not sent; the others may follow a
    // statement the server has run, unless they came while it was being prepared.
    static const QStringList codes{"2006", "2013", "2055", "1927", "4031"};
    return codes.contains(nativeCode.trimmed());
}

bool Database::changesNothing(const QString& sql)
{
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace() || c == QLatin1Char('(')) {
            ++i;
        } else if (c == QLatin1Char('#') || (c == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--") &&
                                             (i + 2 == n || sql.at(i + 2).isSpace()))) {
            const int end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            // "/*!...*/" and "/*M!...*/" are run by the server: what they hold is unknown here.
            if (sql.mid(i + 2, 1) == QLatin1String("!") || sql.mid(i + 2, 2) == QLatin1String("M!"))
                return false;
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    int end = i;
    while (end < n && isWordChar(sql.at(end)))
        ++end;
    const QString word = sql.mid(i, end - i).toUpper();
    return word == QLatin1String("SELECT") || word == QLatin1String("DO") || word == QLatin1String("SHOW");
}

bool Database::reopen()
{
    m_db.close();
    ++m_reconnects;
    // With several servers the one that was lost is tried last.
    const int count = int(m_settings.endpoints().size());
    return openFrom(count > 1 ? (m_endpoint + 1) % count : m_endpoint);
}

Result Database::checkLinkBeforeWrite(const QString& sql)
{
    // A write after a quiet spell first checks the link with a statement that may be repeated: a server
    // restarted or a cluster node stopped meanwhile is found (and left) before anything is sent whose
    // outcome would then be unknown.
    Result ok;
    ok.ok = true;
    if (inTransaction() || !m_db.isOpen() || changesNothing(sql) || !m_lastAnswer.isValid() ||
        m_lastAnswer.elapsed() < kIdleBeforeCheckMs)
        return ok;
    return run(QStringLiteral("DO 1"));
}

bool Database::timedOut(qint64 elapsedMs) const
{
    // A read that ran out of time is reported by the client library like any lost connection.
    return elapsedMs >= qint64(m_timeout) * 1000 - 50;
}

void Database::linkDown(const QString& error)
{
    // A connection that never came up was not lost: whoever opened it has reported that.
    if (m_linkDown || !m_wasOpen)
        return;
    m_linkDown = true;
    emit connectionLost(error);
}

void Database::linkUp()
{
    m_lastAnswer.start();
    if (!m_linkDown)
        return;
    m_linkDown = false;
    emit connectionRestored();
}

// mayHaveRun stays false while the statement is only being prepared: a failure there ran nothing.
Result Database::attempt(const QString& sql, const Params& params, bool& mayHaveRun)
{
    mayHaveRun = false;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return Result::failure(errorText(q.lastError()), q.lastError().nativeErrorCode());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    ++m_statements;
    mayHaveRun = true;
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
    if (!m_db.isOpen() && !open()) {
        linkDown(m_lastError);
        return Result::failure(QStringLiteral("No connection to the database: ") + m_lastError);
    }
    if (Result link = checkLinkBeforeWrite(sql); !link)
        return link;

    for (int round = 0;; ++round) {
        bool mayHaveRun = false;
        QElapsedTimer clock;
        clock.start();
        Result r = attempt(sql, params, mayHaveRun);
        if (r.ok) {
            linkUp();
            return r;
        }
        if (!isConnectionLost(r.nativeCode)) {
            m_lastAnswer.start();
            return r;
        }
        const bool hung = timedOut(clock.elapsed());
        if (inTransaction())
            return loseTransaction(r, hung);

        // Sending it again must not store it twice: only a statement that changes nothing, or one that
        // surely never ran, is repeated.
        const bool repeatable = !mayHaveRun || notSent(r.nativeCode) || changesNothing(sql);
        if (hung) {
            // Waiting for a hung server once more would double the wait: the next statement reconnects.
            m_db.close();
            r.uncertain = !repeatable;
            r.error = (r.uncertain ? QStringLiteral("The database server did not answer within %1 s; the statement "
                                                    "may or may not have been carried out (%2)")
                                   : QStringLiteral("The database server did not answer within %1 s (%2)"))
                          .arg(m_timeout)
                          .arg(r.error);
            linkDown(r.error);
            return r;
        }
        const bool reconnected = reopen();
        if (!reconnected)
            linkDown(m_lastError);
        if (!repeatable) {
            r.uncertain = true;
            r.error = QStringLiteral("The connection to the database was lost while the statement was running; "
                                     "it may or may not have been carried out (%1)")
                          .arg(r.error);
            return r;
        }
        if (!reconnected)
            return Result::failure(QStringLiteral("The connection to the database was lost: ") + m_lastError,
                                   r.nativeCode);
        if (round > 0)
            return r;
    }
}

Result Database::loseTransaction(const Result& r, bool hung)
{
    // The server drops the transaction with the connection: never replay half of it.
    m_txLost = true;
    m_txLostText = QStringLiteral("The connection to the database was lost during a transaction; "
                                  "its changes were rolled back (%1)")
                       .arg(r.error);
    if (hung) {
        m_db.close();
        linkDown(m_txLostText);
    } else if (!reopen()) {
        linkDown(m_lastError);
    }
    return Result::failure(m_txLostText, r.nativeCode);
}

Transaction Database::transaction()
{
    if (m_txDepth > 0)
        return Transaction(this, false, {});
    // A fresh start on a lost connection: check the link first so BEGIN does not fail needlessly.
    if (!m_db.isOpen() && !open()) {
        linkDown(m_lastError);
        return Transaction(this, false, QStringLiteral("No connection to the database: ") + m_lastError);
    }
    QElapsedTimer clock;
    clock.start();
    if (!m_db.transaction()) {
        const QSqlError e = m_db.lastError();
        if (!isConnectionLost(e.nativeErrorCode()))
            return Transaction(this, false, errorText(e));
        if (timedOut(clock.elapsed())) {
            m_db.close();
            const QString text =
                QStringLiteral("The database server did not answer within %1 s (%2)").arg(m_timeout).arg(errorText(e));
            linkDown(text);
            return Transaction(this, false, text);
        }
        // BEGIN changes nothing: it may be sent again on a fresh connection.
        if (!reopen()) {
            linkDown(m_lastError);
            return Transaction(this, false, QStringLiteral("No connection to the database: ") + m_lastError);
        }
        if (!m_db.transaction())
            return Transaction(this, false, errorText(m_db.lastError()));
    }
    linkUp();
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
    QElapsedTimer clock;
    clock.start();
    if (!m_db.commit()) {
        const QSqlError e = m_db.lastError();
        Result r = Result::failure(errorText(e), e.nativeErrorCode());
        if (!isConnectionLost(r.nativeCode)) {
            m_db.rollback();
            if (isConflict(r))
                r.error = QStringLiteral("Another workstation changed the same data at the same moment; nothing of "
                                         "this change was stored (%1)")
                              .arg(r.error);
            return r;
        }
        // A COMMIT never written out leaves the transaction to die with the connection; any other loss
        // may have come after the server committed.
        r.uncertain = !notSent(r.nativeCode);
        r.error = (r.uncertain ? QStringLiteral("The connection to the database was lost while the transaction was "
                                                "being committed; its changes may or may not be stored (%1)")
                               : QStringLiteral("The connection to the database was lost during a transaction; "
                                                "its changes were rolled back (%1)"))
                      .arg(r.error);
        if (timedOut(clock.elapsed())) {
            m_db.close();
            linkDown(r.error);
        } else if (!reopen()) {
            linkDown(m_lastError);
        }
        return r;
    }
    linkUp();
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
