/*
 * Tests how record pictures are decoded, shown, stored and removed, mostly through a PictureGroup
 * built from a PictureSpec on a TabFixture's database, context and scripted prompter. Pictures are
 * generated in memory, some with headers changed to announce a size their data does not have, and
 * written into the fixture's temporary directory when a file is needed. The prompter is cleared
 * before the action under test, and its recorded messages, the database rows, statement counts and
 * signal spies are then compared with each data row's expectations. The remaining tests cover
 * lists that leave picture columns out, the server packet limit being read once per connection,
 * the buttons' enabled state and the hover preview panel.
 */
#include "registry/tabfixture.h"

#include "db/registrystatements.h"
#include "ui/images.h"
#include "ui/largephoto.h"
#include "ui/lookups.h"
#include "ui/picturegroup.h"
#include "ui/recordpicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// A two-coloured picture (so scaling has something to keep) in the given format.
QByteArray imageBytes(const char* format, QSize size, bool progressive = false)
{
    // Blue background with the top-left quarter yellow, so a scaled result still has two areas and
    // a ratio to check.
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(30, 90, 160));
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            img.setPixel(x, y, qRgb(220, 200, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format name picks the encoder; the returned array stays empty if the writer cannot
    // encode the image.
    QImageWriter writer(&buffer, format);
    // Only the JPEG rows pass true; it gives the progressive variant used by the progressive test
    // rows.
    writer.setProgressiveScanWrite(progressive);
    writer.write(img);
    return bytes;
}

// A JPEG whose frame header announces another size than its data has (a cheap "huge" picture).
QByteArray jpegAnnouncing(QSize announced, bool progressive)
{
    // A real 16 x 16 picture, so only the header values differ from what the data holds.
    QByteArray bytes = imageBytes("JPG", QSize(16, 16), progressive);
    // The marker searched for differs between the baseline and the progressive variant.
    const int at =
        int(bytes.indexOf(progressive ? QByteArray("\xFF\xC2\x00\x11", 4) : QByteArray("\xFF\xC0\x00\x11", 4)));
    // Empty result when the header is not found, which the tests then see as an undecodable
    // picture.
    if (at < 0)
        return {};
    // Height then width, two bytes each, high byte first: 8000 gives 0x1F then 0x40.
    bytes[at + 5] = char(announced.height() >> 8);
    bytes[at + 6] = char(announced.height() & 0xFF);
    bytes[at + 7] = char(announced.width() >> 8);
    bytes[at + 8] = char(announced.width() & 0xFF);
    return bytes;
}

// A PNG whose header announces another size (its checksum no longer matches; only the header is read).
QByteArray pngAnnouncing(QSize announced)
{
    // Header fields at fixed offsets: width at bytes 16 to 19, height at 20 to 23, high byte
    // first; 20000 is written as 00 00 4E 20.
    QByteArray bytes = imageBytes("PNG", QSize(16, 16));
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = char(quint32(announced.width()) >> (24 - 8 * i));
        bytes[20 + i] = char(quint32(announced.height()) >> (24 - 8 * i));
    }
    return bytes;
}

