// SPDX-License-Identifier: GPL-3.0-or-later
// The receive buffer (Memo1): one byte-exact text value. It collects what the device sends and
// holds the configuration file's text between the file and the window. A text widget would
// rewrite line breaks, so the store is a plain string. Files are saved and loaded by filestore.
#pragma once

#include <string>
#include <string_view>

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

private:
    std::string m_text;
};
