/*
 * Reads a help file, through a non-blocking open of a regular file capped at kMaxBytes or from
 * bytes already in hand, and cuts its body into topics once, in parse. parse keeps the
 * comment-free text, the head that each page is wrapped in, each topic's range, the body text
 * before the first topic, and where every other anchor sits. topicOf maps a link target to the
 * topic whose range holds it. topicHtml rebuilds one page from the head and that range, and page
 * hands it to HelpPage::fromHtml with the file's folder for images.
 */
#include "helpdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/regularfile.h"

namespace platform {
namespace {

// Strips every tag and asks whether anything but whitespace is left: "<p> </p>" gives false, while
// "&nbsp;" counts as text.
bool hasVisibleText(QStringView html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html.toString();
    text.remove(tag);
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
    // Backslashes go first so cleanPath can fold them too: "a\b\..\c.htm" becomes "a/b/../c.htm"
    // and then "a/c.htm".
    path_ = p.isEmpty() ? p : QDir::cleanPath(p);
}

HelpDocument::HelpDocument(const QString& path) {
    setPath(path);
    // Opened before anything is checked, and without blocking: a help file swapped for a pipe
    // or a device is refused at once instead of holding the game.
    QFile file;
    QByteArray bytes;
    // Missing stays apart from Unreadable so state() can say which. A file that opened but whose
    // capped read gave anything but Opened falls through to Unreadable.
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
    // The same cap as the file read, so both constructors refuse the same contents.
    if (contents.size() > kMaxBytes) {
        state_ = State::Unreadable;
        return;
    }
    parse(contents);
}

void HelpDocument::parse(const QByteArray& bytes) {
    state_ = State::Loaded;
    QString text = QString::fromUtf8(bytes);
    // A byte order mark would otherwise count as visible text before the first topic.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // Comments may mention anchors (ours documents the convention), so they go first.
    static const QRegularExpression comment(QStringLiteral("<!--.*?(-->|$)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // The pattern ends at "-->" or at the end of the text, so an unclosed comment removes
    // everything after it.
    text.remove(comment);
    text_ = std::move(text);

    static const QRegularExpression bodyOpen(QStringLiteral("<body\\b[^>]*>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression headClose(QStringLiteral("</head\\s*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bodyClose(QStringLiteral("</body\\s*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    qsizetype bodyBegin = 0;
    // The body starts after <body …>; without one, after </head>; without either, at 0.
    if (const auto m = bodyOpen.match(text_); m.hasMatch()) {
        bodyBegin = m.capturedEnd();
    } else if (const auto h = headClose.match(text_); h.hasMatch()) {
        bodyBegin = h.capturedEnd();
    }
    qsizetype bodyEnd = text_.size();
    if (const auto m = bodyClose.match(text_, bodyBegin); m.hasMatch()) {
        bodyEnd = m.capturedStart();
    }
    head_ = text_.left(bodyBegin);
    // Every page then opens a body before its slice, matching the "</body></html>" that topicHtml
    // appends.
    if (!bodyOpen.match(head_).hasMatch()) {
        head_ += QStringLiteral("<body>");
    }

    static const QRegularExpression anchor(
        QStringLiteral("<a\\b[^>]*?\\b(?:name|id)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression context(QStringLiteral("^context-0*(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<qsizetype> starts;
    for (auto it = anchor.globalMatch(QStringView(text_).first(bodyEnd), bodyBegin);
         it.hasNext();) {
        const auto m = it.next();
        // Only one of the three quoting styles captures, so joining the groups gives the name.
        QString name = m.captured(1) + m.captured(2) + m.captured(3);
        if (const auto c = context.match(name); c.hasMatch()) {
            // "Context-007" becomes "context-7", the form contextTopic makes, and any casing of
            // "contents" becomes kContents.
            name = QStringLiteral("context-") + c.captured(1);
        } else if (name.compare(kContents, Qt::CaseInsensitive) == 0) {
            name = kContents;
        } else {
            // A repeated ordinary anchor name keeps the position of its last occurrence.
            anchors_.insert(name, m.capturedStart());
            continue;
        }
        if (topics_.contains(name)) {
            continue;  // the first one marks the topic
        }
        topics_.insert(name, Range{m.capturedStart(), bodyEnd});
        order_.append(name);
        starts.append(m.capturedStart());
    }
    // Each topic ends where the next one starts; the last keeps bodyEnd. order_ and starts are
    // still parallel here, before the prepend below.
    for (qsizetype i = 0; i + 1 < order_.size(); ++i) {
        topics_[order_[i]].end = starts[i + 1];
    }

    const qsizetype firstTopic = starts.isEmpty() ? bodyEnd : starts.first();
    const Range leading{bodyBegin, firstTopic};
    const bool leadingText =
        hasVisibleText(QStringView(text_).sliced(leading.begin, leading.end - leading.begin));
    // If only context-1 and context-2 exist and nothing visible precedes them, "contents" resolves
    // to "context-1". A marked contents gets the leading text shown above it.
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
    if (topic == kContents && !contentsAlias_.isEmpty()) {
        return contentsAlias_;
    }
    return topic;
}

QString HelpDocument::topicOf(const QString& anchor) const {
    // Here the context pattern is case-sensitive, unlike the one in parse.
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
    const qsizetype pos = *at;
    // leading_ is non-empty only when a marked contents exists, so an anchor above it belongs to
    // the contents.
    if (leading_.end > leading_.begin && pos >= leading_.begin && pos < leading_.end) {
        return kContents;
    }
    for (auto it = topics_.cbegin(); it != topics_.cend(); ++it) {
        if (pos >= it->begin && pos < it->end) {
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
    // This compares the name as asked for. When contents is an alias, leading_ is empty and adds
    // nothing.
    if (topic == kContents) {
        html += QStringView(text_).sliced(leading_.begin, leading_.end - leading_.begin);
    }
    html += QStringView(text_).sliced(it->begin, it->end - it->begin);
    html += QStringLiteral("</body></html>");
    return html;
}

HelpPage HelpDocument::page(const QString& topic) const {
    const QString html = topicHtml(topic);
    if (html.isEmpty()) {
        return {};
    }
    // Empty html means an unknown topic. Images are sought beside the file, or nowhere when the
    // document has no path.
    return HelpPage::fromHtml(html, path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath());
}

}  // namespace platform
