// SPDX-License-Identifier: GPL-3.0-or-later
// Port diagnostics over the system state.
#include "seriallink/device/portdiagnosis.h"

#include "app/core/textfuncs.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The folders where serial programs, Qt's serial port among them, put their "LCK.." files.
const char *const lockFolders[] = { "/run/lock", "/var/lock", "/var/lock/lockdev", "/tmp" };

std::string trimmed(std::string text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    return text;
}

// The port as given and with its links resolved (a /dev/serial/by-id link names the tty).
std::vector<std::string> portNames(const SystemState &state, const std::string &port)
{
    std::vector<std::string> names { port };
    if (const auto resolved = state.resolve(port); resolved && *resolved != port)
        names.push_back(*resolved);
    return names;
}

// The process id written in a lock file: as text (leading blanks allowed), first thing in it.
int lockPid(const std::string &text)
{
    const std::string t = trimmed(text);
    int pid = 0;
    for (char c : t) {
        if (c < '0' || c > '9' || pid > 100000000)
            break;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

std::string modeText(unsigned mode)
{
    std::string text = S_ISCHR(mode) ? "c" : S_ISDIR(mode) ? "d" : "-";
    const char letters[] = "rwx";
    for (int bit = 8; bit >= 0; --bit)
        text += (mode >> bit) & 1 ? letters[(8 - bit) % 3] : '-';
    return text;
}

// A name from the machine (a path, a program, a group) as a message shows it: anyone may name a
// lock file or a process, so nothing of it reaches a terminal raw. Commands quote it instead.
std::string shown(const std::string &name)
{
    return EscapeControlBytes(name);
}

std::string busyText(const PortHolder &holder)
{
    const std::string who
        = (holder.program.empty() ? std::string("a program") : shown(holder.program)) + " (process "
        + std::to_string(holder.pid) + ")";
    return "The port is busy: " + who + " holds it"
        + (holder.lockFile.empty() ? std::string()
                                   : ", see its lock file " + shown(holder.lockFile))
        + ".\nFix: close that program (or end it with `kill " + std::to_string(holder.pid)
        + "`) and try again.";
}

// The user ids of a running process (real and effective), from its status.
std::vector<unsigned> processUids(const SystemState &state, int pid)
{
    const std::string status
        = state.readFile("/proc/" + std::to_string(pid) + "/status", 4096).value_or("");
    const std::size_t at = status.find("\nUid:");
    std::vector<unsigned> uids;
    if (at == std::string::npos)
        return uids;
    std::size_t i = at + 5;
    for (int field = 0; field < 2; ++field) {
        while (i < status.size() && (status[i] == '\t' || status[i] == ' '))
            ++i;
        std::size_t end = i;
        while (end < status.size() && status[end] >= '0' && status[end] <= '9')
            ++end;
        if (end == i || end - i > 9)
            break;
        uids.push_back(unsigned(std::stoul(status.substr(i, end - i))));
        i = end;
    }
    return uids;
}

// A lock file speaks for the process it names only when that process could have written it:
// the file's owner runs it. A planted file, or one left by a program whose process id has since
// gone to another, names a process that does not hold the port.
bool lockOwnedByItsProcess(const SystemState &state, const LockFile &lock)
{
    const std::vector<unsigned> uids = processUids(state, lock.pid);
    return std::find(uids.begin(), uids.end(), lock.ownerUid) != uids.end();
}

// Whether two identities are one device: the same inode, or two nodes of the same character
// device.
bool sameDevice(const FileIdentity &a, const FileIdentity &b)
{
    if (a.dev == b.dev && a.ino == b.ino)
        return true;
    return S_ISCHR(a.mode) && S_ISCHR(b.mode) && a.rdev == b.rdev;
}

// The character devices the kernel's tty drivers serve, as (major, first minor, last minor),
// from /proc/tty/drivers; nothing when it cannot be read.
std::optional<std::vector<std::array<unsigned long, 3>>> ttyDeviceRanges(const SystemState &state)
{
    const std::optional<std::string> text = state.readFile("/proc/tty/drivers");
    if (!text)
        return std::nullopt;
    std::vector<std::array<unsigned long, 3>> ranges;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::vector<std::string> fields;
        std::size_t i = start;
        while (i < end) {
            while (i < end && (*text)[i] == ' ')
                ++i;
            const std::size_t wordEnd = std::min(text->find(' ', i), end);
            if (wordEnd > i)
                fields.push_back(text->substr(i, wordEnd - i));
            i = wordEnd;
        }
        start = end + 1;
        if (fields.size() < 4)
            continue;
        char *rest = nullptr;
        const unsigned long major = std::strtoul(fields[2].c_str(), &rest, 10);
        if (!rest || *rest != '\0')
            continue;
        const unsigned long first = std::strtoul(fields[3].c_str(), &rest, 10);
        const unsigned long last
            = rest && *rest == '-' ? std::strtoul(rest + 1, nullptr, 10) : first;
        ranges.push_back({ major, first, last });
    }
    return ranges;
}

// Why the path is no serial port, or nothing when it may be one: a serial port is a character
// device that one of the kernel's tty drivers serves.
std::optional<std::string> notASerialPort(const SystemState &state, const std::string &port)
{
    const std::optional<FileOwner> file = state.owner(port);
    if (!file)
        return std::nullopt;
    std::string what;
    if (S_ISREG(file->mode)) {
        what = "a plain file";
    } else if (S_ISDIR(file->mode)) {
        what = "a folder";
    } else if (!S_ISCHR(file->mode)) {
        what = "no character device";
    } else if (const auto ranges = ttyDeviceRanges(state)) {
        const unsigned long major = ::major(dev_t(file->rdev));
        const unsigned long minor = ::minor(dev_t(file->rdev));
        const bool tty = std::any_of(ranges->begin(), ranges->end(),
            [&](const auto &r) { return r[0] == major && minor >= r[1] && minor <= r[2]; });
        if (!tty)
            what = "a device of another kind (" + std::to_string(major) + ":"
                + std::to_string(minor) + ")";
    }
    if (what.empty())
        return std::nullopt;
    return "Not a serial port: " + shown(port) + " is " + what + ".\n"
        + "Fix: pick the device's port from the port list (`vantrel-cli ports` lists the ports).";
}

} // namespace

