#include "ui/images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <climits>

namespace dz::ui {

namespace {
// What the decoders need to know before decoding: the size, and whether the decoder holds the whole
// picture in memory (progressive JPEG, interlaced PNG) instead of scaling it row by row.
struct Header {
    QSize size;
    bool whole = true; // assumed unless the header says otherwise
};

const QByteArray& pngSignature()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

quint32 bigEndian(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

Header pngHeader(const QByteArray& b)
{
    Header h;
    // Signature, then the IHDR chunk: length, type, width, height, depth, colour, compression, filter, interlace.
    if (b.size() < 29 || !b.startsWith(pngSignature()) || b.mid(12, 4) != "IHDR")
        return h;
    h.size = QSize(int(qMin<quint32>(bigEndian(b, 16, 4), INT_MAX)), int(qMin<quint32>(bigEndian(b, 20, 4), INT_MAX)));
    h.whole = b.at(28) != 0;
    return h;
}

Header jpegHeader(const QByteArray& b)
{
    Header h;
    if (b.size() < 4 || quint8(b.at(0)) != 0xFF || quint8(b.at(1)) != 0xD8)
        return h;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (quint8(b.at(at)) != 0xFF)
            return h;
        const quint8 marker = quint8(b.at(at + 1));
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image or start of scan before any frame header
            return h;
        const qsizetype length = bigEndian(b, at + 2, 2);
        if (length < 2)
            return h;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size())
                return h;
            h.size = QSize(int(bigEndian(b, at + 7, 2)), int(bigEndian(b, at + 5, 2)));
            // Only sequential DCT frames are decoded scan line by scan line.
            h.whole = !(marker == 0xC0 || marker == 0xC1);
            return h;
        }
        at += 2 + length;
    }
    return h;
}

Header headerOf(const QByteArray& bytes, const char* format)
{
    return qstrcmp(format, "png") == 0 ? pngHeader(bytes) : jpegHeader(bytes);
}

qint64 pixels(QSize s)
{
    return qint64(s.width()) * qint64(s.height());
}

qint64 limitFor(const Header& h)
{
    return h.whole ? kMaxWholePicturePixels : kMaxPicturePixels;
}

bool refusedForSize(const Header& h)
{
    return pixels(h.size) > limitFor(h);
}

QImage decodeAs(const QByteArray& bytes, const char* format, QSize box)
{
    if (bytes.isEmpty())
        return {};
    // Every JPEG starts with the start-of-image marker; the reader would refuse the rest anyway.
    if (qstrcmp(format, "jpeg") == 0 && !bytes.startsWith(QByteArray("\xFF\xD8", 2)))
        return {};
    Header header = headerOf(bytes, format);
    if (header.size.isValid() && refusedForSize(header))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(128); // MB: also stops a whole-size decode (no box) of a huge picture
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    header.size = size;
    if (refusedForSize(header))
        return {};
    if (box.isValid() && !box.isEmpty() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}
} // namespace

QImage noImagePicture(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xEE, 0xF1, 0xF4));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xA8, 0xB2, 0xBD), 2));
    p.drawRect(img.rect().adjusted(1, 1, -2, -2));
    const int w = size.width();
    const int h = size.height();
    p.setBrush(QColor(0xC6, 0xCE, 0xD6));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2.0, h * 0.36), w * 0.18, w * 0.18);
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.56, w * 0.56, h * 0.30), w * 0.12, w * 0.12);
    p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 3));
    p.drawLine(QPointF(w * 0.15, h * 0.15), QPointF(w * 0.85, h * 0.85));
    return img;
}

QImage decodeJpeg(const QByteArray& bytes, QSize box)
{
    return decodeAs(bytes, "jpeg", box);
}

QImage decodeCrest(const QByteArray& bytes, QSize box)
{
    // The signature decides: bytes that start as PNG can never be a JPEG, and each reader complains
    // loudly about bytes of the other kind.
    return bytes.startsWith(pngSignature()) ? decodeAs(bytes, "png", box) : decodeAs(bytes, "jpeg", box);
}

QSize pictureDimensions(const QByteArray& bytes)
{
    return headerOf(bytes, bytes.startsWith(pngSignature()) ? "png" : "jpeg").size;
}

qint64 pixelLimit(const QByteArray& bytes)
{
    return limitFor(headerOf(bytes, bytes.startsWith(pngSignature()) ? "png" : "jpeg"));
}

bool tooManyPixels(const QByteArray& bytes)
{
    const Header h = headerOf(bytes, bytes.startsWith(pngSignature()) ? "png" : "jpeg");
    return h.size.isValid() && refusedForSize(h);
}

QPixmap pictureOrNoImage(const QImage& decoded)
{
    return QPixmap::fromImage(decoded.isNull() ? noImagePicture() : decoded);
}

QImage editionEmblem(int edition, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath shield;
    shield.moveTo(s * 0.5, s * 0.04);
    shield.lineTo(s * 0.9, s * 0.16);
    shield.cubicTo(s * 0.9, s * 0.62, s * 0.72, s * 0.84, s * 0.5, s * 0.96);
    shield.cubicTo(s * 0.28, s * 0.84, s * 0.1, s * 0.62, s * 0.1, s * 0.16);
    shield.closeSubpath();
    const QColor main = edition == 0 ? QColor(0xB3, 0x1B, 0x2B) : QColor(0x1F, 0x4E, 0x8C);
    const QColor accent = edition == 0 ? QColor(0x1F, 0x3A, 0x6B) : QColor(0xE8, 0xB0, 0x2E);
    p.setPen(QPen(Qt::white, s * 0.03));
    p.setBrush(main);
    p.drawPath(shield);
    // crossed sticks and a puck
    p.setPen(QPen(accent, s * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.3, s * 0.28), QPointF(s * 0.66, s * 0.7));
    p.drawLine(QPointF(s * 0.7, s * 0.28), QPointF(s * 0.34, s * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x15, 0x15));
    p.drawEllipse(QRectF(s * 0.42, s * 0.72, s * 0.16, s * 0.08));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(s * 0.13));
    p.setFont(f);
    p.drawText(QRectF(0, s * 0.12, s, s * 0.16), Qt::AlignCenter, edition == 0 ? "ALDA" : "BREM");
    return img;
}

} // namespace dz::ui
