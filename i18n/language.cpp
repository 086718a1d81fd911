#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace i18n {
namespace {

QString& chosen() {
    static QString code;
    return code;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C.UTF-8" -> "C".
QString bareLocale(const QString& name) {
    QString s = name.trimmed();
    s = s.left(s.indexOf(QLatin1Char('@')) < 0 ? s.size() : s.indexOf(QLatin1Char('@')));
    s = s.left(s.indexOf(QLatin1Char('.')) < 0 ? s.size() : s.indexOf(QLatin1Char('.')));
    return s.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool isCLocale(const QString& bare) {
    return bare == u"C" || bare == u"POSIX";
}

// Plain "C" or "POSIX" (a modifier aside) asks for the untranslated program, as gettext
// takes it. "C.UTF-8", which containers and minimal systems set, names only a character set:
// it speaks no language of its own, but leaves LANGUAGE to choose.
bool isPlainCLocale(const QString& name) {
    return isCLocale(name.trimmed().section(QLatin1Char('@'), 0, 0));
}

// The shipped code for one locale name, "" when none fits.
QString match(const QString& bare, const QStringList& shipped) {
    if (bare.isEmpty() || isCLocale(bare)) {
        return QString();
    }
    for (const QString& code : shipped) {
        if (code.compare(bare, Qt::CaseInsensitive) == 0) {
            return code;
        }
    }
    const QString lang = bare.section(QLatin1Char('_'), 0, 0).toLower();
    for (const QString& code : shipped) {
        if (code.section(QLatin1Char('_'), 0, 0).toLower() == lang) {
            return code;
        }
    }
    return QString();
}

std::unique_ptr<QTranslator>& gameTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

QString env(const char* name) {
    return qEnvironmentVariable(name);
}

// Words of Qt's own open dialog that the game's catalogues carry under Qt's contexts, where
// Debian's Qt catalogues leave them English (Swedish has only Qt 4's; only German names a
// folder's type) or word them unlike the game (Spanish "fichero" for "archivo"). Listed so
// lupdate keeps them; the catalogues hold the words for the languages that need them.
[[maybe_unused]] constexpr const char* kQtDialogWords[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show "),
    QT_TRANSLATE_NOOP("QFileDialog", "Remove"),
    QT_TRANSLATE_NOOP("QFileDialog", "Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog",
                      "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog",
                      "%1\nDirectory not found.\nPlease verify the correct "
                      "directory name was given."),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};
// The folder's type in the detail view, which Qt asks for with this comment.
[[maybe_unused]] constexpr const char* kQtFolderType[2] =
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms");

}  // namespace

QString pickLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                     const QString& lang, const QStringList& shipped) {
    QString locale;
    for (const QString& v : {lcAll, lcMessages, lang}) {
        if (!v.trimmed().isEmpty()) {
            if (isPlainCLocale(v)) {
                return QString();
            }
            locale = bareLocale(v);
            break;
        }
    }
    for (const QString& entry : language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString bare = bareLocale(entry);
        if (bare.startsWith(QLatin1String("en"), Qt::CaseInsensitive)) {
            return QString();  // English asked for before any language we ship
        }
        const QString code = match(bare, shipped);
        if (!code.isEmpty()) {
            return code;
        }
    }
    return match(locale, shipped);
}

QStringList shippedLanguages() {
    // Matched by hand: a name filter would compile a regular expression, and load the regex
    // library, for this one look at the start.
    QStringList codes;
    for (const QString& f : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name)) {
        if (f.startsWith(u"tessaro_") && f.endsWith(u".qm")) {
            codes << f.mid(8, f.size() - 8 - 3);
        }
    }
    return codes;
}

QString installTranslations() {
    for (auto* t : {&gameTranslator(), &qtTranslator()}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
    static const QLocale original;  // the default before we first changed it
    const QString code = pickLanguage(env("LANGUAGE"), env("LC_ALL"), env("LC_MESSAGES"),
                                      env("LANG"), shippedLanguages());
    chosen() = code;
    if (code.isEmpty()) {
        QLocale::setDefault(original);
        return code;
    }
    const QLocale locale(code);
    QLocale::setDefault(locale);
    // Qt's own words (file dialog, message-box buttons). Debian ships most languages as
    // qtbase_xx; a few only as the older all-in-one qt_xx.
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), dir) ||
        qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), dir)) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    // The game's own, installed last so it is asked first: its words for Qt's dialog win.
    auto game = std::make_unique<QTranslator>();
    if (game->load(QStringLiteral(":/i18n/tessaro_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(game.get());
        gameTranslator() = std::move(game);
    }
    return code;
}

QString localizedFile(const QString& path) {
    const QString code = chosen();
    if (code.isEmpty()) {
        return path;
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = path.left(path.size() - suffix.size() - (suffix.isEmpty() ? 0 : 1));
    QStringList tries{code};
    if (code.contains(QLatin1Char('_'))) {
        tries << code.section(QLatin1Char('_'), 0, 0);
    }
    for (const QString& c : tries) {
        const QString candidate = stem + QLatin1Char('.') + c +
                                  (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return path;
}

}  // namespace i18n
