// Tessaro 4.0: the program starts with the Start card and ends when the game window closes
// (or the card is cancelled).
#include <QApplication>
#include <QCommandLineParser>
#include <QProxyStyle>
#include <QTimer>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/helpviewer.h"
#include "platform/language.h"
#include "platform/memory.h"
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

// The command line's own words, translated in the player's language.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The command line the game takes. New options go here, and main() reads their values from
// the parser once it has been through answerCommandLine().
void defineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        CommandLine::tr("A picture-tile swap puzzle for young children."));
    // Qt's own options are written with one dash (-platform xcb), so every option may be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      CommandLine::tr("Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      CommandLine::tr("Show the version and exit.")});
    parser.addOption(
        {QStringLiteral("grid"),
         //: Keep <n>: it names the option's value, shown as "--grid <n>" beside it.
         CommandLine::tr("Play on a board of <n> x <n> tiles, <n> from %1 to %2 (default %3).")
             .arg(core::kMinGrid)
             .arg(core::kMaxGrid)
             .arg(core::kDefaultGrid),
         QStringLiteral("n"), QString::number(core::kDefaultGrid)});
    parser.addOption({QStringLiteral("fullscreen"),
                      CommandLine::tr("Play full screen (F11 or Escape returns to the window).")});
    parser.addOption(
        {QStringLiteral("quiet"),
         CommandLine::tr("Play without the sound cues (Ctrl+M switches them back on).")});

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

// What the command line gets in answer: the exit status, with what goes to stdout and to
// stderr. A negative status: no answer, the game is to start.
struct Answer {
    int status = -1;
    QString out;
    QString err;
};

// Answers --help and --version, and refuses what the game does not understand, before
// anything needs a display.
Answer answerCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
    const QString command = QString::fromLatin1(kCommand);
    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = CommandLine::tr("Unexpected argument '%1': the game takes no files.")
                    .arg(parser.positionalArguments().constFirst());
    }
    bool isNumber = false;
    const int grid = parser.value(QStringLiteral("grid")).toInt(&isNumber);
    if (error.isEmpty() && (!isNumber || !core::Grid::valid(grid))) {
        error = CommandLine::tr("--grid takes a board size from %1 to %2, not '%3'.")
                    .arg(core::kMinGrid)
                    .arg(core::kMaxGrid)
                    .arg(parser.value(QStringLiteral("grid")));
    }
    if (!error.isEmpty()) {
        return {2, QString(),
                QStringLiteral("%1: %2\n%3\n")
                    .arg(command, error,
                         CommandLine::tr("Try '%1 --help' for more information.").arg(command))};
    }
    if (parser.isSet(QStringLiteral("help"))) {
        return {0, parser.helpText(), QString()};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return {0, QStringLiteral("Tessaro %1\n").arg(QStringLiteral(TESSARO_VERSION)), QString()};
    }
    return {};
}

// The parser's own words, which Qt's catalogue for Swedish (Qt 4's) lacks: the game's
// catalogues carry them, under Qt's context; listed so lupdate keeps them.
[[maybe_unused]] constexpr const char* kParserWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// Gives the command line its answer in the player's language. The translations, Qt's for the
// parser's own words and the game's, need an application object: a core one, which needs no
// display, named as the program calls itself. The program ends with the answer, so no other
// application object follows it.
int answerInTheLanguage(const QStringList& arguments) {
    int argc = 1;
    char name[] = "tessaro";
    char* argv[] = {name, nullptr};
    QCoreApplication core(argc, argv);
    tessaroInitResources();
    platform::installTranslations();
    QCommandLineParser parser;
    defineOptions(parser);
    const Answer answer = answerCommandLine(parser, arguments);
    print(stdout, answer.out);
    print(stderr, answer.err);
    return answer.status;
}

}  // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    defineOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (answerCommandLine(parser, arguments).status >= 0) {
        return answerInTheLanguage(arguments);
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
