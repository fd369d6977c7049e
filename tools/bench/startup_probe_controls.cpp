// What the program's window shows, built with the toolkit alone: a dialog of
// the same size with a menu bar of three menus, a background picture of the
// whole client area, a text line, three rows of a picture, a label, an
// editable list and a button, and the word-wrapped status line. No catalogue,
// no device search and none of the program's own code: the floor under the
// program's start that only a different window could lower.
#include "tools/bench/ShownReport.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

QPixmap Picture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(32, 40, 50));
    shade.setColorAt(1, QColor(10, 13, 17));
    painter.fillRect(image.rect(), shade);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Link"));
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ShownReport report(app);
    QDialog dialog;
    dialog.setFixedSize(600, 505);

    auto* menuBar = new QMenuBar(&dialog);
    menuBar->setNativeMenuBar(false);
    menuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    QMenu* device = menuBar->addMenu(QStringLiteral("&Device"));
    for (const char* command : {"&ESC", "&Program Card", "&Fix Mode"}) {
        device->addAction(QString::fromLatin1(command))->setCheckable(true);
    }
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto* client = new QWidget(&dialog);
    client->setGeometry(0, menuBar->sizeHint().height(), 600, 505 - menuBar->sizeHint().height());
    auto* background = new QLabel(client);
    background->setGeometry(client->rect());
    background->setPixmap(Picture(client->size()));

    auto* version = new QLabel(QStringLiteral("V3.1"), client);
    version->setGeometry(480, 60, 90, 24);
    version->setAutoFillBackground(true);
    for (int row = 0; row < 3; ++row) {
        const int top = 110 + row * 95;
        auto* indicator = new QLabel(client);
        indicator->setGeometry(20, top, 120, 60);
        indicator->setPixmap(Picture(indicator->size()));
        auto* label = new QLabel(QStringLiteral("Disconnected"), indicator);
        label->setGeometry(indicator->rect());
        auto* list = new QComboBox(client);
        list->setEditable(true);
        list->setGeometry(160, top + 16, 300, 26);
        auto* button = new QPushButton(QStringLiteral("SAVE"), client);
        button->setGeometry(480, top + 10, 90, 40);
    }
    auto* status = new QLabel(QStringLiteral("Status Message"), client);
    status->setGeometry(20, 395, 560, 70);
    status->setWordWrap(true);
    status->setAutoFillBackground(true);

    dialog.exec();
    return 0;
}
