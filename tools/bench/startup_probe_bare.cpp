// The yardstick for the program's start: a bare dialog of the program's client
// size, run modally, with the same note of the moment it is exposed.
#include "tools/bench/ShownReport.h"

#include <QDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ShownReport report(app);
    QDialog dialog;
    dialog.setFixedSize(600, 505);
    dialog.exec();
    return 0;
}
