#include "core/appsettings.h"
#include "core/session.h"
#include "db/database.h"
#include "players/playerstab.h"
#include "ui/context.h"
#include "ui/gridfontsize.h"
#include "ui/loadingpanel.h"
#include "ui/lookups.h"
#include "ui/prompter.h"
#include "ui/style.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace dz;

namespace {
// The players tab alone, under the program's style, with its settings in a temporary file.
// No statement runs, so the connection is never opened.
struct GridFixture {
    GridFixture()
        : settings(dir.filePath(QStringLiteral("settings.ini"))), db(db::ConnectionSettings{}), lookups(db),
          loading(&window), ctx{session, db, prompter, lookups, loading, settings}, tab(ctx, &window), model(2, 3)
    {
        grid = tab.playerGrid();
        grid->setModel(&model);
        // The stand-in model's two first columns are shown (the real list hides some of its own).
        grid->setColumnHidden(0, false);
        grid->setColumnHidden(1, false);
        grid->setColumnWidth(0, 50);
        grid->setColumnWidth(1, 60);
        grid->setColumnHidden(2, true);
        window.resize(600, 400);
        tab.resize(window.size());
        window.show();
    }
    ~GridFixture() { grid->setModel(nullptr); }

    QList<int> widths() const { return {grid->columnWidth(0), grid->columnWidth(1)}; }
    void click(const char* button) { QTest::mouseClick(tab.findChild<QToolButton*>(button), Qt::LeftButton); }

    QTemporaryDir dir;
    Session session;
    AppSettings settings;
    db::Database db;
    ui::ScriptedPrompter prompter;
    ui::Lookups lookups;
    QWidget window;
    ui::LoadingPanel loading;
    ui::Context ctx;
    PlayersTab tab;
    QStandardItemModel model;
    QTableView* grid = nullptr;
};

QList<int> shifted(const QList<int>& widths, int delta)
{
    return {widths.at(0) + delta, widths.at(1) + delta};
}
} // namespace

class TestGridFontSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storedSizeAndButtons_data();
    void storedSizeAndButtons();
};

void TestGridFontSize::initTestCase()
{
    // As the program does: the style sets the application font, in pixels.
    ui::applyStyle(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    GridFixture f;
    QCOMPARE(f.grid->font().pointSize(), -1);
    // The table below counts on the style's 12 px font, which is 9 points at the offscreen 96 dpi.
    QCOMPARE(f.grid->font().pixelSize(), 12);
    QCOMPARE(f.grid->logicalDpiY(), 96);
}

void TestGridFontSize::storedSizeAndButtons_data()
{
    QTest::addColumn<int>("stored");     // DBG1FSize before the start
    QTest::addColumn<int>("clicks");     // > 0: that many clicks on "+", < 0: on "-"
    QTest::addColumn<int>("startSize");  // grid size after the start applied the stored size
    QTest::addColumn<int>("startDelta"); // column widths after the start minus before
    QTest::addColumn<int>("finalStored");
    QTest::addColumn<int>("finalSize");
    QTest::addColumn<int>("finalDelta"); // column widths after the clicks minus after the start
    QTest::newRow("6, larger") << 6 << 1 << 6 << -3 << 7 << 7 << 1;
    QTest::newRow("6, smaller twice stays at 6") << 6 << -2 << 6 << -3 << 5 << 6 << 0;
    QTest::newRow("3 not applied, larger") << 3 << 1 << 9 << 0 << 10 << 10 << 1;
    QTest::newRow("3 not applied, smaller") << 3 << -1 << 9 << 0 << 8 << 8 << -1;
    QTest::newRow("negative left by an old build, smaller") << -2 << -1 << 9 << 0 << 8 << 8 << -1;
    QTest::newRow("12 first applied") << 12 << 0 << 12 << 3 << 12 << 12 << 0;
}

void TestGridFontSize::storedSizeAndButtons()
{
    QFETCH(int, stored);
    QFETCH(int, clicks);
    QFETCH(int, startSize);
    QFETCH(int, startDelta);
    QFETCH(int, finalStored);
    QFETCH(int, finalSize);
    QFETCH(int, finalDelta);
    GridFixture f;
    f.settings.setGridFontSize(stored);
    const QList<int> before = f.widths();

    ui::applyGridFontSize(f.grid, f.settings.gridFontSize(), f.settings); // what the start does
    QCOMPARE(f.widths(), shifted(before, startDelta));
    QCOMPARE(QFontInfo(f.grid->font()).pointSize(), startSize);
    const QList<int> started = f.widths();

    for (int i = 0; i < qAbs(clicks); ++i)
        f.click(clicks > 0 ? "SpeedButton2" : "SpeedButton1");
    QCOMPARE(f.settings.loadString("ALDADataBase", "DBG1FSize", "?"), QString::number(finalStored));
    QCOMPARE(f.widths(), shifted(started, finalDelta));
    QCOMPARE(ui::gridFontSize(f.grid), finalSize);
    // The size set is the size drawn, in the grid and in its titles.
    QCOMPARE(QFontInfo(f.grid->font()).pointSize(), finalSize);
    QCOMPARE(QFontInfo(f.grid->horizontalHeader()->font()).pointSize(), finalSize);
}

QTEST_MAIN(TestGridFontSize)
#include "test_gridfontsize.moc"
