// What the tests of the real window share: a small catalogue, the window
// built on it and shown, and ways to reach its controls and boxes.
#pragma once

#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "link/PortSource.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vector>


// Knows the simulated ESC: hardware 0x31 0x0A 0x02 0x01, software 1.2.0.5.
inline const QByteArray CatalogueRows = R"(
INSERT INTO DeviceList VALUES ('Window ESC A', 1, 1, 1, 1, 1, '1', 1);
INSERT INTO DeviceList VALUES ('Window ESC B', 1, 49, 10, 2, 1, '1', 1);
INSERT INTO DeviceList VALUES ('Window Card', 0, 80, 67, 1, 2, NULL, 1);
INSERT INTO FirmwareList VALUES ('ESC B 1.0', 'EscB_10', 'Window ESC B', 1, 2, 0, 4, 1);
INSERT INTO FirmwareList VALUES ('ESC B 1.2.0.5', 'EscB_1205', 'Window ESC B', 1, 2, 0, 5, 1);
INSERT INTO FirmwareList VALUES ('Card 1', 'Card_1', 'Window Card', 9, 9, 9, 9, 1);
INSERT INTO DBVerInfo VALUES (1, 2, 3, 4, 'window-test');
)";

// Sets a variable of the environment for one test and puts it back after.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name(name), had(qEnvironmentVariableIsSet(name)), before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentGuard() {
        if (had) {
            qputenv(name, before);
        } else {
            qunsetenv(name);
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* name;
    bool had;
    QByteArray before;
};

template <typename Widget> Widget* Find(QWidget& dialog, const char* name) {
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// Presses the default button of the first message box that shows up.
inline void AnswerNextBox(QStringList& seen) {
    QTimer::singleShot(20, [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                seen.append(box->windowTitle() + QStringLiteral("|") + box->text());
                box->accept();
                return;
            }
        }
        AnswerNextBox(seen);
    });
}

inline const QColor Yellow(255, 242, 0);
inline const QColor Dark(1, 1, 0);

inline QColor LabelColour(QWidget& dialog, const char* label) {
    return Find<QLabel>(dialog, label)->palette().color(QPalette::WindowText);
}

// The window most tests look at: built on the catalogue folder with the
// ports given (none: no cable), opened and shown. The window's own end
// stops its threads however the test leaves.
struct ShownWindow {
    explicit ShownWindow(const QString& folder, std::vector<SSerInfo> entries = {})
        : ports(std::move(entries)), dialog(ports, folder) {}
    // Built, not shown.
    bool Open() { return dialog.OnInitDialog(); }
    // Built, shown and exposed on the screen.
    bool Show() {
        if (!Open()) {
            return false;
        }
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }
    // Shown and holding the keyboard.
    bool Activate() {
        if (!Show()) {
            return false;
        }
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    FixedPortSource ports;
    CZelvonarRirovaTARVOUSBLinkDlg dialog;
};
