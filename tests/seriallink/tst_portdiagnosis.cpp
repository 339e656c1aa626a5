// SPDX-License-Identifier: GPL-3.0-or-later
// Why a port does not open, what the system knows of a port, and the doctor's machine checks, on
// a made-up machine: a fake /proc, /sys, /dev, lock folders, udev rules and group database.
#include "app/core/apperror.h"
#include "seriallink/device/doctorchecks.h"
#include "seriallink/device/portdiagnosis.h"
#include "seriallink/device/serialcomponent.h"
#include "tests/support/fakesystemstate.h"

#include <QTest>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The port that plugCh340 lays out and that most rows diagnose.
const std::string usbPort = "/dev/ttyUSB0";

// A CH340 adapter on USB, as the kernel lays it out under /sys.
void plugCh340(FakeSystemState &state)
{
    // The USB device folder holds the vendor and product IDs and the product name; the tty folder
    // with the "188:0" dev file sits several levels below it, and the links that follow tie the
    // two together both ways.
    const std::string usb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    state.write(usb + "/idVendor", "1a86\n");
    state.write(usb + "/idProduct", "7523\n");
    state.write(usb + "/product", "USB Serial\n");
    state.write(usb + "/1-2:1.0/ttyUSB0/tty/ttyUSB0/dev", "188:0\n");
    state.link("/sys/class/tty/ttyUSB0",
        "../../devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0");
    state.link(usb + "/1-2:1.0/ttyUSB0/tty/ttyUSB0/device", "../../../ttyUSB0");
    // Uid 0, group 20, mode 0660: read and write for the owner and group only, the basis of the
    // permission rows; the expected texts name group 20 dialout.
    state.device(usbPort, 0, 20, 0660);
    // A by-id link relative to /dev/serial/by-id, resolving to /dev/ttyUSB0, which the by-id rows
    // rely on.
    state.link("/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0", "../../ttyUSB0");
    // The port list the checks see holds only this port; the "no port" setup empties it.
    state.ports = { usbPort };
}

// Splits on newline only, so a reason with a trailing newline would give an empty third entry and
// fail the two-line check.
QStringList linesOf(const std::string &text)
{
    return QString::fromStdString(text).split(QLatin1Char('\n'));
}

// One formatted line per check, kept in the order RunDoctorChecks returned them.
QStringList formatted(const std::vector<CheckResult> &checks)
{
    QStringList lines;
    for (const CheckResult &c : checks)
        lines << QString::fromStdString(FormatCheck(c));
    return lines;
}

} // namespace

class TestPortDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    void openFailureSaysWhyAndWhatToDo_data();
    void openFailureSaysWhyAndWhatToDo();
    void portExplainsFromTheMachineItWasGiven();
    void usbIdentityFollowsLinks();
    void machineChecks_data();
    void machineChecks();
};

