/*
 * Tests the core helpers that need no database. These cover the fixed values of each edition and
 * the language a Session uses, password digests, and how area-right codes become tab effects. They
 * also cover the grid font size rules, pairing an age with a birth year, and reading and writing
 * the ini settings file. Each *_data slot fills rows that its namesake reads through QFETCH;
 * settings and sessionFollowsEdition check their cases directly.
 */
#include "core/agepairs.h"
#include "core/appsettings.h"
#include "core/arearights.h"
#include "core/digest.h"
#include "core/edition.h"
#include "core/gridfont.h"
#include "core/session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace dz;

class TestCore : public QObject {
    Q_OBJECT
private slots:
    void editions_data();
    void editions();
    void sessionFollowsEdition();
    void digest_data();
    void digest();
    void areaRights_data();
    void areaRights();
    void fontSize_data();
    void fontSize();
    void fontSizeStep_data();
    void fontSizeStep();
    void agePairs_data();
    void agePairs();
    void settings();
};

// Row values are cast to Edition, so 0 is ALDA and 1 is BREM; each column checks one field of that
// edition's EditionInfo.
void TestCore::editions_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("database");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defLng");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cards");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("bak");
    QTest::addColumn<QString>("licence");
    QTest::newRow("ALDA") << 0 << "alda" << true << "ALDADataBase" << "0" << 0 << "Aldasavez        Baza Podataka  "
                          << "ALDA Baza Podataka" << false << "ALDIA" << "Veltra.exe" << "Veltra.bak"
                          << "LicenceSrpski.fr3";
    QTest::newRow("BREM") << 1 << "bremia" << false << "BREMDataBase" << "1" << 1
                          << "Bremleague           DaziZura  " << "BREM DaziZura" << true << "BREMIA"
                          << "DaziZura Bremia.exe" << "DaziZura Bremia.bak" << "LicenceBremia.fr3";
}

void TestCore::editions()
{
    QFETCH(int, edition);
    QFETCH(QString, database);
    QFETCH(bool, unicode);
    QFETCH(QString, key);
    QFETCH(QString, defLng);
    QFETCH(int, messages);
    QFETCH(QString, splash);
    QFETCH(QString, caption);
    QFETCH(bool, cards);
    QFETCH(QString, folder);
    QFETCH(QString, exe);
    QFETCH(QString, bak);
    QFETCH(QString, licence);
    const EditionInfo& e = editionInfo(static_cast<Edition>(edition));
    QCOMPARE(QString(e.databaseName), database);
    QCOMPARE(QString(e.databaseUser), database); // the user is the database's name
    QCOMPARE(e.unicodeConnection, unicode);
    QCOMPARE(QString(e.registryKey), key);
    QCOMPARE(QString(e.defaultLanguage), defLng);
    // By default the message and interface languages are both the row's messages value.
    QCOMPARE(e.messageLanguage, messages);
    QCOMPARE(e.interfaceLanguage, messages);
    QCOMPARE(QString(e.splashTitle), splash);
    QCOMPARE(QString(e.windowCaption), caption);
    QCOMPARE(e.cardPrintButtonsVisible, cards);
    QCOMPARE(QString(e.updateFolder), folder);
    QCOMPARE(QString(e.programFile), exe);
    QCOMPARE(QString(e.programBackup), bak);
    QCOMPARE(QString(e.licenceTemplate), licence);
    QCOMPARE(QString(kServerPassword).size(), 11);
}

void TestCore::sessionFollowsEdition()
{
    const Session alda(Edition::Alda);
    const Session brem(Edition::Brem);
    // A Session takes mg_ZaKoga from its edition, and msg picks the first text for 0 and the
    // second for 1.
    QCOMPARE(alda.mg_ZaKoga, 0);
    QCOMPARE(brem.mg_ZaKoga, 1);
    QCOMPARE(alda.msg("Sr", "En"), QString("Sr"));
    QCOMPARE(brem.msg("Sr", "En"), QString("En"));
    Session mixed(Edition::Brem);
    mixed.interfaceLanguage = 0; // captions switched, messages stay with the edition
    // msg follows the message language alone, so changing interfaceLanguage leaves BREM on the
    // second text.
    QCOMPARE(mixed.msg("Sr", "En"), QString("En"));
    QVERIFY(!programVersion().isEmpty());
    // The version string has exactly three parts separated by dots.
    QCOMPARE(programVersion().count('.'), 2);
}

