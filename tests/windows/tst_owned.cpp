// The windows around the board as the window system and a screen reader see them: Hint, Win
// and About belong to the game window, the hint opens beside the board, and each window, cell
// and picture is named with nothing hidden exposed.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>

#include "windows/about.h"
#include "windows/hint.h"
#include "windowsfixture.h"

using namespace wfix;
using platform::form;

namespace {

// Every accessible below `iface`, depth first.
void collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>* out) {
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* c = iface->child(i)) {
            *out << c;
            collect(c, out);
        }
    }
}

}  // namespace

class TestOwned : public QObject {
    Q_OBJECT
    Fixture fx;

  private slots:
    void initTestCase() { Fixture::initCase(); }
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void hintAndAboutBelongToMainAndTheHintKeepsOffTheBoard() {
        Main& m = fx.shownMain();
        m.cmdHint_Click();
        m.About1_Click();
        QWindow* main = m.window()->windowHandle();
        QVERIFY(main);
        for (platform::Form* f : {static_cast<platform::Form*>(&form<Hint>()),
                                  static_cast<platform::Form*>(&form<About>())}) {
            QVERIFY(f->window()->isVisible());
            QCOMPARE(f->window()->windowHandle()->transientParent(), main);
        }
        const QWidget* hint = form<Hint>().window();
        const int boardRight = m.window()->mapToGlobal(m.Picture2(15)->geometry().topRight()).x();
        QVERIFY2(hint->frameGeometry().left() > boardRight,
                 qPrintable(QStringLiteral("hint at x %1, board ends at %2")
                                .arg(hint->frameGeometry().left())
                                .arg(boardRight)));
        QVERIFY(!(hint->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void winBelongsToMainAndIsNamedByWhatItSays() {
        fx.setUp(solvedDeal());
        WinWatcher watcher;
        QWindow* parent = nullptr;
        QString name;
        watcher.act = [&](Win& win) {
            parent = win.window()->windowHandle()->transientParent();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(win.window());
            name = a->text(QAccessible::Name);
            win.Command1_Click();
        };
        Main& m = fx.shownMain();
        QTRY_COMPARE(watcher.appearances, 1);
        QCOMPARE(parent, m.window()->windowHandle());
        QCOMPARE(name, QStringLiteral("You Win !"));
    }

    void mainShowsItsCellsAsPressableButtonsAndNoHiddenHolder() {
        Main& m = fx.shownMain();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(m.window());
        QCOMPARE(root->role(), QAccessible::Window);
        QCOMPARE(root->text(QAccessible::Name), m.Caption());
        QList<QAccessibleInterface*> all;
        collect(root, &all);
        QList<QAccessibleInterface*> cells;
        for (QAccessibleInterface* a : all) {
            // A closed menu is hidden but reachable through its menu bar title, as it must be.
            auto* w = qobject_cast<QWidget*>(a->object());
            QVERIFY2(!w || !w->isHidden() || qobject_cast<QMenu*>(w),
                     qPrintable(a->object()->objectName() + " is hidden"));
            if (a->object()->objectName().startsWith(QLatin1String("Picture2_"))) {
                cells << a;
            }
        }
        QCOMPARE(cells.size(), m.board().cellCount());
        for (QAccessibleInterface* c : cells) {
            QCOMPARE(c->role(), QAccessible::Button);
            QVERIFY(c->text(QAccessible::Name).startsWith(QLatin1String("tile ")));
        }
        // The screen reader's press is a child's left press.
        QAccessibleInterface* cell5 = QAccessible::queryAccessibleInterface(m.Picture2(5));
        QVERIFY(cell5->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        cell5->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(m.board().carrying());
        QCOMPARE(m.Picture2(5)->accessibleName(), QStringLiteral("empty"));
    }

    void hintPictureIsNamed() {
        Main& m = fx.shownMain();
        m.cmdHint_Click();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form<Hint>().imgHint());
        QCOMPARE(a->role(), QAccessible::Graphic);
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(form<Hint>().window())->text(QAccessible::Name),
            QStringLiteral(" Your Tessaro Hint ! "));
    }
};

QTEST_MAIN(TestOwned)
#include "tst_owned.moc"
