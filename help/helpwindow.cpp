/*
 * Shows help topics in a top-level window. request loads a HelpDocument, placeFor turns an anchor
 * into a Place (a topic with an anchor, or a ready-made message page), and go pushes the current
 * Place onto history before render shows the new one. render asks the document for a checked page
 * and swaps a refusal for an explanation. It hands the page's images to the HelpTextDocument so
 * the browser loads nothing else, and scales font sizes to the game. Every link comes through
 * followLink, which sends web addresses to the browser service and navigates only inside the same
 * help file, while placeBeside sets the window next to the game window on its screen.
 */
#include "helpwindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

#include "desktop/app.h"
#include "desktop/browser.h"

namespace help {

namespace {
// The window's size at scale 1; setScale multiplies it, so scale 1.5 gives 840 by 780.
constexpr QSize kSize(560, 520);
}  // namespace

namespace {

// The heading is escaped here but each line goes in as HTML, so callers escape names themselves
// and may pass a link such as the one to the contents.
QString page(const QString& heading, const QStringList& lines) {
    QString html =
        QStringLiteral(
            "<html><body style=\"font-size: 11pt;\"><h2 style=\"color: #1d4e89;\">%1</h2>")
            .arg(heading.toHtmlEscaped());
    for (const QString& line : lines) {
        html += QStringLiteral("<p>%1</p>").arg(line);
    }
    return html + QStringLiteral("</body></html>");
}

// Each language quotes in its own marks („…“, « … », ”…”), so they come from the translation.
QString quoted(const QString& text) {
    //: Quote marks around a file or place name on the help window's error pages; %1 is the
    //: name. Use your language's own marks, with non-breaking spaces where it wants spaces.
    return HelpWindow::tr("“%1”").arg(text.toHtmlEscaped());
}

// A name from the help file, fit to quote in a message: a damaged or binary file gives control
// codes, direction overrides and bytes that are not UTF-8, and names of any length.
QString printable(const QString& name) {
    // A name longer than kShown visible characters is cut there with an ellipsis: a 30-character
    // name gives its first 24 and then the ellipsis, while one of exactly 24 gives no ellipsis.
    constexpr int kShown = 24;
    QString shown;
    int count = 0;
    // Works on code points, so a surrogate pair counts as one character and is never split in
    // half.
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Skipped characters don't count toward kShown, so a name made only of control codes comes
        // out empty, which refusedPlace checks for.
        if (!QChar::isPrint(c) || c == QChar::ReplacementCharacter ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            continue;
        }
        if (count++ == kShown) {
            shown += QChar(0x2026);  // …
            break;
        }
        shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

}  // namespace

HelpWindow::HelpWindow(desktop::Services services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)) {
    setWindowTitle(tr("%1 Help").arg(desktop::App::Title()));
    // Help is part of the game: an open help window must not keep the game running after its
    // main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    contents_ = new QPushButton(tr("&Contents"), this);
    back_ = new QPushButton(tr("&Back"), this);
    back_->setShortcut(QKeySequence::Back);
    contents_->setObjectName(QStringLiteral("contents"));
    back_->setObjectName(QStringLiteral("back"));
    browser_ = new QTextBrowser(this);
    // Parented to the browser so it is deleted with it; its loadResource answers only with the
    // images render hands it.
    page_ = new HelpTextDocument(browser_);
    browser_->setDocument(page_);
    // Every link comes to followLink, so nothing but our own rules decides where one goes.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    status_ = new QLabel(this);
    // Plain text, so a link address shown on hover is never read as markup.
    status_->setTextFormat(Qt::PlainText);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    layout->addWidget(status_);

    connect(contents_, &QPushButton::clicked, this, &HelpWindow::goContents);
    connect(back_, &QPushButton::clicked, this, &HelpWindow::goBack);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::highlighted, this, [this](const QUrl& url) {
        // A parent can see where a web link leads before clicking it.
        setStatus(desktop::isWebAddress(url) ? url.toDisplayString() : QString());
    });

    // Both start disabled; render enables them once a page is shown and there is a contents topic
    // or history.
    contents_->setEnabled(false);
    back_->setEnabled(false);
    resize(kSize);
}

