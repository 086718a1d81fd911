// A thin caption bar a frameless window draws for itself: its title in light bold type on a
// dark strip, a close box and, where asked for, a minimise box; never a maximise box. Window
// managers give a tool window an icon and buttons of their own that leave a short title cut off;
// this bar shows it whole everywhere.
#pragma once

#include <QAbstractButton>
#include <QWidget>

class CaptionBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 18;

    // Sits at the top of `window` and follows its title and its activation. With
    // `minimiseBox`, a minimise box stands before the close box.
    explicit CaptionBar(QWidget* window, bool minimiseBox = false);

    // Asks the window to close, as a window manager's close box does.
    QAbstractButton* closeBox() const { return close_; }
    // Minimises the window; null when the bar has none.
    QAbstractButton* minimiseBox() const { return minimise_; }
    // Where the title is drawn, and the title as drawn there: elided only when it cannot fit.
    QRect textRect() const;
    QString shownText() const;
    // Bar, boxes and title at `scale` times their size (a full-screen game's windows).
    void setScale(qreal scale);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void placeBoxes();

    QAbstractButton* close_;
    QAbstractButton* minimise_ = nullptr;
    QFont font_;  // as laid out
    bool dragging_ = false;
    QPoint grabbedAt_;  // where the pointer holds the window, from its top-left
};

// Turns a frameless top-level window into a framed one: a one-pixel border, a caption bar and,
// under it, a client area of `client` pixels, returned, where the controls go. The client area
// keeps the window's ground colour.
QWidget* frameWithCaption(QWidget* window, QSize client);

// The same for a window whose layout decides its size: the returned body, in the window's
// ground colour, sits under a caption bar (with a minimise box when asked) in a layout of the
// window's own; the body takes a layout of its own for the controls.
QWidget* frameWithCaption(QWidget* window, bool minimiseBox);
