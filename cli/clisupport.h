// SPDX-License-Identifier: GPL-3.0-or-later
// What every vantrel-cli command shares: where its output goes, how it refuses a command line,
// its exit statuses and the failures that end it, and the options more than one command takes.
#pragma once

#include "app/core/apperror.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

enum CliExit {
    ExitOk = 0,
    ExitBadInput = 1, // bad arguments, values or beacon inputs
    ExitFailure = 2, // the device or a file failed
    ExitFound = 1, // diff: the settings differ; check: there are findings
};

// Results go to out, errors to err; when err is a terminal an upload draws its progress there.
struct Io
{
    std::ostream &out;
    std::ostream &err;
    bool errIsTerminal; // a progress bar may be drawn on err
};

// A file or device failure, reported with exit status 2. Any other AppError a command throws is
// bad input, reported with exit status 1.
struct FailureError : AppError
{
    using AppError::AppError;
};

// Parses a command's arguments (arguments[0] is the program name). Returns an exit code when the
// command is done already (--help shown, or the arguments were refused).
std::optional<int> parse(
    QCommandLineParser &parser, const QString &usageName, const QStringList &arguments, Io &io);

// Refuses a command line: the problem, then where to find help. Returns ExitBadInput.
int badUsage(Io &io, const QString &usageName, const std::string &problem);

// Refuses the first positional argument as unexpected when there is one.
std::optional<int> refuseArguments(
    const QCommandLineParser &parser, const QString &usageName, Io &io);

// Runs a command body, turning its errors into messages and exit statuses.
int guarded(Io &io, const std::function<int()> &body);

// Arguments are bytes, and a file name need not be UTF-8. An argument becomes a QString for the
// option parser with its UTF-8 read as such and every other byte kept as the lone surrogate
// U+DC80 + (byte - 0x80); ArgumentBytes gives the very bytes back, through the system's
// file-name codec (QFile::encodeName), so a name reaches the file it names.
QString ArgumentFromBytes(std::string_view bytes);
std::string ArgumentBytes(const QString &argument);

// Bytes safe to print on a terminal: control characters, C1 ones (U+0080 to U+009F) included,
// and bytes that are not UTF-8 are written as \xNN. Line breaks stay: a message may have
// several lines.
std::string TerminalText(std::string_view bytes);

// Commands whose status 1 is an answer (ExitFound), as diff(1) has it, report every trouble,
// bad arguments included, as 2. asTrouble turns any status other than 0 into ExitFailure;
// guardedAnswer runs such a command's body, reporting every error it throws with ExitFailure.
int asTrouble(int status);
int guardedAnswer(Io &io, const std::function<int()> &body);

QCommandLineOption portOption();
QCommandLineOption jsonOption();
