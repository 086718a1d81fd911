// The language the game speaks: the desktop's choice of the languages we ship, else English.
#pragma once

#include <QString>
#include <QStringList>

namespace i18n {

// Picks one of `shipped` (codes such as "de", "pt_BR") the way desktops ask for a language:
// every entry of LANGUAGE (a colon list) in turn, then the locale named by the first set one
// of LC_ALL, LC_MESSAGES, LANG. A plain C or POSIX locale means English and overrides
// LANGUAGE, as gettext does; C.UTF-8 (any C.<charset>) names no language, so LANGUAGE still
// chooses, as it does with no locale set at all: `LANGUAGE=fr tessaro` works from a bare
// shell and in a container. A region we do not ship falls back to the
// language ("de_AT" -> "de", "pt_PT" -> "pt_BR"). Returns "" for English.
QString pickLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                     const QString& lang, const QStringList& shipped);

// The languages built into the program, from its translation resources.
QStringList shippedLanguages();

// Reads the environment and installs the game's translation and Qt's own (file dialog,
// message-box buttons) for the chosen language, replacing any installed before. Windows
// created afterwards speak it. Returns the chosen code, "" for English.
QString installTranslations();

// `path` with the language put before its extension ("help/Tessaro.html" ->
// "help/Tessaro.de.html") when such a file exists for the current language, else `path`.
QString localizedFile(const QString& path);

}  // namespace i18n
