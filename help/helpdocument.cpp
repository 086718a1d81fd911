#include "helpdocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "core/regularfile.h"

namespace help {
namespace {

// The elements a plain help page needs. Keep to these when writing help (any language); a page
// with another element is refused whole rather than half shown.
const QStringList kElements{
    "html",  "head",    "title",  "meta",  "style", "body", "h1",   "h2", "h3",
    "h4",    "h5",      "h6",     "p",     "div",   "span", "br",   "hr", "blockquote",
    "pre",   "ul",      "ol",     "li",    "dl",    "dt",   "dd",   "b",  "i",
    "u",     "em",      "strong", "small", "sub",   "sup",  "code", "a",  "img",
    "table", "caption", "thead",  "tbody", "tfoot", "tr",   "th",   "td"};
// Qt's parser gives these no children.
const QStringList kVoid{"br", "hr", "img", "meta"};
struct Tag {
    qsizetype begin;
    qsizetype end;
    bool closing;
    QString name;
    qsizetype attributesAt;  // where the text after the name starts
    QStringView attributes;
};

// The tags of `html` in order, comments and <!…> / <?…> declarations left out. Every '<'
// followed by a word counts, as it does for Qt's parser, so nothing nests unseen.
QList<Tag> tags(QStringView html) {
    static const QRegularExpression tag(
        QStringLiteral("<!--.*?(?:-->|$)|<[!?][^>]*>?|<\\s*(/?)\\s*([^\\s/<>]+)([^>]*)>?"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<Tag> found;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.hasCaptured(2)) {
            found.append({m.capturedStart(), m.capturedEnd(), m.capturedLength(1) > 0,
                          m.captured(2).toLower(), m.capturedStart(3), m.capturedView(3)});
        }
    }
    return found;
}

struct Attribute {
    QString name;
    QString value;
    qsizetype begin;  // of the whole name=value, within the tag's attribute text
    qsizetype end;
};

QList<Attribute> attributes(QStringView text) {
    static const QRegularExpression attribute(
        QStringLiteral("([^\\s=/]+)(?:\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s]*)))?"));
    QList<Attribute> found;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        found.append({m.captured(1).toLower(), m.captured(2) + m.captured(3) + m.captured(4),
                      m.capturedStart(), m.capturedEnd()});
    }
    return found;
}

// Sizes and spans from a help page are small; a huge one only makes the layout engine work
// for nothing (a span of 100000 cells, an image stretched to a million pixels).
bool acceptable(const QString& element, const Attribute& a) {
    static const QRegularExpression number(QStringLiteral("^\\s*\\d{1,4}%?\\s*$"));
    if (a.name == u"colspan" || a.name == u"rowspan") {
        bool ok = false;
        const int n = a.value.trimmed().toInt(&ok);
        return ok && n >= 1 && n <= 16;
    }
    if (a.name == u"width" || a.name == u"height" || a.name == u"border" ||
        a.name == u"cellspacing" || a.name == u"cellpadding" || a.name == u"start") {
        return number.match(a.value).hasMatch();
    }
    // Qt reads images from these and background files from any path: images are our loader's.
    return a.name != u"background" &&
           !(element == u"img" && (a.name == u"source" || a.name == u"srcset"));
}

// A help image: a relative name inside the help folder, read from a regular file that was
// opened without blocking, at most kMaxImageBytes, and decoded only when its header promises
// a modest size. Null when any of that fails.
QImage loadImage(const QString& folder, const QString& src) {
    if (folder.isEmpty() || src.isEmpty() || src.startsWith(QLatin1Char('/')) ||
        src.contains(QRegularExpression(QStringLiteral("[:?#%&]")))) {
        return {};  // a web address, a file: URL, an absolute path, an escaped name
    }
    QFile file;
    QByteArray bytes;
    if (core::openRegularFileBeneath(folder, src, file) != core::FileOpenResult::Opened ||
        core::readAllCapped(file, HelpDocument::kMaxImageBytes, bytes) !=
            core::FileOpenResult::Opened) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp") {
        return {};
    }
    reader.setAutoDetectImageFormat(false);
    constexpr int kSide = HelpDocument::kMaxImageSide;
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kSide || size.height() > kSide) {
        return {};
    }
    // The header may lie about the size; the decoder's cap holds either way.
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(2 * kSide * kSide * 4 / (1024 * 1024));
    QImage image = reader.read();
    QImageReader::setAllocationLimit(saved);
    return image.width() > kSide || image.height() > kSide ? QImage() : image;
}

