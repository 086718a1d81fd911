// The help viewer: the right topic for each request, plain words when the file or a topic is
// missing, one window for every request, and links that either stay in the help file or go to
// the user's browser, never anywhere else.
#include <QtTest>

#include <QImageWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/browser.h"
#include "desktop/msgbox.h"
#include "desktop/services.h"
#include "help/helpdocument.h"
#include "help/helpviewer.h"
#include "help/helpwindow.h"

using namespace desktop;
using namespace help;

namespace {

// The shipped English help file, found through the source-folder path the build defines; rows that
// check wording depend on its text.
const QString kHelpFile = QStringLiteral(TESSARO_SOURCE_DIR "/resources/help/Tessaro.html");
// Request codes as the menus send them: only kContext selects a numbered topic, and showHelp
// treats every other value, kContents included, as a request for the contents.
constexpr qint16 kContext = 1;
constexpr qint16 kContents = 3;

// A small help file of our own, for the conventions the real one doesn't exercise.
QString writeHelp(const QTemporaryDir& dir, const QString& body,
                  const QString& name = "Tessaro.html") {
    // Written into the temporary folder under `name`. An unopenable file yields an empty path,
    // which showHelp reports as a missing file rather than failing here.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    // The body goes out as UTF-8; the QFile closes when it leaves scope, so the bytes are on disk
    // before the caller shows the help.
    file.write(body.toUtf8());
    return path;
}

// Clicks the first link whose text is `label`, the way a child would.
bool clickLink(HelpWindow* window, const QString& label) {
    // Returns false without clicking when the label is not on the page, so callers can QVERIFY the
    // result.
    auto* browser = window->findChild<QTextBrowser*>();
    QTextCursor found = browser->document()->find(label);
    if (found.isNull()) {
        return false;
    }
    QTextCursor inside(browser->document());
    // One character into the match puts the cursor, and so the click point, on the link's own text
    // rather than on its left edge next to the text before it.
    inside.setPosition(found.selectionStart() + 1);
    browser->setTextCursor(inside);
    // Scrolls first, so the point taken from cursorRect lies inside the visible viewport.
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(inside).center();
    // The click goes to the viewport, the widget that receives a text browser's mouse events, so
    // link handling runs just as it does for a real click.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// The names of the images the viewer's page holds, in order.
QStringList shownImages(HelpWindow* window) {
    QStringList names;
    QTextDocument* doc = window->findChild<QTextBrowser*>()->document();
    // Walks every block and every fragment in it; image fragments carry an image format whose name
    // is the image's resource address.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                names << format.toImageFormat().name();
            }
        }
    }
    return names;
}

// How often each value of the `attributes` (a pattern such as "name|id") occurs on the tags of
// an html file, comments left out.
QMap<QString, int> attributeValues(const QString& path, const QString& attributes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString html = QString::fromUtf8(file.readAll());
    // Comments go first, non-greedy and across lines, so an anchor or link that has been commented
    // out is not counted.
    html.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                   QRegularExpression::DotMatchesEverythingOption));
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Whitespace must come before the attribute name, so a name that only ends in "id" is not
    // matched. Values may be double- or single-quoted, and unquoted values are not counted. Names
    // match in any case; values are counted as written.
    const QRegularExpression attribute(
        QStringLiteral("\\s(?:%1)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')").arg(attributes),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, int> values;
    for (auto t = tag.globalMatch(html); t.hasNext();) {
        for (auto a = attribute.globalMatch(t.next().captured()); a.hasNext();) {
            const QRegularExpressionMatch m = a.next();
            // Only one of the two capture groups takes part in a match, so joining them gives the
            // value. For `<a name="x" id='y'>` with "name|id" the map becomes {x: 1, y: 1}.
            ++values[m.captured(1) + m.captured(2)];
        }
    }
    // An unreadable file gives an empty map; the caller requires more than three English values,
    // so this cannot pass silently.
    return values;
}

