/*
 * Paints every picture and document of the demo data with QPainter and returns them as encoded
 * bytes: portraits, club crests, league logos, licence card backgrounds and one-page game sheets.
 * Each public function paints onto its own QImage or QPdfWriter, ends the painter and hands the
 * result to an in-memory encoder. Portraits take all their variation from an Rng built from the
 * key, while crests, logos and backgrounds depend only on the club or league fields. Game sheets
 * get their PDF creation stamp rewritten to the game day so it does not follow the clock.
 */
#include "images.h"

#include "rng.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>

namespace demo {

namespace {

const char* const kFontFamily = "DejaVu Sans";

// Saves through a QBuffer into a byte array; a quality of -1 asks Qt for the format's default,
// which the PNG crests use.
QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QString::fromLatin1(kFontFamily));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Each call makes one index draw, so every pick advances rng; in personPhoto the sequence of picks
// and range draws defines the face for a key, and adding or moving a draw changes all later
// choices.
QColor pickColor(Rng& rng, std::initializer_list<QRgb> palette)
{
    const size_t i = rng.index(palette.size());
    return QColor::fromRgb(*(palette.begin() + i));
}

// Initials of the distinctive words of a club name: "HK Beogradski Vukovi" -> "BV".
QString initials(const QString& name)
{
    QString out;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Skips the HK and ŽHK prefixes and stops after two letters: "HK Dunav Novi Sad" gives "DN",
    // while "HK Palić" gives only "P". A name made only of prefixes gives an empty string.
    for (const QString& w : words) {
        if (w == QLatin1String("HK") || w == QStringLiteral("ŽHK"))
            continue;
        out += w.at(0).toUpper();
        if (out.size() == 2)
            break;
    }
    return out;
}

void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& fill,
                      const QColor& outline, qreal outlineWidth)
{
    // Lays the text out as a path at the origin, then moves it so its bounding-box centre sits on
    // the box centre; the box only positions the text and does not clip it, and the pen strokes an
    // outline around the filled glyphs.
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF r = path.boundingRect();
    path.translate(box.center() - r.center());
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

} // namespace

