// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main window's port list, spinners and look, and the error dialog.
#include "app/core/apperror.h"
#include "app/gui/application.h"
#include "app/gui/clicklabel.h"
#include "app/gui/frmprincipal.h"
#include "app/gui/portlist.h"
#include "app/gui/startup.h"
#include "app/gui/updown.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/scriptedprompts.h"
#include "tools/gui/frmtools.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QWheelEvent>
#include <atomic>

// Qt Test runs each private slot below as one test, with init before and cleanup after every one;
// a slot ending in _data fills the rows that the slot of the same name without the suffix runs
// once per row.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupCreatesWindowsInOrder();
    void sideWindowsFollowFirstPaint_data();
    void sideWindowsFollowFirstPaint();
    void sideWindowsNotMadeAfterTheProgramEnds();
    void mainWindowLayoutAndTexts();
    void label5OpensMakerSite();

    void portList_data();
    void portList();
    void extraPortsComeFirst();
    void noPortMeansReadAndUploadFailToOpen();
    void portListFollowsTheSystem_data();
    void portListFollowsTheSystem();
    void serialDeviceMessages_data();
    void serialDeviceMessages();
    void deviceMessageRefreshesTheList();
    void portsListedAhead();

    void spinnerClicks_data();
    void spinnerClicks();
    void spinnerUsesLocaleSeparator();
    void spinnerKeysAndWheel();

    void tabOrder();
    void imageButtonKeys_data();
    void imageButtonKeys();
    void imageButtonFocusShowsOnlyWhenFocused();
    void spinnerIsOneSpinBox_data();
    void spinnerIsOneSpinBox();

    void groupFrameClearsControls_data();
    void groupFrameClearsControls();
    void dialogButtonsWithoutIcons();
    void wideCallsignShownWhole_data();
    void wideCallsignShownWhole();

    void errorDialogText_data();
    void errorDialogText();
    void errorFromEventHandlerReachesDialog();
};

void TestWindow::init()
{
    // A fixed US English locale gives the spinners a comma as group separator, so rows such as
    // "999" stepped up to "1,000" do not depend on the machine's own locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestWindow::cleanup()
{
    // Resets the default after every test, so a locale set inside a test, as
    // spinnerUsesLocaleSeparator sets German, does not reach the next one.
    QLocale::setDefault(QLocale::c());
}

void TestWindow::startupCreatesWindowsInOrder()
{
    // NoSystemPorts gives the window a port listing with nothing in it, so no test depends on the
    // serial ports of the machine it runs on.
    ProgramWindows program(NoSystemPorts());
    // Index-aligned with classes: entry i of each list describes windows()[i], in the order the
    // program makes its windows.
    const QStringList captions = {
        "Digipeater APRS Vantrel v2.0 (KVELM)",
        "Vantrel Digi Schematic",
        "Tools",
        "Beacons Example",
        "Generate position beacon",
        "Beacons Generator",
        "Generate Object Beacon",
        "Generate Beacon Status Message",
        "Generate Beacon - Bulletin MSG",
    };
    const QStringList classes = {
        "TfrmPrincipal",
        "TfrmScheme",
        "TfrmTools",
        "TfrmBeaconsExample",
        "TfrmGerarBeaconPosicao",
        "TfrmGeradorBeacons",
        "TfrmBeaconOBJ",
        "Tfrmstatusmsg",
        "TfrmBulletin",
    };
    // Asking for the list is enough to have all nine: as sideWindowsFollowFirstPaint shows, the
    // list makes the side windows at once when no paint has made them yet.
    QCOMPARE(program.windows().size(), size_t(9));
    for (size_t i = 0; i < 9; ++i) {
        QCOMPARE(program.windows()[i]->windowTitle(), captions[i]);
        QCOMPARE(program.windows()[i]->metaObject()->className(), classes[i]);
        QVERIFY(!program.windows()[i]->isVisible());
    }
    QCOMPARE(program.windows()[0], frmPrincipal);

    // Nothing has run the event loop between show() and the loop below, and every top-level widget
    // must be visible exactly when it is the main window.
    frmPrincipal->show();
    for (QWidget *w : QApplication::topLevelWidgets())
        QCOMPARE(w->isVisible(), w == frmPrincipal);
    // The design text of the receive buffer never reaches anything: it starts empty.
    QCOMPARE(frmPrincipal->Memo1.lineCount(), 0);
    // Memo1 gives its text as a std::string, hence the comparison with an empty std::string rather
    // than a QString.
    QCOMPARE(frmPrincipal->Memo1.text(), std::string());
}

namespace {

// Sees the main window's paints through its last control, which is painted after the window
// itself, and whether the side windows existed at the first one.
class FirstPaintWatch : public QObject
{
public:
    // Filters Label5 rather than the window, since the last control paints after the window and
    // its paint shows the whole first picture is under way; the program is held by reference and
    // is not copied.
    explicit FirstPaintWatch(const ProgramWindows &program)
        : m_program(program)
    {
        frmPrincipal->Label5->installEventFilter(this);
    }
    // Set by the first paint only; later paints leave both flags as they are.
    bool painted = false;
    bool sideWindowsAtFirstPaint = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the first paint is recorded, so sideWindowsAtFirstPaint keeps the state at that
        // moment even after later repaints.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            sideWindowsAtFirstPaint = m_program.sideWindowsCreated();
        }
        // Returning false lets the label paint normally: the filter only watches.
        return false;
    }

private:
    const ProgramWindows &m_program;
};

