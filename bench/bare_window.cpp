// The yardstick for bench/speed.sh: a bare Qt widgets window the size of the game's Main
// window, shown at once. Whatever the game costs beyond this is the game's own doing.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bare_window"));
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare window"));
    w.resize(777, 535);  // Main: a 777 x 517 client under its menu bar
    w.show();
    return QApplication::exec();
}