// Returns an empty path if the file cannot be written completely, which the group then treats as
// no file.
QString writeFile(TabFixture& f, const QString& name, const QByteArray& bytes)
{
    const QString path = f.dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

// Reads through the test database's own connection, so it sees what was written regardless of the
// tab's state; an empty array stands for NULL.
QByteArray crestOf(TabFixture& f, int id)
{
    return f.testDb.scalar(QStringLiteral("SELECT grb FROM timovi WHERE TimID = %1").arg(id)).toByteArray();
}

// The crest setup shared by the tests: object names for the image and its three buttons, the crest
// decoder, a PNG-only file filter and a 130 x 130 box.
ui::PictureSpec crestSpec()
{
    ui::PictureSpec s;
    s.image = QStringLiteral("ImageGrb");
    s.load = QStringLiteral("ButtLoadGrb");
    s.save = QStringLiteral("ButtSaveGrb");
    s.remove = QStringLiteral("ButtDeleteGrb");
    s.decoder = &ui::decodeCrest;
    s.filter = QStringLiteral("PNG Image (*.png)");
    s.readSql = db::sql::clubCrest();
    s.storeSql = db::sql::clubCrestStore();
    // The :Id placeholder is bound by the group to the record set with setRecord.
    s.removeSql = QStringLiteral("UPDATE timovi SET grb = NULL WHERE TimID = :Id");
    s.size = QSize(130, 130);
    return s;
}

// Two clubs, A (id 1) and B (id 2), without crests.
bool addClubs(TabFixture& f)
{
    // Relies on the ids being given out as 1 and 2 in a fresh database.
    return f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Klub A'), ('Klub B')")).isEmpty();
}

// True when the size fits inside the box in both directions, touching it included.
bool fits(QSize size, QSize box)
{
    return size.width() <= box.width() && size.height() <= box.height();
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decodedAtShownSize_data();
    void decodedAtShownSize();
    void undecodableShowsNoImage_data();
    void undecodableShowsNoImage();
    void listsLeavePicturesOut_data();
    void listsLeavePicturesOut();
    void pictureOfAnotherRecord_data();
    void pictureOfAnotherRecord();
    void tooLargeForTheServer_data();
    void tooLargeForTheServer();
    void packetLimitReadOncePerConnection();
    void storeOutcomes_data();
    void storeOutcomes();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void photoUpdateOrInsert();
    void buttonsFollowTheRecord();
    void hoverPreview();
};

void TestPictures::initTestCase()
{
    // Sets the default locale to C so any locale-dependent formatting in the messages matches the
    // expected texts, such as 0.2 with a point.
    QLocale::setDefault(QLocale::c());
}

void TestPictures::decodedAtShownSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("crest"); // crest decoder, else JPEG
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QSize>("natural"); // expected size when the picture fits; invalid = scaled into the box
    // Example: 2400 x 1600 scaled into 130 x 130 touches the width, giving about 130 x 87.
    QTest::newRow("large png crest") << imageBytes("PNG", QSize(2400, 1600)) << true << false << QSize();
    QTest::newRow("large jpeg crest") << imageBytes("JPG", QSize(1600, 2400)) << true << false << QSize();
    QTest::newRow("large jpeg photo") << imageBytes("JPG", QSize(3000, 4000)) << false << false << QSize();
    QTest::newRow("large progressive jpeg") << imageBytes("JPG", QSize(3000, 2000), true) << false << false << QSize();
    QTest::newRow("large photo with preview") << imageBytes("JPG", QSize(1000, 3000)) << false << true << QSize();
    // A baseline JPEG announcing 8000 x 8000 is still expected to show, unlike the progressive one
    // in the undecodable rows.
    QTest::newRow("jpeg announcing 8000 x 8000")
        << jpegAnnouncing(QSize(8000, 8000), false) << false << false << QSize();
    QTest::newRow("small png keeps its size") << imageBytes("PNG", QSize(20, 10)) << true << false << QSize(20, 10);
}

void TestPictures::decodedAtShownSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, crest);
    QFETCH(bool, preview);
    QFETCH(QSize, natural);
    // The flag picks which decoder the box uses, so the same bytes can go to either.
    ui::RecordPicture box(QStringLiteral("Pic"), crest ? &ui::decodeCrest : &ui::decodeJpeg);
    box.setFixedSize(130, 130);
    // The preview area is taller than the box, so a preview decoded for it should be taller than
    // the box picture.
    const QSize previewArea(160, 498);
    if (preview)
        box.setPreviewSize(previewArea);
    box.showBytes(bytes);
    QVERIFY(!box.showsNoImage());
    // The size the picture is decoded for; it has to fit in the 130 x 130 box.
    const QSize inner = box.decodeSize();
    QVERIFY(fits(inner, QSize(130, 130)));
    // Only the scaled picture is kept, never the file's full size.
    QVERIFY2(fits(box.image().size(), inner),
             qPrintable(QStringLiteral("%1x%2").arg(box.image().width()).arg(box.image().height())));
    // An invalid natural size means the picture is larger than the box and must come out scaled.
    if (natural.isValid()) {
        QCOMPARE(box.image().size(), natural);
    } else {
        // Scaled to touch the box on one side, with the aspect ratio kept.
        const QSize full = ui::pictureDimensions(bytes);
        // Example: 3000 x 4000 into a 130 box gives height 130 and width near 97, ratio 0.746
        // against 0.75, within the 0.05 allowed.
        QVERIFY(box.image().width() == inner.width() || box.image().height() == inner.height());
        QVERIFY(qAbs(double(box.image().width()) / box.image().height() - double(full.width()) / full.height()) < 0.05);
    }
    // With a preview size set, the preview is decoded separately; without it the preview is the
    // same image as the box.
    if (preview) {
        QVERIFY(fits(box.previewImage().size(), previewArea));
        QVERIFY(box.previewImage().height() > box.image().height());
    } else {
        QCOMPARE(box.previewImage(), box.image());
    }
}

