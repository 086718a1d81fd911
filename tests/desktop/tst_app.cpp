// Where the game looks for its audio, help and samples: installed, or in its build folder.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/app.h"

class TestApp : public QObject {
    Q_OBJECT
  private slots:
    void dataFolderIsTheInstalledOneWhenItExists_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("expected");
        // A tree like /usr: the executable in games/, its data in share/games/tessaro.
        QTest::newRow("installed")
            << "../share/games/tessaro" << QStringList{"games", "share/games/tessaro"}
            << "share/games/tessaro";
        QTest::newRow("build folder, nothing installed")
            << "../share/games/tessaro" << QStringList{"games"} << "games";
        // A file by that name is no data folder.
        QTest::newRow("file in the way")
            << "../share/tessaro" << QStringList{"games", "share/tessaro:file"} << "games";
        QTest::newRow("no installed place") << "" << QStringList{"games"} << "games";
    }
    void dataFolderIsTheInstalledOneWhenItExists() {
        QFETCH(QString, installed);
        QFETCH(QStringList, made);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        for (const QString& entry : made) {
            if (entry.endsWith(QLatin1String(":file"))) {
                const QString path = dir.filePath(entry.chopped(5));
                QVERIFY(dir.mkpath(QFileInfo(path).path()));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else {
                QVERIFY(dir.mkpath(entry));
            }
        }
        QCOMPARE(desktop::App::dataPathFor(dir.filePath("games"), installed),
                 dir.filePath(expected));
    }

    // In the build folder (where the tests run) the data sits beside the executable.
    void buildFolderKeepsDataBesideTheExecutable() {
        QCOMPARE(desktop::App::DataPath(), desktop::App::Path());
    }
};

QTEST_GUILESS_MAIN(TestApp)
#include "tst_app.moc"
