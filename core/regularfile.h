#pragma once

// Opening a file that came from outside the game (a picture the player chose, the help file
// and its images) so that nothing on the other end can stall the game.
//
// A name can be swapped between a check and an open, so nothing is checked by name: the file
// is opened first, without blocking (a pipe or a terminal would otherwise wait for a writer),
// and what was opened is checked. Callers then read from that handle only.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace core {

enum class FileOpenResult {
    Opened,      // a regular file, open for reading
    Missing,     // nothing by that name (or a folder on the way is missing)
    NotRegular,  // a folder, pipe, socket or device; or a symbolic link where none is allowed
    TooBig,      // a regular file larger than the caller's cap
    Failed,      // not allowed, or the system refused for another reason
};

// Opens `path` read-only into `file` (closed on any other result). Symbolic links are
// followed: the player may pick a picture through one.
FileOpenResult openRegularFile(const QString& path, QFile& file);

// Opens `relative` inside `folder` and never outside it: the name is taken apart at '/', and
// ".." or a symbolic link anywhere in it is refused, so neither can lead elsewhere. An
// absolute name, an empty part or a backslash is refused too (NotRegular).
FileOpenResult openRegularFileBeneath(const QString& folder, const QString& relative, QFile& file);

// The whole of an opened file, or TooBig when it holds more than `maxBytes` (at most
// maxBytes + 1 bytes are ever read). Failed when a read fails.
FileOpenResult readAllCapped(QFile& file, qint64 maxBytes, QByteArray& out);

}  // namespace core