void TestPictures::undecodableShowsNoImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("crest");
    QTest::addColumn<bool>("tooManyPixels");
    QTest::newRow("garbage") << QByteArray("not a picture at all") << true << false;
    QTest::newRow("png signature and nothing else") << QByteArray("\x89PNG\r\n\x1a\n", 8) << true << false;
    QTest::newRow("truncated png") << imageBytes("PNG", QSize(64, 64)).left(40) << true << false;
    QTest::newRow("png given to the jpeg decoder") << imageBytes("PNG", QSize(20, 20)) << false << false;
    // Decoding these would hold the whole picture in memory (about 200 MB and 1.6 GB).
    QTest::newRow("progressive jpeg of 8000 x 8000") << jpegAnnouncing(QSize(8000, 8000), true) << false << true;
    QTest::newRow("png of 20000 x 20000") << pngAnnouncing(QSize(20000, 20000)) << true << true;
}

void TestPictures::undecodableShowsNoImage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, crest);
    QFETCH(bool, tooManyPixels);
    // Checked on the bytes alone, before the box is involved, so the pixel limit is tested apart
    // from decoding.
    QCOMPARE(ui::tooManyPixels(bytes), tooManyPixels);
    ui::RecordPicture box(QStringLiteral("Pic"), crest ? &ui::decodeCrest : &ui::decodeJpeg);
    box.setFixedSize(130, 130);
    // A picture shown first proves that a failed decode clears it rather than leaving the old one.
    box.showBytes(imageBytes("JPG", QSize(10, 10))); // something shown before
    box.showBytes(bytes);
    QVERIFY(box.showsNoImage());
    QVERIFY(box.image().isNull());
}

void TestPictures::listsLeavePicturesOut_data()
{
    // everyOtherColumn false checks only that picture columns are absent, for a list that shows
    // just some columns.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("everyOtherColumn");
    QTest::newRow("club list") << db::sql::clubList() << QStringLiteral("timovi") << true;
    QTest::newRow("league list") << db::sql::leagueList() << QStringLiteral("liga") << true;
    QTest::newRow("league lookup") << ui::Lookups::statement(ui::LookupSource::Leagues) << QStringLiteral("liga")
                                   << true;
    QTest::newRow("club lookup") << ui::Lookups::statement(ui::LookupSource::Clubs) << QStringLiteral("timovi")
                                 << false;
}

void TestPictures::listsLeavePicturesOut()
{
    QFETCH(QString, sql);
    QFETCH(QString, table);
    // Leagues are inserted as 3, 1, 2 so the order check below tests the list's own ordering, not
    // insertion order.
    QFETCH(bool, everyOtherColumn);
    TabFixture f(QStringLiteral("pic_list"));
    REQUIRE_FIXTURE(f)
    QVERIFY(f.testDb
                .exec(QStringLiteral("INSERT INTO liga (Id, Ime, Skracenica, ImgLogo) VALUES (3, 'C', 'C', 'x'), "
                                     "(1, 'A', 'A', 'x'), (2, 'B', 'B', NULL)"))
                .isEmpty());
    QVERIFY(
        f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv, grb) VALUES ('K1', 'x'), ('K2', NULL)")).isEmpty());
    // The table's columns in declaration order, read from information_schema for the test
    // database.
    const db::Result columns =
        f.db.run(QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                "DATABASE() AND TABLE_NAME = :T ORDER BY ORDINAL_POSITION"),
                 {{QStringLiteral("T"), table}});
    QVERIFY2(columns, qPrintable(columns.error));
    const db::Result list = f.db.run(sql);
    QVERIFY2(list, qPrintable(list.error));
    // Every inserted row is listed, whether or not it has a picture.
    QCOMPARE(list.rows.rowCount(), table == QLatin1String("liga") ? 3 : 2);
    // Lower-cased so names compare regardless of case in the list's column titles.
    QStringList listed = list.rows.columns();
    for (QString& c : listed)
        c = c.toLower();
    for (int r = 0; r < columns.rows.rowCount(); ++r) {
        const QString column = columns.rows.value(r, 0).toString().toLower();
        // Any column type containing blob counts as a picture column.
        const bool picture = columns.rows.value(r, 1).toString().contains(QLatin1String("blob"));
        if (picture)
            QVERIFY2(!listed.contains(column), qPrintable(column));
        else if (everyOtherColumn)
            QVERIFY2(listed.contains(column), qPrintable(column));
    }
    // Only the league list is checked for order; its three rows must come by Id ascending.
    if (table == QLatin1String("liga")) {
        const int id = list.rows.indexOf(QStringLiteral("Id"));
        QCOMPARE(QList<int>(
                     {list.rows.value(0, id).toInt(), list.rows.value(1, id).toInt(), list.rows.value(2, id).toInt()}),
                 QList<int>({1, 2, 3}));
    }
}

