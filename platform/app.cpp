/*
 * Holds program-wide facts: the executable's folder with symlinks resolved, a fixed title, and a
 * help path that setHelpFile stores for HelpFile.
 */
#include "app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::App {
namespace {
QString& helpFile() {
    static QString path;
    return path;
}
}  // namespace

QString Path() {
    const QString dir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    // canonicalPath is empty when the file cannot be resolved, so Qt's unresolved directory is
    // used instead.
    return QDir::cleanPath(dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir);
}

QString Title() {
    return QStringLiteral("Tessaro 4.0");
}

QString HelpFile() {
    return helpFile();
}
void setHelpFile(const QString& path) {
    helpFile() = path;
}

}  // namespace platform::App
