// Input that cannot be saved is refused before anything is written, with a message naming the
// field as its caption reads: blank names, numbers the age rules cannot use, a minimum above its
// maximum.
#include "tabfixture.h"

#include "registry/clubstab.h"
#include "registry/leaguestab.h"
#include "registry/selectionstab.h"

#include <QDate>
#include <QPushButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// The seeded league lets the selection tab offer a league to choose, and the "kadeti" setup row
// further down refers to league 1, so this insert runs before any setup statement.
const char* kLeagues = "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL')";

// Any name other than "club" or "league" falls through to SelectionsTab, so a misspelled tab
// column quietly tests the selections tab.
std::unique_ptr<ui::EditorTab> makeTab(const QString& which, ui::Context& ctx)
{
    if (which == QLatin1String("club"))
        return std::make_unique<ClubsTab>(ctx);
    if (which == QLatin1String("league"))
        return std::make_unique<LeaguesTab>(ctx);
    return std::make_unique<SelectionsTab>(ctx);
}

// Uses the same fallback as makeTab, so both must stay matched for a row count to measure the
// table the tab actually writes.
QString countRows(const QString& which)
{
    return which == QLatin1String("club")     ? QStringLiteral("SELECT COUNT(*) FROM timovi")
           : which == QLatin1String("league") ? QStringLiteral("SELECT COUNT(*) FROM liga")
                                              : QStringLiteral("SELECT COUNT(*) FROM selekcije");
}
} // namespace

class TestFieldChecks : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
};

// Each row gives the tab, an optional SQL statement, the language (1 gives English messages and 0
// Serbian ones), pairs of object name and text to enter, and the one message the save must show.
void TestFieldChecks::refused_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("setup"); // statement run first, if any
    QTest::addColumn<int>("language"); // message and interface language
    QTest::addColumn<QStringList>("typed"); // object name, text, ...
    QTest::addColumn<QString>("message");
    // Computed when the test runs so the year-limit messages match the current date: the allowed
    // upper bound is the current year plus one.
    const QString next = QString::number(QDate::currentDate().year() + 1);
    // Three spaces count as empty, so the check looks past whitespace, not just at length.
    QTest::newRow("club name blank") << "club" << QString() << 1 << QStringList{"DBEditKlubNaziv", "   "}
                                     << "The field \"Name\" must not be empty.";
    QTest::newRow("club name blank, serbian") << "club" << QString() << 0 << QStringList{"DBEditKlubNaziv", " "}
                                              << "Polje \"Naziv\" ne sme biti prazno.";
    QTest::newRow("league name blank") << "league" << QString() << 1
                                       << QStringList{"DBEditLigaIme", "  ", "DBEditLigaSkracenica", "PL"}
                                       << "The field \"Leagues Full Name\" must not be empty.";
    QTest::newRow("league short name blank") << "league" << QString() << 0
                                             << QStringList{"DBEditLigaIme", "Prva", "DBEditLigaSkracenica", ""}
                                             << "Polje \"Skraceni Naziv Lige\" ne sme biti prazno.";
    QTest::newRow("selection name blank") << "selection" << QString() << 1 << QStringList{"DBEditNaziv", " ", "DBEditSkracenica", "U"}
                                          << "The field \"Name\" must not be empty.";
    QTest::newRow("age above 99") << "selection" << QString() << 1
                                  << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditOgranicenjeGodine_OD", "150"}
                                  << "The field \"Age Limit From\" must be between 0 and 99.";
    // In the Serbian rows the expected message shows the field name as it stands, not an English
    // caption.
    QTest::newRow("age above 99, serbian")
        << "selection" << QString() << 0
        << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditOgranicenjeGodine_UA", "100"}
        << "Polje \"OgranicenjeGodine_UA\" mora biti izmedju 0 i 99.";
    // 20100 is far above the current year plus one, so only the upper bound can refuse it.
    QTest::newRow("year far ahead") << "selection" << QString() << 1
                                    << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditGodisteDO", "20100"}
                                    << QStringLiteral("The field \"Year of Birth Until\" must be between 0 and %1.").arg(next);
    // 1500 is neither 0 nor within 1900 to next year, so it fails both allowed cases of this
    // field.
    QTest::newRow("year long past") << "selection" << QString() << 1
                                    << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditGodisteUA", "1500"}
                                    << QStringLiteral("The field \"Year of Birth UA\" must be 0 or between 1900 and %1.")
                                           .arg(next);
    QTest::newRow("count above 99") << "selection" << QString() << 1
                                    << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditBroj_OA", "250"}
                                    << "The field \"Max OVER Age Players\" must be between 0 and 99.";
    // 30 and 5 are each valid on their own, so only the comparison between the two fields can
    // refuse the save.
    QTest::newRow("min players above max")
        << "selection" << QString() << 1
        << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditMinIgraca", "30", "DBEditMaxIgraca", "5"}
        << "The field \"Min Players\" must not be greater than the field \"Max Players\".";
    QTest::newRow("min goalies above max, serbian")
        << "selection" << QString() << 0
        << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "DBEditMinGolmana", "3", "DBEditMaxGolmana", "2"}
        << "Polje \"MinGolmana\" ne sme biti vece od polja \"MaxGolmana\".";
    // Seeds an existing selection in league 1 for the duplicate-name row.
    const QString kadeti = QStringLiteral(
        "INSERT INTO selekcije (Naziv, Skracenica, Liga, Redosled) VALUES ('Kadeti', 'U16', 1, 1)");
    // For a combo box, refused() clears the choice to index -1 and ignores the paired text, so ""
    // here is only a placeholder.
    QTest::newRow("selection without league") << "selection" << QString() << 1
                                              << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "CBoxLigaSelekcije", ""}
                                              << "Choose a league.";
    QTest::newRow("selection without league, serbian")
        << "selection" << QString() << 0 << QStringList{"DBEditNaziv", "K", "DBEditSkracenica", "U", "CBoxLigaSelekcije", ""}
        << "Izaberite ligu.";
    // Typing the same name and short name as the seeded "Kadeti" row must trigger the duplicate
    // check instead of a field check.
    QTest::newRow("selection twice in a league, serbian")
        << "selection" << kadeti << 0 << QStringList{"DBEditNaziv", "Kadeti", "DBEditSkracenica", "U16"}
        << "Ova selekcija vec postoji u bazi !";
}

