// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a configuration when the file system lets us down: no room left (a small tmpfs filled
// to the brim, by blocks or by inodes) and a folder that is gone by the time the save runs. The
// save must fail with the create error, show no success, leave any earlier file byte for byte as
// it was, and leave no half-written file behind. The one way out: a folder that takes no new
// file (no inodes left) while the earlier file has room, which is then written in place.
#include "app/gui/frmprincipal.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString saved = QStringLiteral("Settings saved successfully!");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray startValuesFile()
{
    return QByteArray::fromStdString(GoldenFile("start-values.cfg"));
}

// Every name in a folder, hidden ones included: a save that failed must not leave any.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// An earlier configuration file, other than anything the window would write now.
const QByteArray earlierFile = QByteArray("earlier configuration, not base64 at all\r\n");

enum class Exhaust { Blocks, Inodes };

} // namespace

Q_DECLARE_METATYPE(Exhaust)

class TestFileSystemFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveIntoFullFileSystem_data();
    void saveIntoFullFileSystem();
    void saveIntoVanishedFolder_data();
    void saveIntoVanishedFolder();

private:
    // The save failed as it must: the create error with the full name (the error dialog ends its
    // message with a full stop), and no success message.
    void verifyCreateError(const QString &fileName)
    {
        ScriptedPrompts &prompts = m_fixture->prompts();
        QCOMPARE(prompts.messages, QStringList());
        QCOMPARE(prompts.errors.size(), 1);
        QCOMPARE(prompts.lastErrorMessage(),
            QStringLiteral("Unable to create file \"%1\".").arg(fileName));
    }
    // Mounts a tmpfs with the given options on a fresh folder; an empty name and the reason if
    // that cannot be done here.
    QString mountSmallFileSystem(const QByteArray &options, QString *why);

    std::unique_ptr<MainWindowFixture> m_fixture;
    QString m_mountPoint;
};

void TestFileSystemFaults::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestFileSystemFaults::cleanup()
{
    if (!m_mountPoint.isEmpty()) {
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        m_mountPoint.clear();
    }
    m_fixture.reset();
}

QString TestFileSystemFaults::mountSmallFileSystem(const QByteArray &options, QString *why)
{
    const QString point = m_fixture->path(QStringLiteral("small"));
    if (!QDir().mkpath(point)) {
        *why = QStringLiteral("cannot make the mount point");
        return QString();
    }
    if (::mount("tmpfs", QFile::encodeName(point).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
            options.constData())
        != 0) {
        *why = QStringLiteral("mounting a tmpfs failed: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    m_mountPoint = point;
    return point;
}

void TestFileSystemFaults::saveIntoFullFileSystem_data()
{
    QTest::addColumn<Exhaust>("exhaust");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<bool>("inPlace"); // the earlier file is written in place
    QTest::newRow("no free blocks, new file") << Exhaust::Blocks << false << false;
    QTest::newRow("no free blocks, earlier file kept") << Exhaust::Blocks << true << false;
    QTest::newRow("no free inodes, new file") << Exhaust::Inodes << false << false;
    QTest::newRow("no free inodes, earlier file written in place")
        << Exhaust::Inodes << true << true;
}

void TestFileSystemFaults::saveIntoFullFileSystem()
{
    QFETCH(Exhaust, exhaust);
    QFETCH(bool, earlier);
    QFETCH(bool, inPlace);

    if (::geteuid() != 0)
        QSKIP("a full file system is made by mounting a small tmpfs, which needs root");
    QString why;
    const QString folder = mountSmallFileSystem("size=64k,nr_inodes=16,mode=0755", &why);
    if (folder.isEmpty())
        QSKIP(qPrintable(why));

    const QString target = folder + QStringLiteral("/station.cfg");
    if (earlier) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlierFile), earlierFile.size());
    }

    // Use up what is left: data until the blocks run out, or empty files until the inodes do.
    const QByteArray fillerPath = QFile::encodeName(folder + QStringLiteral("/filler"));
    if (exhaust == Exhaust::Blocks) {
        const int fd = ::open(fillerPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) { }
        QCOMPARE(errno, ENOSPC);
        ::close(fd);
    } else {
        for (int n = 0;; ++n) {
            const QByteArray name = fillerPath + QByteArray::number(n);
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
            if (fd < 0) {
                QCOMPARE(errno, ENOSPC);
                break;
            }
            ::close(fd);
        }
    }
    const QStringList namesBefore = namesIn(folder);

    m_fixture->save(folder + QStringLiteral("/station"));

    if (inPlace) {
        QCOMPARE(m_fixture->prompts().messages, QStringList { saved });
        QVERIFY(m_fixture->prompts().errors.isEmpty());
        QCOMPARE(namesIn(folder), namesBefore);
        QCOMPARE(readAll(target), startValuesFile());
        return;
    }
    verifyCreateError(target);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(namesIn(folder), namesBefore);
    if (earlier)
        QCOMPARE(readAll(target), earlierFile);
    else
        QVERIFY(!QFile::exists(target));

    // The failure is not sticky: once there is room again, the same save works.
    for (const QString &name : namesIn(folder))
        if (name.startsWith(QLatin1String("filler")))
            QVERIFY(QFile::remove(folder + QLatin1Char('/') + name));
    m_fixture->prompts().errors.clear();
    m_fixture->save(folder + QStringLiteral("/station"));
    QCOMPARE(m_fixture->prompts().messages, QStringList { saved });
    QVERIFY(m_fixture->prompts().errors.isEmpty());
    QCOMPARE(readAll(target), startValuesFile());
}

void TestFileSystemFaults::saveIntoVanishedFolder_data()
{
    // What becomes of the folder after the name was chosen and before the save runs.
    QTest::addColumn<QString>("fate");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("folder deleted") << QStringLiteral("deleted") << false;
    QTest::newRow("folder moved away with the earlier file") << QStringLiteral("moved") << true;
    QTest::newRow("folder replaced by a file") << QStringLiteral("replaced") << false;
}

void TestFileSystemFaults::saveIntoVanishedFolder()
{
    QFETCH(QString, fate);
    QFETCH(bool, earlier);

    const QString folder = m_fixture->path(QStringLiteral("configs"));
    const QString movedTo = m_fixture->path(QStringLiteral("configs-moved"));
    QVERIFY(QDir().mkpath(folder));
    if (earlier) {
        QFile file(folder + QStringLiteral("/station.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlierFile), earlierFile.size());
    }

    if (fate == QLatin1String("deleted")) {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (fate == QLatin1String("moved")) {
        QVERIFY(QDir().rename(folder, movedTo));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("not a folder"), qint64(12));
    }
    const QStringList namesBefore = namesIn(m_fixture->folder());

    m_fixture->save(folder + QStringLiteral("/station"));

    verifyCreateError(folder + QStringLiteral("/station.cfg"));
    if (QTest::currentTestFailed())
        return;
    // Nothing was made in its place: no new folder, no file, no leftover.
    QCOMPARE(namesIn(m_fixture->folder()), namesBefore);
    if (fate == QLatin1String("moved")) {
        QCOMPARE(namesIn(movedTo), QStringList { QStringLiteral("station.cfg") });
        QCOMPARE(readAll(movedTo + QStringLiteral("/station.cfg")), earlierFile);
    }
    if (fate == QLatin1String("replaced"))
        QCOMPARE(readAll(folder), QByteArray("not a folder"));
}

QTEST_MAIN(TestFileSystemFaults)
#include "tst_filesystemfaults.moc"
