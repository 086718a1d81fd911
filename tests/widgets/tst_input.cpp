// Keys on the game's own buttons: Enter from either key presses a button.
#include <QSignalSpy>
#include <QtTest>

#include "widgets/classicbutton.h"

class TestInput : public QObject {
    Q_OBJECT

  private slots:
    // Return, keypad Enter (sent with KeypadModifier) and Space each expect exactly one Click,
    // while Ctrl+Return expects none.
    void keysPressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    }
    void keysPressTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        ClassicButton button;
        button.setText(QStringLiteral("START"));
        button.show();
        QSignalSpy spy(&button, &ClassicButton::Click);
        QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Waits up to a second for the expected count. For the Ctrl+Return row the count is 0 at
        // once, so this passes immediately and the wait and second compare below do the real
        // checking.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), clicks, 1000);
        QTest::qWait(200);  // a click animated by the key comes a moment later
        // Compared again after the pause, so a second, late click fails the row, and so does any
        // click at all for Ctrl+Return.
        QCOMPARE(spy.count(), clicks);
    }
};

QTEST_MAIN(TestInput)
#include "tst_input.moc"
