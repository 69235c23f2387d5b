// The match-day verdict with its reasons, the expiry bands and the radar line.
#include "core/matchday.h"

#include <QtTest>

using namespace dz;
using matchday::Reason;

// Declared as metatypes so that Due and vectors of it can serve as data columns.
Q_DECLARE_METATYPE(dz::matchday::Due)
Q_DECLARE_METATYPE(std::vector<dz::matchday::Due>)

namespace {

// kDay is the match day. kSeasonStart is passed to evaluate, and the age rows bear out that the
// season age is its year minus the birth year.
const QDate kDay(2026, 3, 15);
const QDate kSeasonStart(2025, 9, 1);

// A registered U18 player (season age 16) who may play on kDay.
matchday::Player fit()
{
    matchday::Player p;
    eligibility::ListRow& r = p.row;
    r.ekipa = QStringLiteral("HK Sever");
    r.lekarskiId = 5;
    r.sposoban = 1;
    r.vaziOd = QDate(2025, 9, 10);
    r.vaziDo = QDate(2026, 6, 30);
    r.suspendovan = 0;
    r.polisaOsiguranja = 1;
    r.skracenica = QStringLiteral("U18");
    r.ogranicenjeOd = 15;
    r.ogranicenjeDo = 18;
    r.datumRodjenja = QDate(2009, 5, 5);
    r.slikeId = 3;
    p.brojLicence = QStringLiteral("L-100");
    return p;
}

// Copies each named change onto the player; most fields take the QVariant as given, so nulls,
// zeros and strings reach evaluate unchanged. An unknown key fails the test, so a misspelt key
// cannot silently leave the player fit.
void apply(matchday::Player& p, const QVariantMap& changes)
{
    eligibility::ListRow& r = p.row;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QString& k = it.key();
        const QVariant& v = it.value();
        if (k == "ekipa") r.ekipa = v.toString();
        else if (k == "lekarskiId") r.lekarskiId = v;
        else if (k == "sposoban") r.sposoban = v;
        else if (k == "vaziOd") r.vaziOd = v;
        else if (k == "vaziDo") r.vaziDo = v;
        else if (k == "suspendovan") r.suspendovan = v;
        else if (k == "suspendDo") p.suspendDo = v;
        else if (k == "odlazni") r.odlazniTransfer = v;
        else if (k == "transfOd") r.transfOd = v;
        else if (k == "transfDo") r.transfDo = v;
        else if (k == "polisa") r.polisaOsiguranja = v;
        else if (k == "rodjen") r.datumRodjenja = v;
        else if (k == "slikeId") r.slikeId = v;
        else if (k == "licenca") p.brojLicence = v.toString();
        else QFAIL(qPrintable("unknown field " + k));
    }
}

// A QVariant date offset from the match day by the given number of days.
QVariant day(int offset) { return kDay.addDays(offset); }

} // namespace

class TestMatchDay : public QObject {
    Q_OBJECT
private slots:
    void verdict_data();
    void verdict();
    void reasonTexts();
    void expiryBand_data();
    void expiryBand();
    void radarLine_data();
    void radarLine();
    void radarShortLine_data();
    void radarShortLine();
};