void TestPortDiagnosis::openFailureSaysWhyAndWhatToDo_data()
{
    // setup selects extra fake state, error is a QSerialPort error passed as int, port is the path
    // to explain, reason must match the first line exactly, and fix must match the second unless
    // it is empty, when only its "Fix: " start is checked.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("fix");

    const int permission = QSerialPort::PermissionError;
    const QString usb = QString::fromStdString(usbPort);
    QTest::newRow("not connected") << "" << int(QSerialPort::DeviceNotFoundError) << "/dev/ttyACM3"
                                   << "The device is not connected: /dev/ttyACM3 does not exist."
                                   << "Fix: plug it in, then pick it from the port list "
                                      "(`vantrel-cli ports` lists the ports).";
    // A path missing from the fake machine reads as not connected whatever error the open gave;
    // only the fix line is left unchecked here.
    QTest::newRow("vanished, though the error was another") << "" << permission << "/dev/ttyACM3"
                                                            << "The device is not connected: "
                                                               "/dev/ttyACM3 does not exist."
                                                            << "";
    QTest::newRow("not in the group")
        << "" << permission << usb
        << "Permission denied: /dev/ttyUSB0 (crw-rw----) belongs to group dialout, and user "
           "alice is not a member of dialout."
        << "Fix: sudo usermod -aG dialout $USER, then log out and in.";
    QTest::newRow("member, session from before")
        << "member" << permission << usb
        << "Permission denied: /dev/ttyUSB0 (crw-rw----) belongs to group dialout; user alice "
           "is a member of dialout, but this session started before that and does not have it "
           "yet."
        << "Fix: you are already a member: log out and in.";
    QTest::newRow("group may not open it")
        << "owner only" << permission << usb
        << "Permission denied: /dev/ttyUSB0 (crw-------) belongs to group dialout, which may not "
           "open it either; only its owner and root may."
        << "";
    QTest::newRow("lock file of a running program")
        << "lock minicom" << permission << usb
        << "The port is busy: minicom (process 4242) holds it, see its lock file "
           "/run/lock/LCK..ttyUSB0."
        << "Fix: close that program (or end it with `kill 4242`) and try again.";
    // The by-id link resolves to ttyUSB0, so the lock file is looked up under the tty's own name
    // and not under the link's name.
    QTest::newRow("by-id link, lock under the tty's name")
        << "lock minicom" << permission << "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"
        << "The port is busy: minicom (process 4242) holds it, see its lock file "
           "/run/lock/LCK..ttyUSB0."
        << "";
    QTest::newRow("open by a process, no lock")
        << "fd screen" << int(QSerialPort::ResourceError) << usb
        << "The port is busy: screen (process 777) holds it."
        << "";
    // The session already has group 20 and neither a lock nor an open file descriptor names the
    // port, so the holder stays unnamed.
    QTest::newRow("busy, holder not to be seen")
        << "session member" << int(QSerialPort::ResourceError) << usb
        << "The port is busy: another program holds it."
        << "";
    QTest::newRow("stale lock that cannot be removed")
        << "stale lock" << permission << usb
        << "A stale lock file blocks the port: /run/lock/LCK..ttyUSB0 names process 31337, which "
           "is no longer running."
        << "Fix: sudo rm /run/lock/LCK..ttyUSB0";
    // A lock naming process 4000, the same number the locks setup of machineChecks marks as this
    // process, is not blamed; the reason falls back to the missing group membership.
    QTest::newRow("own lock names nobody")
        << "own lock" << permission << usb
        << "Permission denied: /dev/ttyUSB0 (crw-rw----) belongs to group dialout, and user "
           "alice is not a member of dialout."
        << "";
    QTest::newRow("no port selected") << "" << int(QSerialPort::DeviceNotFoundError) << ""
                                      << "No serial port is selected: the port list is empty."
                                      << "";
    // The lock names a live process 4242, but one running under a different uid from the test's
    // own, so the lock is not blamed and the group reason is given instead.
    QTest::newRow("lock file of another user than the process it names")
        << "lock of another user" << permission << usb
        << "Permission denied: /dev/ttyUSB0 (crw-rw----) belongs to group dialout, and user "
           "alice is not a member of dialout."
        << "";
    // A descriptor that links to the port's name but whose identity has device 188:1 instead of
    // the port's 188:0 does not count as holding the port.
    QTest::newRow("another file open under the port's name")
        << "fd elsewhere" << int(QSerialPort::ResourceError) << usb
        << "The port is busy: another program holds it."
        << "";
    // Device 1:3 belongs to no serial driver in the fake drivers table, so a busy error on it is
    // explained as the wrong kind of device even though process 1 has it open.
    QTest::newRow("/dev/null, open in every program, is not a serial port")
        << "null" << int(QSerialPort::ResourceError) << "/dev/null"
        << "Not a serial port: /dev/null is a device of another kind (1:3)."
        << "Fix: pick the device's port from the port list (`vantrel-cli ports` lists the ports).";
    QTest::newRow("plain file is not a serial port")
        << "plain file" << int(QSerialPort::UnknownError) << "/home/alice/station.cfg"
        << "Not a serial port: /home/alice/station.cfg is a plain file."
        << "";
    // The reason falls back to the system text passed in, and the fix quotes the path in $'...'
    // form with the control byte written as a \x escape.
    QTest::newRow("odd port name escaped, and quoted in the command")
        << "odd port" << int(QSerialPort::UnknownError) << "/dev/ttyUSB0 $(reboot)\x1b[2J"
        << "The system says: Permission denied."
        << "Fix: `vantrel-cli doctor --port $'/dev/ttyUSB0 $(reboot)\\x1b[2J'` checks the port.";
}

