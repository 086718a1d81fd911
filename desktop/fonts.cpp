#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <cmath>

namespace desktop {

void installFonts() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Liberation is kept whole (its licence reserves the name for the unmodified font), so it
    // is large; where the system has the very same face, ours would only be a second copy.
    const QStringList systemStyles = QFontDatabase::styles(QStringLiteral("Liberation Sans"));
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name == u"LiberationSans-Regular.ttf" && systemStyles.contains(u"Regular")) {
            continue;
        }
        if (name == u"LiberationSans-Bold.ttf" && systemStyles.contains(u"Bold")) {
            continue;
        }
        // Built in uncompressed: the font engine reads the bytes where they lie in the binary.
        const QResource font(dir.filePath(name));
        if (font.compressionAlgorithm() == QResource::NoCompression) {
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
        } else {
            QFontDatabase::addApplicationFont(dir.filePath(name));
        }
    }
}

namespace {

// The bundled family that stands in for a Windows face.
QString standInFamily(const QString& windowsFace) {
    const QString face = windowsFace.toLower();
    if (face == "impact") {
        return QStringLiteral("DejaVu Sans Condensed");
    }
    if (face == "comic sans ms") {
        return QStringLiteral("Comic Neue");
    }
    if (face == "verdana") {
        return QStringLiteral("DejaVu Sans");
    }
    // Arial, MS Sans Serif and anything else.
    return QStringLiteral("Liberation Sans");
}

}  // namespace

QFont font(const QString& windowsFace, double points, bool bold) {
    QFont f(standInFamily(windowsFace));
    // Pixel sizes keep the layout exact whatever DPI the display reports.
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    // Impact is a heavy face by nature; its stand-in is the condensed bold.
    f.setBold(bold || windowsFace.compare("Impact", Qt::CaseInsensitive) == 0);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace desktop
