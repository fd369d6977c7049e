#include "app/Artwork.h"

#include "app/WindowLook.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace {

using namespace WindowLook;

const QColor Rim(200, 24, 30);
const QColor FieldBorder(150, 150, 150);
const QColor CaptionText(232, 235, 240);
const QColor Yellow(255, 242, 0);

// A transparent canvas of a logical size with the pixels of the ratio: an
// image, as images, unlike pixmaps, may be painted on any thread.
QImage Canvas(QSize logicalSize, qreal devicePixelRatio) {
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient Vertical(const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A rounded box with a gradient, a soft highlight on its upper part and a rim.
void GlossyBox(QPainter& painter, const QRectF& area, qreal radius, const QColor& top, const QColor& bottom,
               int gloss, const QColor& rim, qreal rimWidth) {
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, Vertical(area, top, bottom));
    QPainterPath upper;
    upper.addRect(area.adjusted(0, 0, 0, -area.height() * 0.55));
    painter.fillPath(shape.intersected(upper), QColor(255, 255, 255, gloss));
    painter.setPen(QPen(rim, rimWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

QImage Indicator(bool active, qreal ratio) {
    const QSize size = PlaceOf(ControlId::EscIndicator).size();
    QImage image = Canvas(size, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    if (active) {
        GlossyBox(painter, area, 9, QColor(255, 240, 112), QColor(240, 194, 22), 70, Rim, 2);
    } else {
        GlossyBox(painter, area, 9, QColor(108, 113, 121), QColor(58, 62, 68), 34, Rim, 2);
    }
    return image;
}

// The words drawn on the buttons' pictures, in capitals.
QString SaveWord() {
    //: Drawn on the button that writes the chosen firmware: one bold word in a button 93 x 33 px.
    return QCoreApplication::translate("Artwork", "SAVE");
}

QString SelectWord() {
    //: Drawn on the button that takes the chosen ESC model: one bold word in a button 93 x 33 px.
    return QCoreApplication::translate("Artwork", "SELECT");
}

QImage Button(const QString& word, bool over, qreal ratio) {
    const QSize size = PlaceOf(ControlId::ProgramCardSaveButton).size();
    QImage image = Canvas(size, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.75, 0.75, -0.75, -0.75);
    if (over) {
        GlossyBox(painter, area, 7, QColor(250, 104, 92), QColor(206, 44, 38), 80, QColor(120, 10, 10), 1.5);
    } else {
        GlossyBox(painter, area, 7, QColor(224, 44, 40), QColor(146, 12, 14), 50, QColor(96, 6, 8), 1.5);
    }
    painter.setFont(ArtworkFont(15, true));
    const QRectF textArea = QRectF(QPointF(0, 0), QSizeF(size));
    painter.setPen(QColor(70, 0, 0, 170));
    painter.drawText(textArea.translated(0, 1), Qt::AlignCenter, word);
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignCenter, word);
    return image;
}

void WhiteBox(QPainter& painter, const QRect& area, qreal radius) {
    painter.setPen(QPen(FieldBorder, 1));
    painter.setBrush(PanelBackground);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void Title(QPainter& painter) {
    const QRect band = TitleBand();
    painter.fillRect(band, Vertical(band, QColor(14, 17, 22), QColor(34, 14, 18)));
    // Slanted speed stripes at both ends of the band.
    painter.setPen(Qt::NoPen);
    for (int stripe = 0; stripe < 3; ++stripe) {
        const qreal left = 18 + stripe * 14;
        const QColor colour = stripe == 2 ? Yellow : Rim;
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{{left + 16, 24.0}, {left + 24, 24.0}, {left + 8, 60.0}, {left, 60.0}});
        const qreal right = band.width() - left - 24;
        painter.drawPolygon(QPolygonF{{right + 16, 24.0}, {right + 24, 24.0}, {right + 8, 60.0}, {right, 60.0}});
    }
    painter.fillRect(QRect(0, band.bottom() - 3, band.width(), 3), Rim);
    painter.fillRect(QRect(0, band.bottom() + 1, band.width(), 1), Yellow);

    QFont font = ArtworkFont(26, true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(band.translated(2, 2), Qt::AlignCenter, QStringLiteral("Zelvonar Zadere TARVO USB Zuda"));
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("Zelvonar Zadere TARVO USB Zuda"));
}

void Logo(QPainter& painter) {
    const QRect band = LogoBand();
    const QFont font = ArtworkFont(22, true);
    const QString name = QStringLiteral("ZELVONAR ZADERE");
    const int textWidth = QFontMetrics(font).horizontalAdvance(name);
    const qreal emblemRadius = 20;
    const qreal gap = 12;
    const qreal left = (band.width() - (2 * emblemRadius + gap + textWidth)) / 2.0;
    const QPointF centre(left + emblemRadius, band.center().y() + 0.5);

    // A hexagon with a Z across it.
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const qreal angle = (60.0 * corner + 30.0) * M_PI / 180.0;
        hexagon << centre + QPointF(emblemRadius * std::cos(angle), emblemRadius * std::sin(angle));
    }
    painter.setPen(QPen(Yellow, 2));
    painter.setBrush(Vertical(hexagon.boundingRect(), QColor(226, 40, 40), QColor(140, 12, 14)));
    painter.drawPolygon(hexagon);
    QPainterPath zed;
    zed.moveTo(centre + QPointF(-8, -8));
    zed.lineTo(centre + QPointF(8, -8));
    zed.lineTo(centre + QPointF(-8, 8));
    zed.lineTo(centre + QPointF(8, 8));
    painter.setPen(QPen(Yellow, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(zed);

    painter.setFont(font);
    painter.setPen(QColor(236, 238, 242));
    const QRectF textArea(centre.x() + emblemRadius + gap, band.top(), textWidth + 4, band.height());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, name);
}

QImage Background(qreal ratio) {
    QImage image = Canvas(ClientSize, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect whole(QPoint(0, 0), ClientSize);
    painter.fillRect(whole, Vertical(whole, QColor(32, 40, 50), QColor(10, 13, 17)));
    // A faint diagonal weave. At 3 % white, smoothing its edges shows no
    // difference and cost more than the rest of the picture: drawn without.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 255, 255, 7), 1));
    for (int x = -whole.height(); x < whole.width(); x += 6) {
        painter.drawLine(QPointF(x, whole.height()), QPointF(x + whole.height(), 0));
    }
    painter.setRenderHint(QPainter::Antialiasing);

    Title(painter);

    painter.setFont(ArtworkFont(14, true));
    painter.setPen(CaptionText);
    //: Drawn to the left of the box with the program's version number, right-aligned in at most 180 px.
    painter.drawText(VersionCaption(), Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("Artwork", "Software version"));
    WhiteBox(painter, VersionBox(), 4);

    for (const Row& row : Rows()) {
        const QRect panel = RowPanel(row);
        painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
        painter.setBrush(QColor(255, 255, 255, 12));
        painter.drawRoundedRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QRect caption = RowCaption(row);
        painter.fillRect(QRect(caption.left() - 6, caption.top() + 3, 3, caption.height() - 6), Rim);
        painter.setPen(CaptionText);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("WindowLook", row.caption));
        WhiteBox(painter, FieldBox(row), 4);
    }

    WhiteBox(painter, StatusPanel(), 6);
    Logo(painter);
    return image;
}

} // namespace

QImage Artwork::PictureImage(PictureId pictureId, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    switch (pictureId) {
    case PictureId::Background:
        return Background(ratio);
    case PictureId::EscInactive:
    case PictureId::EscModelInitial:
    case PictureId::ProgramCardInactive:
        return Indicator(false, ratio);
    case PictureId::EscActive:
    case PictureId::ProgramCardActive:
    case PictureId::EscModelActive:
        return Indicator(true, ratio);
    case PictureId::EscSave:
    case PictureId::ProgramCardSave:
        return Button(SaveWord(), false, ratio);
    case PictureId::ProgramCardSaveOver:
    case PictureId::EscSaveOver:
        return Button(SaveWord(), true, ratio);
    case PictureId::SelectButton:
        return Button(SelectWord(), false, ratio);
    case PictureId::SelectButtonOver:
        return Button(SelectWord(), true, ratio);
    case PictureId::AppIcon:
        break;
    }
    return {};
}

// Drawn on a 100 x 100 grid: a red tile with a chip and a yellow arrow going
// into it, the firmware being written. Simple enough to read at 16 px.
QPixmap Artwork::Icon(int pixelSize) {
    if (pixelSize <= 0) {
        return {};
    }
    QPixmap pixmap(pixelSize, pixelSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelSize / 100.0, pixelSize / 100.0);

    const QRectF tile(3, 3, 94, 94);
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, 20, 20);
    painter.fillPath(tileShape, Vertical(tile, QColor(226, 44, 40), QColor(132, 10, 12)));
    painter.setPen(QPen(QColor(80, 4, 6), 3));
    painter.drawPath(tileShape);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 238, 242));
    for (int pin = 0; pin < 3; ++pin) {
        const qreal y = 50 + pin * 12;
        painter.drawRect(QRectF(16, y, 12, 6));
        painter.drawRect(QRectF(72, y, 12, 6));
    }
    painter.setBrush(QColor(34, 38, 46));
    painter.drawRoundedRect(QRectF(26, 42, 48, 42), 6, 6);

    painter.setBrush(Yellow);
    painter.setPen(QPen(QColor(90, 60, 0), 2));
    painter.drawPolygon(QPolygonF{{42, 10}, {58, 10}, {58, 40}, {72, 40}, {50, 66}, {28, 40}, {42, 40}});
    return pixmap;
}