// Redraws the current Place so the font sizes follow the new scale, without adding to history;
// before the first page there is nothing to redraw.
void HelpWindow::setScale(qreal scale) {
    scale_ = scale;
    resize(kSize * scale);
    if (showing_) {
        render(current_);
    }
}

// Multiplies each font-size of one to three digits (up to three decimals) in pt or px by scale_,
// keeping the unit and writing one decimal: at scale 1.5, "font-size: 11pt" becomes "font-size:
// 16.5pt". All other text is copied unchanged.
QString HelpWindow::atScale(QString html) const {
    if (qFuzzyCompare(scale_, 1.0)) {
        return html;
    }
    // Our pages give their text sizes in points; the game's scale applies to each.
    static const QRegularExpression size(
        QStringLiteral("(font-size\\s*:\\s*)(\\d{1,3}(?:\\.\\d{1,3})?)(pt|px)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = size.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Copies from the end of the last number up to this one, so the "font-size:" text before a
        // number and the unit after it stay as they were.
        out += QStringView(html).sliced(from, m.capturedStart(2) - from);
        out += QString::number(m.captured(2).toDouble() * scale_, 'f', 1);
        from = m.capturedEnd(2);
    }
    // The tail after the last match; with no match at all this is the whole html.
    return out.append(QStringView(html).sliced(from));
}

// Rereads the file on every request. History keeps only topic names and anchors, so Back shows
// earlier places out of the newly loaded document.
void HelpWindow::request(const QString& helpFile, const QString& anchor) {
    doc_ = HelpDocument(helpFile);
    go(placeFor(anchor));
}

// The status is cleared before a web address is opened, so a failed open leaves no message from an
// earlier link.
void HelpWindow::followLink(const QUrl& url) {
    if (desktop::isWebAddress(url)) {
        setStatus(QString());
        if (desktop::openInBrowser(services_, url, this)) {
            setStatus(tr("Opened %1 in your web browser.").arg(url.toDisplayString()));
        }
        return;
    }
    // Only links that stay in the help file navigate: "#topic" or "Tessaro.html#topic".
    const bool relative = url.scheme().isEmpty() && url.host().isEmpty();
    const QString path = url.path();
    // "#context-6" has an empty path and "Tessaro.html#context-6" matches the file's own name,
    // while "sub/Tessaro.html" or "Other.html" do not and only set the status line.
    const bool sameFile = path.isEmpty() || (!path.contains(QLatin1Char('/')) &&
                                             path == QFileInfo(doc_.path()).fileName());
    if (relative && sameFile && doc_.state() == HelpDocument::State::Loaded) {
        setStatus(QString());
        // A same-file link without a fragment opens the contents.
        go(placeFor(url.hasFragment() ? url.fragment() : HelpDocument::kContents));
        return;
    }
    setStatus(tr("That link can't be opened from Help."));
}

// Back takes the last entry without pushing the page now shown, so pressing it again keeps walking
// toward the oldest.
void HelpWindow::goBack() {
    if (history_.isEmpty()) {
        return;
    }
    render(history_.takeLast());
}

void HelpWindow::goContents() {
    go(placeFor(HelpDocument::kContents));
}

QString HelpWindow::displayedText() const {
    return browser_->toPlainText();
}

QString HelpWindow::statusText() const {
    return status_->text();
}

// A Place with only a message: render shows its html as it is and never asks the document for it.
HelpWindow::Place HelpWindow::messagePlace(const QString& html) const {
    Place place;
    place.message = html;
    return place;
}

HelpWindow::Place HelpWindow::placeFor(const QString& anchor) const {
    const QString file = doc_.path();
    // The Missing message leaves the name out when the path is empty.
    const QString name = file.isEmpty() ? QString() : quoted(file);
    const QString goOn = tr("You can keep playing; only the help is missing.");
    switch (doc_.state()) {
        case HelpDocument::State::Missing:
            return messagePlace(
                page(tr("Help is not available"),
                     {name.isEmpty() ? tr("The help file could not be found.")
                                     : tr("The help file %1 could not be found.").arg(name),
                      goOn}));
        case HelpDocument::State::Unreadable:
            return messagePlace(
                page(tr("Help is not available"),
                     {tr("The help file %1 could not be opened.").arg(name), goOn}));
        case HelpDocument::State::Loaded:
            break;
    }

    const QString topic = doc_.topicOf(anchor);
    if (!topic.isEmpty()) {
        return Place{topic, anchor, QString()};
    }
    QString what;
    if (anchor.startsWith(QLatin1String("context-"))) {
        // mid(8) drops the "context-" prefix tested just above, so "context-6" is reported as
        // topic 6.
        what = tr("Help topic %1 is not in the help file.")
                   .arg(printable(anchor.mid(8)).toHtmlEscaped());
    } else if (anchor == HelpDocument::kContents) {
        what = tr("The help file has no contents page.");
    } else {
        what = tr("The part %1 is not in the help file.").arg(quoted(printable(anchor)));
    }
    QStringList lines{what};
    // The contents link is offered only when the document resolves a contents topic, so following
    // it never leads to another not-found page.
    if (!doc_.topicOf(HelpDocument::kContents).isEmpty()) {
        lines << tr("<a href=\"#contents\">Show the contents</a> to see what help there is.");
    }
    return messagePlace(page(tr("Topic not found"), lines));
}

// Only a page already showing is pushed, so the first page leaves history empty and Back disabled.
void HelpWindow::go(const Place& place) {
    if (showing_) {
        history_.append(current_);
    }
    render(place);
}

// Shows a Place without touching history; current_ holds what is on screen, which setScale redraws
// and go pushes.
void HelpWindow::render(const Place& place) {
    current_ = place;
    showing_ = true;
    // Clearing the images means a message page can load nothing left over from the previous topic.
    if (!place.message.isEmpty() || place.topic.isEmpty()) {
        page_->setImages({});
        browser_->setHtml(atScale(place.message));
    } else {
        const HelpPage page = doc_.page(place.topic);
        if (page.refusal != HelpPage::Refusal::None) {
            // The refusal message replaces the Place in current_ as well, so history and rescaling
            // keep the message instead of checking the page again.
            current_ = refusedPlace(page, place.topic);
            page_->setImages({});
            browser_->setHtml(atScale(current_.message));
        } else {
            page_->setImages(page.images);
            browser_->setHtml(atScale(page.html));
            // A topic named by itself opens at its top; an anchor inside it scrolls there.
            if (place.anchor != place.topic) {
                browser_->scrollToAnchor(place.anchor);
            }
        }
    }
    // Contents stays enabled whenever the document resolves a contents topic, even while the
    // contents is showing.
    contents_->setEnabled(!doc_.topicOf(HelpDocument::kContents).isEmpty());
    back_->setEnabled(!history_.isEmpty());
}

// The contents link is left out when the refused page is the contents itself, since it would lead
// straight back to this message.
HelpWindow::Place HelpWindow::refusedPlace(const HelpPage& refused, const QString& topic) const {
    QString why;
    switch (refused.refusal) {
        case HelpPage::Refusal::TooDeep:
            why = tr("Its parts are nested more deeply than a help page needs.");
            break;
        case HelpPage::Refusal::NestedTable:
            why = tr("It has a table inside a table; help pages keep to simple tables.");
            break;
        case HelpPage::Refusal::LongWord:
            why = tr("It has a word far too long to fit on a line.");
            break;
        case HelpPage::Refusal::Element:
        case HelpPage::Refusal::None:
            // The element name comes from the file, so it is cut by printable and escaped before
            // it goes into HTML; an empty result falls back to the general wording.
            if (const QString name = printable(refused.element); !name.isEmpty()) {
                why = tr("It uses %1, which help pages don't use.")
                          .arg(QStringLiteral("&lt;%1&gt;").arg(name.toHtmlEscaped()));
            } else {
                why = tr("It uses markup that help pages don't use.");
            }
            break;
    }
    QStringList lines{tr("The help file %1 may be damaged.").arg(quoted(doc_.path())), why,
                      tr("You can keep playing; only the help is missing.")};
    if (topic != HelpDocument::kContents && !doc_.topicOf(HelpDocument::kContents).isEmpty()) {
        lines << tr("<a href=\"#contents\">Show the contents</a> to see what help there is.");
    }
    return messagePlace(page(tr("This help page can't be shown"), lines));
}

void HelpWindow::setStatus(const QString& text) {
    status_->setText(text);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape puts help away, as it does a dialog; the game is right behind.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Other keys, and Escape held with any modifier, keep the default handling.
    QWidget::keyPressEvent(event);
}

void HelpWindow::placeBeside(const QWidget* anchor) {
    if (!anchor || !anchor->isVisible() || !anchor->screen() ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const QRect outer = anchor->frameGeometry();
    const QRect inner = anchor->geometry();
    // Before it is first shown this window's frame is not known: take the anchor's, or room for
    // a title bar and borders beside a full-screen game, which has none.
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) {
        frame = windowHandle() && !windowHandle()->frameMargins().isNull()
                    ? windowHandle()->frameMargins()
                    : QMargins(8, 32, 8, 8);
    }
    // The static placeBeside works on frame rectangles, so the size is grown by the frame going in
    // and the result shrunk by it coming out.
    const QRect at =
        placeBeside(outer, size().grownBy(frame), anchor->screen()->availableGeometry());
    resize(at.size().shrunkBy(frame));
    move(at.topLeft());  // a window's position is its frame's
}

// Picks a rectangle no larger than `area` beside `anchor`. inside() moves a rectangle onto the
// area and keeps its size: in an area 1920 wide, one at x 1800 and 560 wide moves to x 1360. An
// invalid anchor gets the area's centre.
QRect HelpWindow::placeBeside(const QRect& anchor, QSize size, const QRect& area) {
    size = size.boundedTo(area.size());
    const auto inside = [&](const QRect& at) {
        return QRect(QPoint(std::clamp(at.x(), area.left(), area.right() + 1 - at.width()),
                            std::clamp(at.y(), area.top(), area.bottom() + 1 - at.height())),
                     at.size());
    };
    if (!anchor.isValid()) {
        return inside(QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                    (area.height() - size.height()) / 2),
                            size));
    }
    constexpr int kGap = 8;
    // A side a little short of room takes the viewer narrower or shorter, by up to a quarter:
    // the text wraps, and nothing of it hides under the game once the game is clicked.
    const auto fitted = [&](int room, int want) {
        // With want 560 the smallest room taken is 420: a room of 450 gives a side 450 wide, while
        // 400 keeps 560, and inside() then pushes that side back onto the screen, over the anchor.
        return room < want && room >= want - want / 4 ? room : want;
    };
    const int right = fitted(area.right() - anchor.right() - kGap, size.width());
    const int left = fitted(anchor.left() - kGap - area.left(), size.width());
    const int below = fitted(area.bottom() - anchor.bottom() - kGap, size.height());
    const int above = fitted(anchor.top() - kGap - area.top(), size.height());
    // Right, left, below and above in that order, each lined up with the anchor's top or left edge
    // and kGap away from it.
    const QRect sides[] = {
        {anchor.right() + 1 + kGap, anchor.top(), right, size.height()},
        {anchor.left() - kGap - left, anchor.top(), left, size.height()},
        {anchor.left(), anchor.bottom() + 1 + kGap, size.width(), below},
        {anchor.left(), anchor.top() - kGap - above, size.width(), above},
    };
    // Each side moved onto the screen; the first that covers least wins.
    QRect best;
    // Pairs compare in order: a place that leaves the anchor's top-left corner uncovered beats any
    // that covers it, then the smaller overlap wins, and on a tie the earlier side stays.
    std::pair<bool, qint64> least{true, std::numeric_limits<qint64>::max()};
    for (const QRect& side : sides) {
        const QRect at = inside(side);
        const QRect covered = at.intersected(anchor);
        const std::pair<bool, qint64> covers{at.contains(anchor.topLeft()),
                                             qint64(covered.width()) * covered.height()};
        if (covers < least) {
            least = covers;
            best = at;
        }
    }
    return best;
}

}  // namespace help
