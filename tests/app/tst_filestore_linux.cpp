// SPDX-License-Identifier: GPL-3.0-or-later
// The file store: byte-exact round trip, saves through links, streams, devices and odd names,
// and loads refused before they could hang or fill the memory.
#include "app/core/apperror.h"
#include "app/core/filestore.h"

#include <QDir>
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

namespace {

// Reads the whole file in binary mode; a name that cannot be opened gives an empty string, which
// the checks then compare like any other content.
std::string readFile(const std::string &name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed at the end of this statement,
// before the caller goes on.
void writeFile(const std::string &name, const std::string &bytes)
{
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// What stands at a name before a save through it: it makes what is needed in the folder and
// returns the name to save to, and a check of what the save left there ("" when it is right).
struct SaveScene
{
    // Builds the scene inside the given folder and returns the name to save to, or an empty string
    // when the scene cannot be built with the rights or file system at hand, which makes the row
    // be skipped.
    std::function<std::string(const std::string &folder)> prepare;
    // Runs after the save and before the scene's descriptors are closed; returns an empty string
    // when everything is as expected, otherwise a message saying what differs.
    std::function<std::string(const std::string &folder)> check;
};

// Descriptors a scene keeps open until the test's end.
std::vector<int> openedByScene;

// A POSIX ACL as the kernel stores it in system.posix_acl_access: version 2, then entries of
// tag, permissions and id. This one gives user 4321 read and write beside the owner.
std::string aclGivingUser4321ReadWrite()
{
    // Packs one 8-byte entry: a 2-byte tag, 2-byte permissions and a 4-byte id, each copied in the
    // machine's own byte order.
    const auto entry = [](uint16_t tag, uint16_t permissions, uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2);
        std::memcpy(bytes.data() + 2, &permissions, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    const uint32_t version = 2;
    // Entries that name no particular user or group carry this all-ones id.
    const uint32_t none = 0xFFFFFFFF;
    // The 4-byte version word comes first, then five entries; permissions 6 are read plus write
    // and 4 read alone, and only the second entry carries a real id, 4321.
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

// Lets the scene struct travel through a QTest data column.
Q_DECLARE_METATYPE(SaveScene)

class TestFileStore : public QObject
{
    Q_OBJECT

private slots:
    void fileRoundTripIsByteExact();
    void fileErrorsNameTheFile();
    void saveThroughName_data();
    void saveThroughName();
    void loadRefused_data();
    void loadRefused();
};

void TestFileStore::fileRoundTripIsByteExact()
{
    QTemporaryDir dir;
    const std::string name = dir.filePath(QStringLiteral("mixed.cfg")).toStdString();
    // The explicit length keeps the bytes after the embedded NUL, which a bare char-pointer
    // constructor would cut off; the text mixes CR LF, LF, CR and LF CR breaks, a BOM and a NUL,
    // so any newline translation or BOM handling breaks the comparison.
    const std::string text("a\r\nb\nc\rd\n\re\xef\xbb\xbf\0f", 17);
    SaveBytesToFile(name, text);
    QCOMPARE(LoadBytesFromFile(name), text);

    // An empty text gives an empty file, which replaces the previous content.
    SaveBytesToFile(name, std::string());
    QCOMPARE(LoadBytesFromFile(name), std::string());
    // Hidden entries are listed too, so a leftover dot-named temporary file would raise the count
    // above the one saved file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temp left
}

void TestFileStore::fileErrorsNameTheFile()
{
    QTemporaryDir dir;
    // A path below a regular file cannot be created, whoever runs the test.
    const std::string blocker = dir.filePath(QStringLiteral("plain")).toStdString();
    std::ofstream(blocker) << "x";
    // Because "plain" is a regular file, nothing can exist below it, so both the save and the load
    // must fail on this name.
    const std::string bad = blocker + "/inside.cfg";
    try {
        SaveBytesToFile(bad, "data");
        QFAIL("save did not fail");
    } catch (const AppError &e) {
        // The message must quote the full name exactly as it was given.
        QCOMPARE(std::string(e.what()), "Unable to create file \"" + bad + "\"");
    }
    try {
        LoadBytesFromFile(bad);
        QFAIL("load did not fail");
    } catch (const AppError &e) {
        // The load reports that it could not open the file, where the save reported that it could
        // not create it.
        QCOMPARE(std::string(e.what()), "Unable to open file \"" + bad + "\"");
    }
}

void TestFileStore::saveThroughName_data()
{
    QTest::addColumn<SaveScene>("scene");
    const std::string saved = "saved bytes";
    // Turns a comparison into a check result: empty when equal, otherwise a message quoting both
    // contents.
    const auto is = [](const std::string &got, const std::string &want) {
        return got == want ? std::string() : "holds \"" + got + "\", not \"" + want + "\"";
    };

    // The shell's "make /dev/stdout >> log.txt": the stream gets the bytes, the log stays.
    QTest::newRow("stream appended to a log keeps the log")
        << SaveScene { [](const std::string &folder) {
                          writeFile(folder + "/log.txt", "earlier lines\n");
                          // The check demands the old line followed by the saved bytes, so the
                          // save may neither truncate the log nor write from its start.
                          const int fd = ::open((folder + "/log.txt").c_str(), O_WRONLY | O_APPEND);
                          openedByScene.push_back(fd);
                          // The save is handed a name for the descriptor, not the name log.txt.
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
                          // "a\n" is written first so the descriptor's offset is 2 before the
                          // save; if that write fails the row is skipped.
                          return ::write(fd, "a\n", 2) == 2 ? "/dev/fd/" + std::to_string(fd)
                                                            : std::string();
                      },
               [=](const std::string &folder) {
                   // This writes "b\n" through the same descriptor; it lands after the saved bytes
                   // only if the save moved this descriptor's own offset on rather than writing
                   // through a fresh opening of the file.
                   const bool after = ::write(openedByScene.back(), "b\n", 2) == 2;
                   return after ? is(readFile(folder + "/out.txt"), "a\n" + saved + "b\n")
                                : std::string("the descriptor took no more bytes");
               } };
    QTest::newRow("socket through /proc/self/fd")
        << SaveScene { [](const std::string &) {
                          int ends[2];
                          // Without a socket pair the row is skipped.
                          if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
                              return std::string();
                          openedByScene.push_back(ends[0]);
                          openedByScene.push_back(ends[1]);
                          // The save goes to the first end; the check reads from the other end,
                          // the last descriptor pushed.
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
                          // The reading end is opened first, without blocking, so a writer can
                          // open the FIFO and the saved bytes wait in the pipe until the check
                          // reads them.
                          openedByScene.push_back(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
                          return fifo;
                      },
               [=](const std::string &folder) {
                   char bytes[64] = {};
                   // This read does not block either, since the descriptor was opened with
                   // O_NONBLOCK; an empty pipe gives a negative count and so an empty string.
                   const ssize_t n = ::read(openedByScene.back(), bytes, sizeof bytes);
                   struct stat st;
                   ::lstat((folder + "/pipe").c_str(), &st);
                   // lstat shows whether the name is still a FIFO, so a regular file put in its
                   // place fails the row even if the bytes matched.
                   return S_ISFIFO(st.st_mode)
                       ? is(std::string(bytes, size_t(std::max<ssize_t>(n, 0))), saved)
                       : std::string("the FIFO was replaced");
               } };
    QTest::newRow("character device written in place")
        << SaveScene { [](const std::string &) { return std::string("/dev/null"); },
               [](const std::string &) {
                   struct stat st;
                   // Only checks that /dev/null is still a character device, as nothing written to
                   // it can be read back.
                   return ::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode)
                       ? std::string()
                       : std::string("/dev/null is no device any more");
               } };
    QTest::newRow("link to a file stays a link, its target replaced")
        << SaveScene { [](const std::string &folder) {
                          ::mkdir((folder + "/real").c_str(), 0700);
                          // The link below is relative, so it resolves against the link's own
                          // folder to this file.
                          writeFile(folder + "/real/station.cfg", "old");
                          ::symlink("real/station.cfg", (folder + "/link.cfg").c_str());
                          // The save is given the link's name, not the target's.
                          return folder + "/link.cfg";
                      },
               [=](const std::string &folder) {
                   struct stat st;
                   ::lstat((folder + "/link.cfg").c_str(), &st);
                   // lstat does not follow the link, so this tells whether link.cfg itself stayed
                   // a symbolic link before the target's content is checked.
                   return S_ISLNK(st.st_mode) ? is(readFile(folder + "/real/station.cfg"), saved)
                                              : std::string("the link was replaced");
               } };
    QTest::newRow("dangling link creates its target") << SaveScene {
        [](const std::string &folder) {
            ::symlink("made.cfg", (folder + "/link.cfg").c_str());
            // The link points at a file that does not exist yet, so the save must create made.cfg
            // beside the link.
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
                   // The mask 07777 keeps the setuid, setgid and sticky bits as well as the
                   // permission bits, so a change to any of them counts.
                   return (st.st_mode & 07777) == 0640 ? std::string()
                                                       : std::string("mode changed");
               } };
    QTest::newRow("extended attributes and POSIX ACL kept") << SaveScene {
        [](const std::string &folder) {
            const std::string file = folder + "/station.cfg";
            const std::string acl = aclGivingUser4321ReadWrite();
            writeFile(file, "old");
            // If either attribute cannot be set, as on a file system without user attributes or
            // ACLs, the row is skipped.
            const bool set = ::setxattr(file.c_str(), "user.origin", "club", 4, 0) == 0
                && ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0)
                    == 0;
            return set ? file : std::string();
        },
        [=](const std::string &folder) {
            const std::string file = folder + "/station.cfg";
            if (attribute(file, "user.origin") != "club")
                return std::string("user.origin lost");
            // The content is checked only once both attributes came through.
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
            // A default ACL on the folder is what a file newly created there inherits as its
            // access ACL; if it cannot be set the row is skipped.
            return ::setxattr(folder.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0)
                    == 0
                ? folder + "/station.cfg"
                : std::string();
        },
        [](const std::string &folder) {
            const std::string file = folder + "/station.cfg";
            struct stat st;
            ::stat(file.c_str(), &st);
            // The saved file must still have no access ACL and its 0640 mode, so nothing inherited
            // from the folder reached it.
            if (attribute(file, "system.posix_acl_access") != "<none>")
                return std::string("an ACL was added");
            return (st.st_mode & 07777) == 0640 ? std::string() : std::string("mode changed");
        }
    };
    // A save replaces the name it is given; another hard link keeps the old bytes.
    QTest::newRow("hard link: the other name keeps the old file") << SaveScene {
        [](const std::string &folder) {
            writeFile(folder + "/station.cfg", "old");
            // Both names then share one inode; without the hard link the row is skipped.
            return ::link((folder + "/station.cfg").c_str(), (folder + "/other.cfg").c_str()) == 0
                ? folder + "/station.cfg"
                : std::string();
        },
        [=](const std::string &folder) {
            const std::string other = readFile(folder + "/other.cfg");
            // If other.cfg changed as well, the save wrote into the shared inode instead of
            // replacing the name it was given.
            return other == "old" ? is(readFile(folder + "/station.cfg"), saved)
                                  : "other.cfg holds \"" + other + "\"";
        }
    };
    QTest::newRow("owner and group kept when run as root")
        << SaveScene { [](const std::string &folder) {
                          // Changing the owner to other ids needs root, so other users skip the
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
    // 246 bytes plus ".cfg" make 250, close to the 255-byte name limit of common Linux file
    // systems, so any temporary name more than 5 bytes longer than the final one could not be made
    // beside it.
    QTest::newRow("file name of 250 bytes") << SaveScene {
        [](const std::string &folder) { return folder + "/" + std::string(246, 'n') + ".cfg"; },
        [=](const std::string &folder) {
            return is(readFile(folder + "/" + std::string(246, 'n') + ".cfg"), saved);
        }
    };
    QTest::newRow("folder without room for a temporary file, file writable")
        << SaveScene { [](const std::string &folder) {
                          if (::geteuid() == 0)
                              return std::string(); // root writes into a read-only folder anyway
                          ::mkdir((folder + "/locked").c_str(), 0700);
                          // The old contents are longer than the saved bytes, so the check also
                          // catches a tail left behind by writing in place without truncating.
                          writeFile(
                              folder + "/locked/station.cfg", "old contents, longer than the new");
                          ::chmod((folder + "/locked").c_str(), 0500);
                          return folder + "/locked/station.cfg";
                      },
               [=](const std::string &folder) {
                   ::chmod((folder + "/locked").c_str(), 0700);
                   // Write permission is given back just before, so the temporary folder and its
                   // contents can be removed when the test ends.
                   return is(readFile(folder + "/locked/station.cfg"), saved);
               } };
}

void TestFileStore::saveThroughName()
{
    QFETCH(SaveScene, scene);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string name = scene.prepare(folder);
    // An empty name from prepare means the scene could not be built here.
    if (name.empty())
        QSKIP("this scene needs other rights than the test has");
    try {
        SaveBytesToFile(name, "saved bytes");
    } catch (const AppError &e) {
        // QFAIL inside the handler ends the row with the store's own message.
        QFAIL(e.what());
    }
    // The check runs while the descriptors are still open, since several checks read or write
    // through openedByScene.back().
    const std::string problem = scene.check(folder);
    // Descriptors are closed and the list cleared before the verdict, because a failing QVERIFY2
    // returns at once and would otherwise leave them to the next row.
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

void TestFileStore::loadRefused_data()
{
    // An empty reason marks a load that must succeed; any other reason is the text expected after
    // the quoted name in the refusal.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    // A FIFO with no writer would block an ordinary open for reading, so the refusal has to come
    // without waiting on it.
    QTest::newRow("FIFO without a writer, no wait") << "fifo"
                                                    << "not a regular file";
    // A kind starting with a slash is used as the path itself.
    QTest::newRow("endless character device") << "/dev/zero"
                                              << "not a regular file";
    // The sparse file has a 2 GiB size but no data blocks, so it costs nothing to make, while
    // reading it whole would take that much memory.
    QTest::newRow("2 GB sparse file, refused from its size") << "sparse"
                                                             << "larger than 1 MiB";
    QTest::newRow("one byte over 1 MiB") << "over"
                                         << "larger than 1 MiB";
    // The boundary row: a file of exactly MaxInputBytes must load in full.
    QTest::newRow("exactly 1 MiB is read") << "bound"
                                           << "";
}

void TestFileStore::loadRefused()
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
        // A device such as /dev/zero is loaded in place of the temporary name.
        name = kind.toStdString();
    } else {
        // Sparse gives off_t(2) << 30, that is 2147483648 bytes; "over" gives MaxInputBytes + 1;
        // any other kind, here "bound", gives exactly MaxInputBytes.
        const off_t size = kind == QLatin1String("sparse") ? off_t(2) << 30
            : kind == QLatin1String("over")                ? off_t(MaxInputBytes) + 1
                                                           : off_t(MaxInputBytes);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0600);
        // ftruncate sets the size without writing data, so the file reads back as zero bytes and
        // stays sparse.
        QVERIFY(fd >= 0 && ::ftruncate(fd, size) == 0);
        ::close(fd);
    }
    QElapsedTimer clock;
    clock.start();
    try {
        // A load that returns must give exactly MaxInputBytes bytes; a refused row that loads
        // instead fails here on the size or, at that exact size, on the next check.
        QCOMPARE(LoadBytesFromFile(name).size(), MaxInputBytes);
        QVERIFY2(reason.isEmpty(), "the load did not fail");
    } catch (const AppError &e) {
        // The refusal must be the quoted name, a colon and space, then the reason.
        QCOMPARE(QString::fromStdString(e.what()),
            QStringLiteral("Unable to open file \"%1\": %2")
                .arg(QString::fromStdString(name), reason));
    }
    // The ten-second ceiling fails a refusal that came only after a long wait or a long read.
    QVERIFY(clock.elapsed() < 10000);
}

QTEST_GUILESS_MAIN(TestFileStore)
#include "tst_filestore_linux.moc"
