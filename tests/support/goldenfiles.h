// SPDX-License-Identifier: GPL-3.0-or-later
// The golden files under tests/data, written by hand from the file format, and whole files read
// as bytes for comparing with them.
#pragma once

#include <string>

// A file's bytes; a short note in angle brackets when it cannot be read, which compares unequal
// to any golden file.
std::string ReadFileBytes(const std::string &path);
// A golden file by its name under tests/data ("start-values.cfg").
std::string GoldenFile(const std::string &name);
