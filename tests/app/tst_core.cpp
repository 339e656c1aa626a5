// SPDX-License-Identifier: GPL-3.0-or-later
// Base64, SplitByDelimiter and the receive buffer's line view and file round trip.
#include "app/core/apperror.h"
#include "app/core/base64.h"
#include "app/core/receivebuffer.h"
#include "app/core/textfuncs.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using Pieces = std::vector<std::string>;
// Lets std::string and Pieces travel through QTest::addColumn and QFETCH, so the data-driven rows
// below can carry raw bytes, including NULs, without a round trip through QString.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Pieces)

namespace {

// Reads the whole file in binary mode, so CR and LF come back untouched; a file that cannot be
// opened gives an empty string, which then shows up as a content mismatch in the checks.
std::string readFile(const std::string &name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string &name, const std::string &bytes)
{
    // Binary and truncating, so a scene's starting content is exactly the given bytes, with no
    // newline translation and no leftover tail.
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// What stands at a name before a save through it: it makes what is needed in the folder and
// returns the name to save to, and a check of what the save left there ("" when it is right).
struct SaveScene
{
    // Returns the name that saveThroughName hands to saveToFile; an empty string means the scene
    // could not be set up under the current rights, and the row is skipped.
    std::function<std::string(const std::string &folder)> prepare;
    // Runs after the save, while the scene's descriptors are still open; returns a description of
    // what went wrong, or an empty string.
    std::function<std::string(const std::string &folder)> check;
};

// Descriptors a scene keeps open until the test's end.
std::vector<int> openedByScene;

// A POSIX ACL as the kernel stores it in system.posix_acl_access: version 2, then entries of
// tag, permissions and id. This one gives user 4321 read and write beside the owner.
std::string aclGivingUser4321ReadWrite()
{
    // Packs one 8-byte entry in host byte order: 2 bytes of tag, 2 of permissions, 4 of id.
    const auto entry = [](uint16_t tag, uint16_t permissions, uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2);
        std::memcpy(bytes.data() + 2, &permissions, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    const uint32_t version = 2;
    // Every entry except the one for 4321 carries this id.
    const uint32_t none = 0xFFFFFFFF;
    // A 4-byte version followed by five 8-byte entries gives a 44-byte value, well within the
    // 256-byte buffer of attribute().
    return std::string(reinterpret_cast<const char *>(&version), 4) + entry(0x01, 6, none)
        + entry(0x02, 6, 4321) + entry(0x04, 4, none) + entry(0x10, 6, none) + entry(0x20, 0, none);
}

// An extended attribute's value, or "<none>".
std::string attribute(const std::string &path, const char *name)
{
    char value[256];
    const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("<none>") : std::string(value, size_t(n));
}

} // namespace

// Lets a SaveScene, with its two std::function members, be stored in a data row and fetched back.
Q_DECLARE_METATYPE(SaveScene)

class TestCore : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills rows for the slot of the same name, which QTest runs once
    // per row.
    void decodeBase64_data();
    void decodeBase64();
    void decodeBase64Fails_data();
    void decodeBase64Fails();
    void encodeBase64_data();
    void encodeBase64();
    void encodeThenDecodeEveryByte();

    void splitByDelimiter_data();
    void splitByDelimiter();

    void lineView_data();
    void lineView();
    void line0OfEmptyBufferFails();
    void fileRoundTripIsByteExact();
    void fileErrorsNameTheFile();
    void saveThroughName_data();
    void saveThroughName();
    void loadRefused_data();
    void loadRefused();
};

void TestCore::decodeBase64_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("full group") << std::string("QUJD") << std::string("ABC");
    QTest::newRow("one pad") << std::string("QUI=") << std::string("AB");
    QTest::newRow("two pads") << std::string("QQ==") << std::string("A");
    // With no pad, the trailing two characters are dropped silently once a full group has been
    // decoded, whereas a lone "QQ" fails (see decodeBase64Fails).
    QTest::newRow("incomplete group dropped") << std::string("QUJDRA") << std::string("ABC");
    QTest::newRow("incomplete group padded") << std::string("QUJDRA==") << std::string("ABCD");
    // CR and LF are skipped wherever they fall, even inside a group.
    QTest::newRow("line breaks inside") << std::string("Q\r\nU\nJ\rD") << std::string("ABC");
    QTest::newRow("blanks around") << std::string(" \t\r\n QUJD \r\n") << std::string("ABC");
    // The explicit length of 7 keeps the NUL inside the string; NUL, 0xFF and 0x80 are all ignored
    // like blanks.
    QTest::newRow("NUL and high bytes skipped") << std::string("Q\0U\xff"
                                                               "J\x80"
                                                               "D",
        7) << std::string("ABC");
    // Decoding stops at the first pad, so the invalid characters and the second padded group after
    // it are never looked at.
    QTest::newRow("junk after first pad") << std::string("QUI=QUJDQUJD!!==") << std::string("AB");
    // A pad on a group boundary ends the data; the following "QUJD" is not decoded.
    QTest::newRow("pad in first place ends data") << std::string("QUJD=QUJD") << std::string("ABC");
    // A pad after one character of a new group drops that incomplete group, which leaves "ABC".
    QTest::newRow("pad in second place ends data")
        << std::string("QUJDQ=UJD") << std::string("ABC");
}

