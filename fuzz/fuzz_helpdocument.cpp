// libFuzzer target: any bytes at all, as the game's help file. Each topic is cut out and checked
// the way the viewer does it, then laid out and drawn by Qt's rich-text engine, so a
// page we let through that crashes or hangs the engine is found too. Besides the sanitizers, it
// checks the promises the viewer relies on.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "help/helpdocument.h"

using help::HelpDocument;
using help::HelpPage;

namespace {

// The only image a page can ever show: pic.png beside the help file and img/pic.png below it
// are this picture. Everything else in the folder must stay out of every page.
constexpr QSize kPictureSize(7, 5);

QString gFolder;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "the help page broke its promise: %s\n", promise);
    std::abort();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A help folder with one good picture and every kind of bad one the dictionary names.
void makeHelpFolder() {
    static QTemporaryDir dir;
    const QDir top(dir.path());
    top.mkpath(QStringLiteral("help/img"));
    gFolder = dir.filePath(QStringLiteral("help"));
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(gFolder + "/pic.png");
    picture.save(gFolder + "/img/pic.png");
    QImage(40, 40, QImage::Format_RGB32).save(dir.filePath("outside.png"));
    write(gFolder + "/text.png", "not a picture");
    QImage wide(HelpDocument::kMaxImageSide + 1, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    wide.save(gFolder + "/wide.png");
    QFile::link(dir.filePath("outside.png"), gFolder + "/link.png");
    QFile::link(dir.path(), gFolder + "/up");
    QFile::link(QStringLiteral("/dev/zero"), gFolder + "/zero.png");
    ::mkfifo(QFile::encodeName(gFolder + "/pipe.png").constData(), 0600);
}

void check(const HelpPage& page) {
    const bool refused = page.refusal != HelpPage::Refusal::None;
    // Not the other way round: a page whose every part was left out (say, only an image
    // from outside the folder) is empty, yet not refused.
    if (refused && !page.html.isEmpty()) {
        broken("a refused page has no html");
    }
    if (refused) {
        if (!page.images.isEmpty()) {
            broken("a refused page brings no images");
        }
        if ((page.refusal == HelpPage::Refusal::Element) == page.element.isEmpty()) {
            broken("a refused element is named");
        }
        return;
    }
    if (page.images.size() > HelpDocument::kMaxImages) {
        broken("at most kMaxImages images");
    }
    for (const QImage& image : page.images) {
        if (image.size() != kPictureSize) {
            broken("images only from regular files inside the help folder");
        }
    }
    help::HelpTextDocument doc;
    doc.setImages(page.images);
    doc.setHtml(page.html);
    // The layout's time grows with the square of the longest word: none may pass the cap.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (qsizetype at = 0, next = 0; (next = lines.toNextBoundary()) >= 0; at = next) {
            qsizetype end = next;
            while (end > at && text.at(end - 1).isSpace() && text.at(end - 1) != QChar::Nbsp) {
                --end;
            }
            if (end - at > HelpDocument::kMaxWord) {
                broken("no word longer than kMaxWord reaches the layout");
            }
        }
    }
    doc.setTextWidth(400);
    const QSizeF size = doc.documentLayout()->documentSize();
    QImage canvas(200, 200, QImage::Format_RGB32);
    QPainter painter(&canvas);
    doc.drawContents(&painter, QRectF(QPointF(0, 0), size).intersected(QRectF(0, 0, 200, 200)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts and layout need the application; scripts/fuzz.sh runs it offscreen.
    static QGuiApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    makeHelpFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const HelpDocument doc(gFolder + "/Tessaro.html", bytes);
    if (doc.state() != HelpDocument::State::Loaded) {
        broken("bytes under the size cap are a loaded document");
    }
    const QList<QString> topics = doc.topics();
    for (qsizetype i = 0; i < topics.size() && i < 8; ++i) {
        if (doc.topicOf(topics[i]) != topics[i]) {
            broken("every topic is found by its name");
        }
        check(doc.page(topics[i]));
    }
    return 0;
}
