// SPDX-License-Identifier: GPL-3.0-or-later
// What the port listing and the serial-port diagnostics read of the machine: files under /proc,
// /sys, /dev, the lock folders and the udev rules folders, the user with the groups of this
// session, and the group database. Everything goes through this one class so that they can be
// tried on a made-up machine: a folder laid out like a root file system and a made-up user. The
// live machine's state is LiveSystemState; whoever lists or diagnoses hands it the state to read.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct FileOwner
{
    unsigned uid = 0;
    unsigned gid = 0;
    unsigned mode = 0; // st_mode: type and permission bits
    unsigned long long rdev = 0; // st_rdev: the device numbers of a device node
};

// What tells two names of one file apart from two files: the file system and inode, and for a
// device node the device it stands for.
struct FileIdentity
{
    unsigned long long dev = 0;
    unsigned long long ino = 0;
    unsigned mode = 0;
    unsigned long long rdev = 0;
};

struct UserIdentity
{
    std::string name;
    unsigned uid = 0;
    unsigned gid = 0; // primary group
    std::vector<unsigned> sessionGroups; // the groups this session's processes carry
};

// A path's last part, and the folder that holds it ("/" for a name at the top), taken from the
// text alone.
std::string BaseName(const std::string &path);
std::string ParentFolder(const std::string &path);

class SystemState
{
public:
    // root: the folder that stands for "/" (empty for this machine's own root).
    explicit SystemState(std::string root);
    virtual ~SystemState();
    SystemState(const SystemState &) = delete;
    SystemState &operator=(const SystemState &) = delete;

    // Paths below are absolute paths of the system ("/proc/1/comm"), read under the root.
    // A file's text, at most limit bytes; nothing when it cannot be read.
    std::optional<std::string> readFile(const std::string &path, std::size_t limit = 65536) const;
    // The names in a folder, sorted; empty when it cannot be listed.
    std::vector<std::string> listFolder(const std::string &path) const;
    // Where a symbolic link points, as written in the link.
    std::optional<std::string> readLink(const std::string &path) const;
    // The path with every link resolved, as a path of the system.
    std::optional<std::string> resolve(const std::string &path) const;
    // Owner, group and mode of what the path names (links followed).
    virtual std::optional<FileOwner> owner(const std::string &path) const;
    bool exists(const std::string &path) const;
    // The file the path names, links followed; for /proc/PID/fd/N the file that descriptor has
    // open, whatever name it had then.
    virtual std::optional<FileIdentity> identity(const std::string &path) const;

    // Whether the current user may open the file for reading and writing. Worked out from the
    // owner and the mode here; the live machine asks the kernel, which also knows ACLs.
    virtual bool mayReadWrite(const std::string &path) const;

    virtual UserIdentity currentUser() const = 0;
    // The name of a group; nothing when the group database does not know the id.
    virtual std::optional<std::string> groupName(unsigned gid) const = 0;
    virtual std::optional<unsigned> groupId(const std::string &name) const = 0;
    // The groups the group database gives a user (primary group included).
    virtual std::vector<unsigned> groupsOfUser(
        const std::string &user, unsigned primaryGid) const = 0;
    // The serial ports the system lists, as device paths.
    virtual std::vector<std::string> serialPorts() const = 0;
    // Whether a port of the 8250 driver has a UART behind it: the kernel makes such ports for
    // every possible UART, and gives a type only to the ones it found.
    virtual bool hasUart(const std::string &devicePath) const = 0;
    // This process, so that it never names itself as the holder of a port.
    virtual int ownProcessId() const = 0;

    // Helpers built on the above.
    bool processAlive(int pid) const;
    // The program name of a running process (its comm), or empty.
    std::string programName(int pid) const;
    // The ids of the processes listed under /proc.
    std::vector<int> processIds() const;

private:
    std::string full(const std::string &path) const { return m_root + path; }

    std::string m_root;
};

// This machine, as the current process sees it.
class LiveSystemState : public SystemState
{
public:
    LiveSystemState();
    bool mayReadWrite(const std::string &path) const override;
    UserIdentity currentUser() const override;
    std::optional<std::string> groupName(unsigned gid) const override;
    std::optional<unsigned> groupId(const std::string &name) const override;
    std::vector<unsigned> groupsOfUser(const std::string &user, unsigned primaryGid) const override;
    std::vector<std::string> serialPorts() const override;
    bool hasUart(const std::string &devicePath) const override;
    int ownProcessId() const override;
};
