// SPDX-License-Identifier: GPL-3.0-or-later
// The plumbing the vantrel-cli commands share; see clisupport.h.
#include "cli/clisupport.h"

#include "app/core/textfuncs.h"
#include "app/device/filenames.h"
#include "app/device/qtbytes.h"

#include <QRegularExpression>

namespace {

// A byte that is not UTF-8, kept by ArgumentFromBytes: a low surrogate with no high one before it.
bool isKeptByte(const QString &text, qsizetype i)
{
    // A lone surrogate in U+DC80..U+DCFF is a byte ArgumentFromBytes could not read as UTF-8; the
    // same unit right after a high surrogate is half of a real character and is not treated as
    // one.
    const char16_t c = text.at(i).unicode();
    return c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && text.at(i - 1).isHighSurrogate());
}

std::string hexEscaped(char c)
{
    static constexpr char hex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    // Two hex digits from the byte's nibbles, e.g. 0x1b gives "\x1b".
    return { '\\', 'x', hex[byte >> 4], hex[byte & 15] };
}

} // namespace

QString ArgumentFromBytes(std::string_view bytes)
{
    QString text;
    for (size_t i = 0; i < bytes.size();) {
        // Each byte that starts no UTF-8 character becomes U+DC00 plus the byte, so ArgumentBytes
        // can restore it exactly.
        if (const size_t n = Utf8CharacterAt(bytes, i); n > 0) {
            text += QString::fromUtf8(bytes.data() + i, qsizetype(n));
            i += n;
        } else {
            text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i++])));
        }
    }
    return text;
}

std::string ArgumentBytes(const QString &argument)
{
    std::string bytes;
    qsizetype start = 0;
    // The loop runs one step past the end so the text after the last kept byte is flushed, e.g.
    // "ab", U+DCE9, "c" gives FileNameBytes("ab"), 0xE9, then FileNameBytes("c").
    for (qsizetype i = 0; i <= argument.size(); ++i) {
        const bool kept = i < argument.size() && isKeptByte(argument, i);
        if (i < argument.size() && !kept)
            continue;
        bytes += FileNameBytes(argument.mid(start, i - start));
        if (kept)
            bytes += char(argument.at(i).unicode() - 0xDC00);
        start = i + 1;
    }
    return bytes;
}

std::string TerminalText(std::string_view bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = Utf8CharacterAt(bytes, i);
        if (IsUtf8C1ControlAt(bytes, i)) {
            // A C1 control is two UTF-8 bytes (0xC2 0x80 to 0xC2 0x9F), and both are escaped, e.g.
            // "\xc2\x9b".
            text += hexEscaped(bytes[i]) + hexEscaped(bytes[i + 1]);
            i += 2;
        } else if (n == 0 || (IsControlByte(bytes[i]) && bytes[i] != '\n')) {
            text += hexEscaped(bytes[i++]);
        } else {
            text.append(bytes.substr(i, n));
            i += n;
        }
    }
    return text;
}

std::optional<int> parse(
    QCommandLineParser &parser, const QString &usageName, const QStringList &arguments, Io &io)
{
    // Options that come after positional arguments are still read as options.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments))
        return badUsage(io, usageName, BytesFromQString(parser.errorText()));
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Puts the command's own name in the help's usage line in place of the program path Qt
        // prints.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
            QStringLiteral("Usage: vantrel-cli ") + usageName);
        io.out << BytesFromQString(text);
        return ExitOk;
    }
    // No exit code yet, so the caller goes on to run the command.
    return std::nullopt;
}

int badUsage(Io &io, const QString &usageName, const std::string &problem)
{
    const std::string name = BytesFromQString(usageName);
    io.err << "vantrel-cli " << name << ": " << problem << "\n"
           << "Try 'vantrel-cli " << name << " --help'.\n";
    return ExitBadInput;
}

std::optional<int> refuseArguments(
    const QCommandLineParser &parser, const QString &usageName, Io &io)
{
    if (parser.positionalArguments().isEmpty())
        return std::nullopt;
    return badUsage(io, usageName,
        "unexpected argument '" + TerminalText(ArgumentBytes(parser.positionalArguments()[0]))
            + "'");
}

int guarded(Io &io, const std::function<int()> &body)
{
    try {
        return body();
    } catch (const FailureError &e) {
        io.err << TerminalText(e.what()) << "\n";
        return ExitFailure;
    } catch (const AppError &e) {
        io.err << TerminalText(e.what()) << "\n";
        return ExitBadInput;
    }
}

int asTrouble(int status)
{
    // For example, badUsage's ExitBadInput becomes ExitFailure, keeping 1 free for ExitFound.
    return status == ExitOk ? ExitOk : ExitFailure;
}

int guardedAnswer(Io &io, const std::function<int()> &body)
{
    try {
        return body();
    } catch (const AppError &e) {
        io.err << TerminalText(e.what()) << "\n";
        return ExitFailure;
    }
}

QCommandLineOption portOption()
{
    return QCommandLineOption(QStringLiteral("port"),
        QStringLiteral("The serial device, e.g. /dev/ttyUSB0."), QStringLiteral("PATH"));
}

QCommandLineOption jsonOption()
{
    return QCommandLineOption(
        QStringLiteral("json"), QStringLiteral("Print a JSON object keyed by setting keys."));
}
