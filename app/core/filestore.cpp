// SPDX-License-Identifier: GPL-3.0-or-later
// The file store's bounded read, shared by both platforms: each gives only its own read call.
#include "app/core/filestore.h"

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
        if (bytes.size() > MaxInputBytes) {
            bytes.clear();
            return InputRead::TooLarge;
        }
    }
}