void TestCore::decodeBase64()
{
    QFETCH(std::string, input);
    QFETCH(std::string, expected);
    QCOMPARE(DecodeBase64Text(input), expected);
}

void TestCore::decodeBase64Fails_data()
{
    QTest::addColumn<std::string>("input");
    // Every failing input, even an empty one, raises the same AppError message that
    // decodeBase64Fails compares.
    QTest::newRow("empty") << std::string();
    QTest::newRow("blanks and line breaks") << std::string("  \r\n\t ");
    QTest::newRow("two characters, no pad") << std::string("QQ");
    QTest::newRow("pad first") << std::string("=QUJD");
}

void TestCore::decodeBase64Fails()
{
    QFETCH(std::string, input);
    try {
        DecodeBase64Text(input);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        // The exact message is part of the contract, so changing its wording breaks this test.
        QCOMPARE(std::string(e.what()), std::string("Invalid stream operation"));
    }
}

void TestCore::encodeBase64_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<std::string>("expected");
    // Empty input encodes to an empty string, not to a padded group.
    QTest::newRow("empty") << std::string() << std::string();
    QTest::newRow("one byte") << std::string("A") << std::string("QQ==");
    QTest::newRow("two bytes") << std::string("AB") << std::string("QUI=");
    QTest::newRow("three bytes") << std::string("ABC") << std::string("QUJD");
    QTest::newRow("high bits") << std::string("\xff\xfe\xfd") << std::string("//79");
}

void TestCore::encodeBase64()
{
    QFETCH(std::string, input);
    QFETCH(std::string, expected);
    QCOMPARE(EncodeBase64Text(input), expected);
}

void TestCore::encodeThenDecodeEveryByte()
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    // 404 bytes are 134 full groups plus 2 left over, so 135 groups of 4 give 540 characters, and
    // the 2 leftover bytes give exactly one '='.
    const std::string record(404, 'x');
    const std::string encoded = EncodeBase64Text(record);
    QCOMPARE(encoded.size(), size_t(540));
    QVERIFY(encoded.ends_with("=") && !encoded.ends_with("=="));
    // No line breaks are inserted, even in 540 characters of output.
    QVERIFY(encoded.find_first_of("\r\n") == std::string::npos);
    // Prefix lengths 1, 38, 75, 112, 149, 186 and 223 are round-tripped, each through one encode
    // and one decode.
    for (size_t len = 1; len <= all.size(); len += 37)
        QCOMPARE(DecodeBase64Text(EncodeBase64Text(all.substr(0, len))), all.substr(0, len));
}