void TestFieldChecks::refused()
{
    QFETCH(QString, tab);
    QFETCH(QString, setup);
    QFETCH(int, language);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("fc"), language);
    REQUIRE_FIXTURE(f)
    lang::setInterfaceLanguage(f.session, language);
    // Unlike the setup statement, the result of this insert is not checked.
    f.testDb.exec(QLatin1String(kLeagues));
    if (!setup.isEmpty())
        QCOMPARE(f.testDb.exec(setup), QString());
    auto editor = makeTab(tab, f.ctx);
    QVERIFY(f.lookups.fillAll());
    editor->onShow();
    // The row count is taken before the insert starts so the last check can prove the refused save
    // wrote nothing.
    const int before = f.count(countRows(tab));
    QVERIFY(editor->editor().insert());
    // The i + 1 bound stops at the last full pair, so a trailing name without text is skipped.
    for (int i = 0; i + 1 < typed.size(); i += 2) {
        // Combo boxes are looked up first, and any one named in the row is cleared whatever its
        // paired text says.
        if (auto* list = editor->findChild<QComboBox*>(typed.at(i))) {
            list->setCurrentIndex(-1); // nothing chosen
            continue;
        }
        auto* edit = editor->findChild<QLineEdit*>(typed.at(i));
        // On failure the message names the object that was not found in the tab.
        QVERIFY2(edit, qPrintable(typed.at(i)));
        typeInto(edit, typed.at(i + 1));
    }
    QVERIFY(!editor->editor().post());
    // Exactly one prompt must appear, with this text, so a save that shows several messages or
    // none fails too.
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QCOMPARE(f.count(countRows(tab)), before);
    // The editor stays in Insert state after the refusal, so the entered values remain ready to be
    // corrected.
    QCOMPARE(editor->editor().state(), ui::RecordState::Insert);
}

QTEST_MAIN(TestFieldChecks)
#include "test_fieldchecks.moc"
