// SPDX-License-Identifier: GPL-3.0-or-later
// The file store on Windows: the byte-exact file round trip. Names arrive as UTF-8 bytes (the
// command line and the file dialogs give UTF-16, turned into UTF-8 once) and go to the system as
// UTF-16, so every name Windows can hold works. A save writes a complete new file beside the
// target, flushes it to the disk and puts it in the target's place with ReplaceFileW, which keeps
// the target's ACL and attributes; where that cannot be done, MoveFileExW replaces it, writing
// through. A failed save leaves the old file as it was.
#include "app/core/filestoreplatform.h"

#include <io.h>
#include <random>
#include <windows.h>

namespace {

// UTF-8 bytes to the system's UTF-16; nothing for bytes that are not UTF-8 (no file can bear
// such a name here).
bool wideName(const std::string &name, std::wstring &wide)
{
    wide.clear();
    if (name.empty())
        return false;
    const int length = ::MultiByteToWideChar(
        CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), int(name.size()), nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(size_t(length));
    ::MultiByteToWideChar(
        CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), int(name.size()), wide.data(), length);
    return wide.find(L'\0') == std::wstring::npos;
}

class Handle
{
public:
    explicit Handle(HANDLE h)
        : m_h(h)
    {
    }
    ~Handle() { close(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_h; }
    bool close()
    {
        const bool ok = !valid() || ::CloseHandle(m_h);
        m_h = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE m_h;
};

bool writeAll(HANDLE file, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// The folder part of a name ("" for a bare name), with its separator.
std::wstring folderOf(const std::wstring &path)
{
    const size_t cut = path.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

// A name for the temporary file beside the target: hidden by its leading dot, unlikely to meet
// another, and short enough for the folder's limit.
std::wstring temporaryName(const std::wstring &path)
{
    static std::mt19937 random { std::random_device {}() };
    std::wstring stem = path.substr(folderOf(path).size()).substr(0, 200);
    wchar_t tag[16];
    ::swprintf(tag, 16, L".%08x.tmp", unsigned(random()));
    return folderOf(path) + L"." + stem + tag;
}

// Writes into what is already there, with no temporary file: devices (NUL, CON, COM ports) and
// pipes, and a regular file whose folder takes no new file.
void writeInPlace(
    const std::wstring &path, bool truncate, const std::string &bytes, const std::string &fileName)
{
    Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        ThrowCannotCreate(fileName);
    bool ok = writeAll(file.get(), bytes);
    if (ok && truncate)
        ok = ::SetEndOfFile(file.get()) && ::FlushFileBuffers(file.get());
    if (!file.close() || !ok)
        ThrowCannotCreate(fileName);
}

// Replaces (or creates) a regular file with a complete new one. Returns false, with nothing
// changed, when the folder cannot take the temporary file.
bool replaceRegularFile(
    const std::wstring &path, bool exists, const std::string &bytes, const std::string &fileName)
{
    const std::wstring temp = temporaryName(path);
    Handle file(::CreateFileW(
        temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!file.valid())
        return false;
    const bool written = writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    const bool closed = file.close();
    bool placed = false;
    if (written && closed) {
        ::SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
        // ReplaceFileW gives the new file the old one's ACL, attributes and creation time.
        placed = exists
            && ::ReplaceFileW(path.c_str(), temp.c_str(), nullptr,
                REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr);
        if (!placed)
            placed = ::MoveFileExW(temp.c_str(), path.c_str(),
                MOVEFILE_WRITE_THROUGH | (exists ? MOVEFILE_REPLACE_EXISTING : 0));
    }
    if (!placed) {
        ::DeleteFileW(temp.c_str());
        ThrowCannotCreate(fileName);
    }
    return true;
}

// What the name leads to now: nothing, a folder, a regular file (and whether it is read-only),
// or something else (a device or a pipe).
enum class Kind { Missing, Folder, File, ReadOnlyFile, Other };

Kind kindOf(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Devices such as NUL or COM3 have no attributes; they open as what they are.
        Handle probe(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return probe.valid() ? Kind::Other : Kind::Missing;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Kind::Folder;
    Handle probe(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (probe.valid() && ::GetFileType(probe.get()) != FILE_TYPE_DISK)
        return Kind::Other;
    return (attributes & FILE_ATTRIBUTE_READONLY) ? Kind::ReadOnlyFile : Kind::File;
}

} // namespace

InputRead ReadBoundedInput(int fd, std::string &bytes)
{
    return ReadBoundedChunks(
        [fd](char *chunk, std::size_t size) -> std::ptrdiff_t {
            return ::_read(fd, chunk, unsigned(size));
        },
        bytes);
}

void SaveBytesToFile(const std::string &fileName, const std::string &bytes)
{
    std::wstring path;
    if (!wideName(fileName, path))
        ThrowCannotCreate(fileName);
    switch (kindOf(path)) {
    case Kind::Folder:
    case Kind::ReadOnlyFile:
        ThrowCannotCreate(fileName);
    case Kind::Other:
        writeInPlace(path, false, bytes, fileName);
        return;
    case Kind::Missing:
        if (!replaceRegularFile(path, false, bytes, fileName))
            ThrowCannotCreate(fileName);
        return;
    case Kind::File:
        if (!replaceRegularFile(path, true, bytes, fileName))
            writeInPlace(path, true, bytes, fileName);
        return;
    }
}

std::string LoadBytesFromFile(const std::string &fileName)
{
    std::wstring path;
    if (!wideName(fileName, path))
        ThrowCannotOpen(fileName);
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid())
        ThrowCannotOpen(fileName);
    BY_HANDLE_FILE_INFORMATION info {};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK
        || !::GetFileInformationByHandle(file.get(), &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        ThrowCannotOpen(fileName, "not a regular file");
    const unsigned long long size
        = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > MaxInputBytes)
        ThrowCannotOpen(fileName, "larger than 1 MiB");
    std::string bytes;
    const InputRead read = ReadBoundedChunks(
        [&file](char *chunk, std::size_t size) -> std::ptrdiff_t {
            DWORD got = 0;
            if (!::ReadFile(file.get(), chunk, DWORD(size), &got, nullptr))
                return -1;
            return std::ptrdiff_t(got);
        },
        bytes);
    return LoadedBytes(read, std::move(bytes), fileName);
}

bool NothingAt(const std::string &fileName)
{
    std::wstring path;
    if (!wideName(fileName, path))
        return true;
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD why = ::GetLastError();
    return why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND;
}

bool SameFile(const std::string &a, const std::string &b)
{
    // The C library's stat gives every file the inode number 0 here, so ask the file system
    // for the volume and the file's index instead.
    const auto identity = [](const std::string &name, BY_HANDLE_FILE_INFORMATION &info) {
        std::wstring path;
        if (!wideName(name, path))
            return false;
        Handle file(
            ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        return file.valid() && ::GetFileInformationByHandle(file.get(), &info);
    };
    BY_HANDLE_FILE_INFORMATION first {};
    BY_HANDLE_FILE_INFORMATION second {};
    return identity(a, first) && identity(b, second)
        && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber
        && first.nFileIndexHigh == second.nFileIndexHigh
        && first.nFileIndexLow == second.nFileIndexLow;
}
