// dazizura-cli create-user: the first user of a deployment, run as an operator would run it.
#include "core/digest.h"
#include "support/testdb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace dz;

namespace {
// Turns the whole korisnici table into one string, with columns joined by '|' and rows by newlines
// in KorID order, so a run can be checked by comparing the table before and after it.
QString stored(test::TestDb& db)
{
    return db
        .scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', `User`, Pass, Ime, Aktiv, `level`, prava, Igraci, "
                               "IgraciPodaci, Licence, Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, Podesavanja) "
                               "ORDER BY KorID SEPARATOR '\\n') FROM korisnici"))
        .toString();
}
} // namespace

// Runs the built CLI binary named by DZ_CLI as a separate process against a throwaway test
// database, feeding the password through standard input.
class TestCreateUser : public QObject {
    Q_OBJECT
private slots:
    void createUser_data();
    void createUser();
};

void TestCreateUser::createUser_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");  // part of what it prints
    QTest::addColumn<QString>("added"); // the row it stores; empty: none
    // Each of the nine area-right columns reads 1 for a freshly created user.
    const QString all1 = "|1|1|1|1|1|1|1|1|1";
    // Blanks around a password are part of it, as on the users screen.
    QTest::newRow("first administrator") << QStringList{"--login", "sef", "--name",          "Glavni Sef",
                                                        "--level", "1",   "--password-stdin"}
                                         << QByteArray(" tajna \n") << 0 << "user 'sef' created"
                                         << "sef|" + passwordDigest(" tajna ") + "|Glavni Sef|D|1|SuperAdministrator" +
                                                all1;
    // Level 10 stores the rights name Administrator. A password with no line end and non-ASCII
    // letters is still read whole and hashed.
    QTest::newRow("administrator, non-ASCII, no line end")
        << QStringList{"--login", "zika", "--name", "Žika Žikić", "--level", "10", "--password-stdin"}
        << QByteArray("šifra") << 0 << "level 10"
        << "zika|" + passwordDigest(QStringLiteral("šifra")) + "|Žika Žikić|D|10|Administrator" + all1;
    // The login check ignores case: "POSTOJI" collides with the seeded 'postoji', so the run ends
    // with exit code 1 and adds nothing.
    QTest::newRow("taken login, other case")
        << QStringList{"--login", "POSTOJI", "--name", "X", "--level", "1", "--password-stdin"} << QByteArray("pw\n")
        << 1 << "already taken"
        << "";
    // Bad arguments end with exit code 2 and name the offending option, while refusals after
    // parsing, as for a taken login, end with 1.
    QTest::newRow("unknown level") << QStringList{"--login", "a", "--name", "A", "--level", "5", "--password-stdin"}
                                   << QByteArray("pw\n") << 2 << "--level"
                                   << "";
    QTest::newRow("blank login") << QStringList{"--login", "  ", "--name", "A", "--password-stdin"}
                                 << QByteArray("pw\n") << 2 << "--login"
                                 << "";
    // A password made only of blanks is refused, even though blanks around a real password are
    // kept.
    QTest::newRow("blank password") << QStringList{"--login", "a", "--name", "A", "--password-stdin"}
                                    << QByteArray("   \n") << 1 << "must not be empty"
                                    << "";
    QTest::newRow("nothing on standard input")
        << QStringList{"--login", "a", "--name", "A", "--password-stdin"} << QByteArray() << 1 << "no password"
        << "";
}

void TestCreateUser::createUser()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(QString, added);
    test::TestDb db(QStringLiteral("cli_user"));
    QVERIFY2(db.ok(), qPrintable(db.error()));
    // Seeds the login that the taken-login row collides with; an empty string back means the
    // insert succeeded.
    QCOMPARE(db.exec(QStringLiteral("INSERT INTO korisnici (`User`, Pass, Ime, Aktiv, `level`, prava) VALUES "
                                    "('postoji', 'x', 'Postoji', 'D', 1, 'SuperAdministrator')")),
             QString());
    const QString before = stored(db);

    QTemporaryDir home;
    const db::ConnectionSettings s = db.settings();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path()); // no connection file of the user's
    // The CLI finds the test database only through these variables, copied from the settings of
    // the throwaway database.
    env.insert(QStringLiteral("DAZIZURA_DB_HOST"), s.host);
    env.insert(QStringLiteral("DAZIZURA_DB_PORT"), QString::number(s.port));
    env.insert(QStringLiteral("DAZIZURA_DB_SOCKET"), s.socket);
    env.insert(QStringLiteral("DAZIZURA_DB_NAME"), s.database);
    env.insert(QStringLiteral("DAZIZURA_DB_USER"), s.user);
    env.insert(QStringLiteral("DAZIZURA_DB_PASSWORD"), s.password);
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(DZ_CLI), QStringList{"create-user"} + args);
    QVERIFY(cli.waitForStarted());
    cli.write(input);
    // Closing stdin gives the CLI end of input; without it, a password with no line end, or no
    // input at all, would leave it waiting until the timeout.
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(30000));
    // Both streams are searched, since the expected message may go to either.
    const QString out = QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
    QVERIFY2(out.contains(says), qPrintable(out));
    QCOMPARE(cli.exitCode(), exitCode);
    // A failed run must leave the table as it was; a successful one appends exactly one row after
    // the seeded user.
    QCOMPARE(stored(db), added.isEmpty() ? before : before + '\n' + added);
}

QTEST_MAIN(TestCreateUser)
#include "test_createuser.moc"