void TestPortDiagnosis::openFailureSaysWhyAndWhatToDo()
{
    QFETCH(QString, setup);
    QFETCH(int, error);
    QFETCH(QString, port);
    QFETCH(QString, reason);
    QFETCH(QString, fix);
    FakeSystemState state;
    plugCh340(state);
    if (setup == "member")
        state.addToGroup("dialout:x:20:bob,alice");
    if (setup == "session member")
        state.user.sessionGroups.push_back(20);
    if (setup == "owner only")
        state.device(usbPort, 0, 20, 0600);
    if (setup == "lock minicom") {
        // Lock content is a process number padded with spaces; process 4242 is made to exist so
        // the lock counts as held.
        state.write("/run/lock/LCK..ttyUSB0", "      4242\n");
        state.process(4242, "minicom");
    }
    if (setup == "fd screen") {
        state.process(777, "screen");
        state.link("/proc/777/fd/0", "/dev/pts/1");
        state.link("/proc/777/fd/5", usbPort);
    }
    if (setup == "stale lock")
        state.write("/run/lock/LCK..ttyUSB0", "31337\nvantrel\nhost\n");
    if (setup == "own lock")
        state.write("/run/lock/LCK..ttyUSB0", "4000\nvantrel-cli\nhost\n");
    if (setup == "lock of another user") {
        state.write("/run/lock/LCK..ttyUSB0", "      4242\n");
        // Same lock as "lock minicom", but its process runs under a uid one above the test's
        // effective uid.
        state.process(4242, "minicom", unsigned(::geteuid()) + 1);
    }
    if (setup == "fd elsewhere") { // e.g. in another mount namespace: the same name, another device
        state.process(777, "screen");
        state.link("/proc/777/fd/5", usbPort);
        // The identity stored for the descriptor overrides what its link would give, so only its
        // device number tells it apart from the port.
        state.identities["/proc/777/fd/5"] = FileIdentity { 1, 2, S_IFCHR | 0660, makedev(188, 1) };
    }
    if (setup == "null") {
        state.device("/dev/null", 0, 0, 0666);
        // Sets the device number that the expected "(1:3)" reason prints.
        state.owners["/dev/null"].rdev = makedev(1, 3);
        state.write("/proc/tty/drivers",
            "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
            "serial               /dev/ttyS       4 64-111 serial\n"
            "usbserial            /dev/ttyUSB   188 0-511 serial\n"
            "pty_slave            /dev/pts      136 0-1048575 pty:slave\n");
        // Process 1 holds /dev/null open, so the holder search would find someone; the row expects
        // the not-a-serial-port reason instead.
        state.process(1, "systemd");
        state.link("/proc/1/fd/0", "/dev/null");
    }
    if (setup == "plain file")
        state.write("/home/alice/station.cfg", "not a port");
    if (setup == "odd port")
        state.device("/dev/ttyUSB0 $(reboot)\x1b[2J", 0, 20, 0666);

    // "Permission denied" is the system's own text; only rows with no better reason show it.
    const QStringList lines = linesOf(OpenFailureReason(
        state, port.toStdString(), QSerialPort::SerialPortError(error), "Permission denied"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], reason);
    QVERIFY(lines[1].startsWith(QStringLiteral("Fix: ")));
    if (!fix.isEmpty())
        QCOMPARE(lines[1], fix);
}

// A port explains a failed open from the machine it was made with, not from the live one: a
// plain file that the made-up machine does not have is "not connected" there.
void TestPortDiagnosis::portExplainsFromTheMachineItWasGiven()
{
    // A real file on the live machine that the fake machine has never heard of.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("not-a-terminal"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    FakeSystemState state;
    // The component explains its open failures through this function, so the reason comes from the
    // fake state and not from the live file system.
    SerialComponent serial([&state](const std::string &port, QSerialPort::SerialPortError error,
                               const std::string &errorText) {
        return OpenFailureReason(state, port, error, errorText);
    });
    serial.setDevice(path);
    // A failed open throws AppError, whose first line names the device and whose second is the
    // explanation.
    try {
        serial.open();
        QFAIL("a plain file opened as a serial port");
    } catch (const AppError &e) {
        const QStringList lines = linesOf(e.what());
        QCOMPARE(lines.value(0), QStringLiteral("Could not open device ") + path);
        QCOMPARE(lines.value(1),
            QStringLiteral("The device is not connected: %1 does not exist.").arg(path));
    }
    QVERIFY(!serial.isOpen());
}

