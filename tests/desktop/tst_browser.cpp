// Opening web pages: only http and https reach the user's browser, and a failed open tells a
// parent the address instead of failing silently.
#include <QtTest>

#include "desktop/browser.h"
#include "desktop/msgbox.h"
#include "desktop/services.h"

using namespace desktop;

// Tests openInBrowser against a Services value whose message and openUrl hooks are fakes rebuilt
// in init before each test. The fake openUrl records every URL it is handed and returns answer_,
// so a test can make the browser refuse; the fake message records text and caption separately. The
// tests check which addresses reach openUrl at all, that repeated calls each reach it, and that a
// refused open with a parent gives exactly one message naming the address.
class TestBrowser : public QObject {
    Q_OBJECT

    QList<QUrl> opened_;
    // What the fake openUrl reports back; init resets it to true so a refusal set by one test does
    // not leak into the next.
    bool answer_ = true;
    QStringList messages_, captions_;
    Services fakes_;

  private slots:
    void init() {
        opened_.clear();
        messages_.clear();
        captions_.clear();
        answer_ = true;
        Services fakes;
        // Both fakes capture this, so whatever openInBrowser does through fakes_ lands in this
        // test's lists.
        fakes.message = [this](const QString& text, const QString& title) {
            messages_ << text;
            captions_ << title;
        };
        fakes.openUrl = [this](const QUrl& url) {
            opened_ << url;
            return answer_;
        };
        fakes_ = fakes;
    }

    void onlyWebAddressesOpen_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("https home page") << "https://www.pebblewick.example/" << true;
        QTest::newRow("http with path and query") << "http://example.org/a/b?x=1#top" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://www.pebblewick.example/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>hi</b>" << false;
        QTest::newRow("mailto") << "mailto:someone@example.org" << false;
        QTest::newRow("ftp") << "ftp://example.org/file" << false;
        // A web scheme alone is not enough: with an empty host the address must be turned away
        // before openUrl.
        QTest::newRow("https without a host") << "https:///nowhere" << false;
        QTest::newRow("relative") << "Tessaro.html#context-6" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAddressesOpen() {
        QFETCH(QString, address);
        QFETCH(bool, web);
        const QUrl url(address);
        QCOMPARE(openInBrowser(fakes_, url), web);
        if (web) {
            QCOMPARE(opened_, QList<QUrl>{url});
        } else {
            QVERIFY(opened_.isEmpty());
        }
        // Addresses turned away here raise no message; these calls pass no parent.
        QVERIFY(messages_.isEmpty());
    }

    void everyCallIsANewRequest() {
        const QUrl url(QStringLiteral("https://www.pebblewick.example/"));
        QVERIFY(openInBrowser(fakes_, url));
        QVERIFY(openInBrowser(fakes_, url));
        QCOMPARE(opened_, (QList<QUrl>{url, url}));
    }

    void failedOpenGivesTheAddress() {
        answer_ = false;
        const QUrl url(QStringLiteral("https://www.pebblewick.example/games?id=4"));
        QWidget parent;
        // answer_ is false, so the fake refuses, openInBrowser returns false and the parent is
        // told.
        QVERIFY(!openInBrowser(fakes_, url, &parent));
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(captions_, QStringList{QStringLiteral("Tessaro 4.0")});
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(url.toString()), qPrintable(messages_[0]));
        QVERIFY(messages_[0].contains(QStringLiteral("could not open")));

        // The next try asks the handler again rather than remembering the failure.
        answer_ = true;
        QVERIFY(openInBrowser(fakes_, url, &parent));
        QCOMPARE(opened_.size(), 2);
        QCOMPARE(messages_.size(), 1);
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
