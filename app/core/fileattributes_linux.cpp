// SPDX-License-Identifier: GPL-3.0-or-later
// Extended attributes and descriptor names on Linux; see fileattributes.h.
#include "app/core/fileattributes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The names of a file's extended attributes; nothing when they cannot be listed.
std::optional<std::vector<std::string>> attributeNames(const std::string *path, int fd)
{
    // A path selects listxattr and a descriptor selects flistxattr. The size is asked for first
    // and then the list is fetched; a list that grew in between gives ERANGE and a fresh try, at
    // most four in all, after which the names count as unreadable.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size
            = path ? ::listxattr(path->c_str(), nullptr, 0) : ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<std::string> {}) : std::nullopt;
        // One zeroed byte past the list keeps the last name terminated, even for an empty list.
        std::vector<char> list(size_t(size) + 1);
        const ssize_t got = path ? ::listxattr(path->c_str(), list.data(), list.size())
                                 : ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue; // an attribute came meanwhile
        if (got < 0)
            return std::nullopt;
        std::vector<std::string> names;
        // Names are NUL-separated: for "user.a", NUL, "system.posix_acl_access", NUL, at moves to
        // 7 and then to 31, giving two names.
        for (size_t at = 0; at < size_t(got);) {
            const std::string name(list.data() + at);
            at += name.size() + 1;
            if (!name.empty())
                names.push_back(name);
        }
        return names;
    }
    return std::nullopt;
}

std::optional<std::string> attributeValue(const std::string &path, const std::string &name)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(size_t(size), '\0');
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        // A value that shrank between the two calls is cut to the length that actually came back.
        value.resize(size_t(got));
        return value;
    }
    return std::nullopt;
}

bool allDigits(const std::string &text)
{
    // Fewer than ten digits means at most 999999999, so std::atoi below cannot overflow an int.
    return !text.empty() && text.size() < 10
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool MirrorExtendedAttributes(const std::string &from, int toFd)
{
    const auto wanted = attributeNames(&from, -1);
    const auto present = attributeNames(nullptr, toFd);
    // Nothing on toFd is touched when either list cannot be read.
    if (!wanted || !present)
        return false;
    // Removals go first, so that after the sets the target ends with exactly the source's names.
    for (const std::string &name : *present) {
        if (std::find(wanted->begin(), wanted->end(), name) == wanted->end()
            && ::fremovexattr(toFd, name.c_str()) != 0)
            return false;
    }
    for (const std::string &name : *wanted) {
        const auto value = attributeValue(from, name);
        if (!value || ::fsetxattr(toFd, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    return true;
}

std::optional<int> OwnDescriptorNamed(const std::string &folder, const std::string &name)
{
    if (!allDigits(name))
        return std::nullopt;
    char *real = ::realpath(folder.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    const std::string resolved = real;
    std::free(real);
    // /proc/self and /proc/thread-self resolve to this process's own number.
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/";
    // For process 1234, /proc/1234/fd leaves rest as "fd". /proc/1234/task/1240/fd leaves
    // "task/1240/fd", 12 characters, whose middle substr(5, 4) is "1240", all digits. Another
    // process's number fails this prefix test.
    if (resolved.rfind(own, 0) != 0)
        return std::nullopt;
    const std::string rest = resolved.substr(own.size());
    const bool descriptors = rest == "fd"
        || (rest.rfind("task/", 0) == 0 && rest.size() > 8
            && rest.compare(rest.size() - 3, 3, "/fd") == 0
            && allDigits(rest.substr(5, rest.size() - 8)));
    if (!descriptors)
        return std::nullopt;
    return std::atoi(name.c_str());
}
