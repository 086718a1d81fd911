// The game's help file, read once per request and cut into the topics the viewer shows.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextDocument>

namespace help {

// One topic as the viewer may show it: the file's own markup, checked before Qt's rich-text
// parser sees it, with its images already loaded. A refused page has no html.
struct HelpPage {
    enum class Refusal {
        None,
        TooDeep,      // elements nested deeper than any help page needs
        NestedTable,  // a table inside a table: help pages keep to simple tables
        Element,      // an element help pages don't use (`element` names it)
        LongWord,     // a word longer than HelpDocument::kMaxWord
    };
    Refusal refusal = Refusal::None;
    QString element;
    QString html;
    // The images the page shows, by the name its html now gives them. Nothing else may load.
    QHash<QString, QImage> images;
};

// Qt's own document reads any file a page names (an image, a style sheet, a background), from
// any folder, pipes and devices included, whenever the viewer's loader has nothing for it.
// This one answers every such request itself: the page's own images, nothing else.
class HelpTextDocument : public QTextDocument {
  public:
    using QTextDocument::QTextDocument;
    void setImages(const QHash<QString, QImage>& images) { images_ = images; }

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        // Never the base class: it would open the named file.
        if (type == ImageResource && images_.contains(name.toString())) {
            return QVariant::fromValue(images_.value(name.toString()));
        }
        return {};
    }

  private:
    QHash<QString, QImage> images_;
};

// A topic starts at an anchor named "contents" or "context-<number>" and runs to the next one.
// The viewer shows one topic at a time, the way a help window shows one page. Anchors with
// other names are places inside a topic that links can jump to.
class HelpDocument {
  public:
    enum class State { Loaded, Missing, Unreadable };

    static const QString kContents;
    // Our help file is a few kilobytes; anything this large is not it, and laying out a page
    // that size would stall the game for seconds.
    static constexpr qint64 kMaxBytes = 256 * 1024;
    // Elements open inside one another, <html> and <body> included; our pages need about six.
    // Qt's parser slows down with the square of the depth and its layout recurses into nested
    // tables, so a damaged file could otherwise hang or crash the game.
    static constexpr int kMaxDepth = 24;
    // Images of one page: each file at most this large before decoding, and this large after.
    static constexpr qint64 kMaxImageBytes = 2 * 1024 * 1024;
    static constexpr int kMaxImageSide = 1024;
    static constexpr int kMaxImages = 16;
    // Characters between two places where a line may break. Qt's layout looks for a break
    // across the whole rest of a word on every line it fills, so its time grows with the square
    // of the longest word: one of 250 KB froze the game for seconds. The longest words in our
    // pages, web addresses included, are a few dozen characters.
    static constexpr int kMaxWord = 200;
    static QString contextTopic(qint32 context);

    HelpDocument() = default;
    // Reads `path` (either separator) as a regular file opened without blocking. A missing or
    // unreadable file leaves an empty document whose state says why; so does one over kMaxBytes.
    explicit HelpDocument(const QString& path);
    // The same from bytes already at hand, as if read from `path`.
    HelpDocument(const QString& path, const QByteArray& contents);

    State state() const { return state_; }
    QString path() const { return path_; }
    // The topic that shows `anchor` (a topic name or an anchor inside one), or empty.
    QString topicOf(const QString& anchor) const;
    // A page for `topic`: the file's own head (title, style) around the topic's part of the body.
    QString topicHtml(const QString& topic) const;
    // The same page checked (or refused), with images from the help file's folder only.
    HelpPage page(const QString& topic) const;
    // Topic names in file order.
    QList<QString> topics() const { return order_; }

  private:
    struct Range {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    void setPath(const QString& path);
    void parse(const QByteArray& bytes);
    QString resolved(const QString& topic) const;

    QString path_;
    State state_ = State::Missing;
    QString text_;
    QString head_;
    Range leading_;  // body text before the first topic, shown above the contents
    QHash<QString, Range> topics_;
    QList<QString> order_;  // topic names in file order
    QHash<QString, qsizetype> anchors_;
    QString contentsAlias_;  // set when the contents is simply the first topic
};

}  // namespace help
