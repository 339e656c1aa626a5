// SPDX-License-Identifier: GPL-3.0-or-later
// The file store on Windows: bytes kept exactly through UTF-16 names, a
// save that replaces the old file whole and leaves no temporary file, and refusals that leave
// what was there untouched. Run under Wine in CI.
#include "app/core/apperror.h"
#include "app/core/filestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <windows.h>

Q_DECLARE_METATYPE(std::string)

namespace {

// A name as the program carries it: UTF-8.
std::string programName(const QString &path)
{
    // Native separators turn QDir's slashes into backslashes, and the name reaches the store as
    // UTF-8 bytes.
    return QDir::toNativeSeparators(path).toUtf8().toStdString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of an empty array, so it cannot pass
    // for an empty saved file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE here record a failure and return from this helper only; the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the AppError message, or an empty string when nothing is thrown, so comparing with an
// expected message fails if the action succeeded; other exceptions pass through.
std::string errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &e) {
        return e.what();
    }
    return {};
}

} // namespace

class TestFileStoreWindows : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsBytes_data();
    void roundTripKeepsBytes();
    void saveReplacesWholeAndLeavesNoTemporary();
    void saveRefused_data();
    void saveRefused();
    void loadRefused_data();
    void loadRefused();
    void deviceIsWrittenInPlace();
    void namesAskedAbout();
};

void TestFileStoreWindows::roundTripKeepsBytes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<std::string>("text");
    // The explicit length keeps the bytes after the embedded NUL.
    QTest::newRow("line breaks of every kind, NUL and a BOM")
        << "mixed.cfg" << std::string("a\r\nb\nc\rd\n\re\xef\xbb\xbf\0f", 17);
    // The name is built from UTF-8 bytes, so the store must carry it as UTF-8 through to the
    // UTF-16 file name.
    QTest::newRow("name outside the ANSI code page")
        << QString::fromUtf8("esta\xc3\xa7\xc3\xa3o-\xce\xa9-\xe6\x97\xa5.cfg")
        << std::string("PY0XYZ\n");
    // An empty text must give an existing, empty file, which fileBytes tells apart from an
    // unreadable one.
    QTest::newRow("empty text") << "empty.cfg" << std::string();
}

void TestFileStoreWindows::roundTripKeepsBytes()
{
    QFETCH(QString, fileName);
    QFETCH(std::string, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    SaveBytesToFile(programName(path), text);
    // The bytes are first read back through Qt, independently of the store, and only then through
    // the store's own load.
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(text)); // no CR added, no BOM
    QCOMPARE(LoadBytesFromFile(programName(path)), text);
}

void TestFileStoreWindows::saveReplacesWholeAndLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.cfg"));
    writeBytes(path, QByteArray(5000, 'x'));
    SaveBytesToFile(programName(path), "short");
    // The file must hold exactly the five new bytes, with nothing left of the 5000-byte old
    // content.
    QCOMPARE(fileBytes(path), QByteArray("short"));
    // Hidden and system entries are listed too, so a temporary file with those attributes would
    // still be found.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left, QStringList { QStringLiteral("station.cfg") });
}

void TestFileStoreWindows::saveRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a read-only file") << "read-only";
    QTest::newRow("a missing folder") << "missing folder";
}

void TestFileStoreWindows::saveRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("target.cfg"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.cfg")));
    } else if (kind == QLatin1String("read-only")) {
        writeBytes(path, "kept");
        // On Windows wchar_t is 16 bits wide, so the QString's UTF-16 data can go straight to the
        // wide API.
        QVERIFY(::SetFileAttributesW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
            FILE_ATTRIBUTE_READONLY));
    } else {
        // Here the parent folder itself does not exist.
        path = dir.filePath(QStringLiteral("no such folder/target.cfg"));
    }
    const std::string name = programName(path);
    QCOMPARE(
        errorOf([&] { SaveBytesToFile(name, "new"); }), "Unable to create file \"" + name + "\"");
    // A refused save must leave the read-only file's old content in place.
    if (kind == QLatin1String("read-only"))
        QCOMPARE(fileBytes(path), QByteArray("kept"));
    const QStringList left = QDir(dir.path())
                                 .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                     | QDir::Hidden | QDir::System);
    // With the missing folder nothing should exist at all; in the other rows the one entry is the
    // folder or the read-only file the row made.
    QCOMPARE(left.size(), kind == QLatin1String("missing folder") ? 0 : 1); // no temp left
}

void TestFileStoreWindows::loadRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // These reasons include their leading colon and space, so the missing file's empty reason
    // means the message ends at the quoted name.
    QTest::newRow("a folder") << "folder"
                              << ": not a regular file";
    QTest::newRow("larger than 1 MiB") << "large"
                                       << ": larger than 1 MiB";
    QTest::newRow("missing") << "missing"
                             << "";
}

void TestFileStoreWindows::loadRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("source.cfg"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("source.cfg")));
    else if (kind == QLatin1String("large"))
        writeBytes(path, QByteArray(int(MaxInputBytes) + 1, 'A'));
    const std::string name = programName(path);
    QCOMPARE(errorOf([&] { LoadBytesFromFile(name); }),
        "Unable to open file \"" + name + "\"" + reason.toStdString());
}

// Passes when the save throws nothing; there is no content to read back.
void TestFileStoreWindows::deviceIsWrittenInPlace()
{
    // NUL is a device, not a file: written to as it is, with no temporary file beside it.
    SaveBytesToFile("NUL", "to nowhere");
}

// The questions upload and make ask of names. The C library's stat gives every file the same
// inode number here, so two different files must not count as one; names are UTF-8.
void TestFileStoreWindows::namesAskedAbout()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("Estação.cfg"));
    const QString second = dir.filePath(QStringLiteral("backup.cfg"));
    writeBytes(first, "a");
    writeBytes(second, "b");
    // Two distinct files must not compare equal even though stat reports the same inode number for
    // both.
    QVERIFY(!SameFile(programName(first), programName(second)));
    QVERIFY(SameFile(programName(first), programName(first)));
    // A "./" segment still names the same file, so the comparison is not by spelling.
    QVERIFY(SameFile(programName(first), programName(dir.path() + "/./Estação.cfg")));
    // A missing name is never the same file as an existing one.
    QVERIFY(!SameFile(programName(first), programName(dir.filePath("missing.cfg"))));
    QVERIFY(!NothingAt(programName(first)));
    QVERIFY(NothingAt(programName(dir.filePath("missing.cfg"))));
    // A name whose folder is missing also counts as nothing there.
    QVERIFY(NothingAt(programName(dir.filePath("no folder/missing.cfg"))));
    // A folder counts as something at the name, not as nothing.
    QVERIFY(!NothingAt(programName(dir.path())));
}

QTEST_GUILESS_MAIN(TestFileStoreWindows)
#include "tst_filestore_windows.moc"