// The program's windows that exist, shown or not.
int programWindowCount()
{
    // Counts top-level widgets whose class name starts with "Tfrm"; all nine class names in
    // startupCreatesWindowsInOrder start so, "Tfrmstatusmsg" included, so nine means every window
    // exists.
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += QByteArray(w->metaObject()->className()).startsWith("Tfrm");
    return count;
}

// Returns once every event posted so far has been delivered.
bool deliverPostedEvents()
{
    // The flag lives on this stack frame; qWaitFor keeps the event loop turning until the lambda
    // has set it.
    bool delivered = false;
    // A queued call goes behind everything posted before it, so when it runs the earlier events
    // have been delivered.
    QMetaObject::invokeMethod(
        qApp, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    // qWaitFor gives up after its default timeout and returns false, which the callers turn into a
    // failure.
    return QTest::qWaitFor([&delivered] { return delivered; });
}

} // namespace

// The main window's first picture does not wait for the eight side windows: they are made right
// after it, or at once when the tools button or the list of windows needs them first; once only.
void TestWindow::sideWindowsFollowFirstPaint_data()
{
    // "paint" leaves the side windows to the first paint, "tools" clicks the tools button first
    // and "list" asks for the list of windows first.
    QTest::addColumn<QString>("firstNeed");
    QTest::newRow("main window painted") << "paint";
    QTest::newRow("tools button before any paint") << "tools";
    QTest::newRow("windows listed before any paint") << "list";
}

void TestWindow::sideWindowsFollowFirstPaint()
{
    QFETCH(QString, firstNeed);
    ProgramWindows program(NoSystemPorts());
    // Right after start-up only the main window exists: one Tfrm widget and no side windows.
    QVERIFY(!program.sideWindowsCreated());
    QCOMPARE(programWindowCount(), 1);
    FirstPaintWatch watch(program);

    if (firstNeed == QLatin1String("tools")) {
        // Clicking the tools button before any paint must make the side windows at once and show
        // the tools window in the same call, with no event loop between.
        frmPrincipal->btFirmwareTools->click();
        QVERIFY(program.sideWindowsCreated());
        QVERIFY(frmTools->isVisible());
    } else if (firstNeed == QLatin1String("list")) {
        QCOMPARE(program.windows().size(), size_t(9));
    }
    frmPrincipal->show();
    // The paint comes through the event loop, so these wait rather than check at once.
    QTRY_VERIFY(watch.painted);
    QTRY_VERIFY(program.sideWindowsCreated());
    // Only in the "paint" row were the side windows still missing when the first paint came; the
    // other two rows made them before it.
    QCOMPARE(watch.sideWindowsAtFirstPaint, firstNeed != QLatin1String("paint"));
    // What the first paint arranged has run by now, and made no second set.
    QVERIFY(deliverPostedEvents());
    QCOMPARE(program.windows().size(), size_t(9));
    QCOMPARE(programWindowCount(), 9);
    // Index 2 matches the order checked by startupCreatesWindowsInOrder.
    QCOMPARE(program.windows()[2], frmTools);
}

// A program that ends right after the main window's first paint leaves no side windows behind.
void TestWindow::sideWindowsNotMadeAfterTheProgramEnds()
{
    // Held in a unique_ptr so the program can end at a chosen moment, between the first paint and
    // the event loop's next turn.
    auto program = std::make_unique<ProgramWindows>(NoSystemPorts());
    FirstPaintWatch watch(*program);
    frmPrincipal->grab(); // paints it, without the event loop's turn that follows a paint
    // The paint has happened but the side windows have not been made, since their making waits for
    // the event loop.
    QVERIFY(watch.painted && !program->sideWindowsCreated());
    // Ends the program while whatever the paint queued is still waiting to run.
    program.reset();
    QVERIFY(deliverPostedEvents());
    // Delivering that queued work afterwards makes no windows: none of the program's nine exist,
    // the main window included.
    QCOMPARE(programWindowCount(), 0);
}

void TestWindow::mainWindowLayoutAndTexts()
{
    // A bare main window, made without ProgramWindows, so no side windows are involved.
    TfrmPrincipal window(NoSystemPorts());
    QCOMPARE(window.pos(), QPoint(100, 50));
    // Sized to the visible controls: the title label's width, the credits label's bottom. The
    // hidden status label far to the right does not widen it.
    QCOMPARE(window.size(), QSize(352, 558));
    // Equal minimum and maximum sizes keep the designed geometry: the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.Label1->text(), QStringLiteral("Digipeater APRS Vantrel v2.0"));
    // The credits label holds two lines; only the second is checked, for KVELM.
    const QStringList credits = window.Label5->text().split(QLatin1Char('\n'));
    QCOMPARE(credits.size(), 2);
    QVERIFY(credits[1].contains(QStringLiteral("KVELM")));
    QVERIFY(window.ProgressBar1->isHidden());
    QVERIFY(window.status->isHidden());
    // The telemetry check box is hidden yet checked, so its setting still holds while the user
    // cannot change it.
    QVERIFY(window.chkTelemetria->isHidden() && window.chkTelemetria->isChecked());
    QCOMPARE(window.cmbWideBeacon1->currentText(), QStringLiteral("WIDE1-1,WIDE2-1"));
    QCOMPARE(window.edtSSID->text(), QStringLiteral("15"));
    QCOMPARE(window.edtPreamble->text(), QStringLiteral("350"));
    QCOMPARE(window.edtIntervalBeacon4->text(), QStringLiteral("15"));
    // The save and open dialogs are plain members carrying a title and a filter, read directly.
    QCOMPARE(window.SaveDialog1.title, QStringLiteral("Save config in file"));
    QCOMPARE(window.OpenDialog1.filter, QStringLiteral("*.cfg"));
}

