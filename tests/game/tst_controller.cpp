// The game's flow without a window: deals, cues, the watch, and what waits while it is busy.
#include <QtTest>

#include "game/controller.h"

class TestController : public QObject {
    Q_OBJECT
  private slots:
    void placeholder() {}
};

QTEST_MAIN(TestController)
#include "tst_controller.moc"
