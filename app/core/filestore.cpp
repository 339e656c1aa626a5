// SPDX-License-Identifier: GPL-3.0-or-later
// What the file store's two sides share: the bounded read and the errors.
#include "app/core/filestoreplatform.h"

#include "app/core/apperror.h"

// readChunk gives a byte count, zero at the end, or a negative value on failure; bytes is emptied
// first so it holds only this input.
InputRead ReadBoundedChunks(const ChunkReader &readChunk, std::string &bytes)
{
    bytes.clear();
    char chunk[65536];
    for (;;) {
        const std::ptrdiff_t n = readChunk(chunk, sizeof chunk);
        if (n < 0)
            return InputRead::Failed;
        if (n == 0)
            return InputRead::Ok;
        bytes.append(chunk, std::size_t(n));
        // The size is checked after each append, so at most MaxInputBytes plus one 64 KiB chunk is
        // ever held, and a refused input is dropped before the caller sees it.
        if (bytes.size() > MaxInputBytes) {
            bytes.clear();
            return InputRead::TooLarge;
        }
    }
}

void ThrowCannotCreate(const std::string &fileName, const std::string &why)
{
    throw AppError("Unable to create file \"" + fileName + "\"" + (why.empty() ? "" : ": " + why));
}

void ThrowCannotOpen(const std::string &fileName, const std::string &why)
{
    throw AppError("Unable to open file \"" + fileName + "\"" + (why.empty() ? "" : ": " + why));
}

// TooLarge and Failed both throw; only Ok hands back the read bytes, moved out.
std::string LoadedBytes(InputRead read, std::string &&bytes, const std::string &fileName)
{
    if (read == InputRead::TooLarge)
        ThrowCannotOpen(fileName, "larger than 1 MiB");
    if (read != InputRead::Ok)
        ThrowCannotOpen(fileName);
    return std::move(bytes);
}