void TestWindow::label5OpensMakerSite()
{
    // Records the errors, messages, dialogs and opened URLs instead of showing them, so the test
    // can read them back and nothing waits for a user.
    ScopedScriptedPrompts prompts;
    TfrmPrincipal window(NoSystemPorts());
    window.show();
    // One click on the credits label opens exactly one URL; only its host is checked, and no
    // message or error may come with it.
    QTest::mouseClick(window.Label5, Qt::LeftButton);
    QCOMPARE(prompts->urlsOpened.size(), 1);
    QCOMPARE(prompts->urlsOpened[0].host(), QStringLiteral("www.example.org"));
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
}

void TestWindow::portList_data()
{
    // listing is the raw comma-separated text the port lister returns; entries is what the
    // drop-down must hold after it.
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("single name") << "COM3" << QStringList { "COM3" };
    QTest::newRow("two names") << "COM1,COM4" << QStringList { "COM1", "COM4" };
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("blanks around a name") << "  /dev/ttyUSB0 \r\n"
                                          << QStringList { "/dev/ttyUSB0" };
    // Rows show the splitting rule: the whole listing is trimmed, a trailing empty piece is
    // dropped, but empty inner or leading pieces and blanks inside a piece stay, so "COM1, COM2"
    // gives " COM2".
    QTest::newRow("empty piece kept") << "COM1,,COM4" << QStringList { "COM1", "", "COM4" };
    QTest::newRow("trailing comma") << "COM1," << QStringList { "COM1" };
    QTest::newRow("leading comma") << ",COM1" << QStringList { "", "COM1" };
    QTest::newRow("inner blanks kept") << "COM1, COM2" << QStringList { "COM1", " COM2" };
}

void TestWindow::portList()
{
    QFETCH(QString, listing);
    QFETCH(QStringList, entries);
    // The lambda is the window's port lister; the listing is captured by value, so it stays valid
    // for the window's life.
    TfrmPrincipal window([listing] { return listing; });
    QStringList actual;
    for (int i = 0; i < window.edtSerial->count(); ++i)
        actual << window.edtSerial->itemText(i);
    QCOMPARE(actual, entries);
    // With no entries nothing is selected (index -1); otherwise the first entry is.
    QCOMPARE(window.edtSerial->currentIndex(), entries.isEmpty() ? -1 : 0);
    QCOMPARE(window.edtSerial->currentText(), entries.isEmpty() ? QString() : entries[0]);
}

void TestWindow::extraPortsComeFirst()
{
    // The second argument lists extra ports, placed ahead of the system's; the first extra becomes
    // the selection.
    TfrmPrincipal window([] { return QStringLiteral("/dev/ttyS0"); },
        { QStringLiteral("/dev/pts/7"), QStringLiteral("/dev/rfcomm0") });
    QCOMPARE(window.edtSerial->count(), 3);
    QCOMPARE(window.edtSerial->currentText(), QStringLiteral("/dev/pts/7"));
    // The one system port follows the two extra ones, at index 2.
    QCOMPARE(window.edtSerial->itemText(2), QStringLiteral("/dev/ttyS0"));
}

void TestWindow::noPortMeansReadAndUploadFailToOpen()
{
    ScopedScriptedPrompts prompts;
    TfrmPrincipal window(NoSystemPorts());
    window.show();
    QTest::mouseClick(window.btReadSerial, Qt::LeftButton);
    QTest::mouseClick(window.btUploadSerial, Qt::LeftButton);
    // Each click fails to open a port and gives one error, two in all.
    QCOMPARE(prompts->errors.size(), 2);
    for (const auto &error : prompts->errors)
        QVERIFY(error.text.startsWith(QStringLiteral(
            "Could not open device \nNo serial port is selected: the port list is empty.\n")));
    // After the failures both buttons are usable again and the progress bar is hidden again.
    QVERIFY(window.btReadSerial->isEnabled() && window.btUploadSerial->isEnabled());
    QVERIFY(window.ProgressBar1->isHidden());
}

