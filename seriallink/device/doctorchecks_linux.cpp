// SPDX-License-Identifier: GPL-3.0-or-later
// The machine checks of the doctor.
#include "seriallink/device/doctorchecks.h"

#include "app/core/textfuncs.h"
#include "seriallink/device/portdiagnosis.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Both folders are searched; a rule file found in both is counted once, by name, in brlttyCheck.
const char *const udevRuleFolders[] = { "/usr/lib/udev/rules.d", "/lib/udev/rules.d" };
// brltty counts as installed when any one of these paths exists.
const char *const brlttyPrograms[]
    = { "/usr/bin/brltty", "/bin/brltty", "/usr/sbin/brltty", "/sbin/brltty" };

// A name from the machine as a line shows it: lock files, ports, programs and groups may be
// named by anyone, so their control characters are escaped. A fix quotes them for the shell.
std::string shown(const std::string &name)
{
    return EscapeControlBytes(name);
}

// Joins the items with ", " and escapes each one; an empty list gives an empty string.
std::string joined(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : ", ") + shown(item);
    return text;
}

// Strips only trailing newlines and spaces, which is enough for a sysfs "dev" file: "188:0\n"
// becomes "188:0".
std::string trimmedLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The ports the checks are about: the one named, else every listed one.
std::vector<std::string> portsInQuestion(const SystemState &state, const std::string &port)
{
    // With no port named, this is every listed port, which may be none at all.
    return port.empty() ? state.serialPorts() : std::vector<std::string> { port };
}

CheckResult portsPresent(const SystemState &state, const std::string &port)
{
    // A named port that is missing fails at once, before any listing.
    if (!port.empty() && !state.exists(port)) {
        return { CheckStatus::Fail, shown(port) + " does not exist: the device is not connected",
            "plug it in; `vantrel-cli ports` lists the ports there are." };
    }
    // Each listed port becomes one line, with its USB identity in parentheses when it has one,
    // e.g. "/dev/ttyUSB0 (vvvv:pppp name)".
    std::vector<std::string> described;
    for (const std::string &p : state.serialPorts()) {
        const std::string usb = UsbDescription(state, p);
        std::string line = p;
        if (!usb.empty())
            line.append(" (").append(usb).append(")");
        described.push_back(std::move(line));
    }
    // This warns even when a named port exists but the system lists no serial ports.
    if (described.empty()) {
        return { CheckStatus::Warn, "no serial port found",
            "connect the board; if its port vanishes right after, see the brltty check, and "
            "`sudo dmesg` shows what the kernel saw." };
    }
    return { CheckStatus::Ok, "serial ports: " + joined(described), {} };
}

// The cases are tried in order: root, then the session's groups, then the user's stored groups,
// then a port the user may open anyway. An empty port means the group was not taken from a port.
CheckResult groupCheck(const SystemState &state, unsigned gid, const std::string &port)
{
    const UserIdentity user = state.currentUser();
    // A gid with no group name is shown and quoted as its number.
    const std::string groupName = state.groupName(gid).value_or(std::to_string(gid));
    const std::string group = shown(groupName);
    // The group name is shell-quoted in the fix but escaped in the message.
    const std::string usermod
        = "sudo usermod -aG " + ShellQuoted(groupName) + " $USER, then log out and in.";
    const auto has = [gid](const std::vector<unsigned> &groups) {
        return std::find(groups.begin(), groups.end(), gid) != groups.end();
    };
    const std::string owner = port.empty() ? "" : " (group of " + shown(port) + ")";
    const std::string userName = shown(user.name);
    // An empty port counts as openable, so the dialout fallback can warn but never fail.
    const bool mayOpen = port.empty() || state.mayReadWrite(port);
    if (user.uid == 0)
        return { CheckStatus::Ok, "user " + userName + " may open every port", {} };
    if (has(user.sessionGroups))
        return { CheckStatus::Ok,
            "user " + userName + " and this session are in group " + group + owner, {} };
    // Not being in the group only fails when the user really cannot read and write the port.
    const CheckStatus problem = mayOpen ? CheckStatus::Warn : CheckStatus::Fail;
    // Stored membership is looked up with the primary gid, so a primary group counts as well.
    if (has(state.groupsOfUser(user.name, user.gid))) {
        return { problem,
            "user " + userName + " is in group " + group + owner + ", but this session is not yet",
            "you are already a member: log out and in." };
    }
    if (mayOpen && !port.empty()) {
        return { CheckStatus::Warn,
            "user " + userName + " is not in group " + group + owner
                + "; this desktop session may open it all the same, other sessions may not",
            usermod };
    }
    return { problem, "user " + userName + " is not in group " + group + owner, usermod };
}