void TestPortDiagnosis::usbIdentityFollowsLinks()
{
    FakeSystemState state;
    plugCh340(state);
    // A second port whose sysfs device link leads to a platform folder with no USB IDs, so it has
    // no USB identity.
    state.device("/dev/ttyS0", 0, 20, 0660); // a port on the mainboard: no USB identity
    state.write("/sys/devices/platform/serial8250/tty/ttyS0/dev", "4:64\n");
    state.link("/sys/class/tty/ttyS0", "../../devices/platform/serial8250/tty/ttyS0");
    state.link("/sys/devices/platform/serial8250/tty/ttyS0/device", "../../../serial8250");

    // The node and its by-id link reach the same USB folder and give the same "vendor:product
    // name" text.
    QCOMPARE(UsbDescription(state, usbPort), std::string("1a86:7523 USB Serial"));
    QCOMPARE(UsbDescription(state, "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"),
        std::string("1a86:7523 USB Serial"));
    QCOMPARE(UsbDescription(state, "/dev/ttyS0"), std::string());
    // A path the fake machine has nothing for yields an empty description, not an error.
    QCOMPARE(UsbDescription(state, "/dev/pts/3"), std::string());
}

void TestPortDiagnosis::machineChecks_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("expected"); // lines the checks must print, in order

    // Each row lists lines that must appear in order; other lines may come in between and are not
    // checked.
    QTest::newRow("all well") << "session member"
                              << ""
                              << QStringList {
                                     "ok    serial ports: /dev/ttyUSB0 (1a86:7523 USB Serial)",
                                     "ok    user alice and this session are in group dialout "
                                     "(group of /dev/ttyUSB0)",
                                     "ok    ModemManager is not running",
                                     "ok    brltty is not installed",
                                     "ok    no stale or foreign lock files",
                                 };
    QTest::newRow("not in the group")
        << ""
        << "/dev/ttyUSB0"
        << QStringList { "fail  user alice is not in group dialout (group of /dev/ttyUSB0). Fix: "
                         "sudo usermod -aG dialout $USER, then log out and in." };
    QTest::newRow("member, session from before")
        << "member"
        << ""
        << QStringList { "fail  user alice is in group dialout (group of /dev/ttyUSB0), but this "
                         "session is not yet. Fix: you are already a member: log out and in." };
    // With read and write for others the session can open the port without the group, so the
    // missing membership is only a warning.
    QTest::newRow("desktop seat may open it")
        << "uaccess"
        << ""
        << QStringList { "warn  user alice is not in group dialout (group of /dev/ttyUSB0); this "
                         "desktop session may open it all the same, other sessions may not. "
                         "Fix: sudo usermod -aG dialout $USER, then log out and in." };
    // With no port found the group check still runs, against group dialout by name instead of a
    // port's group.
    QTest::newRow("no port: dialout checked")
        << "no port"
        << ""
        << QStringList { "warn  no serial port found. Fix: connect the board; if its port "
                         "vanishes right after, see the brltty check, and `sudo dmesg` shows "
                         "what the kernel saw.",
               "warn  user alice is not in group dialout. Fix: sudo usermod -aG dialout $USER, "
               "then log out and in." };
    QTest::newRow("named port missing")
        << ""
        << "/dev/ttyACM0"
        << QStringList { "fail  /dev/ttyACM0 does not exist: the device is not connected. Fix: "
                         "plug it in; `vantrel-cli ports` lists the ports there are." };
    QTest::newRow("ModemManager probes the port")
        << "ModemManager"
        << ""
        << QStringList { "warn  ModemManager is running and may probe /dev/ttyUSB0 with AT "
                         "commands when it appears. Fix: install vantrel's udev rules "
                         "(60-vantrel.rules) and replug the device, or stop it: sudo systemctl "
                         "stop ModemManager" };
    QTest::newRow("ModemManager told to ignore it")
        << "ModemManager ignores"
        << ""
        << QStringList { "ok    ModemManager is running and leaves the USB serial ports alone" };
    // The check needs only the program file and the rules file in the system rules folder; linking
    // the rules to /dev/null in /etc turns this into an ok line.
    QTest::newRow("brltty with active rules")
        << "brltty"
        << ""
        << QStringList { "warn  brltty is installed and its udev rules (85-brltty.rules) are "
                         "active: it takes CH340 and CP210x adapters, whose ports then vanish. "
                         "Fix: if no braille display is used: sudo apt remove brltty (or mask "
                         "its rules: sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules)" };
    QTest::newRow("brltty with masked rules")
        << "brltty masked"
        << "" << QStringList { "ok    brltty is installed, its udev rules are switched off" };
    // Lock file names and program names are printed with control bytes as \x escapes, and the
    // stale lock's rm command quotes the odd name in $'...' form.
    QTest::newRow("planted lock files and program names escaped, the fix quoted")
        << "planted locks"
        << ""
        << QStringList {
               "warn  lock file /run/lock/LCK..ttyS9 is held by evil\\x1b[2J (process 4243). Fix: "
               "close that program if it should not hold the port.",
               "warn  stale lock file /run/lock/LCK..ttyUSB0 $(touch pwned)\\x1b[2J: process 31337 "
               "is not running. Fix: sudo rm $'/run/lock/LCK..ttyUSB0 $(touch pwned)\\x1b[2J'",
           };
    // The product name's odd bytes appear escaped in the port line.
    QTest::newRow("USB product name escaped")
        << "odd product"
        << ""
        << QStringList { "ok    serial ports: /dev/ttyUSB0 (1a86:7523 USB\\xc2\\x9b2JSerial)" };
    QTest::newRow("stale and foreign locks")
        << "locks"
        << "/dev/ttyUSB0"
        << QStringList {
               "warn  stale lock file /run/lock/LCK..ttyS4: process 31337 is not running. Fix: "
               "sudo rm /run/lock/LCK..ttyS4",
               "fail  lock file /run/lock/LCK..ttyUSB0 is held by minicom (process 4242). Fix: "
               "close that program if it should not hold the port.",
           };
}