namespace {

// Reads the drop-down's item texts in order, for comparing whole lists.
QStringList entriesOf(const QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

} // namespace

void TestWindow::portListFollowsTheSystem_data()
{
    // before and after are what the system lists at start-up and when the drop-down opens;
    // selected is an index that counts the extra "/dev/pts/7" at 0, so 1 is the first system port.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selection");

    QTest::newRow("port plugged in after start-up")
        << "/dev/ttyS0" << 1 << "/dev/ttyS0,/dev/ttyUSB0"
        << QStringList { "/dev/pts/7", "/dev/ttyS0", "/dev/ttyUSB0" } << "/dev/ttyS0";
    QTest::newRow("first port when there was none")
        << "" << 0 << "/dev/ttyACM0" << QStringList { "/dev/pts/7", "/dev/ttyACM0" }
        << "/dev/pts/7";
    QTest::newRow("selected port stays selected as another goes")
        << "/dev/ttyUSB0,/dev/ttyUSB1" << 2 << "/dev/ttyUSB1"
        << QStringList { "/dev/pts/7", "/dev/ttyUSB1" } << "/dev/ttyUSB1";
    // Here index 2 selects "/dev/ttyUSB1"; once it is gone the new list has no such entry, so the
    // selection falls back to the first entry, the extra port.
    QTest::newRow("selected port unplugged: first entry")
        << "/dev/ttyUSB0,/dev/ttyUSB1" << 2 << "/dev/ttyUSB0"
        << QStringList { "/dev/pts/7", "/dev/ttyUSB0" } << "/dev/pts/7";
    QTest::newRow("every system port gone: --port stays")
        << "/dev/ttyUSB0" << 1 << "" << QStringList { "/dev/pts/7" } << "/dev/pts/7";
}

// The drop-down lists the ports again each time it opens.
void TestWindow::portListFollowsTheSystem()
{
    QFETCH(QString, before);
    QFETCH(int, selected);
    QFETCH(QString, after);
    QFETCH(QStringList, entries);
    QFETCH(QString, selection);
    // Captured by reference, so assigning it later changes what the lister returns on its next
    // call.
    QString system = before;
    TfrmPrincipal window([&system] { return system; }, { QStringLiteral("/dev/pts/7") });
    window.show();
    // Opening a popup needs the window to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.edtSerial->setCurrentIndex(selected);

    system = after;
    // Changing the system's ports alone does not change the list: it still holds before's
    // non-empty pieces plus the one extra port, e.g. 1 + 1 = 2 in the first row.
    QCOMPARE(entriesOf(window.edtSerial).size(), before.split(',', Qt::SkipEmptyParts).size() + 1);
    // Opening the drop-down is what lists the ports again.
    window.edtSerial->showPopup();
    QCOMPARE(entriesOf(window.edtSerial), entries);
    QCOMPARE(window.edtSerial->currentText(), selection);
    window.edtSerial->hidePopup();
}

void TestWindow::serialDeviceMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("serialChange");
    // Builds a message in the kernel's device-event form: an "action@path" header, then
    // NUL-separated KEY=VALUE fields, each ending in NUL.
    const auto message = [](const char *header, const char *subsystem) {
        return QByteArray(header) + '\0' + "ACTION=x" + '\0' + "SUBSYSTEM=" + subsystem + '\0'
            + "SEQNUM=4711" + '\0';
    };
    // Rows show the rule: only add or remove, with SUBSYSTEM=tty, counts; a change, another
    // subsystem, or "tty" only in the path does not, and an empty message does not.
    QTest::newRow("tty added") << message(
        "add@/devices/pci0000:00/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0", "tty")
                               << true;
    QTest::newRow("tty removed") << message(
        "remove@/devices/pci0000:00/usb1/1-2/1-2:1.0/tty/ttyACM0", "tty")
                                 << true;
    QTest::newRow("tty changed") << message("change@/devices/virtual/tty/tty1", "tty") << false;
    QTest::newRow("USB device added")
        << message("add@/devices/pci0000:00/usb1/1-2", "usb") << false;
    QTest::newRow("subsystem only mentioned in the path")
        << message("add@/devices/virtual/tty/x", "input") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestWindow::serialDeviceMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, serialChange);
    QCOMPARE(LivePortList::IsSerialDeviceChange(message), serialChange);
}

// A device message refreshes the list by itself, a moment later, without the drop-down opening.
void TestWindow::deviceMessageRefreshesTheList()
{
    QString system = QStringLiteral("/dev/ttyS0");
    // The lister reads system by reference, so the refresh below sees the new text.
    TfrmPrincipal window([&system] { return system; });
    auto *live = window.findChild<LivePortList *>();
    QVERIFY(live);
    system = QStringLiteral("/dev/ttyS0,/dev/ttyUSB0");
    // sizeof counts the literal's implicit final NUL, so the QByteArray holds every byte, the NUL
    // after the header and the trailing one included.
    const char message[] = "add@/devices/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0\0SUBSYSTEM=tty";
    // Feeds the message straight in, as if it came from the system.
    live->deviceMessage(QByteArray(message, sizeof message));
    // Right after the message the list is unchanged: the refresh is deferred, not done inside
    // deviceMessage.
    QCOMPARE(window.edtSerial->count(), 1);
    // QTRY_COMPARE turns the event loop until the deferred refresh has listed both ports.
    QTRY_COMPARE(entriesOf(window.edtSerial), QStringList({ "/dev/ttyS0", "/dev/ttyUSB0" }));
    // The port that was selected before the refresh stays selected.
    QCOMPARE(window.edtSerial->currentText(), QStringLiteral("/dev/ttyS0"));
}

