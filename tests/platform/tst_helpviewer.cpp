// The help viewer: the right topic for each request, plain words when the file or a topic is
// missing, one window for every request, and links that either stay in the help file or go to
// the user's browser, never anywhere else.
#include <QtTest>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/browser.h"
#include "platform/helpviewer.h"
#include "platform/helpwindow.h"
#include "platform/msgbox.h"
#include "platform/services.h"

using namespace platform;

namespace {

// The real help file, located under the source directory given by the build. kContext and
// kContents are the command numbers showHelp takes: 1 goes to the numbered topic and 3 to the
// contents.
const QString kHelpFile = QStringLiteral(TESSARO_SOURCE_DIR "/resources/help/Tessaro.html");
constexpr qint16 kContext = 1;
constexpr qint16 kContents = 3;

// A small help file of our own, for the conventions the real one doesn't exercise.
QString writeHelp(const QTemporaryDir& dir, const QString& body,
                  const QString& name = "Tessaro.html") {
    // Returns an empty path when the file can't be created, which showHelp then treats as a
    // missing file, as emptyPathIsAMissingFile checks.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(body.toUtf8());
    return path;
}

// Clicks the first link whose text is `label`, the way a child would.
bool clickLink(HelpWindow* window, const QString& label) {
    // find selects the first match of the label. The cursor is then placed one character inside
    // the match so that its rectangle lies on the link text and not at its left edge, and the view
    // is scrolled there before clicking at the rectangle's centre. It returns false when the text
    // is absent, so the caller's QVERIFY fails instead of clicking on nothing.
    auto* browser = window->findChild<QTextBrowser*>();
    QTextCursor found = browser->document()->find(label);
    if (found.isNull()) {
        return false;
    }
    QTextCursor inside(browser->document());
    inside.setPosition(found.selectionStart() + 1);
    browser->setTextCursor(inside);
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    return true;
}

}  // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

    QList<QUrl> opened_;
    // opened_ collects the URLs the viewer hands to the browser service, and messages_ collects
    // message-box texts; the fakes installed in init fill both.
    QStringList messages_;

  private slots:
    void init() {
        opened_.clear();
        messages_.clear();
        // Replaces message boxes and URL opening with recorders so that no real box or browser
        // appears; openUrl reports success.
        Services fakes;
        fakes.message = [this](const QString& text, const QString&) { messages_ << text; };
        fakes.openUrl = [this](const QUrl& url) {
            opened_ << url;
            return true;
        };
        installServices(fakes);
    }

    // Closing must leave helpWindow() empty. Reinstalling empty services keeps this test's fakes
    // from reaching the next test.
    void cleanup() {
        closeHelp();
        QVERIFY(!helpWindow());
        installServices({});
    }

    void landsOnTheAskedTopic_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");  // from a neighbouring topic
        // The same path written with backslash separators in its help folder must still reach the
        // file.
        QString backslashes = kHelpFile;
        backslashes.replace(QLatin1String("/help/"), QLatin1String("\\help\\"));

        // Each row gives the file, command, context number, expected topic name, text that must
        // appear, and text from a neighbouring topic that must not appear, so a viewer that shows
        // the whole file fails. The second row checks that the contents command ignores its number
        // 7.
        QTest::newRow("contents") << kHelpFile << 3 << 0 << "contents"
                                  << "How to Use Tessaro"
                                  << "Tessaro 4.0 is free";
        QTest::newRow("contents ignores the number") << kHelpFile << 3 << 7 << "contents"
                                                     << "The hint"
                                                     << "MIT License";
        // With command 1, context n selects the anchor named "context-n", so context 6 shows topic
        // "context-6".
        QTest::newRow("ordering information") << kHelpFile << 1 << 6 << "context-6"
                                              << "Tessaro 4.0 is free"
                                              << "Permission is hereby";
        QTest::newRow("licence agreement") << kHelpFile << 1 << 7 << "context-7"
                                           << "Permission is hereby granted"
                                           << "How to play";
        QTest::newRow("backslashes in the path") << backslashes << 1 << 7 << "context-7"
                                                 << "Comic Neue"
                                                 << "nothing to order";
        // The help folder written with doubled separators must resolve to the same file.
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

        showHelp(file, qint16(command), context);
        HelpWindow* window = helpWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->currentTopic(), topic);
        const QString text = window->displayedText();
        QVERIFY2(text.contains(shown), qPrintable(text.left(300)));
        QVERIFY2(!text.contains(notShown), qPrintable(text.left(300)));
    }

    // Each path lies inside a fresh temporary folder that already contains an empty help folder.
    // The first two rows name something absent; the third names the folder itself, which exists
    // but can't be read as a file and so gets a different wording.
    void missingFileIsSaidInTheWindow_data() {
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

        // Both commands must report the problem the same way: no current topic, the reason, and
        // the full path in the text.
        for (const qint16 command : {kContents, kContext}) {
            showHelp(path, command, 7);
            HelpWindow* window = helpWindow();
            QVERIFY(window && window->isVisible());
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

    void missingTopicIsSaidAndOffersContents() {
        // The real file has no anchor for context 9. The viewer says so and offers a link to the
        // contents, which the click then follows.
        showHelp(kHelpFile, kContext, 9);
        HelpWindow* window = helpWindow();
        QVERIFY(window->currentTopic().isEmpty());
        const QString text = window->displayedText();
        QVERIFY2(text.contains(QStringLiteral("Help topic 9 is not in the help file")),
                 qPrintable(text));
        QVERIFY(clickLink(window, QStringLiteral("Show the contents")));
        QCOMPARE(window->currentTopic(), QStringLiteral("contents"));
    }

    void oneWindowForEveryRequest() {
        showHelp(kHelpFile, kContents, 0);
        HelpWindow* first = helpWindow();
        // Closing only hides the window. The next request reuses the same object and shows it
        // again, with the new topic added to its history.
        first->close();
        QVERIFY(!first->isVisible());

        showHelp(kHelpFile, kContext, 7);
        QCOMPARE(helpWindow(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->currentTopic(), QStringLiteral("context-7"));
        // Counts top-level HelpWindow widgets to prove that the second request created no second
        // viewer.
        int viewers = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            viewers += qobject_cast<HelpWindow*>(w) ? 1 : 0;
        }
        QCOMPARE(viewers, 1);

        // Back returns to what the earlier request showed.
        QVERIFY(first->canGoBack());
        first->goBack();
        QCOMPARE(first->currentTopic(), QStringLiteral("contents"));
        QVERIFY(!first->canGoBack());
    }

    // Each href is put into a small help file and then clicked. Only links into this file move the
    // viewer, and only http and https go to the browser. Every other scheme or file, even a file:
    // URL naming this same help file, leaves the contents shown and writes a note in the status
    // line.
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
        // The %1 is replaced with the temporary help file's own path before the page is written.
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

        // The page has the contents anchor on top, then the link, then context-7 with a "deep"
        // anchor inside it, so "#deep" lands in topic context-7 at anchor deep.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tessaro.html"));
        // The address is HTML-escaped so that quotes or ampersands in it can't break out of the
        // href attribute.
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
            // The browser must receive exactly one URL, equal to the written address.
            QCOMPARE(opened_, QList<QUrl>{QUrl(address)});
        } else {
            QVERIFY(opened_.isEmpty());
        }
        QCOMPARE(window->statusText().contains(QStringLiteral("can't be opened")), refused);
        if (topic == QLatin1String("contents")) {
            // Still our page: nothing else was loaded into the viewer behind our back.
            QVERIFY2(window->displayedText().contains(QStringLiteral("follow me")),
                     qPrintable(window->displayedText().left(200)));
        }
        QVERIFY(messages_.isEmpty());
    }

    // Each row writes its own help file to check how topics are found. Context 0 asks for the
    // contents, and an empty expected text means the viewer must report the topic as missing.
    void topicConventions_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("context");    // 0: the contents
        QTest::addColumn<QString>("shown");  // empty: the topic is missing

        // Without a contents anchor, the text above the first topic acts as the contents; when
        // nothing stands above it, the next row expects the first topic instead.
        QTest::newRow("unmarked contents is what sits on top")
            << "<body><p>Welcome</p><a name=\"context-6\"></a><p>Six</p></body>" << 0 << "Welcome";
        QTest::newRow("no contents at all falls back to the first topic")
            << "<body><a name=\"context-6\"></a><p>Six</p></body>" << 0 << "Six";
        QTest::newRow("anchor in capitals and single quotes")
            << "<BODY><A NAME='context-6'></A><P>Six</P></BODY>" << 6 << "Six";
        QTest::newRow("number with a leading zero")
            << "<a name=\"context-06\"></a>Six" << 6 << "Six";
        QTest::newRow("anchor inside a comment is not a topic")
            << "<body><!-- <a name=\"context-6\"> --><p>Nothing</p></body>" << 6 << "";
        QTest::newRow("no body tag")
            << "<p>Top</p><a name=\"context-7\"></a><p>Seven</p>" << 7 << "Seven";
        // An empty file and a file of garbage must produce a note, not a crash or a blank topic.
        QTest::newRow("empty file") << "" << 0 << "";
        QTest::newRow("not html at all") << "\x01\x02 garbage <<<>>> &&" << 7 << "";
    }

    void topicConventions() {
        QFETCH(QString, html);
        QFETCH(int, context);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString path = writeHelp(dir, html);

        // Context 0 selects the contents command; any other number goes to that numbered topic.
        showHelp(path, context ? kContext : kContents, context);
        HelpWindow* window = helpWindow();
        const QString text = window->displayedText();
        if (shown.isEmpty()) {
            QVERIFY(window->currentTopic().isEmpty());
            // A missing numbered topic and a file with no contents produce different wordings, so
            // either one is accepted here.
            QVERIFY2(text.contains(QStringLiteral("not in the help file")) ||
                         text.contains(QStringLiteral("no contents")),
                     qPrintable(text));
        } else {
            QVERIFY(!window->currentTopic().isEmpty());
            QVERIFY2(text.contains(shown), qPrintable(text));
        }
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
