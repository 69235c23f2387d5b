/*
 * Checks the splash screen's layout and texts. For each edition and window size, the emblem stays
 * a sizable part of the window, and the title and its shadow copy fit between the emblem and the
 * status line. The status text follows the interface language set on the session, while the title
 * stays the same.
 */
#include "app/splash.h"
#include "lang/language.h"

#include <QLabel>
#include <QtTest>

using namespace dz;

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void emblemLeavesRoomForTheTitle_data();
    void emblemLeavesRoomForTheTitle();
    void textsInTheLanguageLastChosen_data();
    void textsInTheLanguageLastChosen();
};

void TestSplash::emblemLeavesRoomForTheTitle_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QSize>("size");
    QTest::newRow("BREM, as shown") << 1 << QSize(900, 520);
    QTest::newRow("ALDA, as shown") << 0 << QSize(900, 520);
    QTest::newRow("BREM, wide") << 1 << QSize(1280, 720);
    QTest::newRow("BREM, small") << 1 << QSize(640, 400);
}

void TestSplash::emblemLeavesRoomForTheTitle()
{
    QFETCH(int, edition);
    QFETCH(QSize, size);
    // Editions 1 and 0 are the rows labelled BREM and ALDA.
    const Session session(static_cast<Edition>(edition));
    SplashScreen splash(session);
    splash.resize(size);
    splash.show();
    // Waits for exposure so the layout has placed the labels before their geometry is read.
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    const QRect emblem = splash.emblemRect();
    auto* title = splash.findChild<QLabel*>("LabNaslov");
    auto* shadow = splash.findChild<QLabel*>("LabNaslovBlack");
    // With a height of 400 pixels, the emblem must be at least 100 high.
    QVERIFY(emblem.height() >= size.height() / 4); // still a proper emblem
    QVERIFY(splash.rect().contains(emblem));
    // The upper copy of the title starts well below the emblem's lower edge ...
    QVERIFY2(title->geometry().top() >= emblem.bottom() + 16,
             qPrintable(QStringLiteral("emblem ends at %1, title starts at %2")
                            .arg(emblem.bottom())
                            .arg(title->geometry().top())));
    // ... and the shadow still ends above the status line.
    QVERIFY(shadow->geometry().bottom() < splash.statusLabel()->geometry().top());
    // The shadow sits one pixel right and five pixels down from the title, with the same size.
    QCOMPARE(title->geometry().translated(1, 5), shadow->geometry());
    QVERIFY(title->text() == shadow->text() && !title->text().isEmpty());
}

void TestSplash::textsInTheLanguageLastChosen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("status");
    QTest::newRow("serbian") << 0 << "Provera Interneta .........";
    QTest::newRow("english") << 1 << "Checking Internet .........";
}

void TestSplash::textsInTheLanguageLastChosen()
{
    QFETCH(int, language);
    QFETCH(QString, status);
    Session session(Edition::Brem);
    // Set before the splash is built, so its texts come from language 0, Serbian, or 1, English.
    lang::setInterfaceLanguage(session, language);
    SplashScreen splash(session);
    QCOMPARE(splash.statusLabel()->text(), status);
    // The title is the edition's own, in every language.
    QCOMPARE(splash.findChild<QLabel*>("LabNaslov")->text(), QStringLiteral("Bremleague           DaziZura  "));
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
