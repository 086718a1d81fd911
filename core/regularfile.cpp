#include "core/regularfile.h"

#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace core {

namespace {

// O_NONBLOCK: a pipe without a writer, a terminal or a device would otherwise keep open()
// waiting. O_NOCTTY: a terminal never becomes ours. O_CLOEXEC: nothing we start inherits it.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

int openAt(int dir, const QByteArray& name, int flags) {
    int fd;
    do {
        fd = ::openat(dir, name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

FileOpenResult fromErrno(int error) {
    switch (error) {
        case ENOENT:
            return FileOpenResult::Missing;
        case ENOTDIR:  // a file where a folder was named
        case ELOOP:    // a symbolic link where none is allowed
        case ENXIO:    // a socket, or a device with nothing behind it
            return FileOpenResult::NotRegular;
        default:
            return FileOpenResult::Failed;
    }
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

// Checks what `fd` turned out to be and hands it to `file`, which then owns it.
FileOpenResult adopt(int fd, QFile& file) {
    if (fd < 0) {
        return fromErrno(errno);
    }
    Descriptor owned(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return FileOpenResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        return FileOpenResult::NotRegular;
    }
    // A regular file never blocks, so reads go on as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return FileOpenResult::Failed;
    }
    if (!file.open(owned.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return FileOpenResult::Failed;
    }
    owned.release();
    return FileOpenResult::Opened;
}

}  // namespace

FileOpenResult openRegularFile(const QString& path, QFile& file) {
    file.close();
    if (path.isEmpty()) {
        return FileOpenResult::Missing;
    }
    return adopt(openAt(AT_FDCWD, QFile::encodeName(path), kOpenFlags), file);
}

FileOpenResult openRegularFileBeneath(const QString& folder, const QString& relative, QFile& file) {
    file.close();
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("..") || part.contains(QLatin1Char('\\')) ||
            part.contains(QChar(0))) {
            return FileOpenResult::NotRegular;
        }
    }
    if (folder.isEmpty()) {
        return FileOpenResult::Missing;
    }
    // The folder itself may be reached through a link (an installed game may be); below it,
    // nothing is.
    Descriptor dir(openAt(AT_FDCWD, QFile::encodeName(folder), kOpenFlags | O_DIRECTORY));
    if (dir.get() < 0) {
        return fromErrno(errno);
    }
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == QLatin1String(".")) {
            continue;
        }
        const int next =
            openAt(dir.get(), QFile::encodeName(parts[i]), kOpenFlags | O_DIRECTORY | O_NOFOLLOW);
        if (next < 0) {
            return fromErrno(errno);
        }
        dir.reset(next);
    }
    return adopt(openAt(dir.get(), QFile::encodeName(parts.last()), kOpenFlags | O_NOFOLLOW), file);
}

FileOpenResult readAllCapped(QFile& file, qint64 maxBytes, QByteArray& out) {
    out.clear();
    char chunk[16 * 1024];
    while (out.size() <= maxBytes) {
        const qint64 want = qMin<qint64>(sizeof chunk, maxBytes + 1 - out.size());
        const qint64 got = file.read(chunk, want);
        if (got < 0) {
            out.clear();
            return FileOpenResult::Failed;
        }
        if (got == 0) {
            return FileOpenResult::Opened;
        }
        out.append(chunk, got);
    }
    out.clear();
    return FileOpenResult::TooBig;
}

}  // namespace core