// The start-up listing runs on its own before the window asks for it; the window's list holds
// that result, and later listings (a refresh) ask the system again.
void TestWindow::portsListedAhead()
{
    // Atomic because the ahead listing may run at the same time as the test's own thread.
    std::atomic<int> listings = 0;
    const PortListing listing
        = listPortsAhead([&listings] { return QStringLiteral("/dev/ttyUSB%1").arg(listings++); });
    // Waits until the ahead listing has run once, before any window exists.
    QTRY_COMPARE(listings.load(), 1);
    TfrmPrincipal window(listing);
    // The window uses the result already listed: one entry, ttyUSB0, and no second listing.
    QCOMPARE(window.edtSerial->count(), 1);
    QCOMPARE(window.edtSerial->currentText(), QStringLiteral("/dev/ttyUSB0"));
    // A later call of the same listing asks the system again: the counter goes to 2 and the text
    // to ttyUSB1.
    QCOMPARE(listing(), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(listings.load(), 2);
}

void TestWindow::spinnerClicks_data()
{
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("start");
    // The clicks string is read one character at a time, each one click on the arrow it names.
    QTest::addColumn<QString>("clicks"); // u = up, d = down
    QTest::addColumn<QString>("expected");
    QTest::newRow("preamble to thousands") << "UpDown2"
                                           << "999"
                                           << "u"
                                           << "1,000";
    QTest::newRow("preamble back below") << "UpDown2"
                                         << "999"
                                         << "ud"
                                         << "999";
    QTest::newRow("preamble grouped start") << "UpDown2"
                                            << "2,499"
                                            << "uu"
                                            << "2,500";
    QTest::newRow("preamble bare digits") << "UpDown2"
                                          << "1500"
                                          << "u"
                                          << "1,501";
    // The text above the maximum of 2500 is clamped first, then stepped: 2500 - 1 gives "2,499".
    QTest::newRow("preamble clamps high text") << "UpDown2"
                                               << "99999999999"
                                               << "d"
                                               << "2,499";
    QTest::newRow("interval at max") << "UpDown3"
                                     << "99"
                                     << "u"
                                     << "99";
    QTest::newRow("interval at min") << "UpDown6"
                                     << "10"
                                     << "d"
                                     << "10";
    // 5 lies below the minimum of 10, so it is clamped to 10 and stepped up to 11.
    QTest::newRow("interval below range") << "UpDown4"
                                          << "5"
                                          << "u"
                                          << "11";
    QTest::newRow("ssid at min") << "UpDown1"
                                 << "0"
                                 << "d"
                                 << "0";
    QTest::newRow("ssid at max") << "UpDown1"
                                 << "15"
                                 << "u"
                                 << "15";
    QTest::newRow("ssid leading zero from a record") << "UpDown1"
                                                     << "07"
                                                     << "u"
                                                     << "8";
    QTest::newRow("ssid out of range from a record") << "UpDown1"
                                                     << "99"
                                                     << "d"
                                                     << "14";
    // Text that is no number keeps the last value, 15 here; stepping up from the maximum of 15
    // leaves 15.
    QTest::newRow("not a number keeps last value") << "UpDown1"
                                                   << "abc"
                                                   << "u"
                                                   << "15";
    // A blank text also keeps 15, and one step down gives 14.
    QTest::newRow("empty keeps last value") << "UpDown1"
                                            << " "
                                            << "d"
                                            << "14";
}

void TestWindow::spinnerClicks()
{
    QFETCH(QString, spinner);
    QFETCH(QString, start);
    QFETCH(QString, clicks);
    QFETCH(QString, expected);
    TfrmPrincipal window(NoSystemPorts());
    window.show();
    // Spinners are found by object name, e.g. UpDown2, which steps the preamble edit.
    auto *updown = window.findChild<UpDown *>(spinner);
    QVERIFY(updown);
    // associate() is the edit the spinner steps; setting its text stands in for a value typed or
    // loaded from a record.
    updown->associate()->setText(start);
    for (QChar c : clicks) {
        // The arrows are child widgets named "up" and "down".
        auto *arrow = updown->findChild<QWidget *>(c == QLatin1Char('u') ? "up" : "down");
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    QCOMPARE(updown->associate()->text(), expected);
}

void TestWindow::spinnerUsesLocaleSeparator()
{
    // German uses "." as group separator; this overrides the US default set by init, and cleanup
    // resets it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfrmPrincipal window(NoSystemPorts());
    window.edtPreamble->setText(QStringLiteral("1.999"));
    // stepUp is called directly, so the window need not be shown: 1.999 + 1 gives "2.000".
    window.UpDown2->stepUp();
    QCOMPARE(window.edtPreamble->text(), QStringLiteral("2.000"));
    // A comma is no separator here: the text is not a number and the last value is kept.
    window.edtPreamble->setText(QStringLiteral("1,000"));
    window.UpDown2->stepDown();
    // "1,000" is not a number in German, so the last value, 2000, is kept and stepped down to
    // 1999, shown as "1.999".
    QCOMPARE(window.edtPreamble->text(), QStringLiteral("1.999"));
}

void TestWindow::spinnerKeysAndWheel()
{
    TfrmPrincipal window(NoSystemPorts());
    window.show();
    // Down and Up keys in the edit step the spinner: 15 to 14 and back to 15.
    QTest::keyClick(window.edtSSID, Qt::Key_Down);
    QCOMPARE(window.edtSSID->text(), QStringLiteral("14"));
    QTest::keyClick(window.edtSSID, Qt::Key_Up);
    QCOMPARE(window.edtSSID->text(), QStringLiteral("15"));
    // With Shift held the same key does nothing, and the text stays 15.
    QTest::keyClick(window.edtSSID, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(window.edtSSID->text(), QStringLiteral("15"));

    const QPointF at(5, 5);
    // An angle delta of 120 is one wheel notch; a positive y steps up, so the interval goes from
    // 15 to 16.
    QWheelEvent away(at, window.edtIntervalBeacon1->mapToGlobal(at), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.edtIntervalBeacon1, &away);
    QCOMPARE(window.edtIntervalBeacon1->text(), QStringLiteral("16"));
    QWheelEvent towards(at, window.edtIntervalBeacon1->mapToGlobal(at), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Two notches the other way step down twice: 16 - 2 = 14.
    QApplication::sendEvent(window.edtIntervalBeacon1, &towards);
    QApplication::sendEvent(window.edtIntervalBeacon1, &towards);
    QCOMPARE(window.edtIntervalBeacon1->text(), QStringLiteral("14"));
}

void TestWindow::tabOrder()
{
    // The order of the controls as laid out, with the image buttons after Upload and the
    // credits last; the hidden telemetry check box is skipped.
    QStringList expected { "edtSerial", "btReadSerial", "btUploadSerial", "btFirmwareTools",
        "btOpen", "btSave", "edtCallsign", "edtSSID", "edtPreamble", "cmbWideBeacon1" };
    // Sixteen SSID check boxes, chkSSID0 to chkSSID15.
    for (int ssid = 0; ssid <= 15; ++ssid)
        expected << QStringLiteral("chkSSID%1").arg(ssid);
    expected << "chkPositions"
             << "chkOBJECTS"
             << "chkItens"
             << "chkTT"
             << "chkMSG"
             << "chkOthers";
    for (int n = 1; n <= 5; ++n)
        expected << QStringLiteral("edtBlackList%1").arg(n);
    for (int n = 1; n <= 4; ++n)
        expected << QStringLiteral("cmbBeacon%1").arg(n) << QStringLiteral("edtBeacon%1").arg(n)
                 << QStringLiteral("edtIntervalBeacon%1").arg(n);
    // After the credits, Tab wraps to the first control; in all 51 names are expected: 10 + 16 + 6
    // + 5 + 12 + 2.
    expected << "Label5"
             << "edtSerial";

    TfrmPrincipal window(NoSystemPorts());
    window.show();
    // Key focus and Tab need the window to be the active one.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.edtSerial->setFocus(Qt::TabFocusReason);
    QStringList reached { QApplication::focusWidget()->objectName() };
    // Presses Tab once per expected name after the first, and records where the focus goes each
    // time.
    while (reached.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, expected);
}

void TestWindow::imageButtonKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("how"); // "shortcut", a key on the focused button, or "reader"

    // Tools has a fixed Ctrl+T, while Open and Save use the platform's standard keys, so their
    // tooltips are built from those keys at run time.
    const QKeySequence tools(Qt::CTRL | Qt::Key_T);
    const QKeySequence open(QKeySequence::Open);
    const QKeySequence save(QKeySequence::Save);
    const QString openTip = "Open settings from a file (" + open.toString() + ")";
    const QString saveTip = "Save settings to a file (" + save.toString() + ")";
    QTest::newRow("tools by its shortcut") << "btFirmwareTools" << tools << "Tools (Ctrl+T)"
                                           << "shortcut";
    QTest::newRow("open by the desktop's key") << "btOpen" << open << openTip << "shortcut";
    QTest::newRow("save by the desktop's key") << "btSave" << save << saveTip << "shortcut";
    QTest::newRow("tools by Space") << "btFirmwareTools" << tools << "Tools (Ctrl+T)"
                                    << "space";
    QTest::newRow("open by Enter") << "btOpen" << open << openTip << "enter";
    QTest::newRow("save by a screen reader") << "btSave" << save << saveTip << "reader";
}

void TestWindow::imageButtonKeys()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, tooltip);
    QFETCH(QString, how);
    ScopedScriptedPrompts prompts;
    ProgramWindows program(NoSystemPorts());
    frmPrincipal->show();
    QVERIFY(QTest::qWaitForWindowActive(frmPrincipal));
    // The image buttons are ClickLabel widgets found by object name.
    auto *target = frmPrincipal->findChild<ClickLabel *>(button);
    QCOMPARE(target->toolTip(), tooltip);

    // Screen readers see each image button as a button whose press action lists its shortcut in
    // native text.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(target);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(
        reader->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList { shortcut.toString(QKeySequence::NativeText) });

    if (how == QLatin1String("shortcut")) {
        // The focus is put on another control first, to show the shortcut works wherever the focus
        // is.
        frmPrincipal->edtCallsign->setFocus(); // the key works wherever the focus is
        QTest::keySequence(frmPrincipal, shortcut);
    } else if (how == QLatin1String("reader")) {
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        // The button must hold the focus for Space or Return to press it.
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    }
    // Tools shows the tools window; Open and Save each show exactly one dialog, titled as that
    // window's matching dialog member.
    if (button == QLatin1String("btFirmwareTools")) {
        QTRY_VERIFY(frmTools->isVisible());
    } else {
        // Waits, since the dialog may come on a later turn of the event loop.
        QTRY_COMPARE(prompts->dialogsShown.size(), 1);
        QCOMPARE(prompts->dialogsShown[0].title,
            button == QLatin1String("btOpen") ? frmPrincipal->OpenDialog1.title
                                              : frmPrincipal->SaveDialog1.title);
    }
}

