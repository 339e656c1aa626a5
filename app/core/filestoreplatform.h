// SPDX-License-Identifier: GPL-3.0-or-later
// What the file store's two sides (filestore_linux.cpp, filestore_windows.cpp) share: the bounded
// read, given the platform's own read call, and the errors a save and a load throw.
#pragma once

#include "app/core/filestore.h"

#include <cstddef>
#include <functional>
#include <string>

// One read of at most size bytes into chunk: the count read, 0 at the end, or -1 on a failure.
using ChunkReader = std::function<std::ptrdiff_t(char *chunk, std::size_t size)>;
// Reads through readChunk to the end into bytes, but never more than MaxInputBytes: a larger
// input gives TooLarge as soon as the bound is passed.
InputRead ReadBoundedChunks(const ChunkReader &readChunk, std::string &bytes);

// AppError("Unable to create file \"NAME\""), with ": why" after it when there is a reason.
[[noreturn]] void ThrowCannotCreate(const std::string &fileName, const std::string &why = {});
// AppError("Unable to open file \"NAME\""), with ": why" after it when there is a reason.
[[noreturn]] void ThrowCannotOpen(const std::string &fileName, const std::string &why = {});
// The bytes of a load whose bounded read ended as read; throws the load's error otherwise.
std::string LoadedBytes(InputRead read, std::string &&bytes, const std::string &fileName);
