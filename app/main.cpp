// Tessaro 4.0: the program starts with the Start card and ends when the game window closes
// (or the card is cancelled).
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QProxyStyle>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "desktop/fonts.h"
#include "desktop/memory.h"
#include "help/helpviewer.h"
#include "i18n/language.h"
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

// The exit status when no desktop session could be reached (2 is for the command line).
constexpr int kNoSession = 3;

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
    parser.addPositionalArgument(
        //: The name of the argument, shown as "[photo]" in the help.
        CommandLine::tr("photo"),
        CommandLine::tr("A photo to play: once the game is up, you choose a square of it."),
        QStringLiteral("[%1]").arg(CommandLine::tr("photo")));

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
    } else if (parser.positionalArguments().size() > 1) {
        error = CommandLine::tr("Unexpected argument '%1': the game takes one photo.")
                    .arg(parser.positionalArguments().at(1));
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
    i18n::installTranslations();
    QCommandLineParser parser;
    defineOptions(parser);
    const Answer answer = answerCommandLine(parser, arguments);
    print(stdout, answer.out);
    print(stderr, answer.err);
    return answer.status;
}

// Without a desktop session to reach (a dead DISPLAY, a Wayland socket with no compositor,
// none named at all), Qt's application object cannot start: it reports each platform it
// tried and aborts, telling the player to reinstall. While the application object is made,
// Qt's messages are held back; should that end in Qt's failure to start any platform, the
// player reads one plain line instead and the program exits with kNoSession. Otherwise the
// held messages are written out as Qt would have.
namespace session {

// Where Qt looks for a session: the platforms it tries in turn, as Qt picks them (the
// -platform option, else QT_QPA_PLATFORM, else Wayland first when the session names it, then
// X), each with what it would reach, worded for the player. Sources for CommandLine::tr.
struct Tried {
    const char* what;
    QString name;
};

QList<Tried>& tried() {
    static QList<Tried> t;
    return t;
}

// Qt's messages while the application object is made, formatted as Qt writes them.
QStringList& held() {
    static QStringList h;
    return h;
}
std::mutex& heldLock() {
    static std::mutex m;
    return m;
}

void noteWhereQtLooks(const QCommandLineParser& parser) {
    QString platforms = parser.value(QStringLiteral("platform"));
    if (platforms.isEmpty()) {
        platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (platforms.isEmpty()) {
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
        platforms = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QString display = parser.value(QStringLiteral("display"));
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
    }
    QString socket = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (socket.isEmpty()) {
        socket = QStringLiteral("wayland-0");  // where the Wayland client library looks then
    }
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        Tried t{QT_TRANSLATE_NOOP("CommandLine", "the %1 platform could not start"), name};
        if (name == u"xcb") {
            t = display.isEmpty()
                    ? Tried{QT_TRANSLATE_NOOP("CommandLine", "DISPLAY is not set"), QString()}
                    : Tried{QT_TRANSLATE_NOOP("CommandLine", "the X display %1 does not answer"),
                            display};
        } else if (name.startsWith(u"wayland")) {
            t = {QT_TRANSLATE_NOOP("CommandLine", "the Wayland display %1 does not answer"),
                 socket};
        }
        const bool again = std::any_of(tried().cbegin(), tried().cend(), [&](const Tried& o) {
            return o.what == t.what && o.name == t.name;
        });
        if (!again) {
            tried() << t;
        }
    }
}

// The plain line, in the player's language. Qt's application object is half made, so the
// game's translation is read here rather than installed.
QString noSessionLine() {
    QTranslator language;
    const QString code =
        i18n::pickLanguage(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                           qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"),
                           i18n::shippedLanguages());
    if (!code.isEmpty()) {
        (void)language.load(QStringLiteral(":/i18n/tessaro_%1.qm").arg(code));
    }
    const auto say = [&](const char* source) {
        const QString t = language.translate("CommandLine", source);
        return t.isEmpty() ? QString::fromUtf8(source) : t;
    };
    QString reasons;
    for (const Tried& t : std::as_const(tried())) {
        const QString reason = t.name.isEmpty() ? say(t.what) : say(t.what).arg(t.name);
        reasons = reasons.isEmpty()
                      ? reason
                      //: Two reasons why no desktop session was reached, one after the other.
                      : say(QT_TRANSLATE_NOOP("CommandLine", "%1; %2")).arg(reasons, reason);
    }
    return QStringLiteral("%1: %2\n")
        .arg(QString::fromLatin1(kCommand),
             say(QT_TRANSLATE_NOOP("CommandLine", "no desktop session could be reached (%1)"))
                 .arg(reasons));
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        print(stderr, noSessionLine());
        std::_Exit(kNoSession);  // the application object is half made: nothing to tidy
    }
    const std::lock_guard lock(heldLock());
    held() << qFormatLogMessage(type, context, message);
    if (type == QtFatalMsg) {  // some other failure: say all, and let Qt abort
        print(stderr, held().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

}  // namespace session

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

    desktop::keepLargeBuffersOutOfHeap();
    tessaroInitResources();
    session::noteWhereQtLooks(parser);
    const QtMessageHandler qtSays = qInstallMessageHandler(session::hold);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtSays);
    for (const QString& message : std::as_const(session::held())) {
        print(stderr, message + QLatin1Char('\n'));
    }
    session::held().clear();
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("example.pebblewick.Tessaro"));
    // The game decides when the program ends, not the last visible window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new GameStyle);

    const int grid = parser.value(QStringLiteral("grid")).toInt();

    i18n::installTranslations();

    Game game(grid);
    game.setQuiet(parser.isSet(QStringLiteral("quiet")));
    game.setFullScreen(parser.isSet(QStringLiteral("fullscreen")));
    if (!parser.positionalArguments().isEmpty()) {
        // Read when the game is up: a photo it cannot play gets its message then.
        game.setPhoto(QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath());
    }
    QObject::connect(&game, &Game::over, [] { QCoreApplication::exit(0); });
    game.show();
    // The bundled fonts are registered while the card is being mapped: they are in place
    // before its first paint and long before START can be clicked.
    QTimer::singleShot(0, [] { desktop::installFonts(); });
    const int rc = QApplication::exec();
    help::closeHelp();
    return rc;
}
