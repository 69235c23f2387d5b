#pragma once

#include "ui/context.h"
#include "ui/images.h"

#include <QFrame>
#include <QImage>
#include <optional>

namespace dz::ui {

// A picture decoded for one box: the image the box shows and, when the box has a preview size, a larger
// one for the preview panel. Both are null for the no-image picture.
struct BoxPicture {
    QImage image;
    QImage preview;
    bool isNull() const { return image.isNull(); }
};

// Picture of a record stored in a blob column: shows the decoded bytes, or the no-image picture
// when there are none or they do not decode. Pictures are decoded at the size of the box (give it a
// fixed size), so only the scaled image is kept. The picture group
// keeps a chosen file pending and writes it.
class RecordPicture : public QFrame {
    Q_OBJECT
public:
    RecordPicture(const QString& objectName, PictureDecoder decoder, QWidget* parent = nullptr);

    void showBytes(const QVariant& stored);
    void showNoImage();
    void showPicture(const BoxPicture& picture);
    // Decodes bytes for this box (and its preview size).
    BoxPicture decode(const QByteArray& bytes) const;

    // Size in device pixels that pictures are decoded to fit.
    QSize decodeSize() const;
    // A larger size the picture is also kept for (the hover preview); invalid = none.
    void setPreviewSize(QSize size) { m_previewSize = size; }
    QSize previewSize() const { return m_previewSize; }

    // The decoded picture; null while the no-image picture is shown.
    const QImage& image() const { return m_picture.image; }
    // The picture for the preview: the larger decode when there is one, else the box's image.
    const QImage& previewImage() const { return m_picture.preview.isNull() ? m_picture.image : m_picture.preview; }
    bool showsNoImage() const { return m_picture.isNull(); }
    PictureDecoder decoder() const { return m_decoder; }

    QSize sizeHint() const override { return QSize(160, 160); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PictureDecoder m_decoder;
    BoxPicture m_picture;
    QImage m_shown;
    QSize m_previewSize;
};

// Largest file read as a picture: no server accepts a bigger packet.
constexpr qint64 kMaxPictureFileBytes = qint64(1) << 30;
// Room left in a packet for the statement around the picture's bytes.
constexpr qint64 kPacketOverhead = 1024;

// The server's largest accepted packet (max_allowed_packet), read once per connection and kept on the
// connection object; 0 when it cannot be read (the server then decides).
qint64 serverPacketLimit(db::Database& db);

// A picture file read for storing, with the picture decoded for its box.
struct PictureFile {
    QByteArray bytes;
    BoxPicture shown;
};

// Reads the file at `path` for storing into `box`'s column. Refuses with a message (and nothing read into
// memory where the size alone decides) a file that cannot be read, is larger than `packetLimit` allows
// (0 = no limit known) or would not show again.
std::optional<PictureFile> readPictureFile(Context& ctx, const RecordPicture& box, const QString& path,
                                           qint64 packetLimit);

} // namespace dz::ui