std::optional<UsbIdentity> PortUsbIdentity(const SystemState &state, const std::string &port)
{
    const std::string tty = BaseName(state.resolve(port).value_or(port));
    std::optional<std::string> dir = state.resolve("/sys/class/tty/" + tty + "/device");
    for (; dir && dir->size() > 5 && dir->rfind("/sys/", 0) == 0; dir = ParentFolder(*dir)) {
        if (!state.exists(*dir + "/idVendor"))
            continue;
        UsbIdentity usb;
        usb.vendorId = trimmed(state.readFile(*dir + "/idVendor", 64).value_or(""));
        usb.productId = trimmed(state.readFile(*dir + "/idProduct", 64).value_or(""));
        usb.product = trimmed(state.readFile(*dir + "/product", 256).value_or(""));
        return usb;
    }
    return std::nullopt;
}

std::vector<LockFile> LockFiles(const SystemState &state)
{
    std::vector<LockFile> locks;
    std::set<std::string> seenFolders;
    for (const char *folder : lockFolders) {
        // /var/lock is usually a link to /run/lock: list each real folder once.
        const std::string real = state.resolve(folder).value_or("");
        if (real.empty() || !seenFolders.insert(real).second)
            continue;
        for (const std::string &name : state.listFolder(folder)) {
            if (name.rfind("LCK..", 0) != 0)
                continue;
            LockFile lock;
            lock.path = std::string(folder) + "/" + name;
            lock.pid = lockPid(state.readFile(lock.path, 256).value_or(""));
            lock.alive = state.processAlive(lock.pid);
            lock.ours = lock.pid == state.ownProcessId();
            if (lock.alive)
                lock.program = state.programName(lock.pid);
            if (const auto file = state.owner(lock.path))
                lock.ownerUid = file->uid;
            locks.push_back(lock);
        }
    }
    return locks;
}

std::optional<LockFile> PortLockFile(const SystemState &state, const std::string &port)
{
    std::set<std::string> wanted;
    for (const std::string &name : portNames(state, port)) {
        std::string relative = name.rfind("/dev/", 0) == 0 ? name.substr(5) : BaseName(name);
        std::replace(relative.begin(), relative.end(), '/', '_');
        wanted.insert("LCK.." + relative);
        wanted.insert("LCK.." + BaseName(name));
    }
    for (const LockFile &lock : LockFiles(state)) {
        if (wanted.count(BaseName(lock.path)))
            return lock;
    }
    return std::nullopt;
}

