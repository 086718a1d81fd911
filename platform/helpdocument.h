// The game's help file, read once per request and cut into the topics the viewer shows.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "helppage.h"

namespace platform {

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
    static QString contextTopic(qint32 context);

    HelpDocument() = default;
    // Reads `path` (either separator). A missing or unreadable file leaves an empty document
    // whose state says why; so does one over kMaxBytes.
    explicit HelpDocument(const QString& path);
    // The same from bytes already at hand, as if read from `path`.
    HelpDocument(const QString& path, const QByteArray& contents);

    State state() const { return state_; }
    QString path() const { return path_; }
    // The topic that shows `anchor` (a topic name or an anchor inside one), or empty.
    QString topicOf(const QString& anchor) const;
    // A page for `topic`: the file's own head (title, style) around the topic's part of the body.
    QString topicHtml(const QString& topic) const;
    // The same page made safe to show (or refused), with images from the help file's folder.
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

}  // namespace platform