// The most characters a block of the parsed page holds between two places where a line may
// break, white space after a word not counted. No-break spaces join words, so they count.
// Measured on Qt's own parse, so nothing the parser does with odd markup can hide a word.
qsizetype longestWord(const QTextDocument& doc) {
    const auto breaking = [](QChar c) {
        return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F);
    };
    qsizetype longest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (qsizetype at = 0, next = 0; (next = lines.toNextBoundary()) >= 0; at = next) {
            qsizetype end = next;
            while (end > at && breaking(text.at(end - 1))) {
                --end;
            }
            longest = std::max(longest, end - at);
        }
    }
    return longest;
}

// Checks `html` the way Qt's parser will nest it (never shallower), and leaves out what must
// not reach it: oversized numbers, background files, images not loaded from `folder`; refuses
// a page whose parse holds a word too long to lay out quickly.
HelpPage checked(const QString& html, const QString& folder) {
    HelpPage page;
    QStringList open;
    QList<std::pair<Attribute, QString>> edits;  // (where, in the whole html; replacement)
    for (const Tag& tag : tags(html)) {
        if (tag.closing) {
            // A stray end tag means nothing, as for Qt.
            if (const qsizetype at = open.lastIndexOf(tag.name); at >= 0) {
                open.resize(at);
            }
            continue;
        }
        if (!kElements.contains(tag.name)) {
            return {HelpPage::Refusal::Element, tag.name, {}, {}};
        }
        if (tag.name == u"table" && open.contains(QStringLiteral("table"))) {
            return {HelpPage::Refusal::NestedTable, {}, {}, {}};
        }
        QString image;
        const qsizetype tagEdits = edits.size();
        for (Attribute a : attributes(tag.attributes)) {
            a.begin += tag.attributesAt;
            a.end += tag.attributesAt;
            if (!acceptable(tag.name, a)) {
                edits.append({a, QString()});
            } else if (tag.name == u"img" && a.name == u"src") {
                const QImage loaded =
                    image.isNull() && page.images.size() < HelpDocument::kMaxImages
                        ? loadImage(folder, a.value)
                        : QImage();
                if (!loaded.isNull()) {
                    image = QStringLiteral("helpimage:%1").arg(page.images.size());
                    page.images.insert(image, loaded);
                }
                edits.append(
                    {a, loaded.isNull() ? QString() : QStringLiteral("src=\"%1\"").arg(image)});
            }
        }
        if (tag.name == u"img" && image.isEmpty()) {
            edits.resize(tagEdits);
            edits.append({{{}, {}, tag.begin, tag.end}, QString()});  // left out of the page
        }
        if (kVoid.contains(tag.name)) {
            continue;
        }
        if ((tag.name == u"p" || tag.name == u"li") && !open.isEmpty() && open.last() == tag.name) {
            open.removeLast();  // Qt never nests these directly
        }
        open.append(tag.name);
        if (open.size() > HelpDocument::kMaxDepth) {
            return {HelpPage::Refusal::TooDeep, {}, {}, {}};
        }
    }
    page.html = html;
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        page.html.replace(it->first.begin, it->first.end - it->first.begin, it->second);
    }
    HelpTextDocument parsed;
    parsed.setImages(page.images);
    parsed.setHtml(page.html);  // parsed only: no layout is made until one is asked for
    if (longestWord(parsed) > HelpDocument::kMaxWord) {
        return {HelpPage::Refusal::LongWord, {}, {}, {}};
    }
    return page;
}

bool hasVisibleText(QStringView html) {
    static const QRegularExpression comment(QStringLiteral("<!--.*?(-->|$)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html.toString();
    text.remove(comment).remove(tag);
    return !text.trimmed().isEmpty();
}

}  // namespace

const QString HelpDocument::kContents = QStringLiteral("contents");

QString HelpDocument::contextTopic(qint32 context) {
    return QStringLiteral("context-%1").arg(context);
}

void HelpDocument::setPath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path_ = p.isEmpty() ? p : QDir::cleanPath(p);
}

HelpDocument::HelpDocument(const QString& path) {
    setPath(path);
    // Opened before anything is checked, and without blocking: a help file swapped for a pipe
    // or a device is refused at once instead of holding the game.
    QFile file;
    QByteArray bytes;
    switch (core::openRegularFile(path_, file)) {
        case core::FileOpenResult::Missing:
            state_ = State::Missing;
            return;
        case core::FileOpenResult::Opened:
            if (core::readAllCapped(file, kMaxBytes, bytes) == core::FileOpenResult::Opened) {
                break;
            }
            [[fallthrough]];
        default:
            state_ = State::Unreadable;
            return;
    }
    parse(bytes);
}