std::vector<CheckResult> groupChecks(const SystemState &state, const std::string &port)
{
    std::vector<CheckResult> results;
    // Ports that share a group get one check between them, and root-owned (gid 0) ports get none.
    std::set<unsigned> seen;
    for (const std::string &p : portsInQuestion(state, port)) {
        const auto file = state.owner(p);
        if (file && file->gid != 0 && seen.insert(file->gid).second)
            results.push_back(groupCheck(state, file->gid, p));
    }
    // When no port yields a check, the dialout group is checked instead. When there is no dialout
    // group either, the list stays empty.
    if (results.empty()) {
        if (const auto dialout = state.groupId("dialout"))
            results.push_back(groupCheck(state, *dialout, std::string()));
    }
    return results;
}

bool programRunning(const SystemState &state, const std::string &name)
{
    for (int pid : state.processIds()) {
        // The program name must match exactly, so "ModemManager" is case-sensitive.
        if (state.programName(pid) == name)
            return true;
    }
    return false;
}

// Whether udev has marked the port for ModemManager to leave alone.
bool modemManagerIgnores(const SystemState &state, const std::string &port)
{
    // A by-id link is resolved to its tty, because sysfs knows ports only by their tty name.
    const std::string tty = state.resolve(port).value_or(port);
    const std::string name = BaseName(tty);
    // The sysfs "dev" file holds "major:minor". An empty or unreadable file means the port is not
    // marked.
    const std::string numbers
        = trimmedLine(state.readFile("/sys/class/tty/" + name + "/dev", 64).value_or(""));
    if (numbers.empty())
        return false;
    // udev keeps a character device's properties in a record named "c" plus major:minor, e.g.
    // /run/udev/data/c188:0.
    const std::string record = state.readFile("/run/udev/data/c" + numbers).value_or("");
    // The trailing newline makes the value exactly 1; a value such as 10 does not match.
    return record.find("E:ID_MM_DEVICE_IGNORE=1\n") != std::string::npos;
}

CheckResult modemManagerCheck(const SystemState &state, const std::string &port)
{
    if (!programRunning(state, "ModemManager"))
        return { CheckStatus::Ok, "ModemManager is not running", {} };
    std::vector<std::string> probed;
    // Only USB ports are considered, and only those that udev has not marked for ModemManager to
    // ignore.
    for (const std::string &p : portsInQuestion(state, port)) {
        if (!UsbDescription(state, p).empty() && !modemManagerIgnores(state, p))
            probed.push_back(p);
    }
    // This is also the result when there are no ports to consider.
    if (probed.empty())
        return { CheckStatus::Ok, "ModemManager is running and leaves the USB serial ports alone",
            {} };
    return { CheckStatus::Warn,
        "ModemManager is running and may probe " + joined(probed)
            + " with AT commands when it appears",
        "install vantrel's udev rules (60-vantrel.rules) and replug the device, or stop it: "
        "sudo systemctl stop ModemManager" };
}

