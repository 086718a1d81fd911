// artbake: reduces a rendered picture to a compact file for embedding or shipping.
// Usage: artbake [--colors N] [--alpha] [--mirror] input.png output.(png|jpg|gif|bmp)
// --colors 0 keeps full colour (the backdrop, the banner); otherwise median-cut to N colours.
// --mirror flips the picture left to right first (the Next arrow is the Back arrow's mirror,
// pixel for pixel, at every size).
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

#include "gifwriter.h"
#include "quantize.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int colours = 256;
    bool alpha = false;
    bool mirror = false;
    QStringList files;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--colors" && i + 1 < args.size()) {
            colours = args[++i].toInt();
        } else if (args[i] == "--alpha") {
            alpha = true;
        } else if (args[i] == "--mirror") {
            mirror = true;
        } else {
            files << args[i];
        }
    }
    if (files.size() != 2) {
        std::fprintf(stderr,
                     "usage: artbake [--colors N] [--alpha] [--mirror] in.png "
                     "out.(png|jpg|gif|bmp)\n");
        return 2;
    }
    QImage in(files[0]);
    if (in.isNull()) {
        std::fprintf(stderr, "artbake: cannot read %s\n", qPrintable(files[0]));
        return 1;
    }
    if (mirror) {
        in = in.mirrored(true, false);
    }
    const QString out = files[1];
    const QString ext = out.section('.', -1).toLower();
    const bool needsOpaque = ext == "jpg" || ext == "bmp" || ext == "gif";
    QImage result;
    if (colours > 0) {
        result = artbake::quantize(in, colours, alpha && !needsOpaque);
    } else {
        // Full colour: lay the picture on white without reducing it.
        result = QImage(in.size(), QImage::Format_RGB32);
        result.fill(Qt::white);
        QImage src = in.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < src.height(); ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            QRgb* d = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < src.width(); ++x) {
                const int inv = 255 - qAlpha(s[x]);
                d[x] = qRgb(qRed(s[x]) + inv, qGreen(s[x]) + inv, qBlue(s[x]) + inv);
            }
        }
    }
    if (ext == "gif") {
        QFile f(out);
        if (!f.open(QIODevice::WriteOnly) || f.write(artbake::encodeGif(result)) < 0) {
            std::fprintf(stderr, "artbake: cannot write %s\n", qPrintable(out));
            return 1;
        }
        return 0;
    }
    QImageWriter writer(out);
    if (ext == "jpg") {
        writer.setQuality(92);
        result = result.convertToFormat(QImage::Format_RGB32);
    } else if (ext == "png") {
        // Qt's PNG writer takes the deflate level from the quality: 0 packs tightest.
        // (setCompression(9) wrote the pixels stored, not deflated.)
        writer.setQuality(0);
    }
    if (!writer.write(result)) {
        std::fprintf(stderr, "artbake: cannot write %s: %s\n", qPrintable(out),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
