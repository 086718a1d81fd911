// Reading a command string of the media-control layer into its parts.
#pragma once

#include <QString>
#include <optional>

namespace platform::mci {

// One parsed command. Forms understood:
//   open <device>!<file> alias <name>     the file may be a quoted argument
//   play|stop|close <name>
//   info <name> file                      answers the file that <name> has open
struct Command {
    QString verb;     // lower case
    QString device;   // open only
    QString element;  // open only: the file, exactly as given
    QString alias;
    QString item;  // info only: what is asked for, lower case
};

// A quoted argument ("...", with \" and \\ escapes) is always one word and is never read
// as a keyword, so a file named "song alias play.mid" opens that file. Anything left over,
// an unknown word or an unterminated quote makes the whole command invalid: nothing runs
// rather than the wrong thing.
std::optional<Command> parseCommand(const QString& text);

}  // namespace platform::mci
