#pragma once

#include "ui/context.h"

#include <QFrame>
#include <QImage>

namespace dz::ui {

using PictureDecoder = QImage (*)(const QByteArray&);

// Picture of a record stored in a blob column: shows the decoded bytes, or the no-image picture
// when there are none or they do not decode, scaled into the box. A file chosen with choose()
// becomes the pending file and is shown at once; it is written only by storePicture().
class RecordPicture : public QFrame {
    Q_OBJECT
public:
    RecordPicture(const QString& objectName, PictureDecoder decoder, QWidget* parent = nullptr);

    void showBytes(const QVariant& stored);
    void showNoImage();
    // Open-file dialog; returns whether a file was chosen.
    bool choose(Prompter& prompter, const QString& title, const QString& filter);
    void setPendingFile(const QString& path);
    const QString& pendingFile() const { return m_pending; }

    // The decoded picture; null while the no-image picture is shown.
    const QImage& image() const { return m_image; }
    bool showsNoImage() const { return m_image.isNull(); }
    PictureDecoder decoder() const { return m_decoder; }

    QSize sizeHint() const override { return QSize(160, 160); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PictureDecoder m_decoder;
    QImage m_image;
    QImage m_shown;
    QString m_pending;
};

// Writes the pending file of `picture` with `sql` (parameters BlobValue and Id) under the loading
// panel. Stops with a message before anything is written when no file is chosen, the record has
// no id yet, the file cannot be read or its content would not show again; a database failure
// shows its text. Returns whether the picture was stored.
bool storePicture(Context& ctx, const RecordPicture& picture, const QString& sql, const QVariant& id);

} // namespace dz::ui