QByteArray personPhoto(uint64_t key, Outfit outfit, bool female)
{
    // All choices below come from this one generator in a fixed order, including the hairStyle
    // draw that women's portraits ignore.
    Rng rng(key, 0x9040);
    QImage image(160, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor bgTop = pickColor(rng, {0xdfe6ee, 0xe8e2d6, 0xd9dde2, 0xdde8da, 0xe6dde8, 0xcfd8e3});
    QLinearGradient bg(0, 0, 0, 200);
    bg.setColorAt(0, bgTop.lighter(108));
    bg.setColorAt(1, bgTop.darker(118));
    p.fillRect(image.rect(), bg);

    const QColor skin = pickColor(rng, {0xf1c7a5, 0xe8b48f, 0xd9a07b, 0xc68863, 0xf5d3b8, 0x9c6b4e});
    QColor hair = pickColor(rng, {0x2b1d14, 0x4a3123, 0x6b4a2b, 0x8c6239, 0xc9a86a, 0x1a1a1a, 0x7a3b1f});
    // Only men not in a jersey may get grey hair, on a chance(35) draw; everyone else keeps the
    // first hair colour.
    if (outfit != Outfit::Jersey && !female) {
        if (rng.chance(35))
            hair = pickColor(rng, {0x8a8a8a, 0xb0b0b0, 0x5e5e5e});
    }
    const int headW = 58 + rng.range(-4, 6);
    const int headH = 72 + rng.range(-4, 6);
    const QPointF head(80 + rng.range(-3, 3), 82 + rng.range(-3, 3));

    // Painted first so the torso and head cover most of it, leaving hair visible around the head
    // and down to the shoulders.
    if (female) { // long hair behind the shoulders
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(head.x() - headW / 2.0 - 9, head.y() - headH / 2.0 - 4, headW + 18, headH + 52), 28,
                          28);
    }

    // Torso: jersey, referee stripes or a jacket with shirt and tie.
    QPainterPath torso;
    torso.moveTo(8, 200);
    torso.cubicTo(8, 150, 40, 138, 80, 138);
    torso.cubicTo(120, 138, 152, 150, 152, 200);
    torso.closeSubpath();
    p.setPen(Qt::NoPen);
    if (outfit == Outfit::RefereeShirt) {
        // The clip keeps the white base and the 10 px black stripes, one every 20 px from x 4
        // (eight in all), inside the torso; it is restored before the armband, which is drawn
        // unclipped.
        p.save();
        p.setClipPath(torso);
        p.fillRect(QRect(0, 130, 160, 70), Qt::white);
        for (int x = 4; x < 160; x += 20)
            p.fillRect(QRect(x, 130, 10, 70), QColor(0x15, 0x15, 0x15));
        p.restore();
        p.setBrush(QColor(0xe8, 0x6a, 0x0c)); // orange armband
        p.drawRect(QRectF(12, 176, 18, 9));
    } else if (outfit == Outfit::Suit) {
        p.setBrush(pickColor(rng, {0x222a3a, 0x2f2f2f, 0x3b3f4a, 0x1f3b5a}));
        p.drawPath(torso);
        QPainterPath shirt;
        shirt.moveTo(64, 140);
        shirt.lineTo(96, 140);
        shirt.lineTo(80, 190);
        shirt.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(shirt);
        p.setBrush(pickColor(rng, {0x8b1a1a, 0x1a3d8b, 0x2d6a2d, 0x5a2d6a}));
        QPainterPath tie;
        tie.moveTo(77, 143);
        tie.lineTo(83, 143);
        tie.lineTo(85, 178);
        tie.lineTo(80, 186);
        tie.lineTo(75, 178);
        tie.closeSubpath();
        p.drawPath(tie);
    } else {
        // Jersey colour comes from three HSV range draws, with saturation held at 120 to 230 and
        // value at 90 to 200; the stripe and collar are lighter and darker shades of it.
        const QColor jersey = QColor::fromHsv(rng.range(0, 359), rng.range(120, 230), rng.range(90, 200));
        p.setBrush(jersey);
        p.drawPath(torso);
        p.setBrush(jersey.lighter(170));
        p.drawRect(QRectF(8, 176, 144, 7)); // jersey stripe
        QPainterPath collar;
        collar.moveTo(62, 140);
        collar.lineTo(98, 140);
        collar.lineTo(80, 160);
        collar.closeSubpath();
        p.setBrush(jersey.darker(150));
        p.drawPath(collar);
    }

    // Neck and head.
    p.setBrush(skin.darker(108));
    // The neck goes before the head so the head ellipse covers its top; the ears go after, in the
    // same skin colour, overlapping the sides of the head.
    p.drawRect(QRectF(head.x() - 12, head.y() + headH / 2.0 - 12, 24, 30));
    p.setBrush(skin);
    p.drawEllipse(head, headW / 2.0, headH / 2.0);
    p.drawEllipse(QPointF(head.x() - headW / 2.0, head.y() + 4), 5, 9); // ears
    p.drawEllipse(QPointF(head.x() + headW / 2.0, head.y() + 4), 5, 9);

    // Hair on top of the head.
    p.setBrush(hair);
    // Style 0 is the top half of the crown ellipse, 1 a narrower chord from 10 to 170 degrees, 2 a
    // pie slice from 20 to 160 degrees whose straight edges meet at the crown centre. Qt angles
    // are in sixteenths of a degree, hence the * 16.
    const int hairStyle = rng.range(0, 2);
    const QRectF crown(head.x() - headW / 2.0 - 2, head.y() - headH / 2.0 - 4, headW + 4, headH * 0.8);
    if (hairStyle == 0 || female)
        p.drawChord(crown, 0, 180 * 16);
    else if (hairStyle == 1)
        p.drawChord(crown.adjusted(4, 0, -4, 0), 10 * 16, 160 * 16);
    else
        p.drawPie(crown.adjusted(0, 2, 0, 0), 20 * 16, 140 * 16);

    // A calm face: eyes, brows, mouth.
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    p.drawEllipse(QPointF(head.x() - 11, head.y() + 2), 3.2, 2.4);
    p.drawEllipse(QPointF(head.x() + 11, head.y() + 2), 3.2, 2.4);
    p.setPen(QPen(hair.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(head.x() - 16, head.y() - 6), QPointF(head.x() - 6, head.y() - 7));
    p.drawLine(QPointF(head.x() + 6, head.y() - 7), QPointF(head.x() + 16, head.y() - 6));
    p.setPen(QPen(skin.darker(150), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.x() - 9, head.y() + 12, 18, 10), 200 * 16, 140 * 16);
    p.end();
    return encode(image, "JPEG", 75);
}

QByteArray clubCrest(const Club& club)
{
    const int w = 200, h = 240;
    // Crests marked jpegCrest are opaque on white since JPEG carries no alpha channel; the rest
    // keep a transparent background and are saved as PNG.
    QImage image(w, h, club.jpegCrest ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(club.jpegCrest ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath shield;
    shield.moveTo(14, 14);
    shield.lineTo(100, 4);
    shield.lineTo(186, 14);
    shield.lineTo(186, 120);
    shield.cubicTo(186, 180, 140, 214, 100, 234);
    shield.cubicTo(60, 214, 14, 180, 14, 120);
    shield.closeSubpath();

    const QColor primary = QColor::fromRgb(club.primary);
    const QColor secondary = QColor::fromRgb(club.secondary);
    // Fill and diagonal band are clipped to the shield; the clip is dropped before the 7 px
    // outline so its outer half is not cut away.
    p.save();
    p.setClipPath(shield);
    p.fillRect(QRect(0, 0, w, h), primary);
    QPainterPath band; // diagonal band in the second colour
    band.moveTo(0, 150);
    band.lineTo(w, 40);
    band.lineTo(w, 90);
    band.lineTo(0, 200);
    band.closeSubpath();
    p.fillPath(band, secondary);
    p.restore();

    p.setPen(QPen(primary.darker(170), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);

    // fromUtf8 keeps letters such as Š or Ž intact in the initials, which are centred in the upper
    // part of the shield.
    drawOutlinedText(p, QRectF(14, 40, 172, 120), initials(QString::fromUtf8(club.name)), font(70, true), Qt::white,
                     primary.darker(200), 4);
    // Small puck under the initials.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    p.drawEllipse(QRectF(78, 176, 44, 16));
    p.end();
    return club.jpegCrest ? encode(image, "JPEG", 85) : encode(image, "PNG", -1);
}

QByteArray leagueLogo(const League& league)
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = QColor::fromRgb(league.primary);
    const QColor secondary = QColor::fromRgb(league.secondary);

    QRadialGradient disc(120, 100, 130);
    disc.setColorAt(0, primary.lighter(130));
    disc.setColorAt(1, primary);
    p.setPen(QPen(secondary, 10));
    p.setBrush(disc);
    p.drawEllipse(QPointF(120, 120), 108, 108);

    // Two crossed sticks and a puck.
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
    // The two diagonals crossing above the puck are the shafts; the short lines at their lower
    // ends are the blades, pointing outward.
    p.drawLine(QPointF(62, 52), QPointF(150, 158));
    p.drawLine(QPointF(178, 52), QPointF(90, 158));
    p.drawLine(QPointF(150, 158), QPointF(176, 160));
    p.drawLine(QPointF(90, 158), QPointF(64, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawEllipse(QRectF(102, 120, 36, 14));

    drawOutlinedText(p, QRectF(30, 162, 180, 44), QString::fromUtf8(league.shortName), font(38, true), Qt::white,
                     primary.darker(180), 3);
    p.end();
    return encode(image, "JPEG", 80);
}

QByteArray licenceBackground(const League& league)
{
    const int w = 856, h = 540; // 85.6 x 54 mm card at 10 px/mm
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = QColor::fromRgb(league.primary);
    const QColor secondary = QColor::fromRgb(league.secondary);

    // Pale, so that the printed text and photo stay readable on top of it.
    const auto pale = [](const QColor& c, int percentWhite) {
        // Mixes the colour with white by percentWhite percent in integer arithmetic: at 78, a
        // channel of 0 becomes 198 and a channel of 100 becomes 220.
        const int k = 100 - percentWhite;
        return QColor((c.red() * k + 255 * percentWhite) / 100, (c.green() * k + 255 * percentWhite) / 100,
                      (c.blue() * k + 255 * percentWhite) / 100);
    };
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, pale(primary, 78));
    bg.setColorAt(0.55, Qt::white);
    bg.setColorAt(1, pale(secondary, 80));
    p.fillRect(image.rect(), bg);

    QColor stripe = primary;
    stripe.setAlpha(28);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    // Each band leans right by h pixels from bottom to top, so starting x at -h lets the first
    // bands reach the left edge; bands are 24 px wide, one every 60 px, in translucent primary.
    for (int x = -h; x < w; x += 60) {
        QPolygonF band;
        band << QPointF(x, h) << QPointF(x + 24, h) << QPointF(x + 24 + h, 0) << QPointF(x + h, 0);
        p.drawPolygon(band);
    }
    QFont big = font(230, true);
    QColor watermark = primary;
    watermark.setAlpha(22);
    p.setFont(big);
    p.setPen(watermark);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString::fromUtf8(league.shortName));

    // Header bar with a thin secondary rule below it; the league name and the fixed label share
    // one text rectangle, one aligned left and the other right.
    p.fillRect(QRect(0, 0, w, 56), primary);
    p.fillRect(QRect(0, 56, w, 6), secondary);
    p.setFont(font(30, true));
    p.setPen(Qt::white);
    p.drawText(QRect(24, 0, w - 48, 56), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(league.name));
    p.setFont(font(22, false));
    p.drawText(QRect(24, 0, w - 48, 56), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("LICENCA IGRAČA"));
    p.end();
    return encode(image, "JPEG", 75);
}

namespace {

// QPdfWriter writes the wall-clock time into /CreationDate; overwrite it in place (same
// length, so the cross-reference offsets stay right) with a stamp taken from the game day.
void pinCreationDate(QByteArray& pdf, const QDate& day)
{
    const QByteArray marker("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(marker);
    if (at < 0)
        return;
    const qsizetype start = at + marker.size();
    const qsizetype end = pdf.indexOf(')', start);
    // Needs at least the 14 digits of a yyyyMMddHHmmss stamp before the closing parenthesis,
    // otherwise the PDF is left as it is.
    if (end < 0 || end - start < 14)
        return;
    // Eight date digits plus a fixed time of day make exactly the 14 characters they replace.
    const QByteArray stamp = day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "223000";
    pdf.replace(start, 14, stamp);
    // The tail after the 14 digits is the time zone: a 7-character offset is rewritten to +00'00'
    // and a single character to Z, so the stamp does not vary with the machine's zone; any other
    // tail is kept.
    const qsizetype rest = end - start - 14;
    if (rest == 7)
        pdf.replace(start + 14, 7, "+00'00'");
    else if (rest == 1)
        pdf[start + 14] = 'Z';
}

} // namespace

QByteArray gameSheetPdf(const GameSheet& s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter live in this block: the painter is destroyed first, which ends
        // painting and completes the PDF in the buffer, and only after that can the creation date
        // be pinned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        // At 72 dpi one device pixel is one point, so the pixel font sizes and layout offsets
        // below are in points.
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("DaziZura demo"));
        writer.setTitle(QStringLiteral("Zapisnik %1").arg(s.number));

        QPainter p(&writer);
        const int width = writer.width();
        int y = 0;
        p.setFont(font(16, true));
        p.drawText(QRect(0, y, width, 22), Qt::AlignLeft, QStringLiteral("ZAPISNIK UTAKMICE br. %1").arg(s.number));
        p.setFont(font(10, false));
        p.drawText(QRect(0, y, width, 22), Qt::AlignRight, s.date.toString(QStringLiteral("dd.MM.yyyy")));
        y += 24;
        p.drawText(QRect(0, y, width, 16), Qt::AlignLeft, s.league + QStringLiteral(" — ") + s.selection);
        y += 16;
        p.drawText(QRect(0, y, width, 16), Qt::AlignLeft, s.venue);
        y += 26;
        p.setFont(font(18, true));
        const QString score = QStringLiteral("%1 : %2").arg(s.homeGoals).arg(s.awayGoals);
        // The score sits in a 100-wide box at the centre, with the home name right-aligned against
        // it and the away name left-aligned after it.
        p.drawText(QRect(0, y, width / 2 - 50, 26), Qt::AlignRight, s.home);
        p.drawText(QRect(width / 2 - 50, y, 100, 26), Qt::AlignCenter, score);
        p.drawText(QRect(width / 2 + 50, y, width / 2 - 50, 26), Qt::AlignLeft, s.away);
        y += 28;
        if (s.overtime) {
            p.setFont(font(10, false));
            p.drawText(QRect(0, y, width, 14), Qt::AlignCenter, QStringLiteral("posle produžetka"));
            y += 14;
        }
        p.drawLine(0, y + 4, width, y + 4);
        y += 12;
        // Goals fill the left half and penalties the right, both starting from the same top, 12
        // per line; referee and scorekeeper are placed from the page bottom instead of from y.
        const int half = width / 2;
        const int top = y;
        p.setFont(font(10, true));
        p.drawText(QRect(0, y, half, 14), Qt::AlignLeft, QStringLiteral("Golovi"));
        p.drawText(QRect(half, y, half, 14), Qt::AlignLeft, QStringLiteral("Kazne"));
        p.setFont(font(8, false));
        for (const QString& line : s.goals) {
            y += 12;
            p.drawText(QRect(0, y, half - 8, 12), Qt::AlignLeft, line);
        }
        int y2 = top;
        for (const QString& line : s.penalties) {
            y2 += 12;
            p.drawText(QRect(half, y2, half, 12), Qt::AlignLeft, line);
        }
        const int bottom = writer.height() - 18;
        p.setFont(font(9, false));
        p.drawText(QRect(0, bottom, half, 14), Qt::AlignLeft, QStringLiteral("Sudija: ") + s.referee);
        p.drawText(QRect(half, bottom, half, 14), Qt::AlignLeft, QStringLiteral("Zapisničar: ") + s.scorekeeper);
    }
    buffer.close();
    pinCreationDate(bytes, s.date);
    return bytes;
}

} // namespace demo