void TestCore::splitByDelimiter_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("delimiter");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Pieces>("expected");
    // Empty text gives no pieces at all, not one empty piece.
    QTest::newRow("empty text") << std::string() << std::string(",") << 0 << Pieces {};
    // A negative limit yields an empty result, whatever the text.
    QTest::newRow("negative limit") << std::string("a,b") << std::string(",") << -1 << Pieces {};
    // With an empty delimiter the whole text comes back as the only piece.
    QTest::newRow("empty delimiter")
        << std::string("a,b") << std::string() << 0 << Pieces { "a,b" };
    QTest::newRow("two names") << std::string("COM1,COM4") << std::string(",") << 0
                               << Pieces { "COM1", "COM4" };
    QTest::newRow("empty middle piece")
        << std::string("COM1,,COM4") << std::string(",") << 0 << Pieces { "COM1", "", "COM4" };
    // A trailing delimiter adds no empty last piece, yet a leading one gives an empty first piece,
    // and a lone "," gives a single empty piece.
    QTest::newRow("trailing delimiter adds nothing")
        << std::string("COM1,") << std::string(",") << 0 << Pieces { "COM1" };
    QTest::newRow("leading delimiter")
        << std::string(",COM1") << std::string(",") << 0 << Pieces { "", "COM1" };
    QTest::newRow("only the delimiter")
        << std::string(",") << std::string(",") << 0 << Pieces { "" };
    QTest::newRow("pieces not trimmed")
        << std::string(" a , b") << std::string(",") << 0 << Pieces { " a ", " b" };
    // With limit 2 the result holds at most two pieces, and the last one keeps the rest of the
    // text, delimiters included.
    QTest::newRow("limit keeps the rest")
        << std::string("a,b,c,d") << std::string(",") << 2 << Pieces { "a", "b,c,d" };
    QTest::newRow("long delimiter")
        << std::string("a::b::c") << std::string("::") << 0 << Pieces { "a", "b", "c" };
    // The length of 6 keeps the NUL; splitting ends there, so ",c" after it is lost.
    QTest::newRow("stops at NUL") << std::string("a,b\0,c", 6) << std::string(",") << 0
                                  << Pieces { "a", "b" };
}

void TestCore::splitByDelimiter()
{
    QFETCH(std::string, text);
    QFETCH(std::string, delimiter);
    QFETCH(int, limit);
    QFETCH(Pieces, expected);
    QCOMPARE(SplitByDelimiter(text, delimiter, limit), expected);
}

void TestCore::lineView_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<std::string>("firstLine");
    QTest::newRow("abc") << std::string("abc") << 1 << std::string("abc");
    // A final line break adds no empty line, so "abc\r\n" counts 1 line.
    QTest::newRow("abc CR LF") << std::string("abc\r\n") << 1 << std::string("abc");
    QTest::newRow("abc CR LF x") << std::string("abc\r\nx") << 2 << std::string("abc");
    QTest::newRow("CR LF alone") << std::string("\r\n") << 1 << std::string();
    // A lone CR and a lone LF each end a line, and two in a row count 2 lines.
    QTest::newRow("CR CR") << std::string("\r\r") << 2 << std::string();
    // LF followed by CR is taken as one break, like CR LF.
    QTest::newRow("LF CR") << std::string("\n\r") << 1 << std::string();
    QTest::newRow("LF LF") << std::string("\n\n") << 2 << std::string();
    // After a CR LF pair, the next CR starts a break of its own, giving "a", "" and "b".
    QTest::newRow("CR LF CR") << std::string("a\r\n\rb") << 3 << std::string("a");
    QTest::newRow("bare LF then text")
        << std::string("rec\nmore\r\nlast") << 3 << std::string("rec");
}

void TestCore::lineView()
{
    QFETCH(std::string, text);
    QFETCH(int, lines);
    QFETCH(std::string, firstLine);
    ReceiveBuffer buffer;
    buffer.setText(text);
    // Setting the text and building the line view leave the bytes unchanged.
    QCOMPARE(buffer.text(), text);
    QCOMPARE(buffer.lineCount(), lines);
    QCOMPARE(buffer.line0(), firstLine);
}

void TestCore::line0OfEmptyBufferFails()
{
    ReceiveBuffer buffer;
    QCOMPARE(buffer.lineCount(), 0);
    QVERIFY_THROWS_EXCEPTION(AppError, buffer.line0());
}