CheckResult brlttyCheck(const SystemState &state)
{
    const bool installed = std::any_of(std::begin(brlttyPrograms), std::end(brlttyPrograms),
        [&](const char *program) { return state.exists(program); });
    if (!installed)
        return { CheckStatus::Ok, "brltty is not installed", {} };
    std::vector<std::string> active;
    for (const char *folder : udevRuleFolders) {
        for (const std::string &name : state.listFolder(folder)) {
            // The size test comes first, so that compare never starts before the beginning of a
            // short name.
            if (name.find("brltty") == std::string::npos || name.size() < 6
                || name.compare(name.size() - 6, 6, ".rules") != 0)
                continue;
            // A file of the same name in /etc masks it; a link to /dev/null or an empty file
            // switches it off.
            const std::string local = "/etc/udev/rules.d/" + name;
            // If the local file cannot be read, the "x" default keeps the rule active. Only a
            // readable empty file, or a link to /dev/null, counts as masked.
            const bool masked = state.exists(local)
                && (state.readLink(local).value_or("") == "/dev/null"
                    || state.readFile(local, 1).value_or("x").empty());
            // Active names are kept once each, in the order first found.
            if (!masked && std::find(active.begin(), active.end(), name) == active.end())
                active.push_back(name);
        }
    }
    if (active.empty())
        return { CheckStatus::Ok, "brltty is installed, its udev rules are switched off", {} };
    // The masking fix names only the first active rule, even when several are active.
    return { CheckStatus::Warn,
        "brltty is installed and its udev rules (" + joined(active)
            + ") are active: it takes CH340 and CP210x adapters, whose ports then vanish",
        "if no braille display is used: sudo apt remove brltty (or mask its rules: sudo ln -s "
        "/dev/null "
            + ShellQuoted("/etc/udev/rules.d/" + active.front()) + ")" };
}

std::vector<CheckResult> lockChecks(const SystemState &state, const std::string &port)
{
    std::vector<CheckResult> results;
    // The lock of the port itself is only looked up when a port is named.
    const std::optional<LockFile> portLock
        = port.empty() ? std::nullopt : PortLockFile(state, port);
    const unsigned uid = state.currentUser().uid;
    for (const LockFile &lock : LockFiles(state)) {
        // Locks held by this process are skipped entirely.
        if (lock.ours)
            continue;
        if (!lock.alive) {
            // sudo is offered only when the lock file belongs to someone other than the current
            // user.
            const std::string remove
                = (lock.ownerUid == uid ? "rm " : "sudo rm ") + ShellQuoted(lock.path);
            results.push_back({ CheckStatus::Warn,
                "stale lock file " + shown(lock.path) + ": process " + std::to_string(lock.pid)
                    + " is not running",
                remove });
            continue;
        }
        // A live lock fails only when it is the named port's own lock; other live locks just warn.
        const bool ofPort = portLock && portLock->path == lock.path;
        results.push_back({ ofPort ? CheckStatus::Fail : CheckStatus::Warn,
            "lock file " + shown(lock.path) + " is held by " + shown(lock.program) + " (process "
                + std::to_string(lock.pid) + ")",
            "close that program if it should not hold the port." });
    }
    // The single ok line appears only when no lock needed reporting.
    if (results.empty())
        results.push_back({ CheckStatus::Ok, "no stale or foreign lock files", {} });
    return results;
}

} // namespace

std::string UsbDescription(const SystemState &state, const std::string &port)
{
    // Non-USB ports and ports with no identity give an empty string, which callers use to tell USB
    // ports apart.
    const std::optional<UsbIdentity> usb = PortUsbIdentity(state, port);
    if (!usb)
        return {};
    // The product name is left out when it is empty, giving just "vvvv:pppp". The whole text is
    // escaped.
    return shown(
        usb->vendorId + ":" + usb->productId + (usb->product.empty() ? "" : " " + usb->product));
}

std::vector<CheckResult> RunDoctorChecks(const SystemState &state, const std::string &port)
{
    // The results come in a fixed order: ports, groups (zero or more), ModemManager, brltty, then
    // locks (at least one).
    std::vector<CheckResult> results { portsPresent(state, port) };
    for (CheckResult &r : groupChecks(state, port))
        results.push_back(std::move(r));
    results.push_back(modemManagerCheck(state, port));
    results.push_back(brlttyCheck(state));
    for (CheckResult &r : lockChecks(state, port))
        results.push_back(std::move(r));
    return results;
}