void TestPortDiagnosis::machineChecks()
{
    QFETCH(QString, setup);
    QFETCH(QString, port);
    QFETCH(QStringList, expected);
    FakeSystemState state;
    plugCh340(state);
    if (setup == "session member")
        state.user.sessionGroups.push_back(20);
    if (setup == "member")
        state.addToGroup("dialout:x:20:alice");
    if (setup == "uaccess") // an ACL for the seat's user: the mode shows nothing of it
        state.owners[usbPort].mode |= 06;
    if (setup == "no port")
        state.ports.clear();
    if (setup.startsWith("ModemManager"))
        state.process(612, "ModemManager");
    if (setup == "ModemManager ignores")
        state.write("/run/udev/data/c188:0", "E:ID_MM_CANDIDATE=1\nE:ID_MM_DEVICE_IGNORE=1\n");
    if (setup.startsWith("brltty")) {
        state.write("/usr/bin/brltty", "");
        state.write("/usr/lib/udev/rules.d/85-brltty.rules", "SUBSYSTEM==\"usb\"\n");
    }
    if (setup == "brltty masked")
        state.link("/etc/udev/rules.d/85-brltty.rules", "/dev/null");
    if (setup == "locks") {
        state.write("/run/lock/LCK..ttyS4", "31337\n");
        // A stale lock owned by uid 1001 still gives only a warning, while the live holder of the
        // checked port's lock is a failure.
        state.owners["/run/lock/LCK..ttyS4"] = FileOwner { 1001, 1001, S_IFREG | 0644 };
        state.write("/run/lock/LCK..ttyUSB0", "      4242\n");
        state.process(4242, "minicom");
        state.write("/run/lock/LCK..ttyUSB1", "4000\n"); // this process: not reported
    }
    if (setup == "planted locks") { // anyone may write to /run/lock's neighbour /tmp
        state.write("/run/lock/LCK..ttyUSB0 $(touch pwned)\x1b[2J", "31337\n");
        state.write("/run/lock/LCK..ttyS9", "4243\n");
        state.process(4243, "evil\x1b[2J");
    }
    if (setup == "odd product")
        state.write("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/product",
            "USB\xc2\x9b"
            "2JSerial\n");

    // With an empty port argument the checks work from the port list; with one given they check
    // that path.
    const QStringList lines = formatted(RunDoctorChecks(state, port.toStdString()));
    // Each search starts just past the previous match, so expected lines must come in the listed
    // order and a repeated line must occur twice.
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = lines.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable("missing: " + line + "\nin:\n" + lines.join('\n')));
        from = at + 1;
    }
}

QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "tst_portdiagnosis.moc"
