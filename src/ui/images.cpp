#include "ui/images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace dz::ui {

namespace {
QImage decodeAs(const QByteArray& bytes, const char* format)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(256); // MB: a hostile header cannot exhaust memory
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 12000 || size.height() > 12000))
        return {};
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

QImage decodeJpeg(const QByteArray& bytes)
{
    return decodeAs(bytes, "jpeg");
}

QImage decodeCrest(const QByteArray& bytes)
{
    // Only bytes with the PNG signature go to the PNG reader (it complains loudly about the rest).
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    QImage img = bytes.startsWith(pngSignature) ? decodeAs(bytes, "png") : QImage();
    if (img.isNull())
        img = decodeAs(bytes, "jpeg");
    return img;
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
