#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// A push button whose whole face is a picture, chosen by its state: normal,
// pushed, pointer over it, disabled. The caption is drawn over the picture,
// and no edge. A focus ring is drawn only while the focus came from the
// keyboard (Tab, Backtab), so that a keyboard user sees where Space acts; a
// focus taken by a click shows nothing, and a click hides the ring.
class CxSkinButton : public QPushButton {
public:
    enum class Face { Normal, Down, Over, Disabled };

    // What the face follows. A missing normal picture also means no over
    // picture: the idle button then shows the button-face colour.
    struct State {
        bool enabled = true;
        bool pushed = false;
        bool hovering = false;
        bool hasNormal = true;
        bool hasOver = true;
    };
    static Face FaceFor(const State& state);

    explicit CxSkinButton(QWidget* parent = nullptr);

    // Replaces the four pictures; a null picture leaves that look to the
    // button-face colour. Does not repaint by itself.
    void SetBitmaps(const QPixmap& normal, const QPixmap& down, const QPixmap& over, const QPixmap& disabled);
    Face CurrentFace() const;
    // The colour of the keyboard focus ring; the palette's highlight until set.
    void SetFocusRingColour(const QColor& colour);
    bool ShowsFocusRing() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QPixmap& PictureOf(Face face) const;
    void DrawCaption(QPainter& painter, Face face);
    void DrawFocusRing(QPainter& painter);
    void SetFocusFromKeyboard(bool fromKeyboard);

    bool hovering = false;
    // From a left press on the button until its release or a focus loss.
    bool leftButtonHeld = false;
    // A press whose focus went elsewhere: the rest of it (moves, release)
    // neither pushes the button again nor clicks it.
    bool pressAbandoned = false;
    // The focus came with Tab or Backtab and no click has come since.
    bool focusFromKeyboard = false;
    QColor focusRingColour;
    QPixmap normalBitmap;
    QPixmap downBitmap;
    QPixmap overBitmap;
    QPixmap disabledBitmap;
    const QColor textColour;
};
