// SPDX-License-Identifier: GPL-3.0-or-later
// The receive buffer (Memo1): one byte-exact text value. It collects what the device sends and
// serves as scratch text for the configuration file. A text widget would rewrite line breaks,
// so the store is a plain string.
#pragma once

#include <string>
#include <string_view>

// No configuration the program reads comes near this size; anything larger is refused before
// it fills the memory.
inline constexpr size_t MaxInputBytes = 1024 * 1024;

enum class InputRead { Ok, TooLarge, Failed };
// Reads an open descriptor to its end into bytes, but never more than MaxInputBytes: a larger
// input gives TooLarge as soon as the bound is passed.
InputRead ReadBoundedInput(int fd, std::string &bytes);

class ReceiveBuffer
{
public:
    void setText(std::string_view text) { m_text = text; }
    const std::string &text() const { return m_text; }
    void append(std::string_view data) { m_text += data; }
    void clear() { m_text.clear(); }

    // Number of line breaks (CR, LF, CR LF or LF CR each count once), plus one for an
    // unterminated last line. The empty text has no lines.
    int lineCount() const;
    // Text up to the first CR or LF. Throws AppError on an empty buffer.
    std::string line0() const;

    // Writes the bytes unchanged. A regular file is replaced only by a complete new one (a
    // temporary file beside it, renamed over it), so a failed save leaves it as it was; its
    // permission bits, extended attributes and POSIX ACL, and for root its owner and group, are
    // kept. Another hard link of the file keeps the old bytes. A link keeps being a link: the
    // file it leads to is replaced, or created when it is missing. A device or a pipe is written
    // in place, as any program writes to it; a pipe that no program reads is refused at once. A
    // name for one of this process's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
    // writes to that descriptor, at its own offset. Where the folder cannot take the temporary
    // file, or the new file cannot carry the old one's attributes, but the file itself is
    // writable, the file is written in place. Throws AppError("Unable to create file \"...\""),
    // with the reason appended where there is one to tell.
    void saveToFile(const std::string &fileName) const;
    // Makes the file's bytes the text, unchanged. Only a regular file of at most MaxInputBytes
    // is read. Throws AppError("Unable to open file \"...\"") when it cannot be opened, with
    // the reason appended when it is not a regular file or too large.
    void loadFromFile(const std::string &fileName);

private:
    std::string m_text;
};
