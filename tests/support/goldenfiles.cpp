// SPDX-License-Identifier: GPL-3.0-or-later
// Golden files and whole files read as bytes.
#include "tests/support/goldenfiles.h"

#include <fstream>
#include <iterator>

std::string ReadFileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<cannot read " + path + ">";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string GoldenFile(const std::string &name)
{
    return ReadFileBytes(VANTREL_TEST_DATA "/" + name);
}
