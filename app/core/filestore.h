// SPDX-License-Identifier: GPL-3.0-or-later
// Files as the program saves and loads them: whole byte strings, never rewritten, and a save
// that leaves the old file as it was when it fails. The questions the command line asks of a
// name (is anything there, are two names one file) live here too, so that everything the
// program does with the file system sits behind this one header. The POSIX side is
// filestore_linux.cpp, the Windows side filestore_windows.cpp.
#pragma once

#include <cstddef>
#include <string>

// No configuration the program reads comes near this size; anything larger is refused before
// it fills the memory.
inline constexpr std::size_t MaxInputBytes = std::size_t(1024) * 1024;

enum class InputRead { Ok, TooLarge, Failed };
// Reads an open descriptor to its end into bytes, but never more than MaxInputBytes: a larger
// input gives TooLarge as soon as the bound is passed.
InputRead ReadBoundedInput(int fd, std::string &bytes);

// Writes the bytes unchanged. A regular file is replaced only by a complete new one (a
// temporary file beside it, renamed over it), so a failed save leaves it as it was; its
// permission bits, extended attributes and POSIX ACL (on Windows its ACL), and for root its
// owner and group, are kept. Another hard link of the file keeps the old bytes. A link keeps
// being a link: the file it leads to is replaced, or created when it is missing. A device or a
// pipe is written in place, as any program writes to it; a pipe that no program reads is
// refused at once. A name for one of this process's own descriptors (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N) writes to that descriptor, at its own offset. Where the folder cannot take
// the temporary file, or the new file cannot carry the old one's attributes, but the file itself
// is writable, the file is written in place. Throws AppError("Unable to create file \"...\""),
// with the reason appended where there is one to tell.
void SaveBytesToFile(const std::string &fileName, const std::string &bytes);
// The file's bytes, unchanged. Only a regular file of at most MaxInputBytes is read. Throws
// AppError("Unable to open file \"...\"") when it cannot be opened, with the reason appended
// when it is not a regular file or too large.
std::string LoadBytesFromFile(const std::string &fileName);

// Whether the name leads to nothing: no file there, or a link to a missing one.
bool NothingAt(const std::string &fileName);
// Whether both names lead to the same file.
bool SameFile(const std::string &a, const std::string &b);
