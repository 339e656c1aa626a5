// SPDX-License-Identifier: GPL-3.0-or-later
// What a save must know of the file system beyond bytes and mode: the extended attributes a
// replaced file carries (its POSIX ACL among them), and whether a name such as /dev/stdout
// stands for one of this process's own descriptors.
#pragma once

#include <optional>
#include <string>

// Gives the file open at toFd exactly the extended attributes of the file at from: those it
// lacks are set, those from lacks (such as an ACL inherited from the folder) are removed. A POSIX
// ACL is one of them (system.posix_acl_access). Returns false when one could not be read or set,
// so that the caller keeps the old file instead of losing an attribute.
bool MirrorExtendedAttributes(const std::string &from, int toFd);

// The descriptor of this process that the name in folder stands for: folder is a /proc folder
// of this process's descriptors (/proc/self/fd, /dev/fd, /proc/PID/fd, a thread's fd folder) and
// name is a number. Nothing for another process's descriptors or any other name.
std::optional<int> OwnDescriptorNamed(const std::string &folder, const std::string &name);
