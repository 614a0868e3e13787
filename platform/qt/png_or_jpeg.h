// Reading the game's picture files, PNG and JPEG only: Qt reads a PNG with its
// own decoder only after loading every installed image-format plugin to ask
// it, and the game reads no other format.
#pragma once

#include <QImage>
#include <QString>

namespace qf {

// The file's picture, in the format of its suffix (.jpg or .jpeg: JPEG, else
// PNG), or in the other of the two where its bytes are that one. A null image
// when it cannot be read as either. Loads no image-format plugin but JPEG's.
QImage DecodePngOrJpeg(const QString& path);

}  // namespace qf