// The digest is the lowercase hex MD5 of the password; the utf8 row computes its expected value
// with QCryptographicHash over the UTF-8 bytes.
void TestCore::digest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("hex");
    QTest::newRow("ascii") << "admin123" << "0192023a7bbd73250516f069df18b500";
    QTest::newRow("empty") << "" << "d41d8cd98f00b204e9800998ecf8427e";
    // Non-ASCII is hashed as UTF-8 bytes.
    QTest::newRow("utf8") << QString::fromUtf8("šifra") << QString::fromLatin1(
                                 QCryptographicHash::hash(QString::fromUtf8("šifra").toUtf8(), QCryptographicHash::Md5).toHex());
}

void TestCore::digest()
{
    QFETCH(QString, password);
    QFETCH(QString, hex);
    const QString d = passwordDigest(password);
    QCOMPARE(d, hex);
    // The result is 32 lowercase hex digits.
    QCOMPARE(d.size(), 32);
    QCOMPARE(d, d.toLower());
}

// Code 0 hides the area, 1 leaves it untouched and 2 makes it view-only. Any other code, negative
// ones included, is treated like 1.
void TestCore::areaRights_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("0 no access") << 0 << int(AreaEffect::NoAccess) << false << false;
    QTest::newRow("1 full") << 1 << int(AreaEffect::Untouched) << true << false;
    QTest::newRow("2 view only") << 2 << int(AreaEffect::ViewOnly) << true << true;
    QTest::newRow("7 other") << 7 << int(AreaEffect::Untouched) << true << false;
    QTest::newRow("-1 other") << -1 << int(AreaEffect::Untouched) << true << false;
}

void TestCore::areaRights()
{
    QFETCH(int, right);
    QFETCH(int, effect);
    QCOMPARE(int(areaEffect(right)), effect);
    // areaChecks is tested only for codes 0 to 2; other codes are covered only through areaEffect.
    if (right >= 0 && right <= 2) {
        QFETCH(bool, visible);
        QFETCH(bool, readOnly);
        QCOMPARE(areaChecks(right).visible, visible);
        QCOMPARE(areaChecks(right).readOnly, readOnly);
    }
    // There are nine areas, from the players tab to the settings column, and these are the same
    // nine right columns the CLI sets for a new user.
    QCOMPARE(kAreas.size(), size_t(9));
    QCOMPARE(QString(kAreas.front().tabName), QString("TabSheetIgraci"));
    QCOMPARE(QString(kAreas.back().column), QString("Podesavanja"));
}

// A requested size applies only when it is 6 or more; smaller sizes are only stored and give no
// change. The column delta is requested minus current: 6 to 9 widens by 3, and 8 to 6 narrows by
// 2.
void TestCore::fontSize_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("delta");
    QTest::newRow("grow") << 6 << 9 << true << 3;
    QTest::newRow("shrink") << 9 << 6 << true << -3;
    QTest::newRow("six applies") << 8 << 6 << true << -2;
    QTest::newRow("five stored only") << 6 << 5 << false << 0;
    QTest::newRow("zero stored only") << 6 << 0 << false << 0;
    // A font sized in pixels once read as -1: the first size applied widened every column by n + 1.
    QTest::newRow("old size unknown") << -1 << 9 << true << 0;
}

void TestCore::fontSize()
{
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(bool, apply);
    QFETCH(int, delta);
    const FontSizeChange c = fontSizeChange(current, requested);
    QCOMPARE(c.apply, apply);
    QCOMPARE(c.columnDelta, delta);
}

