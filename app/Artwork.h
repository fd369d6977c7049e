#pragma once

#include "app/ControlIds.h"

#include <QIcon>
#include <QPixmap>

#include <map>

// The window's pictures, drawn in code so that every one of them can be
// reviewed and changed like any other source. Sizes are logical pixels; a
// picture drawn for a device pixel ratio of 2 has twice the pixels and the
// same logical size, so it stays sharp on a high-density screen.
namespace Artwork {

// The picture with the given id at its fixed logical size; a null pixmap for
// an id that is not a picture of the window (the icon has its own call).
QPixmap Picture(PictureId pictureId, qreal devicePixelRatio = 1.0);

// Icon 128, drawn for a square of pixelSize pixels.
QPixmap Icon(int pixelSize);

// Icon 128 at the usual icon sizes, for the window and the About box.
QIcon AppIcon();

// The window's pictures at one device pixel ratio, each drawn the first time
// it is asked for and shared from then on (the Save buttons' four looks are
// mostly one picture, and the indicators switch back and forth). A new ratio
// forgets the pictures of the old one.
class PictureCache {
public:
    QPixmap Get(PictureId pictureId, qreal devicePixelRatio);

private:
    qreal ratio = 0;
    std::map<PictureId, QPixmap> drawn;
};

} // namespace Artwork
