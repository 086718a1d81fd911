// The help viewer's window: one topic of the help file at a time, with Contents and Back.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "desktop/services.h"
#include "help/helpdocument.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace help {

class HelpTextDocument;

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Web links open through `services`' browser.
    explicit HelpWindow(desktop::Services services, QWidget* parent = nullptr);

    // Reads `helpFile` afresh (it may have been fixed or replaced since the last request) and
    // shows the topic holding `anchor`. Problems are shown as a page in the window itself.
    void request(const QString& helpFile, const QString& anchor);

    // Acts on a link the way a click on it does: our own anchors navigate, web addresses open
    // in the user's browser, anything else is refused with a note in the status line.
    void followLink(const QUrl& url);
    void goBack();
    void goContents();

    // What is on screen, for the title bar and for tests. The topic is empty while the window
    // shows a message (missing file or topic) instead of a page of the help file.
    QString helpFile() const { return doc_.path(); }
    QString currentTopic() const { return current_.topic; }
    QString currentAnchor() const { return current_.anchor; }
    QString displayedText() const;
    QString statusText() const;
    bool canGoBack() const { return !history_.isEmpty(); }

    // Moves the window beside `anchor` (the game window), fully on the anchor's screen. Does
    // nothing without a visible anchor, and on Wayland, where clients don't place windows.
    void placeBeside(const QWidget* anchor);
    // Sized for a game shown `scale` times its size (full screen), so its text and buttons
    // grow with everything else.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }
    // Where a window of `size` (frame included) goes beside `anchor` (a frame too) in `area`,
    // the screen's free space: right of it, else left, below or above, wherever it fits without
    // covering it, narrower or shorter by up to a quarter. Without such room, inside `area` over
    // as little of the anchor as can be, and never its top left corner (the menus and the
    // board) if it can be helped. The rect returned is the window's frame, shrunk to `area`
    // when larger.
    static QRect placeBeside(const QRect& anchor, QSize size, const QRect& area);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString atScale(QString html) const;
    struct Place {
        QString topic;
        QString anchor;
        QString message;  // HTML shown instead of a topic
    };
    Place placeFor(const QString& anchor) const;
    Place messagePlace(const QString& html) const;
    void go(const Place& place);
    void render(const Place& place);
    Place refusedPlace(const HelpPage& refused, const QString& topic) const;
    void setStatus(const QString& text);

    desktop::Services services_;
    QTextBrowser* browser_;
    HelpTextDocument* page_;
    QPushButton* contents_;
    QPushButton* back_;
    QLabel* status_;
    qreal scale_ = 1.0;
    HelpDocument doc_;
    Place current_;
    bool showing_ = false;
    QList<Place> history_;
};

}  // namespace help
