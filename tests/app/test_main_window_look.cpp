#include "app/Artwork.h"
#include "app/CAboutDlg.h"
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "tests/support/CatalogueFixture.h"
#include "app/ControlIds.h"
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "app/WindowLook.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/app/MainWindowFixture.h"

// How the window looks at any pixel ratio, and how it is reached without a
// mouse: places, fonts, pictures, icon, accessible names and tab order.
class TestMainWindowLook : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows)); }

    // ---- The look ----

    // Every control at its place, in its font. Lists: the field's height
    // comes from the font, the rest from the table.
    void layoutAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("cellHeight"); // 0: the control keeps its own font
        QTest::newRow("version") << "versionLabel" << QRect(368, 101, 60, 20) << 16;
        QTest::newRow("card indicator") << "programCardIndicator" << QRect(47, 167, 143, 33) << 0;
        QTest::newRow("model indicator") << "escModelIndicator" << QRect(47, 242, 143, 33) << 0;
        QTest::newRow("ESC indicator") << "escIndicator" << QRect(47, 312, 143, 33) << 0;
        QTest::newRow("card label") << "programCardStateLabel" << QRect(59, 175, 120, 20) << 16;
        QTest::newRow("model label") << "escModelLabel" << QRect(59, 250, 120, 20) << 16;
        QTest::newRow("ESC label") << "escStateLabel" << QRect(59, 320, 120, 20) << 16;
        QTest::newRow("status") << "statusLabel" << QRect(63, 365, 465, 50) << 0;
        QTest::newRow("card list") << "programCardFirmwareCombo" << QRect(210, 171, 220, 0) << 15;
        QTest::newRow("model list") << "escModelCombo" << QRect(210, 247, 220, 0) << 15;
        QTest::newRow("firmware list") << "escFirmwareCombo" << QRect(210, 317, 220, 0) << 15;
        QTest::newRow("card Save") << "programCardSaveButton" << QRect(453, 167, 93, 33) << 0;
        QTest::newRow("Select") << "escModelSelectButton" << QRect(453, 242, 93, 33) << 0;
        QTest::newRow("ESC Save") << "escFirmwareSaveButton" << QRect(453, 312, 93, 33) << 0;
    }
    void layoutAndFonts() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, cellHeight);
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Open());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        QWidget* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("client"));
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(combo->geometry(), QRect(place.topLeft(), QSize(place.width(), combo->sizeHint().height())));
            // The opened list is a window of its own: its font is set apart.
            QCOMPARE(combo->view()->font(), combo->font());
        } else {
            QCOMPARE(control->geometry(), place);
        }
        if (cellHeight > 0) {
            const QFontMetricsF metrics(control->font());
            QVERIFY2(metrics.ascent() + metrics.descent() <= cellHeight + 0.5 &&
                         metrics.ascent() + metrics.descent() > cellHeight - 1.5,
                     qPrintable(QString::number(metrics.ascent() + metrics.descent())));
            // The face the layout is made for, or its metric twin; never one
            // that only a substitution finds.
            const QString face = WindowLook::InstalledFaceName();
            QVERIFY(!face.isEmpty());
            QCOMPARE(QFontInfo(control->font()).family(), face);
        }
        // No face this machine lacks is asked for anywhere in the window.
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            for (const QString& family : widget->font().families()) {
                QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
            }
        }
        dialog.Teardown();
    }

    void faceChoice_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        QTest::newRow("both") << QStringList{"Liberation Sans", "Arial"} << "Arial";
        QTest::newRow("metric twin only") << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans";
        QTest::newRow("neither") << QStringList{"DejaVu Sans"} << QString();
    }
    void faceChoice() {
        QFETCH(QStringList, installed);
        QFETCH(QString, face);
        QCOMPARE(WindowLook::FaceName(installed), face);
    }

    // Each prompt is read whole in its field: it fits between the field's
    // margins and is shown from its start.
    void promptsFitTheirFields() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        for (const char* name : {"programCardFirmwareCombo", "escModelCombo", "escFirmwareCombo"}) {
            auto* combo = Find<QComboBox>(dialog, name);
            QLineEdit* field = combo->lineEdit();
            const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
            // The line edit keeps 2 px of its own on each side.
            QVERIFY2(textWidth <= field->contentsRect().width() - 4,
                     qPrintable(QStringLiteral("%1: %2 px in %3 px").arg(field->text()).arg(textWidth).arg(
                         field->contentsRect().width() - 4)));
            QCOMPARE(field->cursorPosition(), 0);
        }
        dialog.Teardown();
    }

    // The client area keeps its logical size at any pixel ratio, and the
    // pictures are drawn for the screen's pixels. Run once more by ctest with
    // QT_SCALE_FACTOR=2.
    // The window's pictures are drawn once per ratio and shared: asking again
    // gives the same pixels, a new ratio draws them anew at its size.
    void picturesAreDrawnOncePerRatio() {
        Artwork::PictureCache pictures;
        const QPixmap first = pictures.Get(PictureId::EscActive, 1.0);
        QCOMPARE(pictures.Get(PictureId::EscActive, 1.0).cacheKey(), first.cacheKey());
        QVERIFY(pictures.Get(PictureId::EscInactive, 1.0).cacheKey() != first.cacheKey());
        const QPixmap doubled = pictures.Get(PictureId::EscActive, 2.0);
        QCOMPARE(doubled.size(), QSize(286, 66));
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(doubled.toImage(), Artwork::Picture(PictureId::EscActive, 2.0).toImage());
        QCOMPARE(pictures.Get(PictureId::EscActive, 1.0).size(), QSize(143, 33));
    }

    // Pictures drawn ahead on another thread are the pictures drawn in
    // place, kept like them; a batch drawn for another ratio than the one
    // asked for is not shown, and one never asked for ends with the cache.
    void picturesDrawnAheadAreThePicturesDrawnInPlace() {
        {
            Artwork::PictureCache pictures;
            pictures.DrawAhead({PictureId::Background, PictureId::SelectButton}, 1.0);
            QCOMPARE(pictures.Get(PictureId::EscActive, 1.0).toImage(),
                     Artwork::Picture(PictureId::EscActive, 1.0).toImage());
            const QPixmap background = pictures.Get(PictureId::Background, 1.0);
            QCOMPARE(background.toImage(), Artwork::Picture(PictureId::Background, 1.0).toImage());
            QCOMPARE(pictures.Get(PictureId::Background, 1.0).cacheKey(), background.cacheKey());
            const QPixmap select = pictures.Get(PictureId::SelectButton, 1.0);
            QCOMPARE(select.toImage(), Artwork::Picture(PictureId::SelectButton, 1.0).toImage());
            QCOMPARE(pictures.Get(PictureId::SelectButton, 1.0).cacheKey(), select.cacheKey());
        }
        {
            Artwork::PictureCache pictures;
            pictures.DrawAhead({PictureId::Background}, 1.0);
            QCOMPARE(pictures.Get(PictureId::EscActive, 2.0).devicePixelRatio(), 2.0);
            const QPixmap doubled = pictures.Get(PictureId::Background, 2.0);
            QCOMPARE(doubled.devicePixelRatio(), 2.0);
            QCOMPARE(doubled.toImage(), Artwork::Picture(PictureId::Background, 2.0).toImage());
        }
        {
            Artwork::PictureCache pictures;
            pictures.DrawAhead({PictureId::Background, PictureId::EscSave}, 1.0);
        }
    }

    void clientAreaAndPictureScale() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        const qreal ratio = dialog.devicePixelRatioF();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
            QCOMPARE(ratio, 2.0);
        }
        QCOMPARE(dialog.PictureScale(), ratio);
        auto* client = Find<QWidget>(dialog, "client");
        QCOMPARE(client->size(), QSize(600, 505));
        QCOMPARE(client->geometry().bottom() + 1, dialog.height());
        const QPixmap background = Find<QLabel>(dialog, "background")->pixmap();
        QCOMPARE(background.devicePixelRatio(), ratio);
        QCOMPARE(background.size(), (QSizeF(600, 505) * ratio).toSize());
        const QPixmap indicator = Find<QLabel>(dialog, "escIndicator")->pixmap();
        QCOMPARE(indicator.size(), (QSizeF(143, 33) * ratio).toSize());
        QCOMPARE(dialog.grab().size(), (QSizeF(dialog.size()) * ratio).toSize());
        dialog.Teardown();
    }

    // Every picture at its size and ratio; no picture for an id that is not
    // one of the window's pictures.
    void picturesHaveTheirSizes_data() {
        QTest::addColumn<PictureId>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << PictureId::Background << QSize(600, 505);
        for (PictureId indicator : {PictureId::EscInactive, PictureId::EscModelInitial, PictureId::ProgramCardInactive,
                                    PictureId::EscActive, PictureId::ProgramCardActive, PictureId::EscModelActive}) {
            QTest::addRow("indicator %d", IdNumber(indicator)) << indicator << QSize(143, 33);
        }
        for (PictureId button : {PictureId::EscSave, PictureId::SelectButton, PictureId::ProgramCardSave,
                                 PictureId::ProgramCardSaveOver, PictureId::EscSaveOver,
                                 PictureId::SelectButtonOver}) {
            QTest::addRow("button %d", IdNumber(button)) << button << QSize(93, 33);
        }
        QTest::newRow("icon has its own call") << PictureId::AppIcon << QSize();
        QTest::newRow("unknown") << static_cast<PictureId>(137) << QSize();
    }
    void picturesHaveTheirSizes() {
        QFETCH(PictureId, picture);
        QFETCH(QSize, size);
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            const QPixmap pixmap = Artwork::Picture(picture, ratio);
            if (!size.isValid()) {
                QVERIFY(pixmap.isNull());
                continue;
            }
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
            QCOMPARE(pixmap.size(), (QSizeF(size) * ratio).toSize());
        }
    }

    // The white boxes of the background lie under the fields, the version
    // and the status line, as drawn from the one table; the row labels show
    // their indicator pictures through.
    void fieldsLieOnTheirWhiteBoxesAndLabelsAreTransparent() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        if (dialog.devicePixelRatioF() != 1.0) {
            QSKIP("compares pixels at a ratio of 1");
        }
        const QImage shown = Find<QWidget>(dialog, "client")->grab().toImage();
        const QColor white(Qt::white);
        for (const char* name : {"programCardFirmwareCombo", "escModelCombo", "escFirmwareCombo"}) {
            const QRect field = Find<QComboBox>(dialog, name)->geometry();
            QCOMPARE(shown.pixelColor(field.left() - 2, field.center().y()), white);
            QCOMPARE(shown.pixelColor(field.right() + 2, field.center().y()), white);
            QCOMPARE(shown.pixelColor(field.center().x(), field.top() - 1), white);
        }
        for (const char* name : {"versionLabel", "statusLabel"}) {
            auto* label = Find<QLabel>(dialog, name);
            QCOMPARE(shown.pixelColor(label->geometry().topLeft() - QPoint(2, 2)), white);
            QCOMPARE(shown.pixelColor(label->geometry().bottomRight() + QPoint(2, 2)), white);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(8, 22, 29));
        }
        const std::pair<const char*, PictureId> rows[] = {
            {"programCardStateLabel", PictureId::ProgramCardInactive},
            {"escModelLabel", PictureId::EscModelInitial},
            {"escStateLabel", PictureId::EscInactive},
        };
        for (const auto& [name, picture] : rows) {
            const QRect label = Find<QLabel>(dialog, name)->geometry();
            const QImage indicator = Artwork::Picture(picture).toImage();
            // The label's corners hold no text: the picture shows there.
            QCOMPARE(shown.pixelColor(label.left() + 1, label.top() + 1), indicator.pixelColor(13, 9));
            QCOMPARE(shown.pixelColor(label.right() - 1, label.bottom() - 1), indicator.pixelColor(130, 26));
        }
        dialog.Teardown();
    }

    void windowIconIsTheProgramIcon() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Open());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        const QIcon icon = dialog.windowIcon();
        // Scalable: every size asked for is the icon drawn at that size.
        QVERIFY(icon.availableSizes().isEmpty());
        for (int size : {16, 32, 48, 64, 128, 256, 33}) {
            QCOMPARE(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                     Artwork::Icon(size).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        QVERIFY(icon.pixmap(33, 33).toImage() != Artwork::Picture(PictureId::EscActive).toImage());
        for (int size : {1, 20, 77, 512}) {
            QCOMPARE(Artwork::Icon(size).size(), QSize(size, size));
        }
        QVERIFY(Artwork::Icon(0).isNull());
        dialog.Teardown();
    }

    // ---- Reaching the window without a mouse ----

    // The buttons and lists tell what they are; Tab goes through the rows in
    // reading order; Space presses a button.
    void accessibleNamesTabOrderAndSpace() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Activate());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;

        QStringList names;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                const QString name = accessible->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(!names.contains(name), qPrintable(name));
                names << name;
            }
        }
        QCOMPARE(names.size(), 6);
        for (const char* name : {"programCardIndicator", "escModelIndicator", "escIndicator", "statusLabel",
                                 "versionLabel", "escStateLabel"}) {
            QVERIFY2(!QAccessible::queryAccessibleInterface(Find<QWidget>(dialog, name))
                          ->text(QAccessible::Name)
                          .isEmpty(),
                     name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(dialog, "escFirmwareSaveButton"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Save ESC firmware"));

        const QStringList readingOrder{"programCardFirmwareCombo", "programCardSaveButton", "escModelCombo",
                                       "escModelSelectButton",     "escFirmwareCombo",      "escFirmwareSaveButton"};
        Find<QWidget>(dialog, "programCardFirmwareCombo")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int step = 0; step < readingOrder.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            while (focused && focused->objectName().isEmpty()) {
                focused = focused->parentWidget(); // a list's field
            }
            visited << (focused ? focused->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, readingOrder);

        dialog.SetCurrentSelection(ControlId::EscModelCombo, 1);
        auto* select = Find<QPushButton>(dialog, "escModelSelectButton");
        select->setFocus(Qt::TabFocusReason);
        QTest::keyClick(select, Qt::Key_Space);
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("Window ESC B"));
        QCOMPARE(Find<QComboBox>(dialog, "escFirmwareCombo")->count(), 2);
        dialog.Teardown();
    }

    // A label that shows a value is heard by that value, and keeps being
    // heard by it when it changes: no accessible name stands in its place.
    void labelsAreHeardByTheirValues() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        const std::pair<ControlId, const char*> labels[] = {
            {ControlId::VersionLabel, "versionLabel"},
            {ControlId::ProgramCardStateLabel, "programCardStateLabel"},
            {ControlId::EscModelLabel, "escModelLabel"},
            {ControlId::EscStateLabel, "escStateLabel"},
            {ControlId::StatusLabel, "statusLabel"},
        };
        for (const auto& [id, name] : labels) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(Find<QWidget>(dialog, name));
            QVERIFY(heard);
            QCOMPARE(heard->text(QAccessible::Name), Find<QLabel>(dialog, name)->text());
            const QString value = QStringLiteral("Value of %1").arg(name);
            dialog.SetControlText(id, value);
            QCOMPARE(heard->text(QAccessible::Name), value);
        }
        dialog.Teardown();
    }

    // Tab onto a picture button draws the focus ring on it; the same button
    // without the focus, or focused by a click, shows no ring.
    void keyboardFocusShowsOnThePictureButtons() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Activate());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        const std::pair<const char*, const char*> listAndButton[] = {
            {"programCardFirmwareCombo", "programCardSaveButton"},
            {"escModelCombo", "escModelSelectButton"},
            {"escFirmwareCombo", "escFirmwareSaveButton"},
        };
        for (const auto& [listName, buttonName] : listAndButton) {
            auto* list = Find<QWidget>(dialog, listName);
            auto* button = Find<QPushButton>(dialog, buttonName);
            list->setFocus(Qt::MouseFocusReason);
            const QImage idle = button->grab().toImage();
            const QPoint onRing(idle.width() / 2, 2 * idle.height() / button->height());
            QVERIFY(idle.pixelColor(onRing) != WindowLook::FocusRing);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(button->hasFocus(), buttonName);
            QCOMPARE(button->grab().toImage().pixelColor(onRing), WindowLook::FocusRing);

            list->setFocus(Qt::MouseFocusReason);
            QCOMPARE(button->grab().toImage(), idle);
            button->setFocus(Qt::MouseFocusReason);
            QCOMPARE(button->grab().toImage(), idle);
        }
        dialog.Teardown();
    }

private:
    CatalogueFixture catalogue;
};

QTEST_MAIN(TestMainWindowLook)
#include "test_main_window_look.moc"
