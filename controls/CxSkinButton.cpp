#include "controls/CxSkinButton.h"

#include <QMouseEvent>
#include <QPainter>

CxSkinButton::Face CxSkinButton::FaceFor(const State& state) {
    if (!state.enabled) {
        return Face::Disabled;
    }
    if (state.pushed) {
        return Face::Down;
    }
    if (state.hasNormal && state.hovering && state.hasOver) {
        return Face::Over;
    }
    return Face::Normal;
}

CxSkinButton::CxSkinButton(QWidget* parent)
    : QPushButton(parent), focusRingColour(palette().color(QPalette::Active, QPalette::Highlight)),
      textColour(palette().color(QPalette::Active, QPalette::ButtonText)) {
    // Moves without a button held turn the over picture on, as a press turns
    // it off until the pointer moves again.
    setMouseTracking(true);
}

void CxSkinButton::SetBitmaps(const QPixmap& normal, const QPixmap& down, const QPixmap& over,
                              const QPixmap& disabled) {
    normalBitmap = normal;
    downBitmap = down;
    overBitmap = over;
    disabledBitmap = disabled;
}

void CxSkinButton::SetFocusRingColour(const QColor& colour) {
    focusRingColour = colour;
    update();
}

bool CxSkinButton::ShowsFocusRing() const { return focusFromKeyboard && hasFocus(); }

void CxSkinButton::SetFocusFromKeyboard(bool fromKeyboard) {
    if (focusFromKeyboard != fromKeyboard) {
        focusFromKeyboard = fromKeyboard;
        update();
    }
}

CxSkinButton::Face CxSkinButton::CurrentFace() const {
    return FaceFor({isEnabled(), isDown(), hovering, !normalBitmap.isNull(), !overBitmap.isNull()});
}

const QPixmap& CxSkinButton::PictureOf(Face face) const {
    switch (face) {
    case Face::Disabled:
        return disabledBitmap;
    case Face::Down:
        return downBitmap;
    case Face::Over:
        return overBitmap;
    case Face::Normal:
        break;
    }
    return normalBitmap;
}

void CxSkinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Face face = CurrentFace();
    const QPixmap& picture = PictureOf(face);
    if (picture.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
    } else {
        // From its top-left corner, never scaled: a larger picture is cut at
        // the right and bottom edges.
        painter.drawPixmap(QPoint(0, 0), picture);
    }
    DrawCaption(painter, face);
    if (ShowsFocusRing()) {
        DrawFocusRing(painter);
    }
}

// A rounded ring just inside the edge, in the corners of the artwork's
// buttons, over whatever picture shows.
void CxSkinButton::DrawFocusRing(QPainter& painter) {
    constexpr qreal RingWidth = 2.0;
    constexpr qreal CornerRadius = 6.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(focusRingColour, RingWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = RingWidth / 2 + 1;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), CornerRadius, CornerRadius);
}

void CxSkinButton::DrawCaption(QPainter& painter, Face face) {
    if (text().isEmpty()) {
        return;
    }
    QRect textRect = rect().adjusted(2, 0, -2, 0);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    if (face == Face::Disabled) {
        // Grey text with a light copy one pixel to its lower right.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(textRect, flags, text());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect.translated(-1, -1), flags, text());
        return;
    }
    if (face == Face::Down) {
        textRect.translate(1, 1);
    }
    painter.setPen(textColour);
    painter.drawText(textRect, flags, text());
}

void CxSkinButton::enterEvent(QEnterEvent* event) {
    if (!leftButtonHeld && !hovering) {
        hovering = true;
        update();
    }
    QPushButton::enterEvent(event);
}

void CxSkinButton::leaveEvent(QEvent* event) {
    hovering = false;
    update();
    QPushButton::leaveEvent(event);
}

void CxSkinButton::mouseMoveEvent(QMouseEvent* event) {
    if (pressAbandoned) {
        event->ignore();
        return;
    }
    // While held, the toolkit keeps the pushed look in step with the pointer.
    if (!leftButtonHeld && !hovering && rect().contains(event->position().toPoint())) {
        hovering = true;
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void CxSkinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    // The pushed look replaces the over look, which stays off after the
    // release until the pointer moves again. A click is no keyboard use.
    hovering = false;
    SetFocusFromKeyboard(false);
    pressAbandoned = false;
    QPushButton::mousePressEvent(event);
    leftButtonHeld = true;
}

void CxSkinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonHeld = false;
        pressAbandoned = false;
    }
    QPushButton::mouseReleaseEvent(event);
}

// The second press of a double click is a press like the first, so a double
// click gives two clicks.
void CxSkinButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CxSkinButton::focusInEvent(QFocusEvent* event) {
    SetFocusFromKeyboard(event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
    QPushButton::focusInEvent(event);
}

void CxSkinButton::focusOutEvent(QFocusEvent* event) {
    SetFocusFromKeyboard(false);
    if (leftButtonHeld) {
        leftButtonHeld = false;
        pressAbandoned = true;
        setDown(false);
        update();
    }
    QPushButton::focusOutEvent(event);
}
