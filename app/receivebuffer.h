// The receive buffer (Memo1): one byte-exact text value. It collects what the device sends and
// serves as scratch text for the configuration file. A text widget would rewrite line breaks,
// so the store is a plain string.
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

    // Writes the bytes unchanged. An existing file is replaced only by a complete new one, so a
    // failed save leaves it as it was. Throws AppError("Unable to create file \"...\"").
    void saveToFile(const std::string &fileName) const;
    // Makes the file's bytes the text, unchanged. Throws AppError("Unable to open file \"...\"").
    void loadFromFile(const std::string &fileName);

private:
    std::string m_text;
};