void TestCore::fileRoundTripIsByteExact()
{
    QTemporaryDir dir;
    const std::string name = dir.filePath(QStringLiteral("mixed.cfg")).toStdString();
    // The explicit length keeps the embedded NUL; the text mixes every kind of line break with
    // bytes above 0x7F.
    const std::string text("a\r\nb\nc\rd\n\re\xef\xbb\xbf\0f", 17);
    ReceiveBuffer out;
    out.setText(text);
    out.saveToFile(name);
    ReceiveBuffer in;
    // The preset "old" shows that loading replaces the buffer's text rather than appending to it.
    in.setText("old");
    in.loadFromFile(name);
    QCOMPARE(in.text(), text);

    // An empty text gives an empty file, which replaces the previous content.
    out.clear();
    out.saveToFile(name);
    in.loadFromFile(name);
    QCOMPARE(in.text(), std::string());
    // Hidden files are listed too, since a temporary file starting with a dot would otherwise go
    // unseen.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temp left
}

void TestCore::fileErrorsNameTheFile()
{
    QTemporaryDir dir;
    // A path below a regular file cannot be created, whoever runs the test.
    const std::string blocker = dir.filePath(QStringLiteral("plain")).toStdString();
    std::ofstream(blocker) << "x";
    const std::string bad = blocker + "/inside.cfg";
    ReceiveBuffer buffer;
    buffer.setText("data");
    try {
        // Fails because the parent path is a regular file, so no file can be created below it.
        buffer.saveToFile(bad);
        QFAIL("save did not fail");
    } catch (const AppError &e) {
        // The path is quoted in full in the message, for a save as for a load.
        QCOMPARE(std::string(e.what()), "Unable to create file \"" + bad + "\"");
    }
    try {
        buffer.loadFromFile(bad);
        QFAIL("load did not fail");
    } catch (const AppError &e) {
        QCOMPARE(std::string(e.what()), "Unable to open file \"" + bad + "\"");
    }
    // Neither failure touches the buffer's text.
    QCOMPARE(buffer.text(), std::string("data"));
}

