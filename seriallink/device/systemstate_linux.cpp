// SPDX-License-Identifier: GPL-3.0-or-later
// System state read through the file system under a root folder, and the live machine's user,
// groups and serial ports.
#include "seriallink/device/systemstate.h"

#include "app/device/qtbytes.h"
#include "seriallink/device/portsystem.h"

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Taken from the text alone: "/dev/ttyUSB0" gives "ttyUSB0", a name with no slash is returned
// whole, and a trailing slash gives an empty name.
std::string BaseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "/dev/ttyUSB0" gives "/dev"; "/ttyS0" (slash at position 0) and a name with no slash both give
// "/".
std::string ParentFolder(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Trailing slashes are dropped so that full() joining the root with an absolute path gives no
// "//"; a root of "/" becomes empty, the same as this machine's own root.
SystemState::SystemState(std::string root)
    : m_root(std::move(root))
{
    while (!m_root.empty() && m_root.back() == '/')
        m_root.pop_back();
}

SystemState::~SystemState() = default;

std::optional<std::string> SystemState::readFile(const std::string &path, std::size_t limit) const
{
    // O_NONBLOCK keeps a read of a device node or pipe from waiting for data that may never come.
    const int fd = ::open(full(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char chunk[4096];
    // Reads in chunks of at most 4096 bytes, never past limit; an interrupted read is retried, end
    // of file ends the text, and any other read error discards what was read and gives nothing.
    while (text.size() < limit) {
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, limit - text.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0) {
                ::close(fd);
                return std::nullopt;
            }
            break;
        }
        text.append(chunk, std::size_t(got));
    }
    ::close(fd);
    return text;
}

std::vector<std::string> SystemState::listFolder(const std::string &path) const
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(full(path).c_str());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> SystemState::readLink(const std::string &path) const
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(full(path).c_str(), target, sizeof target);
    // A link text that fills the buffer may have been cut short, so it is refused; readlink adds
    // no terminator, so the length bounds the text.
    if (length < 0 || std::size_t(length) >= sizeof target)
        return std::nullopt;
    return std::string(target, std::size_t(length));
}