void TestMatchDay::verdict_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<bool>("mayPlay");
    QTest::addColumn<QString>("reasons"); // English texts joined by "; "

    // A null QVariant, standing for a column read as NULL.
    const QVariant null;
    QTest::newRow("everything in order") << QVariantMap{} << true << "";
    QTest::newRow("not registered") << QVariantMap{{"ekipa", ""}} << false << "Not registered in the season";
    // Nulling every medical field gives a single reason, not one for each field.
    QTest::newRow("no examination") << QVariantMap{{"lekarskiId", null}, {"sposoban", null}, {"vaziOd", null},
                                                   {"vaziDo", null}}
                                    << false << "No medical examination";
    // An examination id of 0 counts as no examination.
    QTest::newRow("examination id 0") << QVariantMap{{"lekarskiId", 0}} << false << "No medical examination";
    // The medical's end date counts as valid on the match day itself, while a null end date counts
    // as expired.
    QTest::newRow("medical valid until the match day") << QVariantMap{{"vaziDo", day(0)}} << true << "";
    QTest::newRow("medical valid until the day before") << QVariantMap{{"vaziDo", day(-1)}} << false
                                                        << "Medical expired";
    QTest::newRow("medical without an end") << QVariantMap{{"vaziDo", null}} << false << "Medical expired";
    // The start date counts as valid on the match day itself; only a later start bars.
    QTest::newRow("medical valid from the match day") << QVariantMap{{"vaziOd", day(0)}} << true << "";
    QTest::newRow("medical valid from the day after") << QVariantMap{{"vaziOd", day(1)}} << false
                                                      << "Medical not yet valid";
    QTest::newRow("unfit") << QVariantMap{{"sposoban", 0}} << false << "Unfit";
    // A date column holding text gives the unreadable-data reason instead of a medical reason.
    QTest::newRow("medical date unreadable") << QVariantMap{{"vaziDo", "soon"}} << false << "Unreadable data";
    // Without an end date a suspension always bars. With one, it bars up to and including that
    // day, and once the flag is 0 a leftover date is ignored.
    QTest::newRow("suspended without an end") << QVariantMap{{"suspendovan", 1}} << false << "Suspended";
    QTest::newRow("suspension ending the day before") << QVariantMap{{"suspendovan", 1}, {"suspendDo", day(-1)}}
                                                      << true << "";
    QTest::newRow("suspension ending on the match day") << QVariantMap{{"suspendovan", 1}, {"suspendDo", day(0)}}
                                                        << false << "Suspended";
    QTest::newRow("end date kept after lifting") << QVariantMap{{"suspendovan", 0}, {"suspendDo", day(10)}} << true
                                                 << "";
    // An outgoing transfer bars when the match day lies within its dates, ends included.
    QTest::newRow("outgoing transfer in force")
        << QVariantMap{{"odlazni", 1}, {"transfOd", day(-10)}, {"transfDo", day(0)}} << false
        << "Outgoing transfer in force";
    QTest::newRow("outgoing transfer ended the day before")
        << QVariantMap{{"odlazni", 1}, {"transfOd", day(-10)}, {"transfDo", day(-1)}} << true << "";
    QTest::newRow("outgoing transfer from the day after")
        << QVariantMap{{"odlazni", 1}, {"transfOd", day(1)}, {"transfDo", day(30)}} << true << "";
    // An incoming transfer must be in force on the match day; one that has ended bars.
    QTest::newRow("incoming transfer in force from the match day")
        << QVariantMap{{"odlazni", 0}, {"transfOd", day(0)}, {"transfDo", day(30)}} << true << "";
    QTest::newRow("incoming transfer ended the day before")
        << QVariantMap{{"odlazni", 0}, {"transfOd", day(-30)}, {"transfDo", day(-1)}} << false
        << "Incoming transfer not in force";
    // Season age = 2025 − birth year, against U18's limits of 15 and 18: 2007 gives 18 and 2010
    // gives 15, both allowed, while 2006 gives 19 and 2011 gives 14. A player born on 31 December
    // 2007 is still 17 on 1 September 2025 yet counts as 18.
    QTest::newRow("age above the band") << QVariantMap{{"rodjen", QDate(2006, 1, 1)}} << false
                                        << "Outside the selection's age band";
    QTest::newRow("age equal to the upper limit") << QVariantMap{{"rodjen", QDate(2007, 12, 31)}} << true << "";
    QTest::newRow("age equal to the lower limit") << QVariantMap{{"rodjen", QDate(2010, 1, 1)}} << true << "";
    QTest::newRow("age below the band") << QVariantMap{{"rodjen", QDate(2011, 1, 1)}} << false
                                        << "Outside the selection's age band";
    QTest::newRow("no insurance") << QVariantMap{{"polisa", 0}} << false << "No insurance";
    // Unknown insurance bars just as missing insurance does.
    QTest::newRow("insurance unknown") << QVariantMap{{"polisa", null}} << false << "No insurance";
    // A missing photo or a blank licence number adds a reason but does not bar; a licence number
    // of only spaces counts as blank.
    QTest::newRow("no photo: warning only") << QVariantMap{{"slikeId", null}} << true << "No photo";
    QTest::newRow("no licence number: warning only") << QVariantMap{{"licenca", "  "}} << true << "No licence number";
    // The reasons always come in this order: medical, fitness, suspension, transfer, age,
    // insurance, photo, licence.
    QTest::newRow("every reason at once")
        << QVariantMap{{"sposoban", 0},       {"vaziDo", day(-1)},    {"suspendovan", 1},   {"odlazni", 1},
                       {"transfOd", day(-1)}, {"transfDo", day(1)},   {"polisa", 0},        {"slikeId", null},
                       {"licenca", ""},       {"rodjen", QDate(2000, 1, 1)}}
        << false
        << "Medical expired; Unfit; Suspended; Outgoing transfer in force; Outside the selection's age band; "
           "No insurance; No photo; No licence number";
    // Flags may arrive as signed chars rather than ints, and they must still read as 0 and 1.
    QTest::newRow("flags as the driver's small integers")
        << QVariantMap{{"sposoban", QVariant::fromValue<signed char>(1)},
                       {"polisa", QVariant::fromValue<signed char>(1)},
                       {"suspendovan", QVariant::fromValue<signed char>(0)},
                       {"odlazni", QVariant::fromValue<signed char>(0)},
                       {"transfOd", day(-1)},
                       {"transfDo", day(1)}}
        << true << "";
    // A direction that is not a number gives unreadable data rather than either transfer reason.
    QTest::newRow("transfer direction unreadable") << QVariantMap{{"odlazni", "x"}} << false << "Unreadable data";
    // Once a player is not registered, the barring checks add nothing more; only the photo warning
    // is still listed.
    QTest::newRow("unregistered without photo") << QVariantMap{{"ekipa", ""}, {"slikeId", null}} << false
                                                << "Not registered in the season; No photo";
}

