// Rules of the connection that need no server: where its settings come from, and which statements may
// be sent a second time after the link broke.
#include "db/connectionsettings.h"
#include "db/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace dz;

namespace {
// Every variable the connection settings are read from. They are cleared before each row and
// restored after the last test.
const char* const kVariables[] = {"DAZIZURA_DB_HOST", "DAZIZURA_DB_PORT",     "DAZIZURA_DB_SOCKET", "DAZIZURA_DB_NAME",
                                  "DAZIZURA_DB_USER", "DAZIZURA_DB_PASSWORD", "DAZIZURA_DB_TIMEOUT"};

// Turns one settings field into text, so rows can name any field by its key; an unknown key gives
// "?".
QString valueOf(const db::ConnectionSettings& s, const QString& key)
{
    if (key == "host")
        return s.host;
    if (key == "port")
        return QString::number(s.port);
    if (key == "socket")
        return s.socket;
    if (key == "name")
        return s.database;
    if (key == "user")
        return s.user;
    if (key == "password")
        return s.password;
    if (key == "timeout")
        return QString::number(s.timeout);
    return QStringLiteral("?");
}
} // namespace

class TestConnectionRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void settingsOrder_data();
    void settingsOrder();
    void statementKinds_data();
    void statementKinds();
    void hostList_data();
    void hostList();

private:
    // Temporary folder used as XDG_CONFIG_HOME for the whole run and removed together with the
    // object.
    QTemporaryDir m_config;
    // Values that were present before the run, put back by cleanupTestCase.
    QMap<QByteArray, QByteArray> m_saved;
};

void TestConnectionRules::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Only variables that are already set are saved, so the cleanup leaves the others unset.
    for (const char* v : kVariables)
        if (qEnvironmentVariableIsSet(v))
            m_saved.insert(v, qgetenv(v));
    m_saved.insert("XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME"));
    // The settings file is looked up under the user's config folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void TestConnectionRules::cleanupTestCase()
{
    // Unsets every variable first, so values that a row set do not survive the run.
    for (const char* v : kVariables)
        qunsetenv(v);
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        qputenv(it.key().constData(), it.value());
}

void TestConnectionRules::init()
{
    // Runs before each data row, so each row starts with no variables and no settings file, and
    // one row's file cannot leak into the next.
    for (const char* v : kVariables)
        qunsetenv(v);
    QFile::remove(db::ConnectionSettings::defaultFilePath());
}

void TestConnectionRules::settingsOrder_data()
{
    QTest::addColumn<QString>("key");         // key in [Database] of the settings file
    QTest::addColumn<QByteArray>("variable"); // environment variable
    QTest::addColumn<QString>("inFile");      // null: not in the file
    QTest::addColumn<QString>("inVariable");  // null: not set
    QTest::addColumn<QString>("expected");    // null: the built-in value

    // Brem's built-in values are the baseline that the file and the variables are judged against.
    const db::ConnectionSettings builtIn = db::ConnectionSettings::builtIn(Edition::Brem);
    struct Field {
        const char* key;
        const char* variable;
        QString file, env;
    };
    const Field fields[] = {
        {"host", "DAZIZURA_DB_HOST", "db.file.example", "db.env.example"},
        {"port", "DAZIZURA_DB_PORT", "3307", "3308"},
        {"socket", "DAZIZURA_DB_SOCKET", "/run/file.sock", "/run/env.sock"},
        {"name", "DAZIZURA_DB_NAME", "iz_datoteke", "iz_okruzenja"},
        {"user", "DAZIZURA_DB_USER", "korisnik_d", "korisnik_o"},
        {"password", "DAZIZURA_DB_PASSWORD", "lozinka_d", "lozinka_o"},
        {"timeout", "DAZIZURA_DB_TIMEOUT", "12", "7"},
    };
    // Four rows per field cover the order built-in, then file, then variable: each source alone,
    // and the variable over the file.
    for (const Field& f : fields) {
        const QString builtInValue = valueOf(builtIn, f.key);
        QTest::addRow("%s: built-in", f.key)
            << f.key << QByteArray(f.variable) << QString() << QString() << builtInValue;
        QTest::addRow("%s: file over built-in", f.key)
            << f.key << QByteArray(f.variable) << f.file << QString() << f.file;
        QTest::addRow("%s: variable over built-in", f.key)
            << f.key << QByteArray(f.variable) << QString() << f.env << f.env;
        QTest::addRow("%s: variable over file", f.key) << f.key << QByteArray(f.variable) << f.file << f.env << f.env;
    }
    // A timeout that is no positive number is ignored, never taken as "wait forever".
    QTest::newRow("timeout: zero in the file")
        << "timeout" << QByteArray("DAZIZURA_DB_TIMEOUT") << "0" << QString() << "30";
    // A timeout variable that is not a number falls back to the file's 12, not to the built-in
    // value.
    QTest::newRow("timeout: words in the variable")
        << "timeout" << QByteArray("DAZIZURA_DB_TIMEOUT") << "12" << QString("dugo") << "12";
}

