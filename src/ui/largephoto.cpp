/*
 * Holds one image and paints it inside the frame, less kMargin on every side, with its aspect
 * ratio kept and centred. pictureArea reports that same inner size so callers can decode pictures
 * to it.
 */
#include "ui/largephoto.h"

#include <QPainter>

namespace dz::ui {

LargePhotoPanel::LargePhotoPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanImgPlayerLarge"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents); // never steals the hover from the photo it enlarges
    resize(kWidth, kHeight);
    hide();
}

QSize LargePhotoPanel::pictureArea() const
{
    return size() - QSize(2 * kMargin, 2 * kMargin);
}

void LargePhotoPanel::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void LargePhotoPanel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Uses the device-independent size, so a picture with a device pixel ratio scales by its
    // logical size. For example, 320x480 in the 160x498 area becomes 160x240, with 129 pixels
    // above and below.
    const QSizeF size = m_picture.deviceIndependentSize().scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                       size.width(), size.height()),
                m_picture);
}

} // namespace dz::ui
