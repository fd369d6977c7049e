#include "controls/CxSkinButton.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

using Face = CxSkinButton::Face;

QPixmap Solid(const QColor& colour, QSize size = {93, 33}) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

const QColor NormalColour(20, 60, 200);
const QColor DownColour(20, 160, 40);
const QColor OverColour(220, 30, 30);
const QColor DisabledColour(120, 120, 120);

// A button of the window's size in a plain window, wearing one solid colour
// per picture, so that a pixel tells which picture shows.
struct Stage {
    Stage() {
        window.resize(300, 120);
        button = new CxSkinButton(&window);
        button->setGeometry(40, 40, 93, 33);
        button->SetBitmaps(Solid(NormalColour), Solid(DownColour), Solid(OverColour), Solid(DisabledColour));
        other = new QPushButton(QStringLiteral("other"), &window);
        other->setGeometry(200, 40, 80, 30);
        window.show();
        window.activateWindow();
    }
    bool Ready() { return QTest::qWaitForWindowActive(&window); }

    QColor Shown() const { return button->grab().toImage().pixelColor(5, 5); }

    QPoint Inside() const { return button->rect().center(); }
    QPoint Outside() const { return button->mapFromParent(QPoint(160, 100)); }

    QWidget window;
    CxSkinButton* button = nullptr;
    QPushButton* other = nullptr;
};

// Every colour an image holds.
QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixelColor(x, y).rgb());
        }
    }
    return colours;
}

} // namespace