std::optional<std::string> SystemState::resolve(const std::string &path) const
{
    // realpath allocates the result when given nullptr, so it is freed once copied.
    char *resolved = ::realpath(full(path).c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string result = resolved;
    std::free(resolved);
    // A made-up root is removed from the front: with root "/tmp/r", "/tmp/r/dev/ttyS0" becomes
    // "/dev/ttyS0", and the root itself becomes "/".
    if (!m_root.empty()) {
        if (result.compare(0, m_root.size(), m_root) != 0)
            return std::nullopt; // a link out of the made-up root
        result.erase(0, m_root.size());
    }
    return result.empty() ? std::string("/") : result;
}

std::optional<FileOwner> SystemState::owner(const std::string &path) const
{
    struct stat info
    {
    };
    // stat follows links, so this describes what a link finally points at.
    if (::stat(full(path).c_str(), &info) != 0)
        return std::nullopt;
    return FileOwner { unsigned(info.st_uid), unsigned(info.st_gid), unsigned(info.st_mode),
        static_cast<unsigned long long>(info.st_rdev) };
}

std::optional<FileIdentity> SystemState::identity(const std::string &path) const
{
    struct stat info
    {
    };
    if (::stat(full(path).c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity { static_cast<unsigned long long>(info.st_dev),
        static_cast<unsigned long long>(info.st_ino), unsigned(info.st_mode),
        static_cast<unsigned long long>(info.st_rdev) };
}

bool SystemState::exists(const std::string &path) const
{
    struct stat info
    {
    };
    // lstat does not follow links, so a link whose target is gone still exists.
    return ::lstat(full(path).c_str(), &info) == 0;
}

bool SystemState::mayReadWrite(const std::string &path) const
{
    const std::optional<FileOwner> file = owner(path);
    if (!file)
        return false;
    const UserIdentity user = currentUser();
    // The superuser may open any file; for others exactly one permission triple applies, owner
    // first, then group, then everyone else.
    if (user.uid == 0)
        return true;
    unsigned bits = file->mode & 07;
    if (file->uid == user.uid)
        bits = (file->mode >> 6) & 07;
    else if (std::find(user.sessionGroups.begin(), user.sessionGroups.end(), file->gid)
        != user.sessionGroups.end())
        bits = (file->mode >> 3) & 07;
    // Both read and write bits are needed: mode 0660 with a group in the session gives 6, true;
    // for a user in neither owner nor group it gives 0, false.
    return (bits & 06) == 06;
}

bool SystemState::processAlive(int pid) const
{
    return pid > 0 && exists("/proc/" + std::to_string(pid));
}

std::string SystemState::programName(int pid) const
{
    // The comm file ends in a newline, trimmed here along with trailing blanks; an unreadable file
    // gives an empty name.
    std::string name = readFile("/proc/" + std::to_string(pid) + "/comm", 256).value_or("");
    while (!name.empty() && (name.back() == '\n' || name.back() == ' '))
        name.pop_back();
    return name;
}

std::vector<int> SystemState::processIds() const
{
    std::vector<int> pids;
    // Only names made wholly of digits are processes; the numeric sort is needed because
    // listFolder sorts as text, which puts "10" before "9".
    for (const std::string &name : listFolder("/proc")) {
        if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit))
            pids.push_back(std::atoi(name.c_str()));
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

LiveSystemState::LiveSystemState()
    : SystemState(std::string())
{
}

bool LiveSystemState::mayReadWrite(const std::string &path) const
{
    // Asks the kernel with the real user and group ids, so ACLs count too; the path is used as
    // given because the live root is empty.
    return ::access(path.c_str(), R_OK | W_OK) == 0;
}

UserIdentity LiveSystemState::currentUser() const
{
    UserIdentity user;
    user.uid = unsigned(::getuid());
    user.gid = unsigned(::getgid());
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd *found = nullptr;
    // A user the password database does not know is named by the digits of the uid.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        user.name = found->pw_name;
    else
        user.name = std::to_string(user.uid);
    // The first call only counts the supplementary groups; the primary group is appended after
    // them because they need not include it, so it may appear twice.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::size_t(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        user.sessionGroups.assign(groups.begin(), groups.end());
    user.sessionGroups.push_back(user.gid);
    return user;
}

std::optional<std::string> LiveSystemState::groupName(unsigned gid) const
{
    std::vector<char> buffer(65536);
    group entry {};
    group *found = nullptr;
    if (::getgrgid_r(gid_t(gid), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return std::string(found->gr_name);
}

std::optional<unsigned> LiveSystemState::groupId(const std::string &name) const
{
    std::vector<char> buffer(65536);
    group entry {};
    group *found = nullptr;
    if (::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return unsigned(found->gr_gid);
}

std::vector<unsigned> LiveSystemState::groupsOfUser(
    const std::string &user, unsigned primaryGid) const
{
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // When 64 entries are too few, getgrouplist fails and sets count to the number needed, so one
    // resized retry follows; if that fails too, only the primary group is returned.
    if (::getgrouplist(user.c_str(), gid_t(primaryGid), groups.data(), &count) < 0) {
        groups.resize(std::size_t(count));
        if (::getgrouplist(user.c_str(), gid_t(primaryGid), groups.data(), &count) < 0)
            return { primaryGid };
    }
    return std::vector<unsigned>(groups.begin(), groups.begin() + count);
}

std::vector<std::string> LiveSystemState::serialPorts() const
{
    std::vector<std::string> ports;
    // The ports come from SystemSerialPorts, converted to byte strings.
    for (const QString &port : SystemSerialPorts())
        ports.push_back(BytesFromQString(port));
    return ports;
}

bool LiveSystemState::hasUart(const std::string &devicePath) const
{
    // O_NONBLOCK keeps the open from waiting on a modem line, and O_NOCTTY keeps the port from
    // becoming this process's controlling terminal.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct info {};
    // A driver that does not answer TIOCGSERIAL, or a port whose type is PORT_UNKNOWN, counts as
    // having no UART.
    const bool typed = ::ioctl(fd, TIOCGSERIAL, &info) != -1 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return typed;
}

int LiveSystemState::ownProcessId() const
{
    return int(::getpid());
}
