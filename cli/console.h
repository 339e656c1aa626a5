// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli's contact with its system: where the arguments come from, and standard streams
// that carry the program's bytes unchanged.
#pragma once

#include <QStringList>

// The program's arguments, arguments[0] the program. Linux gives bytes, kept exactly (see
// ArgumentFromBytes); Windows gives the wide command line.
QStringList ProgramArguments(int argc, char **argv);
// Standard input and output pass bytes as they are (no CR added before LF on Windows), and a
// console shows UTF-8.
void PrepareStandardStreams();
// Whether standard error is a terminal (a console), where messages may be decorated.
bool StandardErrorIsTerminal();