class TestSkinButton : public QObject {
    Q_OBJECT

private slots:
    void faceFollowsTheState_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pushed");
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<bool>("hasNormal");
        QTest::addColumn<bool>("hasOver");
        QTest::addColumn<Face>("face");
        QTest::newRow("idle") << true << false << false << true << true << Face::Normal;
        QTest::newRow("pointer over") << true << false << true << true << true << Face::Over;
        QTest::newRow("pointer over, no over picture") << true << false << true << true << false << Face::Normal;
        QTest::newRow("pointer over, no normal picture") << true << false << true << false << true << Face::Normal;
        QTest::newRow("pushed") << true << true << false << true << true << Face::Down;
        QTest::newRow("pushed beats over") << true << true << true << true << true << Face::Down;
        QTest::newRow("disabled beats all") << false << true << true << true << true << Face::Disabled;
    }
    void faceFollowsTheState() {
        QFETCH(bool, enabled);
        QFETCH(bool, pushed);
        QFETCH(bool, hovering);
        QFETCH(bool, hasNormal);
        QFETCH(bool, hasOver);
        QFETCH(Face, face);
        QCOMPARE(CxSkinButton::FaceFor({enabled, pushed, hovering, hasNormal, hasOver}), face);
    }

    void pointerOverShowsTheOverPicture() {
        Stage stage;
        QVERIFY(stage.Ready());
        QCOMPARE(stage.Shown(), NormalColour);
        QTest::mouseMove(stage.button, stage.Inside());
        QTRY_COMPARE(stage.Shown(), OverColour);
        QTest::mouseMove(&stage.window, QPoint(160, 100));
        QTRY_COMPARE(stage.Shown(), NormalColour);
    }

    // Over, press: the down picture; release: the normal one until the
    // pointer moves again.
    void pressReplacesTheOverPictureUntilTheNextMove() {
        Stage stage;
        QVERIFY(stage.Ready());
        QSignalSpy clicks(stage.button, &QPushButton::clicked);
        QTest::mouseMove(stage.button, stage.Inside());
        QTRY_COMPARE(stage.Shown(), OverColour);
        QTest::mousePress(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(stage.Shown(), DownColour);
        QTest::mouseRelease(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(stage.Shown(), NormalColour);
        QTest::mouseMove(stage.button, stage.Inside() + QPoint(3, 0));
        QTRY_COMPARE(stage.Shown(), OverColour);
    }

    void dragOffAndBackKeepsThePushedLookInStep() {
        Stage stage;
        QVERIFY(stage.Ready());
        QSignalSpy clicks(stage.button, &QPushButton::clicked);
        QTest::mousePress(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(stage.Shown(), DownColour);
        QTest::mouseMove(stage.button, stage.Outside());
        QTRY_COMPARE(stage.Shown(), NormalColour);
        QTest::mouseMove(stage.button, stage.Inside());
        QTRY_COMPARE(stage.Shown(), DownColour);
        QTest::mouseMove(stage.button, stage.Outside());
        QTRY_COMPARE(stage.Shown(), NormalColour);
        QTest::mouseRelease(stage.button, Qt::LeftButton, {}, stage.Outside());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(stage.Shown(), NormalColour);
    }

    void doubleClickGivesTwoClicks() {
        Stage stage;
        QVERIFY(stage.Ready());
        QSignalSpy clicks(stage.button, &QPushButton::clicked);
        // As the platform delivers it: press, release, double click, release
        // (QTest's double click alone sends only the third).
        QTest::mouseClick(stage.button, Qt::LeftButton, {}, stage.Inside());
        QTest::mouseDClick(stage.button, Qt::LeftButton, {}, stage.Inside());
        QTest::mouseRelease(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(clicks.count(), 2);
    }

    // The focus taken away while the button is held (a message box, say):
    // the button is idle again and the release clicks nothing, even over it.
    void focusLossWhileHeldReturnsToIdle() {
        Stage stage;
        QVERIFY(stage.Ready());
        QSignalSpy clicks(stage.button, &QPushButton::clicked);
        QTest::mousePress(stage.button, Qt::LeftButton, {}, stage.Inside());
        QVERIFY(stage.button->hasFocus());
        stage.other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!stage.button->hasFocus());
        QCOMPARE(stage.Shown(), NormalColour);
        QTest::mouseMove(stage.button, stage.Inside() + QPoint(2, 0));
        QCOMPARE(stage.Shown(), NormalColour);
        QTest::mouseRelease(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(clicks.count(), 0);
        // The next press is an ordinary one.
        QTest::mouseClick(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(clicks.count(), 1);
    }

    void spacePressesIt() {
        Stage stage;
        QVERIFY(stage.Ready());
        QSignalSpy clicks(stage.button, &QPushButton::clicked);
        stage.button->setFocus(Qt::TabFocusReason);
        QTest::keyPress(stage.button, Qt::Key_Space);
        QCOMPARE(stage.Shown(), DownColour);
        QTest::keyRelease(stage.button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
    }

    // A missing picture leaves the button-face colour; a picture larger than
    // the button shows its top-left corner; the disabled picture when disabled.
    void missingLargerAndDisabledPictures() {
        Stage stage;
        QVERIFY(stage.Ready());
        // The button's share of the larger picture is its top-left corner.
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(QColor(250, 200, 0));
        for (int y = 0; y < 33; ++y) {
            for (int x = 0; x < 93; ++x) {
                image.setPixelColor(x, y, NormalColour);
            }
        }
        const QPixmap larger = QPixmap::fromImage(image);
        stage.button->SetBitmaps(larger, QPixmap(), QPixmap(), Solid(DisabledColour));
        stage.button->update();
        const QImage shown = stage.button->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), NormalColour);
        QCOMPARE(shown.pixelColor(92, 32), NormalColour);

        QTest::mousePress(stage.button, Qt::LeftButton, {}, stage.Inside());
        QCOMPARE(stage.Shown(), stage.button->palette().color(QPalette::Button));
        QTest::mouseRelease(stage.button, Qt::LeftButton, {}, stage.Inside());

        stage.button->setEnabled(false);
        QCOMPARE(stage.Shown(), DisabledColour);
    }

    // Focus reached with Tab or Backtab shows a ring; focus taken by a click
    // shows nothing, and a click hides the ring. Real key and mouse events,
    // read back in pixels.
    void focusRingOnlyForTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Backtab") << int(Qt::Key_Backtab);
    }
    void focusRingOnlyForTheKeyboard() {
        QFETCH(int, key);
        Stage stage;
        QVERIFY(stage.Ready());
        const QColor ring(255, 226, 40);
        stage.button->SetFocusRingColour(ring);
        stage.other->setFocus(Qt::MouseFocusReason);
        const QImage idle = stage.button->grab().toImage();
        QCOMPARE(idle.pixelColor(46, 2), idle.pixelColor(46, 16)); // one picture, nothing on it

        QTest::keyClick(stage.other, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(stage.button->hasFocus());
        const QImage focused = stage.button->grab().toImage();
        // On the ring, midway along the top edge; inside it the picture.
        QCOMPARE(focused.pixelColor(46, 2), ring);
        QCOMPARE(focused.pixelColor(46, 16), idle.pixelColor(46, 16));

        // A click hides it: after the release the whole face is the normal
        // picture, focus or not.
        QTest::mouseClick(stage.button, Qt::LeftButton, {}, stage.Inside());
        QVERIFY(stage.button->hasFocus());
        QCOMPARE(Colours(stage.button->grab().toImage()), QSet<QRgb>{NormalColour.rgb()});

        // Focus taken by a click never shows it.
        stage.other->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(stage.button, Qt::LeftButton, {}, stage.Inside());
        QVERIFY(stage.button->hasFocus());
        QCOMPARE(Colours(stage.button->grab().toImage()), QSet<QRgb>{NormalColour.rgb()});
    }
};

QTEST_MAIN(TestSkinButton)
#include "test_skin_button.moc"