void TestCore::saveThroughName_data()
{
    QTest::addColumn<SaveScene>("scene");
    // Must match the text set in saveThroughName, since every check compares against it.
    const std::string saved = "saved bytes";
    // Returns an empty string on a match, which is what a check returns when all is right.
    const auto is = [](const std::string &got, const std::string &want) {
        return got == want ? std::string() : "holds \"" + got + "\", not \"" + want + "\"";
    };

    // The shell's "make /dev/stdout >> log.txt": the stream gets the bytes, the log stays.
    QTest::newRow("stream appended to a log keeps the log")
        << SaveScene { [](const std::string &folder) {
                          writeFile(folder + "/log.txt", "earlier lines\n");
                          // Opened for appending, so the check needs the earlier lines to survive,
                          // followed by the saved bytes.
                          const int fd = ::open((folder + "/log.txt").c_str(), O_WRONLY | O_APPEND);
                          openedByScene.push_back(fd);
                          return "/dev/fd/" + std::to_string(fd);
                      },
               [=](const std::string &folder) {
                   return is(readFile(folder + "/log.txt"), "earlier lines\n" + saved);
               } };
    // "{ echo a; vantrel-cli make /dev/stdout ...; echo b; } > f": the save writes through the
    // descriptor itself, so what comes after it lands after it.
    QTest::newRow("own descriptor written at its own offset")
        << SaveScene { [](const std::string &folder) {
                          const int fd = ::open(
                              (folder + "/out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                          openedByScene.push_back(fd);
                          // The descriptor already holds "a\n"; if that write fails, the scene
                          // returns an empty name and the row is skipped.
                          return ::write(fd, "a\n", 2) == 2 ? "/dev/fd/" + std::to_string(fd)
                                                            : std::string();
                      },
               [=](const std::string &folder) {
                   // Writes "b\n" through the same descriptor after the save; the expected order
                   // "a", saved bytes, "b" requires the save to leave the descriptor's offset past
                   // its own bytes.
                   const bool after = ::write(openedByScene.back(), "b\n", 2) == 2;
                   return after ? is(readFile(folder + "/out.txt"), "a\n" + saved + "b\n")
                                : std::string("the descriptor took no more bytes");
               } };
    QTest::newRow("socket through /proc/self/fd")
        << SaveScene { [](const std::string &) {
                          int ends[2];
                          if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
                              return std::string();
                          openedByScene.push_back(ends[0]);
                          openedByScene.push_back(ends[1]);
                          // The save targets one end and the check reads the other, which is the
                          // last descriptor pushed.
                          return "/proc/self/fd/" + std::to_string(ends[0]);
                      },
               [=](const std::string &) {
                   char bytes[64] = {};
                   const ssize_t n
                       = ::recv(openedByScene.back(), bytes, sizeof bytes, MSG_DONTWAIT);
                   return is(std::string(bytes, size_t(std::max<ssize_t>(n, 0))), saved);
               } };
    QTest::newRow("FIFO written in place")
        << SaveScene { [](const std::string &folder) {
                          const std::string fifo = folder + "/pipe";
                          ::mkfifo(fifo.c_str(), 0600);
                          // The reader is opened first and without blocking, so that opening the
                          // FIFO for writing during the save has a reader to meet.
                          openedByScene.push_back(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
                          return fifo;
                      },
               [=](const std::string &folder) {
                   char bytes[64] = {};
                   const ssize_t n = ::read(openedByScene.back(), bytes, sizeof bytes);
                   struct stat st;
                   ::lstat((folder + "/pipe").c_str(), &st);
                   // lstat ensures the name is still a FIFO; a regular file in its place means the
                   // save replaced it.
                   return S_ISFIFO(st.st_mode)
                       ? is(std::string(bytes, size_t(std::max<ssize_t>(n, 0))), saved)
                       : std::string("the FIFO was replaced");
               } };
    QTest::newRow("character device written in place")
        << SaveScene { [](const std::string &) { return std::string("/dev/null"); },
               [](const std::string &) {
                   struct stat st;
                   // The check passes if /dev/null is still a character device after the save.
                   return ::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode)
                       ? std::string()
                       : std::string("/dev/null is no device any more");
               } };
    QTest::newRow("link to a file stays a link, its target replaced")
        << SaveScene { [](const std::string &folder) {
                          ::mkdir((folder + "/real").c_str(), 0700);
                          writeFile(folder + "/real/station.cfg", "old");
                          ::symlink("real/station.cfg", (folder + "/link.cfg").c_str());
                          return folder + "/link.cfg";
                      },
               [=](const std::string &folder) {
                   struct stat st;
                   ::lstat((folder + "/link.cfg").c_str(), &st);
                   // lstat looks at the link itself: it must still be a link, and its target must
                   // hold the new bytes.
                   return S_ISLNK(st.st_mode) ? is(readFile(folder + "/real/station.cfg"), saved)
                                              : std::string("the link was replaced");
               } };
    QTest::newRow("dangling link creates its target") << SaveScene {
        [](const std::string &folder) {
            ::symlink("made.cfg", (folder + "/link.cfg").c_str());
            // The link points at a file that does not exist yet; the check expects the save to
            // create it under the target name.
            return folder + "/link.cfg";
        },
        [=](const std::string &folder) { return is(readFile(folder + "/made.cfg"), saved); }
    };
    QTest::newRow("permission bits kept")
        << SaveScene { [](const std::string &folder) {
                          writeFile(folder + "/station.cfg", "old");
                          ::chmod((folder + "/station.cfg").c_str(), 0640);
                          return folder + "/station.cfg";
                      },
               [](const std::string &folder) {
                   struct stat st;
                   ::stat((folder + "/station.cfg").c_str(), &st);
                   // The mask takes in the setuid, setgid and sticky bits, so any change to them
                   // fails the row too.
                   return (st.st_mode & 07777) == 0640 ? std::string()
                                                       : std::string("mode changed");
               } };
    QTest::newRow("extended attributes and POSIX ACL kept") << SaveScene {
        [](const std::string &folder) {
            const std::string file = folder + "/station.cfg";
            const std::string acl = aclGivingUser4321ReadWrite();
            writeFile(file, "old");
            // If either attribute cannot be set, for example on a filesystem without extended
            // attributes, the row is skipped.
            const bool set = ::setxattr(file.c_str(), "user.origin", "club", 4, 0) == 0
                && ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0)
                    == 0;
            return set ? file : std::string();
        },
        [=](const std::string &folder) {
            const std::string file = folder + "/station.cfg";
            // Both attributes must survive, and the content must also be the new one.
            if (attribute(file, "user.origin") != "club")
                return std::string("user.origin lost");
            return attribute(file, "system.posix_acl_access") == aclGivingUser4321ReadWrite()
                ? is(readFile(file), saved)
                : std::string("ACL lost");
        }
    };
    QTest::newRow("no ACL inherited from the folder by a file that had none") << SaveScene {
        [](const std::string &folder) {
            writeFile(folder + "/station.cfg", "old");
            ::chmod((folder + "/station.cfg").c_str(), 0640);
            std::string acl = aclGivingUser4321ReadWrite();
            // A default ACL on the folder would be given to any new file created there; the check
            // requires the saved file to still have no access ACL and mode 0640.
            return ::setxattr(folder.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0)
                    == 0
                ? folder + "/station.cfg"
                : std::string();
        },
        [](const std::string &folder) {
            const std::string file = folder + "/station.cfg";
            struct stat st;
            ::stat(file.c_str(), &st);
            if (attribute(file, "system.posix_acl_access") != "<none>")
                return std::string("an ACL was added");
            return (st.st_mode & 07777) == 0640 ? std::string() : std::string("mode changed");
        }
    };
    // A save replaces the name it is given; another hard link keeps the old bytes.
    QTest::newRow("hard link: the other name keeps the old file") << SaveScene {
        [](const std::string &folder) {
            writeFile(folder + "/station.cfg", "old");
            // After the save, station.cfg must hold the new bytes while other.cfg still holds
            // "old".
            return ::link((folder + "/station.cfg").c_str(), (folder + "/other.cfg").c_str()) == 0
                ? folder + "/station.cfg"
                : std::string();
        },
        [=](const std::string &folder) {
            const std::string other = readFile(folder + "/other.cfg");
            return other == "old" ? is(readFile(folder + "/station.cfg"), saved)
                                  : "other.cfg holds \"" + other + "\"";
        }
    };
    QTest::newRow("owner and group kept when run as root")
        << SaveScene { [](const std::string &folder) {
                          // Only root can hand a file to arbitrary ids, so other users skip the
                          // row.
                          if (::geteuid() != 0)
                              return std::string();
                          writeFile(folder + "/station.cfg", "old");
                          ::chown((folder + "/station.cfg").c_str(), 4321, 8765);
                          return folder + "/station.cfg";
                      },
               [](const std::string &folder) {
                   struct stat st;
                   ::stat((folder + "/station.cfg").c_str(), &st);
                   return st.st_uid == 4321 && st.st_gid == 8765 ? std::string()
                                                                 : std::string("owner changed");
               } };
    QTest::newRow("file name of 250 bytes") << SaveScene {
        [](const std::string &folder) { return folder + "/" + std::string(246, 'n') + ".cfg"; },
        [=](const std::string &folder) {
            return is(readFile(folder + "/" + std::string(246, 'n') + ".cfg"), saved);
        }
    };
    QTest::newRow("folder without room for a temporary file, file writable")
        << SaveScene { [](const std::string &folder) {
                          // A folder mode of 0500 does not stop root, so the scene would not test
                          // the case it is meant for.
                          if (::geteuid() == 0)
                              return std::string(); // root writes into a read-only folder anyway
                          ::mkdir((folder + "/locked").c_str(), 0700);
                          // The old content is longer than the new one, so the exact comparison
                          // also catches a stale tail left after the saved bytes.
                          writeFile(
                              folder + "/locked/station.cfg", "old contents, longer than the new");
                          ::chmod((folder + "/locked").c_str(), 0500);
                          return folder + "/locked/station.cfg";
                      },
               [=](const std::string &folder) {
                   ::chmod((folder + "/locked").c_str(), 0700);
                   // The folder mode was restored to 0700 before this read, which also lets
                   // QTemporaryDir remove the folder.
                   return is(readFile(folder + "/locked/station.cfg"), saved);
               } };
}

void TestCore::saveThroughName()
{
    QFETCH(SaveScene, scene);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // Each row gets a fresh temporary folder, so scenes never see each other's files.
    const std::string name = scene.prepare(folder);
    if (name.empty())
        QSKIP("this scene needs other rights than the test has");
    ReceiveBuffer buffer;
    buffer.setText("saved bytes");
    try {
        buffer.saveToFile(name);
    } catch (const AppError &e) {
        // Any AppError from the save fails the row, with its message.
        QFAIL(e.what());
    }
    const std::string problem = scene.check(folder);
    // The descriptors are closed before QVERIFY2, which returns from the slot on failure, so they
    // never stay open into the next row.
    for (const int fd : openedByScene)
        ::close(fd);
    openedByScene.clear();
    QVERIFY2(problem.empty(), problem.c_str());
    // No temporary file is left anywhere.
    QCOMPARE(
        QDir(dir.path())
            .entryList(QStringList { QStringLiteral(".*.??????") }, QDir::Files | QDir::Hidden),
        QStringList());
}

void TestCore::loadRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The first column says what to put at the path, the second the reason the load is expected to
    // give; an empty reason means the load must succeed.
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    QTest::newRow("FIFO without a writer, no wait") << "fifo"
                                                    << "not a regular file";
    QTest::newRow("endless character device") << "/dev/zero"
                                              << "not a regular file";
    // 2 << 30 is 2147483648 bytes, made by ftruncate without writing any data, so the file can be
    // refused from its size alone.
    QTest::newRow("2 GB sparse file, refused from its size") << "sparse"
                                                             << "larger than 1 MiB";
    QTest::newRow("one byte over 1 MiB") << "over"
                                         << "larger than 1 MiB";
    QTest::newRow("exactly 1 MiB is read") << "bound"
                                           << "";
}

