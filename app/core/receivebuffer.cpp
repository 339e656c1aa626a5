// SPDX-License-Identifier: GPL-3.0-or-later
// Receive buffer: the line view of the received text.
#include "app/core/receivebuffer.h"

#include "app/core/apperror.h"

namespace {

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

int ReceiveBuffer::lineCount() const
{
    int breaks = 0;
    for (size_t i = 0; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (!isBreak(c))
            continue;
        ++breaks;
        // CR LF and LF CR are one break; CR CR and LF LF are two.
        if (i + 1 < m_text.size() && isBreak(m_text[i + 1]) && m_text[i + 1] != c)
            ++i;
    }
    if (!m_text.empty() && !isBreak(m_text.back()))
        ++breaks;
    return breaks;
}

std::string ReceiveBuffer::line0() const
{
    if (m_text.empty())
        throw AppError("List index exceeds bounds (0)");
    return m_text.substr(0, m_text.find_first_of("\r\n"));
}
