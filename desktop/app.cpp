#include "app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where the install puts the data, relative to the executable's folder; set by the build.
#ifndef TESSARO_DATA_FROM_BIN
#define TESSARO_DATA_FROM_BIN ""
#endif

namespace desktop::App {
QString Path() {
    const QString dir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    return QDir::cleanPath(dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir);
}

QString dataPathFor(const QString& exeDir, const QString& installed) {
    if (!installed.isEmpty()) {
        const QString dir = QDir::cleanPath(exeDir + QLatin1Char('/') + installed);
        if (QFileInfo(dir).isDir()) {
            return dir;
        }
    }
    return exeDir;
}

QString DataPath() {
    return dataPathFor(Path(), QStringLiteral(TESSARO_DATA_FROM_BIN));
}

QString Title() {
    return QStringLiteral("Tessaro 4.0");
}

}  // namespace desktop::App
