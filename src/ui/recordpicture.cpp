#include "ui/recordpicture.h"

#include "ui/images.h"

#include <QFile>
#include <QPainter>

namespace dz::ui {

RecordPicture::RecordPicture(const QString& objectName, PictureDecoder decoder, QWidget* parent)
    : QFrame(parent), m_decoder(decoder)
{
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(80, 80);
    showNoImage();
}

void RecordPicture::showBytes(const QVariant& stored)
{
    m_image = stored.isNull() ? QImage() : m_decoder(stored.toByteArray());
    m_shown = m_image.isNull() ? noImagePicture() : m_image;
    update();
}

void RecordPicture::showNoImage()
{
    showBytes(QVariant());
}

bool RecordPicture::choose(Prompter& prompter, const QString& title, const QString& filter)
{
    const QString path = prompter.openFileName(title, filter);
    if (path.isEmpty())
        return false;
    setPendingFile(path);
    return true;
}

void RecordPicture::setPendingFile(const QString& path)
{
    m_pending = path;
    QFile file(path);
    // Shown as it would come back from the database.
    showBytes(file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : QVariant());
}

void RecordPicture::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (m_shown.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect().adjusted(2, 2, -2, -2);
    QSize size = m_shown.size();
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                       size.width(), size.height());
    p.drawImage(target, m_shown);
}

bool storePicture(Context& ctx, const RecordPicture& picture, const QString& sql, const QVariant& id)
{
    const Session& s = ctx.session;
    const QString path = picture.pendingFile();
    if (path.isEmpty()) {
        ctx.prompter.warning(s.msg(QStringLiteral("Izaberite sliku"), QStringLiteral("Choose a picture first")));
        return false;
    }
    if (id.isNull() || id.toInt() <= 0) {
        ctx.prompter.warning(s.msg(QStringLiteral("Prvo sacuvajte zapis"), QStringLiteral("Save the record first")));
        return false;
    }
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ctx.prompter.error(s.msg(QStringLiteral("Datoteka se ne moze procitati: "),
                                 QStringLiteral("The file cannot be read: ")) +
                           path + QStringLiteral("\r\n") + file.errorString());
        return false;
    }
    // Bytes that would not decode again would only ever show the no-image picture.
    if (picture.decoder()(bytes).isNull()) {
        ctx.prompter.error(s.msg(QStringLiteral("Datoteka nije slika koja se moze prikazati: "),
                                 QStringLiteral("The file is not a picture that can be shown: ")) +
                           path);
        return false;
    }
    db::Result r;
    {
        LoadingGuard guard(ctx.loading, s.msg(QStringLiteral("Podaci se snimaju"), QStringLiteral("Saving data")));
        r = ctx.db.run(sql, {{QStringLiteral("BlobValue"), bytes}, {QStringLiteral("Id"), id}});
    }
    if (!r) {
        ctx.prompter.error(r.error);
        return false;
    }
    return true;
}

} // namespace dz::ui
