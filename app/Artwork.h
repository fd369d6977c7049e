#pragma once

#include "app/ControlIds.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <future>
#include <map>
#include <vector>

// The window's pictures, drawn in code so that every one of them can be
// reviewed and changed like any other source. Sizes are logical pixels; a
// picture drawn for a device pixel ratio of 2 has twice the pixels and the
// same logical size, so it stays sharp on a high-density screen.
namespace Artwork {

// The picture with the given id at its fixed logical size; a null pixmap for
// an id that is not a picture of the window (the icon has its own call).
QPixmap Picture(PictureId pictureId, qreal devicePixelRatio = 1.0);
// The same picture as an image: safe to draw on any thread.
QImage PictureImage(PictureId pictureId, qreal devicePixelRatio = 1.0);

// Icon 128, drawn for a square of pixelSize pixels.
QPixmap Icon(int pixelSize);

// Icon 128 for the window and the About box: scalable, each size drawn when
// it is first asked for.
QIcon AppIcon();

// The window's pictures at one device pixel ratio, each drawn the first time
// it is asked for and shared from then on (the Save buttons' four looks are
// mostly one picture, and the indicators switch back and forth). A new ratio
// forgets the pictures of the old one.
class PictureCache {
public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Draws these pictures on a thread of their own while the caller goes on
    // (building the window, say); the first Get of one of them waits for them
    // all and keeps them.
    void DrawAhead(std::vector<PictureId> pictureIds, qreal devicePixelRatio);
    QPixmap Get(PictureId pictureId, qreal devicePixelRatio);

private:
    struct DrawnAhead {
        qreal ratio;
        std::map<PictureId, QImage> images;
    };

    qreal ratio = 0;
    std::map<PictureId, QPixmap> drawn;
    std::vector<PictureId> idsDrawnAhead;
    std::future<DrawnAhead> drawingAhead;
};

} // namespace Artwork