// The step is added to the current size, and the result never drops below 1. An unknown size of -1
// stepped up would give 0, so 1 is asked for instead.
void TestCore::fontSizeStep_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("requested");
    QTest::newRow("larger") << 6 << 1 << 7;
    QTest::newRow("smaller") << 6 << -1 << 5;
    QTest::newRow("smallest stays positive") << 1 << -1 << 1;
    QTest::newRow("unknown size never asks for 0") << -1 << 1 << 1;
}

void TestCore::fontSizeStep()
{
    QFETCH(int, current);
    QFETCH(int, step);
    QFETCH(int, requested);
    QCOMPARE(steppedFontSize(current, step), requested);
}

// With reference year 2024, an age a pairs with year 2024 - a, so 12 gives 2012, 99 gives 1925 and
// 2010 gives 14. No value comes back for a single character, a non-number, or a partner that
// already holds the value. The same is true when the result would be out of range: 2025 gives age
// -1, age 150 is refused, and so is a five-digit year. "20" against an age partner is read as a
// year still being typed. "00" replaces 2024 with 0.
void TestCore::agePairs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("expected"); // "-" = partner unchanged
    QTest::addColumn<bool>("partnerIsYear");
    QTest::newRow("age to year") << "12" << "" << "2012" << true;
    QTest::newRow("year to age") << "2010" << "" << "14" << false;
    QTest::newRow("zero pairs with zero") << "00" << "2024" << "0" << true;
    QTest::newRow("one character") << "1" << "" << "-" << true;
    QTest::newRow("partner already holds it") << "12" << "2012" << "-" << true;
    QTest::newRow("not a number") << "1a" << "" << "-" << true;
    QTest::newRow("half-typed year gives no age") << "20" << "" << "-" << false;
    QTest::newRow("year of the next season's start is age -1") << "2025" << "" << "-" << false;
    QTest::newRow("age too high for a year") << "150" << "" << "-" << true;
    QTest::newRow("year far ahead") << "20100" << "14" << "-" << false;
    QTest::newRow("oldest plausible age") << "99" << "" << "1925" << true;
}

void TestCore::agePairs()
{
    QFETCH(QString, typed);
    QFETCH(QString, partner);
    QFETCH(QString, expected);
    QFETCH(bool, partnerIsYear);
    // 2024 is the reference year, and the last argument tells whether the partner field holds a
    // year or an age.
    const auto result = agePairPartner(typed, 2024, partner, partnerIsYear ? PairPartner::Year : PairPartner::Age);
    if (expected == "-")
        QVERIFY(!result.has_value());
    else
        QCOMPARE(result.value_or("<none>"), expected);
}

// Uses an ini file in a temporary folder, so nothing of the user's settings is read or changed.
void TestCore::settings()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    {
        AppSettings s(ini);
        QCOMPARE(s.languageIndex(Edition::Brem), 1); // defaults
        QCOMPARE(s.languageIndex(Edition::Alda), 0);
        QCOMPARE(s.gridFontSize(), 6);
        // saveString plants raw, unreadable text under the keys the getters read: the BREM
        // language under BREMDataBase/DefLng and the grid size under ALDADataBase/DBG1FSize.
        s.saveString("BREMDataBase", "DefLng", "abc");
        s.saveString("ALDADataBase", "DBG1FSize", "big");
        QCOMPARE(s.languageIndex(Edition::Brem), 0); // unreadable counts as 0
        QCOMPARE(s.gridFontSize(), 6);               // unreadable counts as 6
        s.setGridFontSize(4);
        s.setLanguageIndex(Edition::Brem, 0);
        // Flushes the writes to disk before the file is read as text below.
        s.sync();
    }
    QFile f(ini);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The grid size always lives under the ALDA key, the language under the edition's key.
    QVERIFY2(text.contains("[ALDADataBase]\nDBG1FSize=4"), qPrintable(text));
    QVERIFY2(text.contains("[BREMDataBase]\nDefLng=0"), qPrintable(text));
    // A fresh AppSettings on the same file must read back the stored size.
    AppSettings again(ini);
    QCOMPARE(again.gridFontSize(), 4);
}

QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