// The most characters Qt's layout finds between two places where it may break a line of
// `html`, white space after a word not counted.
int longestWordLaidOut(const QString& html) {
    QTextDocument doc;
    // setHtml parses the html the way the viewer's page does, so the blocks and their text are
    // what the layout gets.
    doc.setHtml(html);
    qsizetype longest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        // toNextBoundary returns -1 after the last break opportunity, which ends the loop; `at`
        // then moves on to the boundary just found.
        for (qsizetype at = 0, next = 0; (next = lines.toNextBoundary()) >= 0; at = next) {
            qsizetype end = next;
            // Trailing spaces are dropped because a line can end in them, but a non-breaking space
            // stays, since it takes width and joins the words around it. For "ab cd" the segments
            // "ab " and "cd" both count 2.
            while (end > at && text.at(end - 1).isSpace() && text.at(end - 1) != QChar::Nbsp) {
                --end;
            }
            longest = std::max(longest, end - at);
        }
    }
    return int(longest);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray png(int width, int height) {
    // A plain picture encoded to PNG in memory. The image tests compare only decoded sizes such as
    // 8×6, so the colour does not matter.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// After a while, writers opened on `pipe` again and again let every open stuck on it return, so
// a test of a viewer that blocks fails instead of hanging.
class PipeRelease {
  public:
    // The thread polls every 10 ms. From the 300th poll on, about three seconds in and past the
    // two-second limits the tests check, it opens the pipe for writing over and over.
    explicit PipeRelease(const QByteArray& pipe)
        : thread_([this, pipe] {
              for (int i = 0; !done_; ++i) {
                  QThread::msleep(10);
                  if (i >= 300) {
                      // A non-blocking open for writing fails when no reader is waiting, and that
                      // failure is ignored. When a reader is stuck, the open lets the reader's
                      // open return.
                      const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          ::close(fd);
                      }
                  }
              }
          }) {}
    ~PipeRelease() {
        // The destructor stops the loop and joins, so the tests put the releaser in an inner block
        // that has ended before they read their timers.
        done_ = true;
        thread_.join();
    }

  private:
    // Declared before thread_: members start in declaration order, so the flag is already false
    // when the thread first reads it.
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace

// Each private slot is a test run by QtTest, with init before and cleanup after every test and
// data row. opened_ and messages_ record what the fake services were asked to do.
class TestHelpViewer : public QObject {
    Q_OBJECT

    QList<QUrl> opened_;
    // Texts sent to the fake message box. Tests expect it to stay empty, which shows that problems
    // are reported inside the viewer.
    QStringList messages_;
    // The services handed to showHelpFile; init rebuilds them before every test.
    Services fakes_;

    // A request as the game's menus make them: 3 the contents, 1 the numbered topic.
    void showHelp(const QString& file, qint16 command, qint32 context,
                  const QWidget* beside = nullptr) {
        // Only a kContext request names a topic (contextTopic(7) gives "context-7" in these
        // tests). A contents request passes an empty topic, so its number is ignored.
        showHelpFile(fakes_, file,
                     command == kContext ? HelpDocument::contextTopic(context) : QString(), beside);
    }

  private slots:
    void init() {
        opened_.clear();
        messages_.clear();
        Services fakes;
        // The title argument is ignored; only the text is recorded.
        fakes.message = [this](const QString& text, const QString&) { messages_ << text; };
        // Reports success, so the viewer acts as if the browser opened the address, and the test
        // only checks which addresses were asked for.
        fakes.openUrl = [this](const QUrl& url) {
            opened_ << url;
            return true;
        };
        // Assigning a fresh set replaces whatever a previous test installed.
        fakes_ = fakes;
    }

    void cleanup() {
        // Every test must start with no viewer; the null check shows closeHelp gets rid of the
        // window, unlike close() or Escape, which only hide it.
        closeHelp();
        QVERIFY(!helpWindow());
    }

    void landsOnTheAskedTopic_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("shown");
        // Text from the neighbouring topic, so a topic that ran on past its end, or started too
        // early, fails.
        QTest::addColumn<QString>("notShown");  // from a neighbouring topic
        QString backslashes = kHelpFile;
        // The same file named with backslashes around the help folder, as a path from Windows
        // would be written.
        backslashes.replace(QLatin1String("/help/"), QLatin1String("\\help\\"));

        QTest::newRow("contents") << kHelpFile << 3 << 0 << "contents"
                                  << "How to Use Tessaro"
                                  << "Tessaro 4.0 is free";
        QTest::newRow("contents ignores the number") << kHelpFile << 3 << 7 << "contents"
                                                     << "The hint"
                                                     << "MIT License";
        QTest::newRow("ordering information") << kHelpFile << 1 << 6 << "context-6"
                                              << "Tessaro 4.0 is free"
                                              << "Permission is hereby";
        QTest::newRow("licence agreement") << kHelpFile << 1 << 7 << "context-7"
                                           << "Permission is hereby granted"
                                           << "How to play";
        QTest::newRow("backslashes in the path") << backslashes << 1 << 7 << "context-7"
                                                 << "Comic Neue"
                                                 << "nothing to order";
        QTest::newRow("doubled separators")
            << QString(kHelpFile).replace(QLatin1String("/help/"), QLatin1String("//help//")) << 1
            << 6 << "context-6"
            << "https://www.pebblewick.example/"
            << "MIT License";
    }

    void landsOnTheAskedTopic() {
        QFETCH(QString, file);
        QFETCH(int, command);
        QFETCH(int, context);
        QFETCH(QString, topic);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);

        // Columns are int, so the command is narrowed to the menus' qint16 here.
        showHelp(file, qint16(command), context);
        HelpWindow* window = helpWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The viewer is a window of its own, not a widget placed inside the game.
        QVERIFY(window->isWindow());
        QCOMPARE(window->currentTopic(), topic);
        const QString text = window->displayedText();
        // On failure, the start of the page is printed to show what was shown instead.
        QVERIFY2(text.contains(shown), qPrintable(text.left(300)));
        QVERIFY2(!text.contains(notShown), qPrintable(text.left(300)));
    }

    void missingFileIsSaidInTheWindow_data() {
        // The test always creates "help" in the folder, so the third row names an existing
        // directory, which is reported as not openable rather than not found.
        QTest::addColumn<QString>("relative");  // inside a fresh temporary folder
        QTest::addColumn<QString>("said");
        QTest::newRow("no file in the folder") << "help/Tessaro.html"
                                               << "could not be found";
        QTest::newRow("no help folder") << "gone/help/Tessaro.html"
                                        << "could not be found";
        QTest::newRow("a folder where the file should be") << "help"
                                                           << "could not be opened";
    }

    void missingFileIsSaidInTheWindow() {
        QFETCH(QString, relative);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("help")));
        const QString path = dir.filePath(relative);

        // Both kinds of request must report the problem the same way, and the second request
        // reuses the window the first one opened.
        for (const qint16 command : {kContents, kContext}) {
            showHelp(path, command, 7);
            HelpWindow* window = helpWindow();
            QVERIFY(window && window->isVisible());
            // An error page is not a topic, so the current topic is empty.
            QVERIFY(window->currentTopic().isEmpty());
            const QString text = window->displayedText();
            QVERIFY2(text.contains(said), qPrintable(text));
            QVERIFY2(text.contains(path), qPrintable(text));
            // Nothing to go to, so Contents is not offered.
            QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("contents"))->isEnabled());
        }
        QVERIFY(messages_.isEmpty());  // said in the viewer, not in a box over the game

        // Once the file is there, the next request shows it: nothing was cached.
        if (relative == QLatin1String("help/Tessaro.html")) {
            QVERIFY(QFile::copy(kHelpFile, path));
            showHelp(path, kContext, 6);
            QCOMPARE(helpWindow()->currentTopic(), QStringLiteral("context-6"));
        }
    }

    void emptyPathIsAMissingFile() {
        showHelp(QString(), kContents, 0);
        QVERIFY(helpWindow());
        QVERIFY(helpWindow()->displayedText().contains(QStringLiteral("could not be found")));
    }

    void oversizedFileIsNotRead() {
        QTemporaryDir dir;
        // The unit is nine characters, all ASCII, so bytes equal characters. The count is chosen
        // so the body passes kMaxBytes: were the limit 100, 12 units give 108 characters, plus six
        // for "<body>".
        const QString unit = QStringLiteral("<b>x</b> ");
        const QString path =
            writeHelp(dir, QStringLiteral("<body>") +
                               unit.repeated(int(HelpDocument::kMaxBytes / unit.size()) + 1));
        QElapsedTimer took;
        took.start();
        showHelp(path, kContents, 0);
        QVERIFY2(helpWindow()->displayedText().contains(QStringLiteral("could not be opened")),
                 qPrintable(helpWindow()->displayedText().left(200)));
        // Refusal must come from the size alone, well within two seconds, not from parsing or
        // laying out the whole body.
        QVERIFY(took.elapsed() < 2000);
    }

    void missingTopicIsSaidAndOffersContents() {
        // The real file has no topic 9, so the viewer shows its missing-topic page.
        showHelp(kHelpFile, kContext, 9);
        HelpWindow* window = helpWindow();
        QVERIFY(window->currentTopic().isEmpty());
        const QString text = window->displayedText();
        QVERIFY2(text.contains(QStringLiteral("Help topic 9 is not in the help file")),
                 qPrintable(text));
        // The missing-topic page carries a "Show the contents" link, and following it loads the
        // real contents.
        QVERIFY(clickLink(window, QStringLiteral("Show the contents")));
        QCOMPARE(window->currentTopic(), QStringLiteral("contents"));
    }

    void oneWindowForEveryRequest() {
        showHelp(kHelpFile, kContents, 0);
        HelpWindow* first = helpWindow();
        // close() only hides the window; the pointer stays valid for the comparison below.
        first->close();
        QVERIFY(!first->isVisible());

        showHelp(kHelpFile, kContext, 7);
        QCOMPARE(helpWindow(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->currentTopic(), QStringLiteral("context-7"));
        int viewers = 0;
        // Counts top-level HelpWindows, so a second, hidden viewer would also fail the test.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            viewers += qobject_cast<HelpWindow*>(w) ? 1 : 0;
        }
        QCOMPARE(viewers, 1);

        // Back returns to what the earlier request showed.
        QVERIFY(first->canGoBack());
        // History outlives close(): the contents from before the window was hidden is one step
        // back, and it is the oldest entry.
        first->goBack();
        QCOMPARE(first->currentTopic(), QStringLiteral("contents"));
        QVERIFY(!first->canGoBack());
    }

    void escapePutsTheViewerAway_data() {
        QTest::addColumn<QString>("target");
        // An empty target means the key goes to the window itself; the others find a child, the
        // button by its object name.
        QTest::newRow("the window") << "";
        QTest::newRow("the page") << "page";
        QTest::newRow("the Back button") << "back";
    }

    void escapePutsTheViewerAway() {
        QFETCH(QString, target);
        showHelp(kHelpFile, kContents, 0);
        HelpWindow* window = helpWindow();
        QVERIFY(window->isVisible());
        QWidget* to = window;
        if (target == QLatin1String("page")) {
            to = window->findChild<QTextBrowser*>();
        } else if (!target.isEmpty()) {
            to = window->findChild<QPushButton*>(target);
        }
        QVERIFY(to);
        QTest::keyClick(to, Qt::Key_Escape);
        // Escape must hide the viewer whichever of these widgets has the key.
        QVERIFY(!window->isVisible());
        // Put away, not lost: the next request shows the same window again.
        showHelp(kHelpFile, kContext, 7);
        QCOMPARE(helpWindow(), window);
        QVERIFY(window->isVisible());
    }

    void opensBesideTheGame_data() {
        QTest::addColumn<QRect>("area");    // the screen's free space
        QTest::addColumn<QRect>("anchor");  // the game window's frame
        QTest::addColumn<QSize>("size");    // the viewer's frame
        QTest::addColumn<QRect>("placed");
        // In every row below the viewer keeps an 8 pixel gap from the game. For example, a game
        // from x 100 to 840 puts the viewer at 848, top-aligned at 100.
        const QRect wide(0, 0, 1920, 1040);
        const QRect portrait(0, 0, 1024, 1400);
        const QSize viewer(576, 556);

        QTest::newRow("right of the game")
            << wide << QRect(100, 100, 740, 560) << viewer << QRect(848, 100, 576, 556);
        // No room on the right, so it goes left: 1100 − 8 − 576 = 516.
        QTest::newRow("left of a game at the right edge")
            << wide << QRect(1100, 100, 800, 560) << viewer << QRect(516, 100, 576, 556);
        // Too narrow for either side: below, at 50 + 560 + 8 = 618. The row after goes above: 800
        // − 8 − 556 = 236.
        QTest::newRow("below, on a narrow screen")
            << portrait << QRect(150, 50, 720, 560) << viewer << QRect(150, 618, 576, 556);
        QTest::newRow("above a game low on a narrow screen")
            << portrait << QRect(150, 800, 720, 560) << viewer << QRect(150, 236, 576, 556);
        // Beside the game at 300 + 700 + 8 = 1008, with y held to the screen's top edge instead of
        // the game's −50.
        QTest::newRow("a game dragged partly off the top")
            << wide << QRect(300, -50, 700, 500) << viewer << QRect(1008, 0, 576, 556);
        // Negative coordinates work the same: −1250 + 600 + 8 = −642.
        QTest::newRow("a screen left of the main one")
            << QRect(-1280, 0, 1280, 1024) << QRect(-1250, 100, 600, 480) << viewer
            << QRect(-642, 100, 576, 556);
        // A little short of room: narrower or shorter, so none of it goes under the game.
        QTest::newRow("narrower right of a game at the top left")
            << QRect(0, 0, 1280, 1024) << QRect(0, 0, 781, 562) << viewer
            << QRect(789, 0, 491, 556);
        // Only one pixel is free on the right, so it goes below at 570 and is cut to 1040 − 570 =
        // 470 high.
        QTest::newRow("shorter below a game on a narrow screen")
            << QRect(0, 0, 800, 1040) << QRect(10, 0, 781, 562) << viewer
            << QRect(10, 570, 576, 470);
        // Only 411 pixels on the right and 198 below, so it keeps full size at the screen's right
        // edge, 1200 − 576 = 624, level with the game's top.
        QTest::newRow("too short of room for narrower: over the controls")
            << QRect(0, 0, 1200, 768) << QRect(0, 0, 781, 562) << viewer << QRect(624, 0, 576, 556);
        // The area starts at 40, so a game at 20 still puts the viewer at 40.
        QTest::newRow("a panel on top of the screen")
            << QRect(0, 40, 1920, 1040) << QRect(100, 20, 740, 560) << viewer
            << QRect(848, 40, 576, 556);
        // Without room beside it, over the game's right side (the picture controls), never
        // over its menus and board at the top left.
        QTest::newRow("no room: a small screen")
            << QRect(0, 0, 1024, 768) << QRect(147, 124, 730, 520) << viewer
            << QRect(448, 124, 576, 556);
        QTest::newRow("no room: a game filling the screen")
            << wide << wide << viewer << QRect(1344, 0, 576, 556);
        // Height is cut to the area's 480; x is 800 − 576 = 224.
        QTest::newRow("a screen smaller than the viewer")
            << QRect(0, 0, 800, 480) << QRect(0, 0, 640, 400) << viewer << QRect(224, 0, 576, 480);
        // Centred: (1920 − 576) / 2 = 672 and (1040 − 556) / 2 = 242.
        QTest::newRow("no game window: centred")
            << wide << QRect() << viewer << QRect(672, 242, 576, 556);
    }

    void opensBesideTheGame() {
        QFETCH(QRect, area);
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        // The placement is pure arithmetic on rectangles, so it is checked without any window.
        const QRect at = HelpWindow::placeBeside(anchor, size, area);
        QCOMPARE(at, placed);
        // Beyond the exact rectangle, each row also meets two general rules: the viewer stays in
        // the free area and never covers the game's top-left corner.
        QVERIFY(area.contains(at));
        if (anchor.isValid()) {
            QVERIFY(!at.contains(anchor.topLeft()));
        }
    }

    // The viewer opens clear of the game the first time, and stays where the player puts it.
    void firstOpensBesideTheGame() {
        QWidget game;
        game.resize(150, 100);
        game.move(10, 10);
        // A real window, so the viewer is placed from a frame the platform actually gave it.
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        showHelp(kHelpFile, kContents, 0, &game);
        HelpWindow* window = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect at = window->frameGeometry();
        // On failure, the message prints where the viewer went.
        QVERIFY2(!at.intersects(game.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(at.x())
                                                                      .arg(at.y())
                                                                      .arg(at.width())
                                                                      .arg(at.height())));
        QVERIFY(game.screen()->availableGeometry().contains(at));

        // A move by the player. Once closed and asked for again beside the same game, the viewer
        // must keep that spot, so the placement applies to the first opening only.
        window->move(at.topLeft() + QPoint(5, 7));
        window->close();
        showHelp(kHelpFile, kContext, 7, &game);
        QCOMPARE(window->frameGeometry().topLeft(), at.topLeft() + QPoint(5, 7));
    }

    void linksStayInsideOrGoToTheBrowser_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("topic");   // shown after the click
        QTest::addColumn<QString>("anchor");  // scrolled to after the click
        QTest::addColumn<bool>("opens");      // handed to the browser
        QTest::addColumn<bool>("refused");    // a note in the status line

        QTest::newRow("topic in this file") << "#context-7"
                                            << "context-7"
                                            << "context-7" << false << false;
        QTest::newRow("this file by name") << "Tessaro.html#context-7"
                                           << "context-7"
                                           << "context-7" << false << false;
        // A place inside topic 7 loads that topic but scrolls to the inner anchor.
        QTest::newRow("place inside a topic") << "#deep"
                                              << "context-7"
                                              << "deep" << false << false;
        QTest::newRow("https") << "https://www.pebblewick.example/"
                               << "contents"
                               << "contents" << true << false;
        QTest::newRow("http") << "http://example.org/page"
                              << "contents"
                              << "contents" << true << false;
        QTest::newRow("file") << "file:///etc/passwd"
                              << "contents"
                              << "contents" << false << true;
        // The %1 becomes this very help file's path, so a file address is refused even when it
        // names the page being shown, while the relative form two rows up is followed.
        QTest::newRow("file naming this help file") << "file://%1#context-7"
                                                    << "contents"
                                                    << "contents" << false << true;
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "contents"
                                    << "contents" << false << true;
        QTest::newRow("data") << "data:text/html,hello"
                              << "contents"
                              << "contents" << false << true;
        QTest::newRow("mailto") << "mailto:someone@example.org"
                                << "contents"
                                << "contents" << false << true;
        QTest::newRow("another file beside it") << "Other.html"
                                                << "contents"
                                                << "contents" << false << true;
        QTest::newRow("a file up the tree") << "../../etc/passwd"
                                            << "contents"
                                            << "contents" << false << true;
    }

    void linksStayInsideOrGoToTheBrowser() {
        QFETCH(QString, href);
        QFETCH(QString, topic);
        QFETCH(QString, anchor);
        QFETCH(bool, opens);
        QFETCH(bool, refused);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tessaro.html"));
        // Only the row holding %1 needs the real path filled in.
        const QString address = href.contains(QLatin1String("%1")) ? href.arg(path) : href;
        writeHelp(dir, QStringLiteral("<html><body><a name=\"contents\"></a><h1>Start</h1>"
                                      "<p><a href=\"%1\">follow me</a></p>"
                                      "<a name=\"context-7\"></a><h1>Seven</h1><p>Top</p>"
                                      "<p><a name=\"deep\"></a>Deep</p></body></html>")
                           .arg(address.toHtmlEscaped()));
        showHelp(path, kContents, 0);
        HelpWindow* window = helpWindow();
        QVERIFY(clickLink(window, QStringLiteral("follow me")));

        QCOMPARE(window->currentTopic(), topic);
        QCOMPARE(window->currentAnchor(), anchor);
        if (opens) {
            // Exactly one hand-off to the browser, with the address as written in the page.
            QCOMPARE(opened_, QList<QUrl>{QUrl(address)});
        } else {
            QVERIFY(opened_.isEmpty());
        }
        // A status note appears exactly when a link is refused, never for links that were
        // followed.
        QCOMPARE(window->statusText().contains(QStringLiteral("can't be opened")), refused);
        if (topic == QLatin1String("contents")) {
            // Still our page: nothing else was loaded into the viewer behind our back.
            QVERIFY2(window->displayedText().contains(QStringLiteral("follow me")),
                     qPrintable(window->displayedText().left(200)));
        }
        QVERIFY(messages_.isEmpty());
    }

    void ourHelpShowsAsWritten_data() {
        QTest::addColumn<QString>("file");
        // Every help file we ship, in any language.
        const QDir help(QStringLiteral(TESSARO_SOURCE_DIR "/resources/help"));
        // Every shipped html file gets its own row, the English file and any translation.
        for (const QString& name : help.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QTest::newRow(qPrintable(name)) << help.filePath(name);
        }
    }

    // Every topic passes the checks and reaches Qt exactly as its html says.
    void ourHelpShowsAsWritten() {
        QFETCH(QString, file);
        // Constructed from a path, the document reads and splits the file itself.
        const HelpDocument doc(file);
        QCOMPARE(doc.state(), HelpDocument::State::Loaded);
        QVERIFY(doc.topics().contains(HelpDocument::kContents));
        for (const QString& topic : doc.topics()) {
            const HelpPage page = doc.page(topic);
            QVERIFY2(page.refusal == HelpPage::Refusal::None,
                     qPrintable(topic + ": " + page.element));
            // Passing the checks must leave the html unchanged: what Qt receives is the topic as
            // written.
            QCOMPARE(page.html, doc.topicHtml(topic));
        }
    }

    void translatedHelpKeepsEverySectionAndLink_data() {
        QTest::addColumn<QString>("file");
        const QDir help(QStringLiteral(TESSARO_SOURCE_DIR "/resources/help"));
        for (const QString& name :
             help.entryList({QStringLiteral("Tessaro.*.html")}, QDir::Files)) {
            // The row takes the name's middle part, such as "de" from "Tessaro.de.html".
            QTest::newRow(qPrintable(name.section(QLatin1Char('.'), 1, -2))) << help.filePath(name);
        }
    }

    // A translation holds every anchor of the English page and each of its links as often, so
    // no topic, no place a link points to and no cross-reference is lost.
    void translatedHelpKeepsEverySectionAndLink() {
        QFETCH(QString, file);
        // Anchors (name or id) are counted first, then link targets.
        for (const QString& attributes : {QStringLiteral("name|id"), QStringLiteral("href")}) {
            const QMap<QString, int> english = attributeValues(kHelpFile, attributes);
            const QMap<QString, int> translated = attributeValues(file, attributes);
            // An unreadable file gives an empty map, and this guard keeps the comparison from
            // passing vacuously.
            QVERIFY(english.size() > 3);
            QStringList missing;
            for (auto it = english.cbegin(); it != english.cend(); ++it) {
                // A translation may hold extra values but not fewer of any. A target used twice in
                // English and once in a translation is listed as "(1 of 2)".
                if (translated.value(it.key()) < it.value()) {
                    missing << QStringLiteral("%1 (%2 of %3)")
                                   .arg(it.key())
                                   .arg(translated.value(it.key()))
                                   .arg(it.value());
                }
            }
            QVERIFY2(missing.isEmpty(), qPrintable(attributes + ": " + missing.join(", ")));
        }
    }

    void damagedPagesAreRefusedPlainly_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("said");  // empty: the page is shown
        // `depth` copies of the opening tags, a word, then the same number of closing tags.
        const auto nested = [](const QString& open, const QString& close, int depth) {
            return open.repeated(depth) + QStringLiteral("deep") + close.repeated(depth);
        };
        // 3,000 tables in one another (99 KB) overflowed the stack of the text layout.
        QTest::newRow("3,000 nested tables")
            << nested("<table><tr><td>", "</td></tr></table>", 3000) << "inside a table";
        // Even two levels of tables are refused, not only thousands.
        QTest::newRow("a table in a table")
            << nested("<table><tr><td>", "</td></tr></table>", 2) << "inside a table";
        QTest::newRow("lists nested too deeply")
            << nested("<ul><li>", "</li></ul>", 100) << "nested more deeply";
        QTest::newRow("emphasis never closed")
            << QStringLiteral("<b>x").repeated(500) << "nested more deeply";
        // <html> and <body> count too.
        QTest::newRow("nested to the limit")
            << nested("<div>", "</div>", HelpDocument::kMaxDepth - 2) << "";
        // Unclosed paragraphs do not deepen the nesting the way unclosed bold does, so 500 of them
        // are shown.
        QTest::newRow("paragraphs never closed") << QStringLiteral("<p>x").repeated(500) << "";
        QTest::newRow("a simple table")
            << "<table border=1><tr><th>Size</th></tr><tr><td>4 x 4</td></tr></table>"
            << "";
        QTest::newRow("script") << "<p>Hi</p><script>alert(1)</script>"
                                << "It uses <script>";
        QTest::newRow("embedded object") << "<object data=\"x.swf\"></object>"
                                         << "It uses <object>";
        QTest::newRow("frame") << "<iframe src=\"/etc/passwd\"></iframe>"
                               << "It uses <iframe>";

        // One 250 KB word kept the layout busy for seconds, the game frozen meanwhile.
        const QString tooLong = QStringLiteral("far too long");
        QTest::newRow("one 250 KB word") << "<p>" + QString(250'000, 'x') + "</p>" << tooLong;
        const int limit = HelpDocument::kMaxWord;
        // kMaxWord characters pass and one more is refused, so the limit is inclusive.
        QTest::newRow("a word one over the limit")
            << "<p>a " + QString(limit + 1, 'x') + " b</p>" << tooLong;
        QTest::newRow("a word at the limit") << "<p>a " + QString(limit, 'x') + " b</p>"
                                             << "";
        QTest::newRow("a word across bold and italics")
            << "<p>" + QStringLiteral("<b>xy</b><i>z</i>").repeated(limit) + "</p>" << tooLong;
        QTest::newRow("words joined by non-breaking spaces")
            << "<p>" + QStringLiteral("word&nbsp;").repeated(limit / 2) + "</p>" << tooLong;
        QTest::newRow("a long line in preformatted text")
            << "<pre>" + QString(limit * 2, '=') + "</pre>" << tooLong;
        // Each cell stays under the limit; cells break apart, so the three together are not one
        // word.
        QTest::newRow("long words in a row of cells")
            << "<table><tr>" +
                   QStringLiteral("<td>%1</td>").arg(QString(limit * 2 / 3, 'x')).repeated(3) +
                   "</tr></table>"
            << "";
        // Runs of spaces and newlines count as breaks, however long they are.
        QTest::newRow("deep indentation between words")
            << "<p>a" + QString(limit * 2, ' ') + "b" + QString(limit, '\n') + "c</p>"
            << "";
        QTest::newRow("a long address with slashes")
            << "<p>" + QStringLiteral("https://example.org/") +
                   QStringLiteral("folder/").repeated(40) + "</p>"
            << "";
        // Ideographs may break between any two, so 5,000 of them in a row are shown.
        QTest::newRow("ideographs without spaces") << "<p>" + QString(5000, QChar(0x4E00)) + "</p>"
                                                   << "";
        // Text inside a comment never reaches the layout, so it is not measured.
        QTest::newRow("a long word in a comment")
            << "<p>Hi</p><!-- " + QString(limit * 2, 'x') + " -->"
            << "";

        // The message quotes only printable text from the file, and not much of it.
        QTest::newRow("a tag name of binary garbage")
            << QString::fromUtf8("<p>Hi</p><\x01\x02oB\x7fJ\u202e\uFFFDect\x1b[31m>")
            << "It uses <object[31m>";
        QTest::newRow("a tag name of nothing but garbage")
            << QString::fromUtf8("<p>Hi</p><\x01\x02\x7f\u202e\uFFFD\u200b>")
            << "markup that help pages";
        QTest::newRow("a tag name of 5,000 letters") << "<p>Hi</p><" + QString(5000, 'q') + ">"
                                                     << "It uses <qqqqqqqqqqqqqqqqqqqq";
    }

    void damagedPagesAreRefusedPlainly() {
        QFETCH(QString, body);
        QFETCH(QString, said);
        QTemporaryDir dir;
        // The damaged body comes after the context-7 anchor, so only topic 7 holds it, and the
        // contents before it stays sound.
        const QString path =
            writeHelp(dir, QStringLiteral("<html><body><a name=\"contents\"></a><p>Start</p>"
                                          "<a name=\"context-7\"></a><p>Seven</p>%1</body></html>")
                               .arg(body));

        QElapsedTimer took;
        took.start();
        showHelp(path, kContext, 7);
        // Whether refused or shown, the answer must come within two seconds, which the 3,000
        // tables and the 250 KB word rows test.
        QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
        HelpWindow* window = helpWindow();
        const QString text = window->displayedText();
        if (said.isEmpty()) {
            QCOMPARE(window->currentTopic(), QStringLiteral("context-7"));
            QVERIFY2(text.contains(QStringLiteral("Seven")), qPrintable(text.left(300)));
            return;
        }
        QVERIFY(window->currentTopic().isEmpty());
        // The refusal page names the page, the reason and the file.
        QVERIFY2(text.contains(QStringLiteral("This help page can't be shown")) &&
                     text.contains(said) && text.contains(path),
                 qPrintable(text.left(1000)));
        // Short enough to read, and nothing from the file that can't be read.
        QVERIFY2(text.size() < 1000, qPrintable(QString::number(text.size())));
        // Only newlines and printable characters other than the replacement character may appear,
        // so nothing unreadable from the file is echoed.
        for (const char32_t c : text.toUcs4()) {
            QVERIFY2(c == '\n' || (QChar::isPrint(c) && c != QChar::ReplacementCharacter),
                     qPrintable(QString::number(c, 16)));
        }
        QVERIFY(messages_.isEmpty());
        // The rest of the help is still there.
        QVERIFY(clickLink(window, QStringLiteral("Show the contents")));
        QCOMPARE(window->currentTopic(), QStringLiteral("contents"));
        QVERIFY(window->displayedText().contains(QStringLiteral("Start")));
    }

    // A word split only by a tag or an entity is one word to Qt's layout whenever Qt's parser
    // ignores what splits it; the guard counts it as one word then, so no word longer than
    // kMaxWord ever reaches the layout. Where Qt does start a line, the page is shown.
    void longWordsAreCountedAsTheLayoutSeesThem() {
        // Each tag is tried in four forms: opening, closing, self-closing, and with spaces inside
        // the brackets.
        const QStringList elements{
            "html",  "head",    "title",  "meta",  "style", "body", "h1",   "h2", "h3",
            "h4",    "h5",      "h6",     "p",     "div",   "span", "br",   "hr", "blockquote",
            "pre",   "ul",      "ol",     "li",    "dl",    "dt",   "dd",   "b",  "i",
            "u",     "em",      "strong", "small", "sub",   "sup",  "code", "a",  "img",
            "table", "caption", "thead",  "tbody", "tfoot", "tr",   "th",   "td"};
        // Tags that start a new block in Qt: their opening form is a real break and must never
        // lead to a refusal.
        const QStringList lineStarts{"p",  "div", "h1",  "h6",    "br",     "hr",         "li",
                                     "dt", "dd",  "pre", "ul",    "ol",     "blockquote", "dl",
                                     "tr", "th",  "td",  "table", "caption"};
        // Entities and markup, well formed or broken, that may sit between two letters without
        // Qt's layout starting a new word.
        QStringList joints{
            "&nbsp;",   "&foo;",      "&amp",       "&#32",        "&#0;",
            "&#xD800;", "&#1114112;", "<!-- c -->", "<!x>",        "<?x>",
            "<",        "&",          "&#",         "<img src=x>", "<a href=\"x y\">"};
        // Real break points: spaces written plainly or as entities, a newline entity, a zero-width
        // space and a line break.
        QStringList mustBreak{" ", "&#32;", "&#x20;", "&#10;", "&#8203;", "<br/>"};
        for (const QString& e : elements) {
            joints << "<" + e + ">"
                   << "</" + e + ">"
                   << "<" + e + "/>"
                   << "< " + e + " >";
            if (lineStarts.contains(e)) {
                mustBreak << "<" + e + ">";
            }
        }
        // The must-break joints are tested too; the line-start tags they hold already are tried
        // twice, which does no harm.
        joints << mustBreak;

        QStringList tooLong;
        QStringList refused;
        for (const QString& joint : joints) {
            // Each half is three quarters of kMaxWord, so the halves alone pass, but joined they
            // are one and a half times the limit. Were the limit 100, 75 + 75 = 150.
            const QString half(HelpDocument::kMaxWord * 3 / 4, QLatin1Char('x'));
            // Built from bytes in memory; the path is only the name the document carries.
            const HelpDocument doc(
                QStringLiteral("/nowhere/Tessaro.html"),
                ("<html><body><p>" + half + joint + half + "</p></body></html>").toUtf8());
            const HelpPage page = doc.page(HelpDocument::kContents);
            // A refused page is correct unless the joint was a real break; only those are
            // recorded.
            if (page.refusal != HelpPage::Refusal::None) {
                if (mustBreak.contains(joint)) {
                    refused << joint;
                }
                continue;
            }
            // Shown pages are laid out as Qt would lay them out; a run over kMaxWord means the
            // guard did not join words that the layout joins.
            if (const int laidOut = longestWordLaidOut(page.html);
                laidOut > HelpDocument::kMaxWord) {
                tooLong << QStringLiteral("%1 (%2)").arg(joint).arg(laidOut);
            }
        }
        QVERIFY2(tooLong.isEmpty(), qPrintable("shown whole: " + tooLong.join(", ")));
        QVERIFY2(refused.isEmpty(), qPrintable("refused: " + refused.join(", ")));
    }

    void imagesOnlyFromTheHelpFolder_data() {
        QTest::addColumn<QString>("src");
        QTest::addColumn<bool>("shown");
        QTest::newRow("beside the help file") << "pic.png" << true;
        QTest::newRow("in a folder of the help") << "img/./pic.png" << true;
        QTest::newRow("absolute path elsewhere")
            << TESSARO_SOURCE_DIR "/tests/data/pictures/bands400.gif" << false;
        QTest::newRow("file address")
            << "file://" TESSARO_SOURCE_DIR "/tests/data/pictures/bands400.gif" << false;
        QTest::newRow("up the tree") << "../outside.png" << false;
        QTest::newRow("down and up the tree") << "img/../../outside.png" << false;
        // These rows use links, a pipe and a folder made inside the help folder below, all under
        // names that look like pictures.
        QTest::newRow("link to a file outside") << "link.png" << false;
        QTest::newRow("through a linked folder") << "linked/outside.png" << false;
        QTest::newRow("a pipe") << "pipe.png" << false;
        QTest::newRow("link to an endless device") << "zero.png" << false;
        QTest::newRow("endless device") << "/dev/zero" << false;
        QTest::newRow("a folder") << "img" << false;
        QTest::newRow("too large a file") << "big.png" << false;
        QTest::newRow("too large a picture") << "wide.png" << false;
        QTest::newRow("not a picture") << "text.png" << false;
        QTest::newRow("web address") << "https://example.org/pic.png" << false;
    }

    // Images come from regular files inside the help folder, opened without waiting; anything
    // else is left out of the page and the game goes on at once.
    void imagesOnlyFromTheHelpFolder() {
        QFETCH(QString, src);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QDir top(dir.path());
        // The layout: help holds the page and img, and elsewhere and outside.png sit beside help,
        // out of its reach.
        QVERIFY(top.mkpath(QStringLiteral("help/img")) && top.mkdir(QStringLiteral("elsewhere")));
        const QString help = dir.filePath(QStringLiteral("help"));
        QVERIFY(writeFile(help + "/pic.png", png(8, 6)));
        QVERIFY(writeFile(help + "/img/pic.png", png(8, 6)));
        QVERIFY(writeFile(dir.filePath("outside.png"), png(8, 6)));
        QVERIFY(writeFile(dir.filePath("elsewhere/outside.png"), png(8, 6)));
        // A valid picture padded past kMaxImageBytes, so only its file size can make it refused.
        QVERIFY(writeFile(help + "/big.png",
                          png(8, 6) + QByteArray(HelpDocument::kMaxImageBytes, '\0')));
        // One pixel wider than kMaxImageSide, and the file itself is small.
        QVERIFY(writeFile(help + "/wide.png", png(HelpDocument::kMaxImageSide + 1, 1)));
        QVERIFY(writeFile(help + "/text.png", "not a picture"));
        // Links inside the help folder that lead outside it: to a file, to a folder and to an
        // endless device.
        QVERIFY(QFile::link(dir.filePath("outside.png"), help + "/link.png"));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), help + "/linked"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), help + "/zero.png"));
        const QByteArray pipe = QFile::encodeName(help + "/pipe.png");
        // A pipe with no writer: a blocking open for reading would wait until one appears.
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        const QString path = writeHelp(
            dir,
            QStringLiteral("<html><body><p>Look: <img src=\"%1\" alt=\"a picture\"> there</p>"
                           "</body></html>")
                .arg(src.toHtmlEscaped()),
            QStringLiteral("help/Tessaro.html"));

        QElapsedTimer took;
        took.start();
        {
            // If the viewer blocks on the pipe, the releaser frees it after about three seconds,
            // and the timer check below fails instead of the test hanging.
            const PipeRelease release(pipe);
            showHelp(path, kContents, 0);
        }
        QVERIFY2(took.elapsed() < 2000, "the viewer waited on the pipe");
        HelpWindow* window = helpWindow();
        QCOMPARE(window->currentTopic(), QStringLiteral("contents"));
        QVERIFY(window->displayedText().contains(QStringLiteral("there")));
        const QStringList images = shownImages(window);
        if (!shown) {
            // Refused images are left out entirely, while the words around them stay.
            QVERIFY2(images.isEmpty(), qPrintable(images.join(' ')));
            return;
        }
        QCOMPARE(images.size(), 1);
        // The resource is looked up by the name the page used; an 8×6 result shows the real
        // picture was loaded.
        const QVariant image = window->findChild<QTextBrowser*>()->document()->resource(
            QTextDocument::ImageResource, QUrl(images.first()));
        QCOMPARE(image.value<QImage>().size(), QSize(8, 6));
    }

    // Style sheets, style attributes and table backgrounds name files too; none is ever read.
    void stylesReadNoFiles() {
        QTemporaryDir dir;
        const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.png"));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        // The same pipe is named four ways: an import, a body background, an inline style with its
        // absolute path, and a table background.
        const QString path = writeHelp(
            dir, QStringLiteral("<html><head><style>@import url(pipe.png); body { "
                                "background-image: url(pipe.png) }</style></head><body>"
                                "<p style=\"background-image: url(%1)\">Styled</p>"
                                "<table background=\"pipe.png\"><tr><td>cell</td></tr></table>"
                                "</body></html>")
                     .arg(QString::fromLocal8Bit(pipe)));
        QElapsedTimer took;
        took.start();
        {
            // As in the image test, the releaser turns a blocked read into a timing failure
            // instead of a hang.
            const PipeRelease release(pipe);
            showHelp(path, kContents, 0);
        }
        QVERIFY2(took.elapsed() < 2000, "the viewer waited on the pipe");
        QVERIFY(helpWindow()->displayedText().contains(QStringLiteral("Styled")));
    }

    void topicConventions_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("context");    // 0: the contents
        QTest::addColumn<QString>("shown");  // empty: the topic is missing

        // With no contents anchor, whatever comes before the first topic serves as the contents.
        QTest::newRow("unmarked contents is what sits on top")
            << "<body><p>Welcome</p><a name=\"context-6\"></a><p>Six</p></body>" << 0 << "Welcome";
        QTest::newRow("no contents at all falls back to the first topic")
            << "<body><a name=\"context-6\"></a><p>Six</p></body>" << 0 << "Six";
        // Tag and attribute names match in any case, and values may be in single quotes.
        QTest::newRow("anchor in capitals and single quotes")
            << "<BODY><A NAME='context-6'></A><P>Six</P></BODY>" << 6 << "Six";
        // The number is compared as a number, so "06" is topic 6.
        QTest::newRow("number with a leading zero")
            << "<a name=\"context-06\"></a>Six" << 6 << "Six";
        // A commented-out anchor is not a topic, so 6 is missing.
        QTest::newRow("anchor inside a comment is not a topic")
            << "<body><!-- <a name=\"context-6\"> --><p>Nothing</p></body>" << 6 << "";
        QTest::newRow("no body tag")
            << "<p>Top</p><a name=\"context-7\"></a><p>Seven</p>" << 7 << "Seven";
        // An empty file has no contents and no topics.
        QTest::newRow("empty file") << "" << 0 << "";
        QTest::newRow("not html at all") << "\x01\x02 garbage <<<>>> &&" << 7 << "";
    }

    void topicConventions() {
        QFETCH(QString, html);
        QFETCH(int, context);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = writeHelp(dir, html);

        // A context of 0 stands for the contents, any other value for that topic.
        showHelp(path, context ? kContext : kContents, context);
        HelpWindow* window = helpWindow();
        const QString text = window->displayedText();
        if (shown.isEmpty()) {
            QVERIFY(window->currentTopic().isEmpty());
            // The two messages cover a missing numbered topic and a file with no contents.
            QVERIFY2(text.contains(QStringLiteral("not in the help file")) ||
                         text.contains(QStringLiteral("no contents")),
                     qPrintable(text));
        } else {
            QVERIFY(!window->currentTopic().isEmpty());
            QVERIFY2(text.contains(shown), qPrintable(text));
        }
    }
};

// Generates main, which creates the application object and runs every private slot; the moc
// include below is needed because the QObject class is declared in this file.
QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
