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
    std::unique_ptr<Fixture> fx = std::make_unique<Fixture>();  // made fresh for each test

  private slots:
    void initTestCase() { Fixture::initCase(); }
    void init() {
        fx = std::make_unique<Fixture>();
        fx->setUp();
    }
    void cleanup() { fx->tearDown(); }

    void hintAndAboutBelongToMainAndTheHintKeepsOffTheBoard() {
        Main& m = fx->shownMain();
        m.cmdHint_Click();
        m.About1_Click();
        QWindow* main = m.windowHandle();
        QVERIFY(main);
        for (QWidget* owned : {static_cast<QWidget*>(m.hint()), static_cast<QWidget*>(m.about())}) {
            QVERIFY(owned->isVisible());
            QCOMPARE(owned->windowHandle()->transientParent(), main);
        }
        const QWidget* hint = m.hint();
        const int boardRight = m.Picture2()->mapToGlobal(m.Picture2()->rect().topRight()).x();
        QVERIFY2(hint->frameGeometry().left() > boardRight,
                 qPrintable(QStringLiteral("hint at x %1, board ends at %2")
                                .arg(hint->frameGeometry().left())
                                .arg(boardRight)));
        QVERIFY(!(hint->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void winBelongsToMainAndIsNamedByWhatItSays() {
        fx->setUp(solvedDeal());
        Main& m = fx->shownMain();
        WinWatcher watcher(m);
        QWindow* parent = nullptr;
        QString name;
        watcher.act = [&](Win& win) {
            parent = win.windowHandle()->transientParent();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&win);
            name = a->text(QAccessible::Name);
            win.Command1_Click();
        };
        QTRY_COMPARE(watcher.appearances, 1);
        QCOMPARE(parent, m.windowHandle());
        QCOMPARE(name, QStringLiteral("You Win !"));
    }

    void mainShowsItsCellsAsPressableButtonsAndNoHiddenHolder() {
        Main& m = fx->shownMain();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&m);
        QCOMPARE(root->role(), QAccessible::Window);
        QCOMPARE(root->text(QAccessible::Name), m.windowTitle());
        QList<QAccessibleInterface*> all;
        collect(root, &all);
        QList<QAccessibleInterface*> cells;
        for (QAccessibleInterface* a : all) {
            // A closed menu is hidden but reachable through its menu bar title, as it must be.
            auto* w = qobject_cast<QWidget*>(a->object());
            QVERIFY2(!w || !w->isHidden() || qobject_cast<QMenu*>(w),
                     qPrintable((w ? w->objectName() : QString()) + " is hidden"));
            if (!a->object() && a->parent() && a->parent()->object() == m.Picture2()) {
                cells << a;  // a cell: drawn by the board view, no widget of its own
            }
        }
        QCOMPARE(cells.size(), m.board().cellCount());
        for (QAccessibleInterface* c : cells) {
            QCOMPARE(c->role(), QAccessible::Button);
            QVERIFY(c->text(QAccessible::Name).startsWith(QLatin1String("tile ")));
        }
        // The screen reader's press is a child's left press.
        QAccessibleInterface* cell5 = QAccessible::queryAccessibleInterface(m.Picture2())->child(5);
        QVERIFY(cell5->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        cell5->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(m.board().carrying());
        QCOMPARE(cell5->text(QAccessible::Name), QStringLiteral("empty"));
    }

    void hintPictureIsNamed() {
        Main& m = fx->shownMain();
        m.cmdHint_Click();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(m.hint()->imgHint());
        QCOMPARE(a->role(), QAccessible::Graphic);
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(m.hint())->text(QAccessible::Name),
                 QStringLiteral(" Your Tessaro Hint ! "));
    }
};

QTEST_MAIN(TestOwned)
#include "tst_owned.moc"
