#pragma once

#include "db/connectionsettings.h"

#include <QSqlDatabase>
#include <QString>

namespace dz::test {

// A fresh database on the test server, made from the schema and dropped afterwards.
// The server comes from DAZIZURA_TEST_DB_* (set by scripts/test).
class TestDb {
public:
    explicit TestDb(const QString& tag);
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    static bool serverConfigured();
    static db::ConnectionSettings serverSettings();

    bool ok() const { return m_ok; }
    const QString& error() const { return m_error; }
    const QString& name() const { return m_name; }
    db::ConnectionSettings settings() const;

    // Runs set-up statements on a connection of its own; returns the error text or empty.
    QString exec(const QString& sql);
    QVariant scalar(const QString& sql);

private:
    bool m_ok = false;
    QString m_error;
    QString m_name;
    QString m_admin;
};

} // namespace dz::test