void TestWindow::imageButtonFocusShowsOnlyWhenFocused()
{
    TfrmPrincipal window(NoSystemPorts());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<ClickLabel *> buttons { window.btFirmwareTools, window.btOpen, window.btSave };
    QList<QImage> atRest;
    for (ClickLabel *button : buttons) {
        // At rest the button is its picture, exactly as a plain label shows it.
        QLabel plain(&window);
        plain.setGeometry(button->geometry());
        plain.setScaledContents(true);
        plain.setPixmap(button->pixmap());
        atRest << button->grab().toImage();
        QCOMPARE(atRest.last(), plain.grab().toImage());
        // A mouse click does not take the focus.
        QTest::mouseClick(button, Qt::RightButton);
        QVERIFY(!button->hasFocus());
    }
    // Tab reaches each in turn, and the focus shows on it.
    window.btUploadSerial->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < buttons.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), buttons[i]);
        // With the focus, the button's picture must differ from its picture at rest.
        QVERIFY(buttons[i]->grab().toImage() != atRest[i]);
    }
    // Once the focus moves on, nothing of it stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // After save, Tab goes on to the callsign edit, as in tabOrder.
    QCOMPARE(QApplication::focusWidget(), window.edtCallsign);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->grab().toImage(), atRest[i]);
}

