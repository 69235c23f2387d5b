// Interface languages: Serbian is the source, English is built in, and a further language needs
// nothing but its translation file in a translations folder. Messages keep the edition's language.
#include "../registry/tabfixture.h"

#include "lang/language.h"
#include "lang/lng.h"
#include "registry/clubstab.h"
#include "registry/codeliststab.h"

#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void builtInLanguages();
    void aThirdLanguageFromItsFileAlone();
    void namedTextsFollowTheInterfaceLanguage_data();
    void namedTextsFollowTheInterfaceLanguage();
    void messagesKeepTheEditionsLanguage();
};

// The list must start with Serbian at index 0 and English at index 1. Any further languages follow
// after them.
void TestLanguage::builtInLanguages()
{
    const QStringList names = lang::languageNames();
    QVERIFY(names.size() >= 2);
    QCOMPARE(names.at(0), QStringLiteral("Srpski"));
    QCOMPARE(names.at(1), QStringLiteral("English (United States)"));
}

void TestLanguage::aThirdLanguageFromItsFileAlone()
{
    // Adds the folder of test translation files, so a German file there joins the list at an index
    // after the built-in pair. If several entries have locale "de", the loop keeps the last one.
    lang::addSearchPath(QStringLiteral(DZ_TEST_QM_DIR));
    const QList<lang::Language> all = lang::languages();
    int german = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).locale == QLatin1String("de"))
            german = i;
    QVERIFY2(german >= 2, qPrintable(lang::languageNames().join('|')));
    QCOMPARE(all.at(german).name, QStringLiteral("Deutsch"));

    TabFixture f(QStringLiteral("lang_de"));
    REQUIRE_FIXTURE(f)
    ClubsTab clubs(f.ctx);
    CodeListsTab codes(f.ctx);
    auto* places = codes.findChild<QTableView*>(QStringLiteral("DBGridMesta"));
    // Before the switch the club tab shows its English caption.
    QCOMPARE(clubs.caption(), QStringLiteral("Teams"));
    // Switching updates the session index and relabels tabs and grid headers that already exist,
    // without rebuilding them.
    QVERIFY(lang::setInterfaceLanguage(f.session, german));
    QCOMPARE(f.session.interfaceLanguage, german);
    QCOMPARE(clubs.caption(), QStringLiteral("Vereine"));
    QCOMPARE(clubs.labelOf(QStringLiteral("Naziv"))->text(), QStringLiteral("Vereinsname"));
    QCOMPARE(places->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));
    // What the translator left out shows the Serbian source.
    QCOMPARE(clubs.labelOf(QStringLiteral("Hala"))->text(), QStringLiteral("Hala"));
    // Index 1 returns to English, and the code-list grid header changes back with it.
    QVERIFY(lang::setInterfaceLanguage(f.session, 1));
    QCOMPARE(clubs.caption(), QStringLiteral("Teams"));
    QCOMPARE(places->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
}

void TestLanguage::namedTextsFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    // Two names with one English text, and the spellings as the federation uses them.
    QTest::newRow("serbian") << 0
                             << QStringList{"Aktiv", "Aktivan", "Broj Dresa", "Polisa Oiguranja", "Stranac", "Uloga",
                                            "Funkcija", "Naziv Lige", "Liga"};
    QTest::newRow("english") << 1
                             << QStringList{"Active", "Active", "Jearsy No", "Ensurance Policy", "Forener", "Function",
                                            "Function", "League", "League"};
}

void TestLanguage::namedTextsFollowTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    Session session;
    QVERIFY(lang::setInterfaceLanguage(session, language));
    // Lng::tr is given no session, so the language it reads must be the one setInterfaceLanguage
    // set just above on a fresh Session.
    const QStringList shown{Lng::tr(Lng::Aktiv),     Lng::tr(Lng::Aktivan), Lng::tr(Lng::Broj),
                            Lng::tr(Lng::PolisaOiguranja), Lng::tr(Lng::Stranac), Lng::tr(Lng::Uloga),
                            Lng::tr(Lng::Funkc),     Lng::tr(Lng::NazivLige), Lng::tr(Lng::Liga)};
    QCOMPARE(shown, texts);
}

void TestLanguage::messagesKeepTheEditionsLanguage()
{
    // The delivered edition: captions switched to Serbian, messages stay English.
    TabFixture f(QStringLiteral("lang_msg"), 1);
    REQUIRE_FIXTURE(f)
    ClubsTab clubs(f.ctx);
    // Index 0 switches the captions to Serbian.
    QVERIFY(lang::setInterfaceLanguage(f.session, 0));
    QCOMPARE(clubs.caption(), QStringLiteral("Klubovi"));
    // Posting a newly inserted, blank club fails because Naziv is empty. The prompter records
    // exactly one message, still in English.
    QVERIFY(clubs.editor().insert());
    QVERIFY(!clubs.editor().post());
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("The field \"Naziv\" must not be empty.")});
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
