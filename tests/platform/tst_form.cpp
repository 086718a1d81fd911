// The form lifecycle: create, load, show, activate, modal show, unload, program end.
#include <QtTest>

#include "platform/events.h"
#include "platform/form.h"

namespace {

// Records every lifecycle handler of its class, in order.
QStringList events;

template <int N>
class Probe : public platform::Form {
  public:
    static QString tag() { return QStringLiteral("F%1").arg(N); }
    int cancelUnload = 0;

  protected:
    void Form_Initialize() override { events << tag() + ".Initialize"; }
    void Form_Load() override { events << tag() + ".Load"; }
    void Form_Activate() override { events << tag() + ".Activate"; }
    void Form_Unload(int& cancel) override {
        events << tag() + ".Unload";
        cancel = cancelUnload;
    }
    platform::FormWindow* createWindow() override {
        auto* w = new platform::FormWindow(this, Qt::Window);
        w->resize(120, 80);
        return w;
    }
};

using A = Probe<1>;
using B = Probe<2>;

}  // namespace

class TestForm : public QObject {
    Q_OBJECT
    int lastUnloaded = 0;

  private slots:
    void init() {
        events.clear();
        lastUnloaded = 0;
        platform::setLastFormUnloadedHandler([this] { ++lastUnloaded; });
    }
    void cleanup() { platform::unloadAllForms(); }

    void firstReferenceCreatesThenFirstUseLoads() {
        A& a = platform::form<A>();
        QCOMPARE(events, QStringList{"F1.Initialize"});
        QVERIFY(!a.isLoaded());
        QCOMPARE(&platform::form<A>(), &a);  // the same window by name
        a.window();                          // touching it loads it, hidden
        QCOMPARE(events, (QStringList{"F1.Initialize", "F1.Load"}));
        QVERIFY(a.isLoaded());
        QVERIFY(!a.window()->isVisible());
        a.Load();  // a loaded form is left alone
        QCOMPARE(events.size(), 2);
    }

    void showActivatesOnceUntilAnotherFormWasActive() {
        A& a = platform::form<A>();
        B& b = platform::form<B>();
        a.Show();
        a.Show();  // already the active one: no second activation
        b.Show();
        // A, then A again with no second activation, then B, then A back again gives exactly three
        // activations: Show raises Activate only when a different form was the active one.
        a.Show();
        QCOMPARE(events.filter("Activate"),
                 (QStringList{"F1.Activate", "F2.Activate", "F1.Activate"}));
    }

    void modalShowReturnsOnUnloadAndReactivatesTheFormBeneath() {
        A& a = platform::form<A>();
        B& b = platform::form<B>();
        a.Show();
        // The timer unloads B from inside the modal loop that Show(1) runs; without it Show(1)
        // would not return and the test would hang.
        QTimer::singleShot(50, &b, [&b] { b.Unload(); });
        b.Show(1);  // returns once B is unloaded
        QVERIFY(!b.isLoaded());
        // Ending B's modal show activates A again, which is the third entry here.
        QCOMPARE(events.filter("Activate"),
                 (QStringList{"F1.Activate", "F2.Activate", "F1.Activate"}));
        QVERIFY(a.isActiveForm());
    }

    void unloadRunsHandlerAndLoadingAgainStartsAfresh() {
        A& a = platform::form<A>();
        a.Show();
        a.Unload();
        a.Unload();  // an unloaded form is left alone
        QCOMPARE(events.filter("Unload").size(), 1);
        QVERIFY(!a.isLoaded());
        a.Load();
        QCOMPARE(events.filter(".Load").size(), 2);
    }

    void programEndsOnlyWhenNoFormIsLoadedAfterTheHandler() {
        A& a = platform::form<A>();
        B& b = platform::form<B>();
        a.Show();
        // Like START: unload yourself, then load the next window in the same handler.
        a.Unload();
        b.Show();
        // Runs pending events so that a deferred check for the last unloaded form would have run
        // by now; B being loaded means the handler must not have fired.
        QCoreApplication::processEvents();
        QCOMPARE(lastUnloaded, 0);
        b.Unload();
        // QTRY_COMPARE polls the event loop, because the handler may run after Unload returns
        // rather than inside it.
        QTRY_COMPARE(lastUnloaded, 1);
        QCOMPARE(platform::loadedFormCount(), 0);
    }

    void cancelledUnloadKeepsTheForm() {
        A& a = platform::form<A>();
        a.Show();
        // Form_Unload copies this into its cancel argument, and a nonzero value refuses the
        // unload.
        a.cancelUnload = 1;
        a.Unload();
        QVERIFY(a.isLoaded());
    }

    void closeWaitsWhileACuePlays() {
        A& a = platform::form<A>();
        a.Show();
        {
            // While the guard is alive, closing the window does not unload the form; once the
            // scope ends, the unload happens later, so QTRY_VERIFY waits for it.
            platform::CueGuard cue;
            a.window()->close();
            // Spins the event loop for 20 ms so that any deferred close handling has a chance to
            // run before the check.
            QTest::qWait(20);
            QVERIFY(a.isLoaded());
        }
        QTRY_VERIFY(!a.isLoaded());
    }

    void mousePointerReadsBackTheSameIcon() {
        A& a = platform::form<A>();
        QImage tile(100, 100, QImage::Format_ARGB32);
        tile.fill(Qt::red);
        const platform::Picture icon = platform::Picture::fromImage(tile);
        a.setMouseIcon(icon);
        // Pointer 99 uses the icon set above, which makes the window cursor a bitmap; 0 returns it
        // to the arrow. Both the pointer number and the icon handle read back unchanged.
        a.setMousePointer(99);
        QCOMPARE(a.MousePointer(), 99);
        QCOMPARE(a.MouseIcon().Handle(), icon.Handle());
        QCOMPARE(a.window()->cursor().shape(), Qt::BitmapCursor);
        a.setMousePointer(0);
        QCOMPARE(a.window()->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
