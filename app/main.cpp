// Tessaro 4.0: the program starts with the Start card and ends when the game window closes
// (or the card is cancelled).
#include <QApplication>
#include <QCommandLineParser>
#include <QProxyStyle>
#include <QTimer>
#include <cstdio>

#include "desktop/fonts.h"
#include "help/helpviewer.h"
#include "i18n/language.h"
#include "desktop/memory.h"
#include "windows/game.h"

void tessaroInitResources();

namespace {

// The desktop's style, but for one icon. A menu bar asks for its overflow button's icon when it
// is made, and Qt reads that icon's file by asking every image plugin about it: the GIF, ICO,
// JPEG and SVG readers (and the JPEG and SVG libraries) would be loaded at start for nothing.
// The game's two menus never overflow, so that button is given no icon.
class GameStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            return QIcon();
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// What the program calls itself in its answers, whatever path it was started by.
constexpr char kCommand[] = "tessaro";

// The command line the game takes. New options go here, and main() reads their values from
// the parser once it has been through answerCommandLine().
void defineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("A picture-tile swap puzzle for young children."));
    // Qt's own options are written with one dash (-platform xcb), so every option may be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Show the version and exit.")});
    parser.addOption({QStringLiteral("grid"),
                      QStringLiteral("Play on a board of <n> x <n> tiles, <n> from %1 to %2 "
                                     "(default %3).")
                          .arg(core::kMinGrid)
                          .arg(core::kMaxGrid)
                          .arg(core::kDefaultGrid),
                      QStringLiteral("n"), QString::number(core::kDefaultGrid)});
    parser.addOption({QStringLiteral("fullscreen"),
                      QStringLiteral("Play full screen (F11 or Escape returns to the window).")});
    parser.addOption(
        {QStringLiteral("quiet"),
         QStringLiteral("Play without the sound cues (Ctrl+M switches them back on).")});

    // Options QApplication takes for itself: accepted and left in argv for it, not listed.
    const struct {
        const char* name;
        bool takesValue;
    } qtOptions[] = {{"platform", true},        {"platformpluginpath", true},
                     {"platformtheme", true},   {"plugin", true},
                     {"qwindowgeometry", true}, {"qwindowicon", true},
                     {"qwindowtitle", true},    {"qmljsdebugger", true},
                     {"session", true},         {"display", true},
                     {"geometry", true},        {"name", true},
                     {"title", true},           {"visual", true},
                     {"style", true},           {"stylesheet", true},
                     {"reverse", false},        {"widgetcount", false},
                     {"testability", false},    {"nograb", false},
                     {"dograb", false}};
    for (const auto& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// Answers --help and --version, and refuses what the game does not understand, before
// anything needs a display. Returns the exit code, or -1 when the game is to start.
int answerCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
    const QString command = QString::fromLatin1(kCommand);
    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1': the game takes no files.")
                    .arg(parser.positionalArguments().constFirst());
    }
    bool isNumber = false;
    const int grid = parser.value(QStringLiteral("grid")).toInt(&isNumber);
    if (error.isEmpty() && (!isNumber || !core::Grid::valid(grid))) {
        error = QStringLiteral("--grid takes a board size from %1 to %2, not '%3'.")
                    .arg(core::kMinGrid)
                    .arg(core::kMaxGrid)
                    .arg(parser.value(QStringLiteral("grid")));
    }
    if (!error.isEmpty()) {
        print(
            stderr,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(command, error));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Without an application object Qt does not know the program's name yet.
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), command));
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("Tessaro %1\n").arg(QStringLiteral(TESSARO_VERSION)));
        return 0;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    defineOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const int rc = answerCommandLine(parser, arguments); rc >= 0) {
        return rc;
    }

    platform::keepLargeBuffersOutOfHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("example.pebblewick.Tessaro"));
    // The game decides when the program ends, not the last visible window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new GameStyle);

    const int grid = parser.value(QStringLiteral("grid")).toInt();

    tessaroInitResources();
    platform::installTranslations();

    Game game(grid);
    game.setQuiet(parser.isSet(QStringLiteral("quiet")));
    game.setFullScreen(parser.isSet(QStringLiteral("fullscreen")));
    QObject::connect(&game, &Game::over, [] { QCoreApplication::exit(0); });
    game.show();
    // The bundled fonts are registered while the card is being mapped: they are in place
    // before its first paint and long before START can be clicked.
    QTimer::singleShot(0, [] { platform::installFonts(); });
    const int rc = QApplication::exec();
    platform::closeHelp();
    return rc;
}