void TestWindow::spinnerIsOneSpinBox_data()
{
    QTest::addColumn<QString>("edit");
    // The text is set straight into the edit, as loading a record would, so "07" keeps its leading
    // zero.
    QTest::addColumn<QString>("shown"); // written into the edit as a record would
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("afterIncrease");

    QTest::newRow("SSID written as 07") << "edtSSID"
                                        << "07"
                                        << "SSID" << 7 << 0 << 15 << "8";
    QTest::newRow("preamble to thousands") << "edtPreamble"
                                           << "999"
                                           << "Preamble" << 999 << 0 << 2500 << "1,000";
    QTest::newRow("interval at its maximum")
        << "edtIntervalBeacon2"
        << "99"
        << "Beacon 2 interval, minutes" << 99 << 10 << 99 << "99";
}

void TestWindow::spinnerIsOneSpinBox()
{
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, afterIncrease);
    TfrmPrincipal window(NoSystemPorts());
    auto *field = window.findChild<QLineEdit *>(edit);
    field->setText(shown);

    QAccessibleInterface *spinBox = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(spinBox->role(), QAccessible::SpinBox);
    QCOMPARE(spinBox->text(QAccessible::Name), name);
    // The accessible value is the text as shown, "07", while currentValue below is the number it
    // parses to, 7.
    QCOMPARE(spinBox->text(QAccessible::Value), shown);
    QAccessibleValueInterface *range = spinBox->valueInterface();
    QVERIFY(range);
    QCOMPARE(range->currentValue().toInt(), value);
    QCOMPARE(range->minimumValue().toInt(), minimum);
    QCOMPARE(range->maximumValue().toInt(), maximum);
    // The increase action steps like an up click: "07" gives "8", "999" gives "1,000", and 99 at
    // its maximum stays "99".
    spinBox->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(field->text(), afterIncrease);

    // The arrows are no controls of their own: the spinner beside the edit shows nothing.
    for (UpDown *spinner : window.findChildren<UpDown *>()) {
        QAccessibleInterface *arrows = QAccessible::queryAccessibleInterface(spinner);
        // Each spinner is invisible to screen readers and has no accessible children, so the edit
        // alone is the spin box.
        QVERIFY(arrows->state().invisible);
        QCOMPARE(arrows->childCount(), 0);
    }
}

void TestWindow::groupFrameClearsControls_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("Basic") << QStringLiteral("groupBasic");
    QTest::newRow("Digipeater Filters") << QStringLiteral("GroupBox1");
    QTest::newRow("Beacons") << QStringLiteral("groupBeacons");
}

// The layouts put a group's first row just below its title; the frame's top line must run above
// every control, through the title, as the application's style draws it.
void TestWindow::groupFrameClearsControls()
{
    QFETCH(QString, group);
    TfrmPrincipal window(NoSystemPorts());
    const auto *box = window.findChild<QGroupBox *>(group);
    QVERIFY(box);
    // Builds the style option as the group box would, so the rectangles below match what the style
    // draws.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect frame
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    const QRect title
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);

    // The frame's top line runs within the title's height, through the title.
    QVERIFY(title.top() <= frame.top() && frame.top() <= title.bottom());
    for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls cannot collide with the frame, so they are skipped.
        if (child->isHidden())
            continue;
        // Every shown control must start below the title and lie wholly inside the frame.
        QVERIFY2(child->geometry().top() > title.bottom(), qPrintable(child->objectName()));
        QVERIFY2(frame.contains(child->geometry()), qPrintable(child->objectName()));
    }
}

// GNOME and KDE show no icons on dialog buttons.
void TestWindow::dialogButtonsWithoutIcons()
{
    // Four standard buttons, each checked for a null icon.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vantrel"), QStringLiteral("text"),
        QMessageBox::Ok | QMessageBox::Abort | QMessageBox::Save | QMessageBox::Cancel);
    const QList<QAbstractButton *> buttons = box.buttons();
    QCOMPARE(buttons.size(), 4);
    for (const QAbstractButton *button : buttons)
        QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
}