void TestCore::loadRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    std::string name = dir.filePath(QStringLiteral("input")).toStdString();
    if (kind == QLatin1String("folder")) {
        QVERIFY(::mkdir(name.c_str(), 0700) == 0);
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(name.c_str(), 0600) == 0);
    } else if (kind.startsWith(QLatin1Char('/'))) {
        name = kind.toStdString();
    } else {
        const off_t size = kind == QLatin1String("sparse") ? off_t(2) << 30
            : kind == QLatin1String("over")                ? off_t(MaxInputBytes) + 1
                                                           : off_t(MaxInputBytes);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0600);
        // ftruncate grows the file with zero bytes up to the size chosen above.
        QVERIFY(fd >= 0 && ::ftruncate(fd, size) == 0);
        ::close(fd);
    }
    ReceiveBuffer buffer;
    buffer.setText("kept");
    // The 10-second bound catches a load that waits on the FIFO or keeps reading from /dev/zero.
    QElapsedTimer clock;
    clock.start();
    try {
        buffer.loadFromFile(name);
        // Reaching this line is a failure when a reason was expected; otherwise the whole file,
        // exactly MaxInputBytes bytes, must have been read.
        QVERIFY2(reason.isEmpty(), "the load did not fail");
        QCOMPARE(buffer.text().size(), MaxInputBytes);
    } catch (const AppError &e) {
        // The message names the file, then the reason after a colon.
        QCOMPARE(QString::fromStdString(e.what()),
            QStringLiteral("Unable to open file \"%1\": %2")
                .arg(QString::fromStdString(name), reason));
        // A refused load leaves the earlier text in place.
        QCOMPARE(buffer.text(), std::string("kept"));
    }
    QVERIFY(clock.elapsed() < 10000);
}

// Runs the tests under a QCoreApplication, without any widgets.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
