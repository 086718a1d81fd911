// Keys and clicks on the game's own controls: Enter from either key presses a button, and the
// second press of a double-click on a picture box is no press.
#include <QSignalSpy>
#include <QtTest>

#include "platform/classicbutton.h"
#include "platform/picturebox.h"

class TestInput : public QObject {
    Q_OBJECT

  private slots:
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
        platform::ClassicButton button;
        button.setText(QStringLiteral("START"));
        button.show();
        QSignalSpy spy(&button, &platform::ClassicButton::Click);
        QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), clicks, 1000);
        QTest::qWait(200);  // a click animated by the key comes a moment later
        QCOMPARE(spy.count(), clicks);
    }

    void doubleClickIsOnePress() {
        platform::PictureBox box;
        box.resize(100, 100);
        box.show();
        QSignalSpy spy(&box, &platform::PictureBox::pressed);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(50, 50));
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(50, 50),
                           box.mapToGlobal(QPointF(50, 50)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&box, &second);
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestInput)
#include "tst_input.moc"