std::optional<PortHolder> FindPortHolder(const SystemState &state, const std::string &port)
{
    if (const auto lock = PortLockFile(state, port);
        lock && lock->alive && !lock->ours && lockOwnedByItsProcess(state, *lock))
        return PortHolder { lock->pid, lock->program, lock->path };
    // An open file counts by what it is, not by the name it was opened under: a name can stand
    // for another file elsewhere (another mount namespace, a file since replaced).
    const std::optional<FileIdentity> device = state.identity(port);
    if (!device)
        return std::nullopt;
    const int own = state.ownProcessId();
    for (int pid : state.processIds()) {
        if (pid == own)
            continue;
        const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
        const std::string fdPrefix = fds + "/";
        for (const std::string &fd : state.listFolder(fds)) {
            const std::string entry = fdPrefix + fd;
            // Only what was opened as a device is looked at: asking a hung network mount
            // about a file open elsewhere could wait forever.
            const auto name = state.readLink(entry);
            if (!name || name->rfind("/dev/", 0) != 0)
                continue;
            const auto open = state.identity(entry);
            if (open && sameDevice(*open, *device))
                return PortHolder { pid, state.programName(pid), std::string() };
        }
    }
    return std::nullopt;
}

std::optional<std::string> PermissionProblem(const SystemState &state, const std::string &port)
{
    const std::optional<FileOwner> file = state.owner(port);
    if (!file || state.mayReadWrite(port))
        return std::nullopt;
    const UserIdentity user = state.currentUser();
    const std::string group = state.groupName(file->gid).value_or(std::to_string(file->gid));
    const std::string intro = "Permission denied: " + shown(port) + " (" + modeText(file->mode)
        + ") belongs to group " + shown(group);
    const bool groupMayOpen = (file->mode & 060) == 060 && file->gid != 0;
    if (!groupMayOpen) {
        return intro + ", which may not open it either; only its owner and root may.\n"
            + "Fix: install vantrel's udev rules (60-vantrel.rules, see the README), then unplug "
              "and replug the device.";
    }
    const std::vector<unsigned> member = state.groupsOfUser(user.name, user.gid);
    const auto has = [&](const std::vector<unsigned> &groups) {
        return std::find(groups.begin(), groups.end(), file->gid) != groups.end();
    };
    if (!has(member)) {
        return intro + ", and user " + shown(user.name) + " is not a member of " + shown(group)
            + ".\n" + "Fix: sudo usermod -aG " + ShellQuoted(group)
            + " $USER, then log out and in.";
    }
    if (!has(user.sessionGroups)) {
        return intro + "; user " + shown(user.name) + " is a member of " + shown(group)
            + ", but this session started before that and does not have it yet.\n"
            + "Fix: you are already a member: log out and in.";
    }
    return intro + ", and this session has " + shown(group) + ", yet the system refuses access.\n"
        + "Fix: look at the device's rights with `ls -l " + ShellQuoted(port) + "` and `getfacl "
        + ShellQuoted(port) + "`.";
}

std::string OpenFailureReason(const SystemState &state, const std::string &port,
    QSerialPort::SerialPortError error, const std::string &errorText)
{
    if (port.empty()) {
        return "No serial port is selected: the port list is empty.\n"
               "Fix: connect the device, then open the port list again (`vantrel-cli ports` "
               "lists the ports).";
    }
    if (error == QSerialPort::DeviceNotFoundError || !state.exists(port)) {
        return "The device is not connected: " + shown(port) + " does not exist.\n"
            + "Fix: plug it in, then pick it from the port list (`vantrel-cli ports` lists "
              "the ports).";
    }
    if (const auto why = notASerialPort(state, port))
        return *why;
    if (const auto holder = FindPortHolder(state, port))
        return busyText(*holder);
    if (error == QSerialPort::PermissionError) {
        if (const auto lock = PortLockFile(state, port); lock && !lock->alive) {
            return "A stale lock file blocks the port: " + shown(lock->path) + " names process "
                + std::to_string(lock->pid) + ", which is no longer running.\nFix: sudo rm "
                + ShellQuoted(lock->path);
        }
        if (const auto problem = PermissionProblem(state, port))
            return *problem;
    }
    if (error == QSerialPort::PermissionError || error == QSerialPort::ResourceError) {
        return "The port is busy: another program holds it.\n"
               "Fix: close the other programs that use the port (terminal programs, APRS "
               "clients) and try again.";
    }
    return "The system says: " + errorText + ".\nFix: `vantrel-cli doctor --port "
        + ShellQuoted(port) + "` checks the port.";
}
