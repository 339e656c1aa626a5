// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up machine for the port diagnostics: a temporary folder that stands for "/", filled by
// the test with the files of /proc, /sys, /dev, the lock and udev folders and /etc/group, plus a
// made-up user and session. Device nodes are plain files whose owner and mode the test states,
// so no test needs root or a real port.
#pragma once

#include "seriallink/device/systemstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

// Made before the SystemState base, which takes its path.
struct FakeRootFolder
{
    QTemporaryDir m_dir;
};

class FakeSystemState : private FakeRootFolder, public SystemState
{
public:
    FakeSystemState()
        : SystemState(m_dir.path().toStdString())
    {
        user.name = "alice";
        user.uid = 1000;
        user.gid = 1000;
        user.sessionGroups = { 1000 };
        write("/etc/group", "root:x:0:\ndialout:x:20:\nalice:x:1000:\nplugdev:x:46:alice\n");
        write("/proc/4000/comm", "vantrel-cli\n"); // this process
    }

    UserIdentity user;
    std::vector<std::string> ports;
    std::vector<std::string> uarts; // the 8250 ports with a UART behind them
    int pid = 4000;

    QString root() const { return m_dir.path(); }

    void write(const std::string &path, const std::string &text)
    {
        const QString full = m_dir.path() + QString::fromStdString(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.data(), qint64(text.size()));
    }
    // A symbolic link; target as written (relative targets stay inside the made-up root).
    void link(const std::string &path, const std::string &target)
    {
        const QString full = m_dir.path() + QString::fromStdString(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile::link(QString::fromStdString(target), full);
    }
    // A device node: a plain file with the owner and mode stated.
    void device(const std::string &path, unsigned uid, unsigned gid, unsigned mode)
    {
        write(path, "");
        owners[path] = FileOwner { uid, gid, S_IFCHR | mode };
    }
    // A running process with its program name, run by uid (by default the owner of the files
    // the test writes, so that its lock files are its own).
    void process(int id, const std::string &program, unsigned uid = unsigned(::geteuid()))
    {
        const std::string pid = "/proc/" + std::to_string(id);
        write(pid + "/comm", program + "\n");
        const std::string ids = std::to_string(uid);
        write(pid + "/status",
            "Name:\t" + program + "\nUmask:\t0022\nState:\tS (sleeping)\nUid:\t" + ids + "\t" + ids
                + "\t" + ids + "\t" + ids + "\n");
    }
    void addToGroup(const std::string &groupLine) { groupFile += groupLine + "\n"; }

    std::optional<FileOwner> owner(const std::string &path) const override
    {
        const auto it = owners.find(resolve(path).value_or(path));
        return it != owners.end() ? std::optional(it->second) : SystemState::owner(path);
    }
    // A descriptor's link under /proc names an absolute path: here it stands for the path in the
    // made-up root. A test may give a name another file's identity outright.
    std::optional<FileIdentity> identity(const std::string &path) const override
    {
        if (const auto it = identities.find(path); it != identities.end())
            return it->second;
        const std::optional<std::string> target = readLink(path);
        if (target && !target->empty() && target->front() == '/')
            return identity(*target);
        return SystemState::identity(path);
    }
    UserIdentity currentUser() const override { return user; }
    std::optional<std::string> groupName(unsigned gid) const override
    {
        for (const auto &[name, id, members] : groups())
            if (id == gid)
                return name;
        return std::nullopt;
    }
    std::optional<unsigned> groupId(const std::string &name) const override
    {
        for (const auto &[groupName, id, members] : groups())
            if (groupName == name)
                return id;
        return std::nullopt;
    }
    std::vector<unsigned> groupsOfUser(const std::string &name, unsigned primary) const override
    {
        std::vector<unsigned> ids { primary };
        for (const auto &[groupName, id, members] : groups())
            if (std::find(members.begin(), members.end(), name) != members.end())
                ids.push_back(id);
        return ids;
    }
    std::vector<std::string> serialPorts() const override { return ports; }
    bool hasUart(const std::string &devicePath) const override
    {
        return std::find(uarts.begin(), uarts.end(), devicePath) != uarts.end();
    }
    int ownProcessId() const override { return pid; }

    std::map<std::string, FileOwner> owners;
    std::map<std::string, FileIdentity> identities;
    std::string groupFile;

private:
    struct Group
    {
        std::string name;
        unsigned id;
        std::vector<std::string> members;
    };
    // /etc/group of the made-up root, plus the lines added by the test.
    std::vector<Group> groups() const
    {
        std::vector<Group> result;
        const QString text
            = QString::fromStdString(readFile("/etc/group").value_or("") + groupFile);
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char(':'));
            if (f.size() < 4)
                continue;
            Group g { f[0].toStdString(), f[2].toUInt(), {} };
            for (const QString &m : f[3].split(QLatin1Char(','), Qt::SkipEmptyParts))
                g.members.push_back(m.toStdString());
            result.push_back(g);
        }
        return result;
    }
};
