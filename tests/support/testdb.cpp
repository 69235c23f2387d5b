/*
 * Creates a uniquely named database on the test server for each TestDb, loads the schema into it
 * over a connection of its own, and drops it again in the destructor. The server comes from
 * environment variables; without them the constructor only records an error and ok() stays false.
 * Construction stops at the first failure and leaves its message in m_error. The connection is
 * left switched to the new database, so exec() and scalar() run their statements there.
 */
#include "support/testdb.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace dz::test {

namespace {
// Numbers each TestDb made in this process; together with the process id it keeps names apart
// across processes and within one.
int g_counter = 0;
}

bool TestDb::serverConfigured()
{
    // Either variable is enough; the constructor uses the socket when one is given and host and
    // port otherwise.
    return qEnvironmentVariableIsSet("DAZIZURA_TEST_DB_SOCKET") || qEnvironmentVariableIsSet("DAZIZURA_TEST_DB_PORT");
}

db::ConnectionSettings TestDb::serverSettings()
{
    db::ConnectionSettings s;
    s.socket = qEnvironmentVariable("DAZIZURA_TEST_DB_SOCKET");
    s.host = QStringLiteral("127.0.0.1");
    // Reads as 0 when the variable is unset or not a number.
    s.port = qEnvironmentVariableIntValue("DAZIZURA_TEST_DB_PORT");
    s.user = qEnvironmentVariable("DAZIZURA_TEST_DB_USER", QStringLiteral("dztest"));
    s.password = qEnvironmentVariable("DAZIZURA_TEST_DB_PASSWORD", QStringLiteral("dztest_pw"));
    return s;
}

TestDb::TestDb(const QString& tag)
{
    if (!serverConfigured()) {
        m_error = QStringLiteral("no test server: run the tests through scripts/test");
        return;
    }
    // Example: tag pic_list in process 4321, first use, gives dz_pic_list_4321_1; the connection
    // name is built from it, so each TestDb has its own connection.
    m_name = QStringLiteral("dz_%1_%2_%3").arg(tag).arg(QCoreApplication::applicationPid()).arg(++g_counter);
    m_admin = QStringLiteral("testdb_admin_") + m_name;
    const db::ConnectionSettings s = serverSettings();
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_admin);
    if (!s.socket.isEmpty()) {
        admin.setHostName(QStringLiteral("localhost"));
        admin.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + s.socket);
    } else {
        admin.setHostName(s.host);
        admin.setPort(s.port);
    }
    admin.setUserName(s.user);
    admin.setPassword(s.password);
    if (!admin.open()) {
        m_error = admin.lastError().text();
        return;
    }
    QSqlQuery q(admin);
    // USE makes the schema statements and later exec() and scalar() calls land in the new
    // database.
    if (!q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(m_name)) ||
        !q.exec(QStringLiteral("USE `%1`").arg(m_name))) {
        m_error = q.lastError().text();
        return;
    }
    QFile schema(QStringLiteral(DZ_SCHEMA_SQL));
    if (!schema.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("schema not readable");
        return;
    }
    const QString text = QString::fromUtf8(schema.readAll());
    // Splits on a semicolon that ends a line, so a semicolon inside a line does not split; comment
    // lines are dropped and chunks left empty are skipped.
    for (const QString& stmt : text.split(QStringLiteral(";\n"))) {
        QString sql;
        for (const QString& line : stmt.split('\n'))
            if (!line.trimmed().startsWith(QStringLiteral("--")))
                sql += line + '\n';
        if (sql.trimmed().isEmpty())
            continue;
        if (!q.exec(sql)) {
            m_error = q.lastError().text();
            return;
        }
    }
    m_ok = true;
}

TestDb::~TestDb()
{
    // Empty only when no server was configured; after any later failure the connection is
    // registered and must still be removed.
    if (!m_admin.isEmpty()) {
        {
            // Passing false does not reopen a connection that failed to open, so the drop runs
            // only on an open one; the inner scope ends this handle before removeDatabase.
            QSqlDatabase admin = QSqlDatabase::database(m_admin, false);
            if (admin.isOpen()) {
                QSqlQuery q(admin);
                q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_name));
            }
            admin.close();
        }
        QSqlDatabase::removeDatabase(m_admin);
    }
}

db::ConnectionSettings TestDb::settings() const
{
    db::ConnectionSettings s = serverSettings();
    s.database = m_name;
    return s;
}

QString TestDb::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_admin, false));
    if (!q.exec(sql))
        return q.lastError().text().isEmpty() ? QStringLiteral("error") : q.lastError().text();
    return {};
}

QVariant TestDb::scalar(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_admin, false));
    // An invalid QVariant stands for both a failed statement and a statement with no rows.
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

} // namespace dz::test
