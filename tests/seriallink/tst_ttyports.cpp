// SPDX-License-Identifier: GPL-3.0-or-later
// The port listing read from /sys: the same ports and order as Qt Serial Port's listing on this
// machine, and udev's rules on a made-up /sys with the kinds of terminal a machine may have.
#include "seriallink/device/portsystem.h"
#include "seriallink/device/ttyports.h"
#include "tests/support/fakesystemstate.h"

#include <QSerialPortInfo>
#include <QTest>

namespace {

// A terminal's device folder under /sys/devices, listed in /sys/class/tty.
void terminal(FakeSystemState &state, const std::string &folder, const std::string &devName)
{
    const std::string device = "/sys/devices/" + folder;
    state.write(device + "/uevent", "MAJOR=4\nMINOR=64\nDEVNAME=" + devName + "\n");
    const std::string name = device.substr(device.rfind('/') + 1);
    state.link("/sys/class/tty/" + name, "../../devices/" + folder);
}

// A device folder with its uevent file, bound to a driver when one is named.
void parentDevice(FakeSystemState &state, const std::string &folder, const std::string &driver = {})
{
    const std::string device = "/sys/devices/" + folder;
    state.write(device + "/uevent", driver.empty() ? "" : "DRIVER=" + driver + "\n");
    if (!driver.empty())
        state.link(device + "/driver", "../../../bus/platform/drivers/" + driver);
}

QStringList qtListing()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports << info.systemLocation();
    return ports;
}

} // namespace

class TestTtyPorts : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQtOnThisMachine()
    {
        const std::optional<std::vector<std::string>> ours = ListTtyPorts(LiveSystemState());
        if (!ours)
            QSKIP("this machine has no terminals under /sys/class/tty");
        QStringList listed;
        for (const std::string &port : *ours)
            listed << QString::fromStdString(port);
        QCOMPARE(listed, qtListing());
        QCOMPARE(SystemSerialPorts(), qtListing());
    }

    void udevRulesOnAMadeUpMachine()
    {
        FakeSystemState state;
        // Virtual terminals: no parent device. Only the serial kinds count.
        for (const char *name : { "tty0", "console", "ptmx", "rfcomm0", "rfcomm255", "rfcomm256",
                 "rfcommx", "tnt0", "ttyGS0" })
            terminal(state, std::string("virtual/tty/") + name, name);
        // A USB adapter: its interface is the parent, bound to its driver.
        parentDevice(state, "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", "ch341");
        terminal(state, "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0", "ttyUSB0");
        // A folder without uevent in between: the parent is found further up.
        parentDevice(state, "pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0", "cdc_acm");
        terminal(state, "pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/tty/ttyACM0", "ttyACM0");
        // A parent with no driver bound still counts.
        parentDevice(state, "pci0000:00/0000:00:15.0");
        terminal(state, "pci0000:00/0000:00:15.0/tty/ttyXR0", "ttyXR0");
        // The 8250 driver's ports count only with a UART behind them.
        parentDevice(state, "platform/serial8250", "serial8250");
        terminal(state, "platform/serial8250/tty/ttyS1", "ttyS1");
        terminal(state, "platform/serial8250/tty/ttyS2", "ttyS2");
        state.uarts = { "/dev/ttyS2" };
        // A port under another driver is not asked about its UART.
        parentDevice(state, "pnp0/00:04", "serial");
        terminal(state, "pnp0/00:04/tty/ttyS0", "ttyS0");
        // A name with a "/" in /dev: the kernel writes it with "!" in /sys.
        parentDevice(state, "platform/soc/uart", "uart-x");
        terminal(state, "platform/soc/uart/tty/tty!A0", "tty/A0");
        // Listed but no device: no uevent file in its folder.
        state.link("/sys/class/tty/ghost", "../../devices/virtual/tty/ghost");
        state.write("/sys/devices/virtual/tty/ghost/dev", "4:99\n");
        // udev skips names that start with a dot.
        state.link("/sys/class/tty/.hidden", "../../devices/virtual/tty/rfcomm0");

        const std::optional<std::vector<std::string>> ports = ListTtyPorts(state);
        QVERIFY(ports);
        // In the order of their folders under /sys/devices.
        const std::vector<std::string> expected { "/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyXR0",
            "/dev/ttyS2", "/dev/tty/A0", "/dev/ttyS0", "/dev/rfcomm0", "/dev/rfcomm255",
            "/dev/tnt0", "/dev/ttyGS0" };
        QCOMPARE(*ports, expected);
    }

    void noTerminalsLeavesItToQt()
    {
        FakeSystemState state;
        QVERIFY(!ListTtyPorts(state)); // no /sys/class/tty at all
        state.link("/sys/class/tty/ghost", "../../devices/virtual/tty/ghost");
        QVERIFY(!ListTtyPorts(state)); // only a folder that is no device
    }
};

QTEST_GUILESS_MAIN(TestTtyPorts)
#include "tst_ttyports.moc"
