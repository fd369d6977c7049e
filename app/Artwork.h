#pragma once

#include <QPixmap>

// The window's pictures, drawn in code so that every one of them can be
// reviewed and changed like any other source.
namespace Artwork {
// The picture with the given id, at its fixed size; a null pixmap for an
// unknown id.
QPixmap Picture(int pictureId);

// The program's icon, square, with the given edge in pixels; used for the
// desktop menu entry.
QPixmap Icon(int pixelSize);
} // namespace Artwork
