#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace dz::ui {

// The built-in picture shown where a stored picture is missing or cannot be decoded.
QImage noImagePicture(QSize size = QSize(160, 200));

// Decoding of stored picture bytes; a null image means "show the no-image picture".
// With a valid `box` the picture is decoded straight to a size that fits it (aspect kept, never enlarged),
// so a huge picture never exists in memory at full size; an invalid box keeps the picture's own size.
QImage decodeJpeg(const QByteArray& bytes, QSize box = {});
QImage decodeCrest(const QByteArray& bytes, QSize box = {}); // PNG first, then JPEG
using PictureDecoder = QImage (*)(const QByteArray&, QSize);

// Pictures with more pixels than these are not decoded (no-image picture). Baseline JPEG and
// non-interlaced PNG decode row by row into the box, so only time grows with their size; progressive
// JPEG and interlaced PNG keep the whole picture in memory while decoding (3 to 4 bytes a pixel).
constexpr qint64 kMaxPicturePixels = 100'000'000;
constexpr qint64 kMaxWholePicturePixels = 32'000'000;

// Dimensions from the picture's header, without decoding it; invalid when there is no readable header.
QSize pictureDimensions(const QByteArray& bytes);
// The most pixels a picture of this kind may have (fewer where decoding holds the whole picture).
qint64 pixelLimit(const QByteArray& bytes);
// Whether the header announces a picture the decoders refuse for its size.
bool tooManyPixels(const QByteArray& bytes);

// Shown image: the decoded picture or the no-image picture.
QPixmap pictureOrNoImage(const QImage& decoded);

// Emblems of the two editions, drawn by the program.
QImage editionEmblem(int edition, int size = 256);

} // namespace dz::ui