void TestWindow::wideCallsignShownWhole_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("callsign of wide letters") << QStringLiteral("edtCallsign") << "WW4WWW";
    QTest::newRow("callsign of six M") << QStringLiteral("edtCallsign") << "MMMMMM";
    QTest::newRow("blacklist prefix of wide letters")
        << QStringLiteral("edtBlackList1") << "MM4MMM";
    QTest::newRow("short blacklist entry") << QStringLiteral("edtBlackList5") << "AB";
}

// A text that is narrower than its edit (with room for the cursor) shows whole, wherever the
// cursor is: the start and the end of the text are both inside the edit.
void TestWindow::wideCallsignShownWhole()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    TfrmPrincipal window(NoSystemPorts());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *field = window.findChild<QLineEdit *>(edit);
    QVERIFY(field);
    field->setFocus();
    const int textWidth = field->fontMetrics().horizontalAdvance(text);
    // One pixel more than the text is left for the cursor; if even that does not fit at this
    // machine's font, the check below cannot hold, so the row is skipped.
    if (textWidth + 1 > field->width())
        QSKIP("wider than the edit itself at this machine's font");
    field->setText(text);

    // The edit scrolls its text when it paints.
    auto cursorX = [field](int position) {
        // Moving the cursor and repainting at once lets the edit scroll to it before the position
        // is read.
        field->setCursorPosition(position);
        field->repaint();
        // The edit reports a cursor rectangle that reaches 5 pixels left of the cursor.
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
    };
    // x of the cursor before the first character and after the last one.
    const int start = cursorX(0), end = cursorX(int(text.size()));
    QVERIFY2(start >= 0, qPrintable(QString::number(start)));
    QVERIFY2(end < field->width(), qPrintable(QString::number(end)));
    // Their distance equals the text's width within one pixel, so nothing of the text is scrolled
    // out.
    QVERIFY(qAbs(end - start - textWidth) <= 1);
    // And shown from its start again after the cursor went to its end.
    QCOMPARE(cursorX(0), start);
}

void TestWindow::errorDialogText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("full stop added") << "Invalid stream operation"
                                     << "Invalid stream operation.";
    QTest::newRow("full stop kept") << "ComPort error: can not read from a closed port."
                                    << "ComPort error: can not read from a closed port.";
    QTest::newRow("quoted value") << "\"AB\" is an invalid integer"
                                  << "\"AB\" is an invalid integer.";
    // The literal is split after "\x9b", since a hex escape would otherwise also take the
    // following "1" as a hex digit.
    QTest::newRow("C0 and C1 controls escaped") << QString::fromUtf8(
        "Unable to create file \"a\x1b[2J\xc2\x9b"
        "1m\"") << "Unable to create file \"a\\x1b[2J\\xc2\\x9b1m\".";
}

void TestWindow::errorDialogText()
{
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    ScopedScriptedPrompts prompts;
    // AppError takes a std::string, so the row's text is converted once, outside the handler.
    const std::string raw = message.toStdString();
    bool after = false;
    // runHandler runs the lambda as an event handler would be run and turns the thrown AppError
    // into the error dialog recorded by prompts.
    runHandler([&] {
        throw AppError(raw);
        after = true;
    });
    // The throw leaves the lambda, so the line after it never runs.
    QVERIFY(!after);
    QCOMPARE(prompts->errors.size(), 1);
    QCOMPARE(prompts->errors[0].title, QStringLiteral("Vantrel"));
    // The dialog text is the first line, a blank line, then the two lines explaining OK and Abort.
    QCOMPARE(prompts->errors[0].text,
        firstLine
            + "\n\nPress OK to ignore and risk data corruption.\n"
              "Press Abort to kill the program.");
}

// A widget whose paint handler fails, as any handler may.
class FailingWidget : public QWidget
{
public:
    // Counts the User events delivered, each of which throws.
    int events = 0;

protected:
    bool event(QEvent *e) override
    {
        // Every User event throws; all other events go to QWidget as usual.
        if (e->type() == QEvent::User) {
            ++events;
            throw AppError("Could not open device /dev/ttyNONE");
        }
        return QWidget::event(e);
    }
};

void TestWindow::errorFromEventHandlerReachesDialog()
{
    ScopedScriptedPrompts prompts;
    FailingWidget widget;
    // Two events are posted, so the second is only delivered if the program kept handling events
    // after the first throw.
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
    // Waits until both have been delivered.
    QTRY_COMPARE(widget.events, 2);
    // OK returned to the program each time; it goes on handling events.
    QCOMPARE(prompts->errors.size(), 2);
    // The recorded message has the full stop added, as errorDialogText shows.
    QCOMPARE(prompts->lastErrorMessage(), QStringLiteral("Could not open device /dev/ttyNONE."));
    // Centred on the window whose handler failed.
    QCOMPARE(prompts->errors[1].owner, &widget);
}

int main(int argc, char **argv)
{
    // The program's own application object is made before any test runs, since the windows and
    // widgets need it; qExec then runs the slots in order.
    VantrelApplication app(argc, argv);
    TestWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"