void TestMatchDay::verdict()
{
    QFETCH(QVariantMap, changes);
    QFETCH(bool, mayPlay);
    QFETCH(QString, reasons);
    matchday::Player p = fit();
    apply(p, changes);
    const matchday::Verdict v = matchday::evaluate(p, kDay, kSeasonStart);
    QCOMPARE(v.text(1), reasons);
    QCOMPARE(v.mayPlay, mayPlay);
}

void TestMatchDay::reasonTexts()
{
    matchday::Player p = fit();
    apply(p, {{"suspendovan", 1}, {"polisa", 0}, {"slikeId", QVariant()}});
    const matchday::Verdict v = matchday::evaluate(p, kDay, kSeasonStart);
    // has asks about a single reason, whatever else the verdict holds.
    QVERIFY(v.has(Reason::Suspended) && !v.has(Reason::Unfit));
    QCOMPARE(v.text(0), QStringLiteral("Suspendovan; Nema polisu osiguranja; Nema sliku"));
    QCOMPARE(v.text(1), QStringLiteral("Suspended; No insurance; No photo"));
    // Only warnings such as the missing photo let the player play.
    QVERIFY(matchday::isWarning(Reason::NoPhoto) && !matchday::isWarning(Reason::Suspended));
}

void TestMatchDay::expiryBand_data()
{
    QTest::addColumn<QDate>("until");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<int>("band");
    // Band 0 marks an expired date or none at all; 7 and 14 are the first steps, wider dates take
    // 30 or 60 as these rows show, and −1 means beyond the horizon. A step wider than the horizon
    // also gives −1: 10 days would need step 14, which exceeds a horizon of 10.
    QTest::newRow("expired the day before") << kDay.addDays(-1) << 30 << 0;
    QTest::newRow("no end date") << QDate() << 30 << 0;
    QTest::newRow("ends today") << kDay << 30 << 7;
    QTest::newRow("in 7 days") << kDay.addDays(7) << 30 << 7;
    QTest::newRow("in 8 days") << kDay.addDays(8) << 30 << 14;
    QTest::newRow("in 14 days") << kDay.addDays(14) << 30 << 14;
    QTest::newRow("in 15 days") << kDay.addDays(15) << 30 << 30;
    QTest::newRow("in 30 days") << kDay.addDays(30) << 30 << 30;
    QTest::newRow("in 31 days") << kDay.addDays(31) << 30 << -1;
    QTest::newRow("in 15 days, horizon 14") << kDay.addDays(15) << 14 << -1;
    QTest::newRow("in 10 days, horizon 10") << kDay.addDays(10) << 10 << -1;
    QTest::newRow("in 45 days, horizon 60") << kDay.addDays(45) << 60 << 60;
    QTest::newRow("in 61 days, horizon 60") << kDay.addDays(61) << 60 << -1;
    // With a horizon of 0, expired dates are still reported.
    QTest::newRow("expired, horizon 0") << kDay.addDays(-400) << 0 << 0;
}