void TestPictures::pictureOfAnotherRecord_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("storedOn"); // the record shown when Save is pressed
    // An empty question means the text is not compared, as in the rows where No is answered.
    QTest::addColumn<int>("answer");   // -1 = no question expected, 0 = No, 1 = Yes
    QTest::addColumn<QString>("question");
    QTest::newRow("same record, no question") << 1 << 1 << -1 << QString();
    QTest::newRow("other record, Yes") << 1 << 2 << 1
                                       << QStringLiteral(
                                              "The picture was chosen for \"Klub A\" (1), but \"Klub B\" (2) "
                                              "is shown now.\r\nStore it for \"Klub B\" (2)?");
    QTest::newRow("other record, No") << 1 << 2 << 0 << QString();
    QTest::newRow("drugi zapis, Da") << 0 << 2 << 1
                                     << QStringLiteral(
                                            "Slika je izabrana za \"Klub A\" (1), a sada je prikazan \"Klub B\" "
                                            "(2).\r\nSacuvati sliku za \"Klub B\" (2)?");
    QTest::newRow("drugi zapis, Ne") << 0 << 2 << 0 << QString();
}

void TestPictures::pictureOfAnotherRecord()
{
    QFETCH(int, language);
    QFETCH(int, storedOn);
    QFETCH(int, answer);
    QFETCH(QString, question);
    TabFixture f(QStringLiteral("pic_other"), language);
    REQUIRE_FIXTURE(f)
    QVERIFY(addClubs(f));
    const QByteArray png = imageBytes("PNG", QSize(40, 30));
    const QString path = writeFile(f, QStringLiteral("grb.png"), png);
    ui::PictureGroup group(f.ctx, crestSpec());
    QSignalSpy stored(&group, &ui::PictureGroup::stored);
    // The file is chosen while club 1 is shown, so the pending file is marked with key 1.
    QVERIFY(group.setRecord(1, QStringLiteral("Klub A")));
    // Scripts the answer of the file dialog that the Load button opens.
    f.prompter.queueFile(path);
    group.loadButton()->click();
    QCOMPARE(f.prompter.fileFilters(), QStringList{QStringLiteral("PNG Image (*.png)")});
    QCOMPARE(group.pending().path, path);
    // Switching to club 2 before Save makes the group ask whether to store for the record now
    // shown.
    QVERIFY(group.setRecord(storedOn, storedOn == 1 ? QStringLiteral("Klub A") : QStringLiteral("Klub B")));
    if (answer >= 0)
        f.prompter.queueAnswer(answer ? ui::Answer::Yes : ui::Answer::No);
    // Clears what the prompter recorded so only the messages from Save are counted.
    f.prompter.clear();
    group.saveButton()->click();

    const bool asked = answer >= 0;
    QCOMPARE(f.prompter.shown().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.prompter.shown().first().buttons, ui::Buttons::YesNo);
        if (!question.isEmpty())
            QCOMPARE(f.prompter.shown().first().text, question);
    }
    // Stored when no question was needed (-1) or Yes was answered (1).
    const bool storedNow = answer != 0;
    // Only ever on the record shown, and only when agreed.
    QCOMPARE(crestOf(f, storedOn), storedNow ? png : QByteArray());
    // The record the file was chosen under must stay without a crest.
    if (storedOn != 1)
        QCOMPARE(crestOf(f, 1), QByteArray());
    QCOMPARE(stored.size(), storedNow ? 1 : 0);
    // The loading panel is shown once for a store that runs and never for one that is declined.
    QCOMPARE(f.loadingShows.shows, storedNow ? 1 : 0);
    // The chosen file stays, still marked with the record it was chosen under.
    QCOMPARE(group.pending().path, path);
    QCOMPARE(group.pending().key.toInt(), 1);
    if (storedNow)
        QCOMPARE(group.picture()->image().size(), QSize(40, 30));
}