HelpDocument::HelpDocument(const QString& path, const QByteArray& contents) {
    setPath(path);
    if (contents.size() > kMaxBytes) {
        state_ = State::Unreadable;
        return;
    }
    parse(contents);
}

void HelpDocument::parse(const QByteArray& bytes) {
    state_ = State::Loaded;
    text_ = QString::fromUtf8(bytes);
    if (text_.startsWith(QChar(0xFEFF))) {
        text_.remove(0, 1);
    }
    const QList<Tag> all = tags(text_);
    qsizetype bodyBegin = 0;
    qsizetype bodyEnd = text_.size();
    bool hasBody = false;
    for (const Tag& tag : all) {
        if (tag.name == u"body" && !tag.closing && !hasBody) {
            bodyBegin = tag.end;
            hasBody = true;
        } else if (tag.name == u"head" && tag.closing && !hasBody && bodyBegin == 0) {
            bodyBegin = tag.end;
        } else if (tag.name == u"body" && tag.closing && tag.begin >= bodyBegin) {
            bodyEnd = tag.begin;
            break;
        }
    }
    head_ = text_.left(bodyBegin) + (hasBody ? QString() : QStringLiteral("<body>"));

    static const QRegularExpression context(QStringLiteral("^context-0*(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<qsizetype> starts;
    for (const Tag& tag : all) {
        if (tag.closing || tag.name != u"a" || tag.begin < bodyBegin || tag.begin >= bodyEnd) {
            continue;
        }
        for (const Attribute& a : attributes(tag.attributes)) {
            if (a.name != u"name" && a.name != u"id") {
                continue;
            }
            QString name = a.value;
            if (const auto c = context.match(name); c.hasMatch()) {
                name = QStringLiteral("context-") + c.captured(1);
            } else if (name.compare(kContents, Qt::CaseInsensitive) == 0) {
                name = kContents;
            } else {
                anchors_.insert(name, tag.begin);
                break;
            }
            if (!topics_.contains(name)) {  // the first one marks the topic
                topics_.insert(name, Range{tag.begin, bodyEnd});
                order_.append(name);
                starts.append(tag.begin);
            }
            break;
        }
    }
    for (qsizetype i = 0; i + 1 < order_.size(); ++i) {
        topics_[order_[i]].end = starts[i + 1];
    }

    const Range leading{bodyBegin, starts.isEmpty() ? bodyEnd : starts.first()};
    const bool leadingText =
        hasVisibleText(QStringView(text_).sliced(leading.begin, leading.end - leading.begin));
    if (topics_.contains(kContents)) {
        leading_ = leadingText ? leading : Range{};
    } else if (leadingText) {
        // An unmarked contents is whatever sits at the top.
        topics_.insert(kContents, leading);
        order_.prepend(kContents);
    } else if (!order_.isEmpty()) {
        contentsAlias_ = order_.first();
    }
}

QString HelpDocument::resolved(const QString& topic) const {
    return topic == kContents && !contentsAlias_.isEmpty() ? contentsAlias_ : topic;
}

QString HelpDocument::topicOf(const QString& anchor) const {
    if (topics_.contains(resolved(anchor))) {
        return anchor;
    }
    static const QRegularExpression context(QStringLiteral("^context-0*(\\d+)$"));
    if (const auto c = context.match(anchor); c.hasMatch()) {
        const QString name = QStringLiteral("context-") + c.captured(1);
        return topics_.contains(name) ? name : QString();
    }
    const auto at = anchors_.constFind(anchor);
    if (at == anchors_.cend()) {
        return {};
    }
    if (*at >= leading_.begin && *at < leading_.end) {
        return kContents;
    }
    for (auto it = topics_.cbegin(); it != topics_.cend(); ++it) {
        if (*at >= it->begin && *at < it->end) {
            return it.key();
        }
    }
    return {};
}

QString HelpDocument::topicHtml(const QString& topic) const {
    const auto it = topics_.constFind(resolved(topic));
    if (it == topics_.cend()) {
        return {};
    }
    QString html = head_;
    if (topic == kContents) {
        html += QStringView(text_).sliced(leading_.begin, leading_.end - leading_.begin);
    }
    html += QStringView(text_).sliced(it->begin, it->end - it->begin);
    return html + QStringLiteral("</body></html>");
}

HelpPage HelpDocument::page(const QString& topic) const {
    const QString html = topicHtml(topic);
    return html.isEmpty() ? HelpPage{} : checked(html, QFileInfo(path_).absolutePath());
}

}  // namespace help