void TestConnectionRules::settingsOrder()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, variable);
    QFETCH(QString, inFile);
    QFETCH(QString, inVariable);
    QFETCH(QString, expected);

    // A null inFile writes no file at all, which is not the same as writing an empty value.
    if (!inFile.isNull()) {
        const QString path = db::ConnectionSettings::defaultFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // f closes at the end of this block, so the file is flushed before forEdition reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[Database]\n%1=%2\n").arg(key, inFile).toUtf8());
    }
    if (!inVariable.isNull())
        qputenv(variable.constData(), inVariable.toUtf8());

    // Read after both sources are in place, so forEdition sees the file and the variable together.
    const db::ConnectionSettings s = db::ConnectionSettings::forEdition(Edition::Brem);
    QCOMPARE(valueOf(s, key), expected);
    // The other values keep their built-in defaults.
    const db::ConnectionSettings builtIn = db::ConnectionSettings::builtIn(Edition::Brem);
    for (const char* other : {"host", "port", "socket", "name", "user", "password", "timeout"})
        if (key != QLatin1String(other))
            QCOMPARE(valueOf(s, other), valueOf(builtIn, other));
}

void TestConnectionRules::statementKinds_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("changesNothing");
    QTest::newRow("select") << "SELECT * FROM igraci" << true;
    // Leading whitespace and letter case do not matter.
    QTest::newRow("lower case, blanks") << "  \n\tselect 1" << true;
    QTest::newRow("do") << "DO 1" << true;
    QTest::newRow("show") << "SHOW TABLES" << true;
    // Leading parentheses are skipped to reach the first keyword.
    QTest::newRow("parentheses") << "((SELECT 1) UNION (SELECT 2))" << true;
    QTest::newRow("block comment") << "/* lista */ SELECT 1" << true;
    QTest::newRow("line comments") << "-- lista\n# jos\nSELECT 1" << true;
    // No blank is needed between a comment and the keyword, nor after SELECT.
    QTest::newRow("select right after a comment") << "/**/SELECT*FROM liga" << true;
    QTest::newRow("insert") << "INSERT INTO liga (Ime) VALUES ('x')" << false;
    QTest::newRow("insert ... select") << "INSERT INTO liga (Ime) SELECT Ime FROM liga" << false;
    QTest::newRow("update") << "UPDATE liga SET Ime = 'x'" << false;
    QTest::newRow("delete") << "DELETE FROM liga" << false;
    QTest::newRow("replace") << "REPLACE INTO liga (Ime) VALUES ('x')" << false;
    QTest::newRow("commit") << "COMMIT" << false;
    QTest::newRow("call") << "CALL osvezi()" << false;
    QTest::newRow("set") << "SET @a = 1" << false;
    // The keyword is taken after the comment, never from inside it.
    QTest::newRow("insert after a comment") << "/* SELECT */ INSERT INTO liga (Ime) VALUES ('x')" << false;
    QTest::newRow("insert after a line comment") << "-- SELECT\nINSERT INTO liga (Ime) VALUES ('x')" << false;
    // Text inside /*! */ is run by the server.
    QTest::newRow("executable comment") << "/*!50000 INSERT INTO liga (Ime) VALUES ('x') */" << false;
    QTest::newRow("executable comment, server-specific") << "/*M!100100 DELETE FROM liga */ SELECT 1" << false;
    // An unclosed comment leaves no keyword to read, and the statement then counts as a change.
    QTest::newRow("unterminated comment") << "/* SELECT 1" << false;
    // -- starts a comment only when a blank follows, so this text is read as a statement that does
    // not begin with SELECT.
    QTest::newRow("-- without a blank is no comment") << "--SELECT 1" << false;
    // The keyword must stand as a whole word.
    QTest::newRow("word that starts like select") << "SELECTED" << false;
    QTest::newRow("word that starts like do") << "DOUBLE" << false;
    // An empty statement also counts as a change.
    QTest::newRow("empty") << "" << false;
}

