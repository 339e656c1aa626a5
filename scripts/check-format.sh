#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a tracked C++ file is not formatted with the committed
# .clang-format, or when a source, script or CMake file lacks its licence line. Run by test.sh
# before the build; `clang-format -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-packages.sh" clang-format

unformatted=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)

if ((${#unformatted[@]})); then
    echo "Not formatted with .clang-format (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "Formatting: all C++ files follow .clang-format"

# Every source, script and CMake file names its licence in its first lines.
unlicensed=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || unlicensed+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.sh' '*.py' \
    '*.ui' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run' 2>/dev/null)
if ((${#unlicensed[@]})); then
    echo "No SPDX-License-Identifier line at the top (add the one the other files carry):" >&2
    printf '  %s\n' "${unlicensed[@]}" >&2
    exit 1
fi
echo "Licence: every source, script and CMake file carries its SPDX line"
