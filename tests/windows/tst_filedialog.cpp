// Qt's own open dialog as the game opens it, in each language the game speaks: every column of
// the detail view is as wide as its heading and what it shows, all of them fit side by side,
// and the dialog stays on the screen, a small one too. The test brings two screens of its own
// to the offscreen platform: a desktop's and a small netbook's.
#include <QDirIterator>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "desktop/filedialog.h"
#include "dialogwait.h"
#include "i18n/language.h"

void tessaroInitResources();

namespace {

const QStringList kLanguages{"en", "de", "fr", "es", "it", "nl", "pt_BR", "pl", "sv"};
const QRect kDesktop(0, 0, 1280, 1024);
const QRect kNetbook(1280, 0, 640, 400);

QString speak(const QString& language) {
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
    qputenv("LANGUAGE", language.toUtf8());
    return i18n::installTranslations();
}

}  // namespace

class TestFileDialog : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QTemporaryDir pictures_;
    int entries_ = 0;

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid() && pictures_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toLocal8Bit());
        QApplication::setQuitOnLastWindowClosed(false);
        tessaroInitResources();
        // A player's picture folder: each kind the dialog offers, at a picture's usual sizes,
        // and a folder.
        const QList<QPair<QString, int>> files{{"balloon.jpg", 44'600},
                                               {"Holiday PHOTO.JPG", 912'345},
                                               {"drawing.gif", 98'765},
                                               {"scan.bmp", 480'054}};
        for (const auto& [name, size] : files) {
            QFile f(pictures_.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(size));
            // A late month with a long name and two-digit day and hour.
            QVERIFY(f.setFileTime(QDateTime(QDate(2025, 9, 28), QTime(22, 58, 58)),
                                  QFileDevice::FileModificationTime));
        }
        QVERIFY(QDir(pictures_.path()).mkdir(QStringLiteral("More pictures")));
        entries_ = int(files.size()) + 1;
    }
    void cleanupTestCase() { speak("en"); }

    void columnsShowWholeOnTheScreen_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QRect>("screen");
        for (const QString& language : kLanguages) {
            QTest::addRow("%s", qPrintable(language)) << language << kDesktop;
        }
        for (const char* language : {"en", "fr", "pt_BR"}) {
            QTest::addRow("%s small screen", language) << QString::fromLatin1(language) << kNetbook;
        }
    }
    void columnsShowWholeOnTheScreen() {
        QFETCH(QString, language);
        QFETCH(QRect, screen);
        QScreen* target = QGuiApplication::screenAt(screen.center());
        if (!target || target->geometry() != screen) {
            QSKIP(
                "the platform has not the test's screens (run it with QT_QPA_PLATFORM=offscreen)");
        }
        QCOMPARE(speak(language), language == u"en" ? QString() : language);

        // The game window the dialog opens over, on that screen.
        QWidget game;
        game.setFixedSize(777, 535);
        game.move(screen.topLeft() + QPoint(20, 20));
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));

        desktop::OpenRequest open;
        open.nameFilters = QStringList{"JPEG Images (*.jpg)", "GIF Images (*.gif)",
                                       "Bitmap Images (*.bmp)", "All Images (*.jpg *.gif *.bmp)"};
        open.folder = pictures_.path();
        // What is wrong with the dialog as it shows; read while it is up, checked after.
        QStringList faults;
        bool shown = false;
        QPointer<QFileDialog> up;
        whenDialogShows([&](QFileDialog* dialog) {
            shown = true;
            up = dialog;
            const auto done = qScopeGuard([&] { dialog->reject(); });
            // It returns at once: only its modality keeps the game's windows waiting.
            if (dialog->windowModality() != Qt::ApplicationModal) {
                faults << QStringLiteral("the dialog is not modal to the whole game");
            }
            dialog->selectNameFilter(dialog->nameFilters().constLast());
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!view || dialog->viewMode() != QFileDialog::Detail || !view->isVisible()) {
                faults << QStringLiteral("the dialog does not open on its detail view");
                return;
            }
            const QModelIndex root = view->rootIndex();
            if (!QTest::qWaitFor([&] { return view->model()->rowCount(root) >= entries_; }, 5000)) {
                faults << QStringLiteral("the dialog did not list the folder");
                return;
            }
            QTest::qWait(50);  // the sizes, types and dates come in after the names

            const QHeaderView* header = view->header();
            const QAbstractItemView* content = view;  // the widest cell of each column
            for (int c = 0; c < header->count(); ++c) {
                const int width = header->sectionSize(c);
                const int needed =
                    std::max(header->sectionSizeHint(c), content->sizeHintForColumn(c));
                if (!header->isSectionHidden(c) && width < needed) {
                    faults << QStringLiteral(
                                  "column \"%1\" is %2 px, its heading and content "
                                  "need %3 px")
                                  .arg(view->model()->headerData(c, Qt::Horizontal).toString())
                                  .arg(width)
                                  .arg(needed);
                }
            }
            const QRect frame = dialog->frameGeometry();
            if (!target->availableGeometry().contains(frame)) {
                faults << QStringLiteral("the dialog at %1,%2 %3 x %4 leaves the screen")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height());
            }
            // On a desktop's screen, side by side: nothing to scroll to.
            if (screen == kDesktop && header->length() > view->viewport()->width()) {
                faults << QStringLiteral("the columns need %1 px, the view has %2")
                              .arg(header->length())
                              .arg(view->viewport()->width());
            }
        });
        bool chosen = false;
        desktop::openFileDialog({}, &game, open, [&chosen](const QString&) { chosen = true; });
        QTRY_VERIFY_WITH_TIMEOUT(shown, 10000);
        // Cancelled: nothing chosen, and the dialog is gone, not just hidden.
        QVERIFY(!chosen);
        QTRY_VERIFY(up.isNull());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void writesNoSettings() {
        // The sized columns are not kept anywhere: the game keeps no settings file.
        QCOMPARE(everythingUnder(home_.path()), QStringList());
    }
};

int main(int argc, char** argv) {
    // Two screens side by side for the offscreen platform (the ctest default).
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [
            {"name": "desktop", "x": 0, "y": 0, "width": 1280, "height": 1024},
            {"name": "netbook", "x": 1280, "y": 0, "width": 640, "height": 400}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestFileDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog.moc"
