// SPDX-License-Identifier: GPL-3.0-or-later
// The file store on Linux and other POSIX systems: the byte-exact file round trip, through byte
// paths.
#include "app/core/filestoreplatform.h"

#include "app/core/fileattributes.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr long procFileSystemMagic = 0x9fa0;
// Links followed before the name counts as a loop, as the kernel counts them.
constexpr int maxLinkHops = 40;
// ".<stem>.XXXXXX" must fit NAME_MAX: a long name's stem is shortened.
constexpr size_t tempStemMax = NAME_MAX - 8;

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor the caller left non-blocking: wait until it takes more.
            pollfd ready { fd, POLLOUT, 0 };
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Where a save through this name lands. A link on /proc (such as /dev/stdout, which leads to
// /proc/self/fd/1) stands for a descriptor another program opened: following it would replace
// the file behind the descriptor instead of writing to the stream, so it is not followed. When
// the descriptor is one of this process's own, the save writes to it, at its own offset.
struct SaveTarget
{
    fs::path path;
    bool stream = false;
    std::optional<int> descriptor; // of this process, for a stream
};

SaveTarget resolveSaveTarget(const std::string &fileName)
{
    SaveTarget target { fs::path(fileName), false, std::nullopt };
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(target.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        fs::path folder = target.path.parent_path();
        if (folder.empty())
            folder = ".";
        struct statfs where;
        if (::statfs(folder.c_str(), &where) == 0 && where.f_type == procFileSystemMagic) {
            target.stream = true;
            target.descriptor = OwnDescriptorNamed(folder, target.path.filename());
            return target;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target.path, ec);
        if (ec)
            return target;
        target.path = next.is_absolute() ? next : folder / next;
    }
    ThrowCannotCreate(fileName);
}

// Writes into what is already there, with no temporary file: devices, pipes and streams. The
// open does not wait: a pipe that no program reads is refused at once instead of holding the
// save until one comes, and a terminal line does not wait for its carrier.
void writeInPlace(
    const fs::path &path, int flags, const std::string &bytes, const std::string &fileName)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | flags);
    if (fd < 0 && errno == ENXIO) {
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
            ThrowCannotCreate(fileName, "it is a pipe that no program reads");
    }
    if (fd < 0)
        ThrowCannotCreate(fileName);
    const int status = ::fcntl(fd, F_GETFL);
    const bool ok
        = status >= 0 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == 0 && writeAll(fd, bytes);
    if (::close(fd) != 0 || !ok)
        ThrowCannotCreate(fileName);
}

// A regular file whose folder takes no temporary file: the old save's way, but the room is
// claimed before the first byte is overwritten, so a full disk leaves the file as it was.
void overwriteRegularFile(
    const fs::path &path, const std::string &bytes, const std::string &fileName)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        ThrowCannotCreate(fileName);
    const int reserved = bytes.empty() ? 0 : ::posix_fallocate(fd, 0, off_t(bytes.size()));
    const bool ok = (reserved == 0 || reserved == EOPNOTSUPP || reserved == EINVAL)
        && writeAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok)
        ThrowCannotCreate(fileName);
}

// Replaces (or creates) a regular file with a complete new one that keeps the old one's mode,
// extended attributes and POSIX ACL, and for root its owner. Returns false, with nothing
// changed, when the folder cannot take the temporary file or the new file cannot carry all that
// the old one has; the caller then writes the old file in place, which keeps everything.
bool replaceRegularFile(const fs::path &path, const struct stat *old, const std::string &bytes,
    const std::string &fileName)
{
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string stem = path.filename().string().substr(0, tempStemMax);
    std::string temp = (folder / ("." + stem + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    mode_t mode;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // Only root may give a file away; the owner goes first, as changing it clears set-id bits.
    const bool owned = !old || ::geteuid() != 0 || ::fchown(fd, old->st_uid, old->st_gid) == 0;
    // The attributes go after the bytes (a write clears file capabilities) and before the
    // mode: an ACL sets the group bits, which the mode then repeats as they were.
    const bool written = owned && writeAll(fd, bytes);
    if (written && old && !MirrorExtendedAttributes(path, fd)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    const bool ok = written && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        ThrowCannotCreate(fileName);
    }
    return true;
}

} // namespace

InputRead ReadBoundedInput(int fd, std::string &bytes)
{
    return ReadBoundedChunks(
        [fd](char *chunk, std::size_t size) -> std::ptrdiff_t {
            for (;;) {
                const ssize_t n = ::read(fd, chunk, size);
                if (n >= 0 || errno != EINTR)
                    return n;
            }
        },
        bytes);
}

void SaveBytesToFile(const std::string &fileName, const std::string &bytes)
{
    const SaveTarget target = resolveSaveTarget(fileName);
    if (target.descriptor) {
        // This process's own descriptor: written where it stands, as a shell's redirection
        // expects, whatever it is (file, pipe, socket, terminal).
        if (!writeAll(*target.descriptor, bytes))
            ThrowCannotCreate(fileName);
        return;
    }
    if (target.stream) {
        // Another process's descriptor: appending keeps what is there, and is harmless on a
        // pipe or terminal.
        writeInPlace(target.path, O_APPEND, bytes, fileName);
        return;
    }
    struct stat st;
    const bool exists = ::stat(target.path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        ThrowCannotCreate(fileName);
    if (exists && !S_ISREG(st.st_mode)) {
        writeInPlace(target.path, O_TRUNC, bytes, fileName);
        return;
    }
    if (exists && ::access(target.path.c_str(), W_OK) != 0)
        ThrowCannotCreate(fileName); // read-only file: refuse, as an in-place write would
    if (replaceRegularFile(target.path, exists ? &st : nullptr, bytes, fileName))
        return;
    if (!exists)
        ThrowCannotCreate(fileName);
    overwriteRegularFile(target.path, bytes, fileName);
}

std::string LoadBytesFromFile(const std::string &fileName)
{
    // Opened without waiting, so that a pipe without a writer cannot hang the caller; only a
    // regular file is read at all.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        ThrowCannotOpen(fileName);
    struct stat st;
    InputRead read = InputRead::Failed;
    std::string bytes;
    if (::fstat(fd, &st) != 0) {
        read = InputRead::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        ThrowCannotOpen(fileName, "not a regular file");
    } else if (st.st_size > off_t(MaxInputBytes)) {
        read = InputRead::TooLarge; // known from its size, without reading it
    } else {
        read = ReadBoundedInput(fd, bytes);
    }
    ::close(fd);
    return LoadedBytes(read, std::move(bytes), fileName);
}

bool NothingAt(const std::string &fileName)
{
    struct stat st;
    return ::stat(fileName.c_str(), &st) != 0 && errno == ENOENT;
}

bool SameFile(const std::string &a, const std::string &b)
{
    struct stat first;
    struct stat second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