void TestConnectionRules::statementKinds()
{
    QFETCH(QString, sql);
    QFETCH(bool, changesNothing);
    // Called on the class, with no connection or server involved.
    QCOMPARE(db::Database::changesNothing(sql), changesNothing);
}

void TestConnectionRules::hostList_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("socket");
    QTest::addColumn<QStringList>("servers"); // "host|port"
    QTest::newRow("one host") << "db.example" << 3306 << "" << QStringList{"db.example|3306"};
    QTest::newRow("one host, server's default port") << "db.example" << 0 << "" << QStringList{"db.example|0"};
    // Entries are split on commas with the blanks trimmed, and a :port suffix overrides the shared
    // port for that host only.
    QTest::newRow("three, one with its own port") << "db1, db2:3307 ,db3" << 3306 << ""
                                                  << QStringList{"db1|3306", "db2|3307", "db3|3306"};
    // Semicolons and runs of blanks also separate entries.
    QTest::newRow("semicolons and blanks") << "10.0.0.1;10.0.0.2  10.0.0.3:4000" << 0 << ""
                                           << QStringList{"10.0.0.1|0", "10.0.0.2|0", "10.0.0.3|4000"};
    // Brackets mark an IPv6 address, so its own colons are not read as a port; the brackets are
    // not kept in the host.
    QTest::newRow("IPv6 in brackets with a port") << "[::1]:3310,[fe80::2]" << 3306 << ""
                                                  << QStringList{"::1|3310", "fe80::2|3306"};
    // Without brackets, an address with several colons is taken whole and gets the shared port.
    QTest::newRow("bare IPv6 keeps its colons") << "::1" << 3306 << "" << QStringList{"::1|3306"};
    QTest::newRow("a port that is no number stays part of the name") << "db:abc" << 3306 << ""
                                                                     << QStringList{"db:abc|3306"};
    // An empty host still yields one endpoint, with an empty name.
    QTest::newRow("empty host") << "" << 3306 << "" << QStringList{"|3306"};
    // A socket replaces the whole list with one endpoint that has no host and port 0.
    QTest::newRow("a socket makes the list one local server") << "db1,db2" << 3306 << "/tmp/x.sock"
                                                              << QStringList{"|0"};
}

void TestConnectionRules::hostList()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, socket);
    QFETCH(QStringList, servers);
    db::ConnectionSettings s;
    s.host = host;
    s.port = port;
    s.socket = socket;
    QStringList got;
    // Each endpoint is written as host|port, so the list is compared as text and in order.
    for (const db::Endpoint& e : s.endpoints())
        got << QStringLiteral("%1|%2").arg(e.host).arg(e.port);
    QCOMPARE(got, servers);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestConnectionRules)
#include "test_connectionrules.moc"
