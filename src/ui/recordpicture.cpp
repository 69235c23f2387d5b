/*
 * Shows one stored picture in a framed box: bytes are decoded by the supplied decoder within the
 * box's pixel size (grown to the preview size when set), scaled down to fit and painted centered.
 * serverPacketLimit caches the server's max_allowed_packet on the connection object, and
 * readPictureFile reads a picture file, refusing files the server could not take or the box could
 * not show, and reports why.
 */
#include "ui/recordpicture.h"

#include "ui/savefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace dz::ui {

namespace {
// For example 3145728 gives "3145728 B (3.0 MB)".
QString sizeText(qint64 bytes)
{
    return QString::number(bytes) + QStringLiteral(" B (") + QString::number(bytes / 1048576.0, 'f', 1) +
           QStringLiteral(" MB)");
}

// Inner margin between the frame and the picture.
constexpr int kMargin = 2;
} // namespace

RecordPicture::RecordPicture(const QString& objectName, PictureDecoder decoder, QWidget* parent)
    : QFrame(parent), m_decoder(decoder)
{
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(80, 80);
    showNoImage();
}

QSize RecordPicture::decodeSize() const
{
    const QSize max = maximumSize();
    const bool fixed = max.width() < QWIDGETSIZE_MAX && max.height() < QWIDGETSIZE_MAX;
    // A maximum size set on both sides is used as the box; otherwise the current size grown to the
    // size hint.
    const QSize outer = fixed ? max : size().expandedTo(sizeHint());
    const int margins = 2 * (frameWidth() + kMargin);
    // Frame and margin come off each side; the result is at least 1x1 and in physical pixels. For
    // example a 100x100 box with a 1-pixel frame gives 94x94, and 188x188 at ratio 2.
    return (outer - QSize(margins, margins)).expandedTo(QSize(1, 1)) * devicePixelRatioF();
}

BoxPicture RecordPicture::decode(const QByteArray& bytes) const
{
    const QSize box = decodeSize();
    // The bound is grown to the preview size so the decoded image has enough pixels for a preview.
    const QSize bound = m_previewSize.isValid() ? box.expandedTo(m_previewSize * devicePixelRatioF()) : box;
    BoxPicture p;
    const QImage decoded = m_decoder(bytes, bound);
    if (decoded.isNull())
        return p;
    // An image that fits is used as is, never enlarged; a larger one is scaled down and, with a
    // preview size set, also kept whole as the preview.
    const bool fits = decoded.width() <= box.width() && decoded.height() <= box.height();
    p.image = fits ? decoded : decoded.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (m_previewSize.isValid() && !fits)
        p.preview = decoded;
    // With the ratio set, deviceIndependentSize in paintEvent gives the logical size.
    p.image.setDevicePixelRatio(devicePixelRatioF());
    return p;
}

void RecordPicture::showPicture(const BoxPicture& picture)
{
    m_picture = picture;
    m_shown = m_picture.isNull() ? noImagePicture() : m_picture.image;
    update();
}

void RecordPicture::showBytes(const QVariant& stored)
{
    showPicture(stored.isNull() ? BoxPicture() : decode(stored.toByteArray()));
}

void RecordPicture::showNoImage()
{
    showPicture(BoxPicture());
}

void RecordPicture::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (m_shown.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QSizeF size = m_shown.deviceIndependentSize();
    // Scaled only down to the area, keeping the aspect ratio, then centered.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                        size.width(), size.height());
    p.drawImage(target, m_shown);
}

qint64 serverPacketLimit(db::Database& db)
{
    // Kept on the connection object with the reconnect count it was read at: a new connection may reach a
    // server started with another setting.
    static const char* const kLimit = "dzMaxAllowedPacket";
    static const char* const kReadAt = "dzMaxAllowedPacketReadAt";
    const QVariant readAt = db.property(kReadAt);
    // The cached value counts only while the connection is open and has not reconnected since it
    // was read.
    if (db.isOpen() && readAt.isValid() && readAt.toLongLong() == db.reconnectCount())
        return db.property(kLimit).toLongLong();
    const db::Result r = db.run(QStringLiteral("SELECT @@max_allowed_packet"));
    // A failed read caches nothing and returns 0, so the next call asks the server again.
    if (!r || r.rows.isEmpty())
        return 0;
    const qint64 limit = r.rows.value(0, 0).toLongLong();
    db.setProperty(kLimit, limit);
    db.setProperty(kReadAt, db.reconnectCount());
    return limit;
}

std::optional<PictureFile> readPictureFile(Context& ctx, const RecordPicture& box, const QString& path,
                                           qint64 packetLimit)
{
    const Session& s = ctx.session;
    QFile file(path);
    // Shows the path and the file's error text, and gives no picture.
    const auto unreadable = [&] {
        ctx.prompter.error(
            s.msg(QStringLiteral("Datoteka se ne moze procitati: "), QStringLiteral("The file cannot be read: ")) +
            path + QStringLiteral("\r\n") + file.errorString());
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    // Refused before it is read or sent: the server would drop the connection on a larger packet.
    const qint64 limit = packetLimit > 0 ? qMin(packetLimit, kMaxPictureFileBytes) : kMaxPictureFileBytes;
    // kPacketOverhead is added for the rest of the statement the bytes travel in.
    if (file.size() + kPacketOverhead > limit) {
        ctx.prompter.error(s.msg(QStringLiteral("Datoteka je prevelika: %1\r\nIma %2, a server prima najvise %3 u "
                                                "jednoj naredbi."),
                                 QStringLiteral("The file is too large: %1\r\nIt has %2; the server accepts at most %3 "
                                                "in one statement."))
                               .arg(path, sizeText(file.size()), sizeText(limit)));
        return std::nullopt;
    }
    PictureFile picture;
    picture.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    // Decoded through the same box as when shown, so a file accepted here also shows when read
    // back.
    picture.shown = box.decode(picture.bytes);
    // Bytes that would not decode again would only ever show the no-image picture.
    if (picture.shown.isNull()) {
        QString text = s.msg(QStringLiteral("Datoteka nije slika koja se moze prikazati: "),
                             QStringLiteral("The file is not a picture that can be shown: ")) +
                       path;
        // When the pixel count is what stopped decoding, the message adds the picture's size and
        // the limit in millions of pixels.
        if (tooManyPixels(picture.bytes)) {
            const QSize d = pictureDimensions(picture.bytes);
            text += QStringLiteral("\r\n") +
                    s.msg(QStringLiteral("Slika ima %1 x %2 piksela, a prikazuju se slike do %3 miliona piksela."),
                          QStringLiteral("The picture has %1 x %2 pixels; pictures of up to %3 million pixels are "
                                         "shown."))
                        .arg(d.width())
                        .arg(d.height())
                        .arg(pixelLimit(picture.bytes) / 1'000'000);
        }
        ctx.prompter.error(text);
        return std::nullopt;
    }
    return picture;
}

} // namespace dz::ui