namespace {

// Icon 128 as a scalable icon, like a vector image: no fixed sizes, each size
// drawn exactly the first time it is asked for and kept. A window system asks
// for the few sizes it shows (two on one, four on another); drawing a fixed
// set of nine up to 256 pixels ahead cost the start more than anything else
// the window draws but its background.
class DrawnIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        const auto found = drawn.find(side);
        return found != drawn.end() ? found->second : drawn.emplace(side, Artwork::Icon(side)).first->second;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }

private:
    std::map<int, QPixmap> drawn;
};

} // namespace

QIcon Artwork::AppIcon() { return QIcon(new DrawnIconEngine); }

QPixmap Artwork::Picture(PictureId pictureId, qreal devicePixelRatio) {
    return QPixmap::fromImage(PictureImage(pictureId, devicePixelRatio));
}

Artwork::PictureCache::~PictureCache() {
    if (drawingAhead.valid()) {
        drawingAhead.wait();
    }
}

void Artwork::PictureCache::DrawAhead(std::vector<PictureId> pictureIds, qreal devicePixelRatio) {
    if (drawingAhead.valid()) {
        return;
    }
    try {
        drawingAhead = std::async(std::launch::async, [pictureIds, devicePixelRatio] {
            DrawnAhead batch{devicePixelRatio, {}};
            for (PictureId pictureId : pictureIds) {
                batch.images.emplace(pictureId, PictureImage(pictureId, devicePixelRatio));
            }
            return batch;
        });
        idsDrawnAhead = std::move(pictureIds);
    } catch (const std::system_error&) {
        // No thread to be had: each picture is drawn when it is asked for.
    }
}

QPixmap Artwork::PictureCache::Get(PictureId pictureId, qreal devicePixelRatio) {
    // Only a picture of the batch waits for it; the others are drawn here.
    if (drawingAhead.valid() &&
        std::find(idsDrawnAhead.begin(), idsDrawnAhead.end(), pictureId) != idsDrawnAhead.end()) {
        idsDrawnAhead.clear();
        DrawnAhead batch = drawingAhead.get();
        if (!qFuzzyCompare(ratio, batch.ratio)) {
            drawn.clear();
            ratio = batch.ratio;
        }
        for (auto& [id, image] : batch.images) {
            drawn.emplace(id, QPixmap::fromImage(std::move(image)));
        }
    }
    if (!qFuzzyCompare(ratio, devicePixelRatio)) {
        drawn.clear();
        ratio = devicePixelRatio;
    }
    const auto found = drawn.find(pictureId);
    if (found != drawn.end()) {
        return found->second;
    }
    return drawn.emplace(pictureId, Picture(pictureId, devicePixelRatio)).first->second;
}