void TestMatchDay::expiryBand()
{
    QFETCH(QDate, until);
    QFETCH(int, horizon);
    QFETCH(int, band);
    QCOMPARE(matchday::expiryBand(until, kDay, horizon), band);
}

void TestMatchDay::radarLine_data()
{
    using D = matchday::Document;
    QTest::addColumn<std::vector<matchday::Due>>("due");
    QTest::addColumn<QString>("sr");
    QTest::addColumn<QString>("en");
    QTest::newRow("nothing due") << std::vector<matchday::Due>{} << "" << "";
    // A band of −1 never appears in the line.
    QTest::newRow("not due within the horizon") << std::vector<matchday::Due>{{D::Medical, -1}} << "" << "";
    QTest::newRow("five medicals within 14 days")
        << std::vector<matchday::Due>(5, {D::Medical, 14}) << "Lekarski koji isticu za 14 dana: 5"
        << "5 medicals expire within 14 days";
    // Expired medicals come first, then medicals by band, then cards, and each group is counted;
    // the Serbian wording puts the count after a colon.
    QTest::newRow("mixed") << std::vector<matchday::Due>{{D::Card, 7}, {D::Medical, 0}, {D::Medical, 0},
                                                         {D::Medical, 30}}
                           << "Istekli lekarski: 2, lekarski koji isticu za 30 dana: 1, kartice koje isticu za 7 "
                              "dana: 1"
                           << "2 medicals expired, 1 medical expires within 30 days, 1 card expires within 7 days";
}

void TestMatchDay::radarLine()
{
    QFETCH(std::vector<matchday::Due>, due);
    QFETCH(QString, sr);
    QFETCH(QString, en);
    QCOMPARE(matchday::radarLine(due, 0), sr);
    QCOMPARE(matchday::radarLine(due, 1), en);
}

void TestMatchDay::radarShortLine_data()
{
    using D = matchday::Document;
    QTest::addColumn<std::vector<matchday::Due>>("due");
    QTest::addColumn<QString>("sr");
    QTest::addColumn<QString>("en");
    QTest::newRow("nothing due") << std::vector<matchday::Due>{{D::Card, -1}} << "" << "";
    QTest::newRow("five medicals within 14 days")
        << std::vector<matchday::Due>(5, {D::Medical, 14}) << "Lekarski koji isticu za 14 dana: 5"
        << "5 medicals expire within 14 days";
    // The short line merges each document's bands into the widest one, so the medicals due in 7
    // and in 30 days count as 2 within 30, and " · " separates medicals from cards.
    QTest::newRow("mixed: the widest band counts")
        << std::vector<matchday::Due>{{D::Card, 7}, {D::Medical, 0}, {D::Medical, 0}, {D::Medical, 7},
                                      {D::Medical, 30}, {D::Card, 0}}
        << "Istekli lekarski: 2, isticu za 30 dana: 2 · istekle kartice: 1, isticu za 7 dana: 1"
        << "2 medicals expired, 2 expire within 30 days · 1 card expired, 1 expires within 7 days";
    // With only cards due, the short line starts with the cards.
    QTest::newRow("one card") << std::vector<matchday::Due>{{D::Card, 14}} << "Kartice koje isticu za 14 dana: 1"
                              << "1 card expires within 14 days";
}

void TestMatchDay::radarShortLine()
{
    QFETCH(std::vector<matchday::Due>, due);
    QFETCH(QString, sr);
    QFETCH(QString, en);
    QCOMPARE(matchday::radarShortLine(due, 0), sr);
    QCOMPARE(matchday::radarShortLine(due, 1), en);
}

QTEST_GUILESS_MAIN(TestMatchDay)
#include "test_matchday.moc"
