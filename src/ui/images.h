#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace dz::ui {

// The built-in picture shown where a stored picture is missing or cannot be decoded.
QImage noImagePicture(QSize size = QSize(160, 200));

// Decoding of stored picture bytes; a null image means "show the no-image picture".
QImage decodeJpeg(const QByteArray& bytes);
QImage decodeCrest(const QByteArray& bytes); // PNG first, then JPEG
// Shown image: the decoded picture or the no-image picture.
QPixmap pictureOrNoImage(const QImage& decoded);

// Emblems of the two editions, drawn by the program.
QImage editionEmblem(int edition, int size = 256);

} // namespace dz::ui
