// icon-renderer <icon-tree> <name> <size>...
//
// Writes <icon-tree>/<size>x<size>/apps/<name>.png for each size, drawn by
// Artwork::Icon. Needs a Qt platform; at build time the offscreen one.

#include "app/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "icon-renderer: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        return Fail(QStringLiteral("usage: icon-renderer <icon-tree> <name> <size>..."));
    }
    const QString tree = arguments.at(1);
    const QString name = arguments.at(2);
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int size = arguments.at(i).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            return Fail(QStringLiteral("not a size: ") + arguments.at(i));
        }
        const QPixmap icon = Artwork::Icon(size);
        if (icon.isNull() || icon.width() != size || icon.height() != size) {
            return Fail(QStringLiteral("no %1 pixel icon drawn").arg(size));
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(tree).arg(size);
        if (!QDir().mkpath(folder)) {
            return Fail(QStringLiteral("cannot make ") + folder);
        }
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!icon.save(file, "PNG")) {
            return Fail(QStringLiteral("cannot write ") + file);
        }
    }
    return 0;
}