void TestPictures::tooLargeForTheServer_data()
{
    // Zero leaves the group to read the server's own limit.
    QTest::addColumn<qint64>("limit"); // 0 = the server's own
    QTest::addColumn<int>("fileSize"); // the PNG padded to this many bytes
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message"); // empty = stored
    QTest::newRow("server's limit") << qint64(0) << 200'000 << 1 << QString();
    QTest::newRow("fits with room for the statement") << qint64(300'000) << 200'000 << 1 << QString();
    QTest::newRow("over the limit")
        << qint64(150'000) << 200'000 << 1
        << QStringLiteral("The file is too large: %1\r\nIt has 200000 B (0.2 MB); the server accepts at most 150000 B "
                          "(0.1 MB) in one statement.");
    // The limit exceeds the file by only 500 bytes yet is refused, because the statement around
    // the file also counts.
    QTest::newRow("the statement leaves no room")
        << qint64(200'500) << 200'000 << 1
        << QStringLiteral("The file is too large: %1\r\nIt has 200000 B (0.2 MB); the server accepts at most 200500 B "
                          "(0.2 MB) in one statement.");
    QTest::newRow("preko granice")
        << qint64(150'000) << 200'000 << 0
        << QStringLiteral(
               "Datoteka je prevelika: %1\r\nIma 200000 B (0.2 MB), a server prima najvise 150000 B (0.1 MB) u "
               "jednoj naredbi.");
}

void TestPictures::tooLargeForTheServer()
{
    QFETCH(qint64, limit);
    QFETCH(int, fileSize);
    QFETCH(int, language);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("pic_packet"), language);
    REQUIRE_FIXTURE(f)
    QVERIFY(addClubs(f));
    // Bytes after the PNG's end are ignored by decoders.
    QByteArray png = imageBytes("PNG", QSize(40, 30));
    // Pads with zero bytes to the exact file size given by the row, e.g. 200000.
    png.append(QByteArray(fileSize - png.size(), '\0'));
    const QString path = writeFile(f, QStringLiteral("big.png"), png);
    ui::PictureGroup group(f.ctx, crestSpec());
    // Sets the limit the store compares the file against.
    group.setPacketLimit(limit);
    QVERIFY(group.setRecord(1, QStringLiteral("Klub A")));
    // Sets the file directly, without the dialog or its prompts.
    group.setPendingFile(path);
    f.prompter.clear();
    // Taken just before the store, to show that a refused file sends no statement.
    const qint64 statements = f.db.statementCount();
    const bool stored = group.store();

    QCOMPARE(stored, message.isEmpty());
    QCOMPARE(crestOf(f, 1), stored ? png : QByteArray());
    if (!stored) {
        // The expected text has a placeholder for the path, filled in here.
        QCOMPARE(f.prompter.texts(), QStringList{message.arg(path)});
        QCOMPARE(f.prompter.shown().first().icon, ui::Icon::Error);
        // Refused before anything was sent.
        QCOMPARE(f.db.statementCount(), statements);
        QCOMPARE(f.loadingShows.shows, 0);
    }
}

void TestPictures::packetLimitReadOncePerConnection()
{
    TabFixture f(QStringLiteral("pic_limit"));
    REQUIRE_FIXTURE(f)
    const qint64 server = f.testDb.scalar(QStringLiteral("SELECT @@max_allowed_packet")).toLongLong();
    QVERIFY(server > 0);
    // The first call reads the limit with a statement; the second must answer from what was kept.
    QCOMPARE(ui::serverPacketLimit(f.db), server);
    const qint64 statements = f.db.statementCount();
    QCOMPARE(ui::serverPacketLimit(f.db), server);
    QCOMPARE(f.db.statementCount(), statements);

    // A new connection reads it again: the server may have been started with another setting.
    const db::Result id = f.db.run(QStringLiteral("SELECT CONNECTION_ID()"));
    QVERIFY(id);
    // Ends the tab's connection from the test database's connection.
    QCOMPARE(f.testDb.exec(QStringLiteral("KILL %1").arg(id.rows.value(0, 0).toLongLong())), QString());
    // The next statement finds the connection gone and reconnects, which the count below confirms.
    QVERIFY(f.db.run(QStringLiteral("DO 1")));
    QCOMPARE(f.db.reconnectCount(), 1);
    const qint64 before = f.db.statementCount();
    QCOMPARE(ui::serverPacketLimit(f.db), server);
    // Exactly one statement more: the limit is read again on the new connection.
    QCOMPARE(f.db.statementCount(), before + 1);
}

void TestPictures::storeOutcomes_data()
{
    QTest::addColumn<QString>("file"); // "", "png", "garbage", "huge"
    // Record 9 is never inserted, standing for a club deleted while it was shown.
    QTest::addColumn<int>("record");   // 0 = none, 1 = club A, 9 = a club deleted meanwhile
    QTest::addColumn<bool>("refuse");  // the database refuses the write
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stored");
    QTest::newRow("no record") << QStringLiteral("png") << 0 << false << QStringLiteral("Save the record first")
                               << false;
    QTest::newRow("no file chosen") << QString() << 1 << false << QStringLiteral("Choose a picture first") << false;
    QTest::newRow("not a picture") << QStringLiteral("garbage") << 1 << false
                                   << QStringLiteral("The file is not a picture that can be shown: ") << false;
    QTest::newRow("too many pixels") << QStringLiteral("huge") << 1 << false
                                     << QStringLiteral("The picture has 20000 x 20000 pixels") << false;
    QTest::newRow("database refuses") << QStringLiteral("png") << 1 << true << QStringLiteral("crest refused") << false;
    QTest::newRow("club deleted meanwhile")
        << QStringLiteral("png") << 9 << false << QStringLiteral("The record no longer exists") << false;
    QTest::newRow("stored") << QStringLiteral("png") << 1 << false << QString() << true;
}

void TestPictures::storeOutcomes()
{
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(bool, refuse);
    QFETCH(QString, message);
    QFETCH(bool, stored);
    TabFixture f(QStringLiteral("pic_store"));
    REQUIRE_FIXTURE(f)
    QVERIFY(addClubs(f));
    // Makes every UPDATE on timovi fail with the text crest refused, so the store reaches the
    // database and is rejected there.
    if (refuse)
        QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER refuse_crest BEFORE UPDATE ON timovi FOR EACH ROW "
                                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'crest refused'")),
                 QString());
    const QByteArray png = imageBytes("PNG", QSize(40, 30));
    ui::PictureGroup group(f.ctx, crestSpec());
    QSignalSpy storedSpy(&group, &ui::PictureGroup::stored);
    // A null QVariant means no record is shown.
    QVERIFY(group.setRecord(record == 0 ? QVariant() : QVariant(record), QStringLiteral("Klub")));
    if (!file.isEmpty()) {
        // png is a real picture, garbage is text, and anything else is a PNG announcing 20000 x
        // 20000.
        const QByteArray bytes = file == QLatin1String("png")       ? png
                                 : file == QLatin1String("garbage") ? QByteArray("not a picture at all")
                                                                    : pngAnnouncing(QSize(20000, 20000));
        group.setPendingFile(writeFile(f, QStringLiteral("grb.png"), bytes));
    }
    f.prompter.clear();
    QCOMPARE(group.store(), stored);
    if (message.isEmpty()) {
        QVERIFY(f.prompter.shown().isEmpty());
    } else {
        QCOMPARE(f.prompter.texts().size(), 1);
        QVERIFY2(f.prompter.texts().first().contains(message), qPrintable(f.prompter.texts().first()));
    }
    // Club 1 gets the crest only in the stored row; for record 9 nothing is written to club 1
    // either.
    QCOMPARE(crestOf(f, 1), stored ? png : QByteArray());
    QCOMPARE(storedSpy.size(), stored ? 1 : 0);
    // Storing identical bytes again changes no row, and the group must not report that as a record
    // that no longer exists.
    if (stored) {
        // The same picture again changes no row: not to be taken for a deleted record.
        QVERIFY(group.store());
        QVERIFY(f.prompter.shown().isEmpty());
    }
    // The chosen file stays shown until another record is shown (or its record is found gone).
    QCOMPARE(group.picture()->showsNoImage(), file != QLatin1String("png") || record == 9);
    // The loading panel is hidden again after the store, whatever the outcome.
    QVERIFY(f.loading.isHidden());
}

void TestPictures::removeAsksFirst_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::newRow("Yes") << 1 << true << QStringLiteral("Delete the picture of \"Klub A\" (1)?");
    QTest::newRow("No") << 1 << false << QStringLiteral("Delete the picture of \"Klub A\" (1)?");
    QTest::newRow("Da") << 0 << true << QStringLiteral("Obrisati sliku za \"Klub A\" (1)?");
}

void TestPictures::removeAsksFirst()
{
    QFETCH(int, language);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    TabFixture f(QStringLiteral("pic_remove"), language);
    REQUIRE_FIXTURE(f)
    QVERIFY(addClubs(f));
    const QByteArray png = imageBytes("PNG", QSize(40, 30));
    // No WHERE clause: both clubs get the crest, so the removal can be shown to touch only one.
    QVERIFY(f.db.run(QStringLiteral("UPDATE timovi SET grb = :G"), {{QStringLiteral("G"), png}}));
    ui::PictureGroup group(f.ctx, crestSpec());
    QSignalSpy removed(&group, &ui::PictureGroup::removed);
    QVERIFY(group.setRecord(1, QStringLiteral("Klub A")));
    QVERIFY(!group.picture()->showsNoImage());
    f.prompter.queueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
    group.removeButton()->click();
    // Exactly one question, whose text names the club and its id.
    QCOMPARE(f.prompter.texts(), QStringList{question});
    QCOMPARE(crestOf(f, 1), yes ? QByteArray() : png);
    // The other club keeps its crest whatever the answer.
    QCOMPARE(crestOf(f, 2), png);
    QCOMPARE(removed.size(), yes ? 1 : 0);
    // After a confirmed removal the box shows no image; after No it keeps the picture.
    QCOMPARE(group.picture()->showsNoImage(), yes);
}

void TestPictures::photoUpdateOrInsert()
{
    TabFixture f(QStringLiteral("pic_photo"));
    REQUIRE_FIXTURE(f)
    ui::PictureSpec spec;
    spec.image = QStringLiteral("ImagePlayer");
    spec.load = QStringLiteral("ButtLoadImage");
    spec.save = QStringLiteral("ButtSaveImage");
    spec.readSql = QStringLiteral("select Slika from slike where IgracID = :Id");
    // First looks for an existing row for the player, then updates it or inserts a new one.
    spec.store = ui::updateOrInsert(QStringLiteral("select IgracID from `slike` where `IgracID`= :Id;"),
                                    QStringLiteral("UPDATE `slike` SET Slika = :BlobValue WHERE IgracID = :Id;"),
                                    QStringLiteral("INSERT INTO `slike` SET `IgracID`= :Id, Slika = :BlobValue;"));
    spec.size = QSize(160, 200);
    // A stored file is cleared from pending, so the next store needs a new choice.
    spec.clearPendingOnStore = true;
    // The players tab and the details tab share one chosen file.
    ui::PictureGroup players(f.ctx, spec);
    ui::PictureGroup details(f.ctx, spec);
    // Choosing a file in one group makes it pending in the other, and storing clears it in both.
    details.sharePendingWith(players);
    const QByteArray first = imageBytes("JPG", QSize(30, 40));
    const QByteArray second = imageBytes("JPG", QSize(60, 80));
    QVERIFY(players.setRecord(7));
    QVERIFY(details.setRecord(7));
    players.setPendingFile(writeFile(f, QStringLiteral("a.jpg"), first));
    QVERIFY(details.hasPending());
    // No row exists for player 7 yet, so this store inserts one.
    QVERIFY(details.store()); // inserts
    QVERIFY(!players.hasPending());
    players.setPendingFile(writeFile(f, QStringLiteral("b.jpg"), second));
    QVERIFY(players.store()); // updates the same row
    // The update path reused the row instead of inserting a second one.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM slike WHERE IgracID = 7")), 1);
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT Slika FROM slike WHERE IgracID = 7")).toByteArray(), second);
    QVERIFY(f.prompter.shown().isEmpty());
    // Setting the record again reads the stored picture; 60 x 80 fits the 160 x 200 box and keeps
    // its size.
    QVERIFY(details.setRecord(7));
    QCOMPARE(details.picture()->image().size(), QSize(60, 80));
}

void TestPictures::buttonsFollowTheRecord()
{
    TabFixture f(QStringLiteral("pic_buttons"));
    REQUIRE_FIXTURE(f)
    QVERIFY(addClubs(f));
    ui::PictureSpec spec = crestSpec();
    // An empty object name means the group makes no remove button, and removeButton() returns
    // null.
    spec.remove.clear();
    ui::PictureGroup group(f.ctx, spec);
    QVERIFY(group.findChild<QPushButton*>(QStringLiteral("ButtLoadGrb")));
    QVERIFY(!group.findChild<QPushButton*>(QStringLiteral("ButtDeleteGrb")));
    QVERIFY(!group.removeButton());
    QVERIFY(group.loadButton()->text().isEmpty()); // captions are the screen's
    QCOMPARE(group.picture()->objectName(), QStringLiteral("ImageGrb"));
    QCOMPARE(group.picture()->size(), QSize(130, 130));
    const auto enabled = [&] { return group.loadButton()->isEnabled() && group.saveButton()->isEnabled(); };
    const auto disabled = [&] { return !group.loadButton()->isEnabled() && !group.saveButton()->isEnabled(); };
    // Load and Save stay disabled until a record is shown.
    QVERIFY(disabled());
    QVERIFY(group.setRecord(2));
    QVERIFY(enabled());
    // Read-only disables them even with a record shown; clearing it restores them.
    group.setReadOnly(true);
    QVERIFY(disabled());
    group.setReadOnly(false);
    // Going back to no record disables them again and clears the picture.
    QVERIFY(group.setRecord(QVariant()));
    QVERIFY(disabled());
    QVERIFY(group.picture()->showsNoImage());
}

void TestPictures::hoverPreview()
{
    TabFixture f(QStringLiteral("pic_hover"));
    REQUIRE_FIXTURE(f)
    QVERIFY(addClubs(f));
    // A 1 by 3 crest, so the preview size follows from the panel's height limit.
    QVERIFY(f.db.run(QStringLiteral("UPDATE timovi SET grb = :G WHERE TimID = 1"),
                     {{QStringLiteral("G"), imageBytes("PNG", QSize(600, 1800))}}));
    ui::LargePhotoPanel panel(&f.window);
    // The panel has a fixed object name and size and starts hidden until the mouse enters a
    // picture.
    QCOMPARE(panel.objectName(), QStringLiteral("PanImgPlayerLarge"));
    QCOMPARE(panel.size(), QSize(170, 508));
    QVERIFY(panel.isHidden());
    // The group finds the panel through the context, so it is set before the group is built.
    f.ctx.largePhoto = &panel;
    ui::PictureSpec spec = crestSpec();
    spec.preview = true;
    ui::PictureGroup group(f.ctx, spec, &f.window);
    group.show();
    QVERIFY(group.setRecord(1));

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(group.picture(), &enter);
    QVERIFY(panel.isVisible());
    // The enlarged picture is decoded for the panel, not for the small box.
    QCOMPARE(panel.picture().size(), QSize(160, 480));
    QVERIFY(fits(group.picture()->image().size(), QSize(130, 130)));

    // The record changes under the resting mouse: the preview follows it (no picture: the no-image picture).
    QVERIFY(group.setRecord(2));
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.picture().size(), panel.pictureArea());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(group.picture(), &leave);
    QVERIFY(panel.isHidden());
    // Once the mouse has left, a change of record does not reopen the panel.
    QVERIFY(group.setRecord(1));
    QVERIFY(panel.isHidden());
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
