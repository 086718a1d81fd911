// The open-file dialog as a player meets it: the file types as the game names them, any
// letter case, the name chosen last offered again, and nothing written to the home folder.
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "desktop/filedialog.h"
#include "dialogwait.h"

namespace {

const QStringList kFilters{"JPEG Images (*.jpg)", "GIF Images (*.gif)", "Bitmap Images (*.bmp)",
                           "All Images (*.jpg *.gif *.bmp)"};

QStringList listed(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view) {
        return names;
    }
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i) {
        names << view->model()->index(i, 0, root).data().toString();
    }
    names.sort();
    return names;
}

}  // namespace

class TestCommonDialog : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QTemporaryDir pictures_;

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid() && pictures_.isValid());
        // Before anything reads the user's folders.
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toLocal8Bit());
        for (const char* name : {"PHOTO.JPG", "a.jpg", "b.gif", "c.bmp", "notes.txt"}) {
            QFile f(pictures_.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    // One real use and a second one: what is listed, what is kept, what is written.
    void realUseListsAnyCaseKeepsTheNameAndWritesNothing() {
        desktop::OpenRequest request;
        request.nameFilters = kFilters;
        request.folder = pictures_.path();
        QString chosenPath;
        const auto choose = [&chosenPath](const QString& path) { chosenPath = path; };

        QStringList shownFilters, jpegs, all;
        whenDialogShows([&](QFileDialog* d) {
            shownFilters = d->nameFilters();
            (void)QTest::qWaitFor([&] { return listed(d).size() >= 2; }, 5000);
            jpegs = listed(d);
            d->selectNameFilter(shownFilters.last());
            (void)QTest::qWaitFor([&] { return listed(d).size() >= 4; }, 5000);
            all = listed(d);
            // Typed, as a player picks it.
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("PHOTO.JPG"));
            QMetaObject::invokeMethod(d, "accept");
        });
        desktop::openFileDialog({}, nullptr, request, choose);
        QTRY_VERIFY_WITH_TIMEOUT(!chosenPath.isEmpty(), 15000);
        QCOMPARE(shownFilters.first(), QStringLiteral("JPEG Images (*.jpg)"));
        QCOMPARE(jpegs, (QStringList{"PHOTO.JPG", "a.jpg"}));
        QCOMPARE(all, (QStringList{"PHOTO.JPG", "a.jpg", "b.gif", "c.bmp"}));
        QCOMPARE(chosenPath, pictures_.filePath(QStringLiteral("PHOTO.JPG")));

        // The next use offers the name chosen before; a cancel chooses nothing.
        request.selected = chosenPath;
        chosenPath.clear();
        QString offered;
        whenDialogShows([&](QFileDialog* d) {
            offered = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->reject();
        });
        desktop::openFileDialog({}, nullptr, request, choose);
        QTRY_VERIFY_WITH_TIMEOUT(!offered.isNull(), 15000);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(chosenPath.isEmpty());
        QCOMPARE(offered, QStringLiteral("PHOTO.JPG"));

        QCOMPARE(everythingUnder(home_.path()), QStringList());
    }
};

QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
