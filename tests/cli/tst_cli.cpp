// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli as a user runs it: arguments in, standard output, standard error and exit status out.
#include "app/gui/frmprincipal.h"
#include "app/gui/startup.h"
#include "beacons/gui/frmbeaconobj.h"
#include "beacons/gui/frmbulletin.h"
#include "beacons/gui/frmgerarbeaconposicao.h"
#include "beacons/gui/frmstatusmsg.h"
#include "tests/cli/clirun.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/scriptedprompts.h"

#include "config/core/configfiletext.h"
#include "config/gui/settingsform.h"
#include "seriallink/devsim/virtualdevice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Lets std::string serve as a QTest data column. readFailures_data stores the bytes sent before
// the record and the record itself that way, and QFETCH can only read types that QVariant knows.
Q_DECLARE_METATYPE(std::string)

namespace {

// The start values as a 540-byte configuration file. make from an empty JSON object reproduces it
// byte for byte, and show, set and upload all start from it.
const QString startValuesFile = QStringLiteral(VANTREL_TEST_DATA "/start-values.cfg");

// A configuration file of the start values with the bytes from a 1-based position replaced.
QByteArray recordFile(int position, const QByteArray &bytes)
{
    // Starts from the record of default settings and overwrites bytes in place without changing
    // the record's length. For example, position 7 with two bytes replaces 0-based indexes 6 and
    // 7, the same ssid bytes that readFailures_data changes with replace(6, 2, ...).
    std::string record = BuildRecord(DeviceSettings {});
    record.replace(size_t(position - 1), size_t(bytes.size()), bytes.toStdString());
    // Wraps the edited record in the configuration file's text form, the same conversion that
    // readFromTheDevice compares a saved file against.
    return QByteArray::fromStdString(ConfigFileText(record));
}

// Runs a shell script in folder, as a user types it: $CLI is the program, $START the start
// values' file. Byte-exact names, redirections and pipes need the shell.
Run runShell(const QString &script, const QString &folder)
{
    // Each script runs in its own shell process, and finished() waits up to 60 seconds, giving
    // exit code -1 if the shell does not end in time.
    QProcess process;
    // Starts from the test's own environment so that the scripts still find sh utilities such as
    // mkfifo, timeout, cmp and grep on PATH.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CLI"), QStringLiteral(VANTREL_CLI));
    environment.insert(QStringLiteral("START"), startValuesFile);
    process.setProcessEnvironment(environment);
    // Relative names in the scripts (log.txt, a.cfg, p) are created in the caller's temporary
    // folder, so rows never see each other's files.
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script });
    return finished(process);
}

} // namespace

// Each test runs the built program as a separate process. Data slots feed their same-named test,
// and a row's expectations cover standard output, standard error and exit status byte for byte or
// by substring.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Beacon generation and command-line parsing: pure argument-to-output checks that need neither
    // files nor a device.
    void beacon_data();
    void beacon();
    void defaultsMatchTheWindows();
    void helpOnEveryCommand_data();
    void helpOnEveryCommand();
    void badCommandLines_data();
    void badCommandLines();

    // Configuration files: show, set and make, and how they fail, checked against the start-values
    // file and the main window's save.
    void showStartValues();
    void showJsonThenMakeGivesTheSameFile();
    void setChangesOnlyWhatItNames();
    void refusedValuesLeaveTheFileUntouched_data();
    void refusedValuesLeaveTheFileUntouched();
    void fileFailures_data();
    void fileFailures();
    void makeMatchesTheWindowsSave();

    // Serial-device commands, run against a VirtualDevice that offers a port path and records what
    // it receives.
    void readFromTheDevice();
    void readFailures_data();
    void readFailures();
    void shellUse_data();
    void shellUse();
    void uploadToTheDevice();
    void uploadRefusals();
    void secondProgramOnAPortNamesTheFirst();
    void portsPlainAndJson();
    void doctor_data();
    void doctor();
};

// Each row gives the arguments, the expected exit status, and the exact bytes on standard output
// and standard error, including the trailing newline.
void TestCli::beacon_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // With no options the window's starting coordinates are used. The output keeps degrees plus
    // minutes to hundredths: 23.12345 degrees gives 0.12345 × 60 = 7.407 minutes, which is printed
    // as 2307.40S.
    QTest::newRow("position, initial values")
        << QStringList { "beacon", "position" } << 0
        << QByteArray("!2307.40S/05007.40W#digipeater beacon example\n") << QByteArray();
    // "-0.5" following --lat is taken as its value, not as an option, and "--lon=1,976" accepts a
    // comma decimal. 1.976 × 60 is just below 58.56 in binary, and truncation gives 58.55. An
    // empty --comment leaves nothing after the symbol.
    QTest::newRow("position, negative value after option, empty comment")
        << QStringList { "beacon", "position", "--lat", "-0.5", "--lon=1,976", "--comment", "" }
        << 0 << QByteArray("!0030.00S/00158.55E#\n") << QByteArray();
    QTest::newRow("position, text kept as typed")
        << QStringList { "beacon", "position", "--comment", "  spaced  " } << 0
        << QByteArray("!2307.40S/05007.40W#  spaced  \n") << QByteArray();
    // Latitude 91 and a bad symbol together: the range error wins, so the coordinates are checked
    // before the symbol. Errors exit with status 1 and print nothing on standard output.
    QTest::newRow("position, range before symbol")
        << QStringList { "beacon", "position", "--lat", "91", "--symbol", "x" } << 1 << QByteArray()
        << QByteArray("Invalid Lat/Long!\n");
    QTest::newRow("position, symbol") << QStringList { "beacon", "position", "--symbol", "x" } << 1
                                      << QByteArray() << QByteArray("Invalid symbol!\n");
    // A text that does not convert is reported before both the range and the symbol checks, quoted
    // exactly as typed.
    QTest::newRow("position, conversion error first")
        << QStringList { "beacon", "position", "--lat", "12.5.1", "--symbol", "x" } << 1
        << QByteArray() << QByteArray("\"12.5.1\" is an invalid float\n"); // as typed
    // "nan" is not refused as out of range; it draws its own floating-point message.
    QTest::newRow("position, not a number") << QStringList { "beacon", "position", "--lon",
        "nan" } << 1 << QByteArray() << QByteArray("Invalid floating point operation\n");
    // The name is upper-cased and padded with blanks to nine characters, followed by the '*' mark
    // and the fixed 111111z timestamp. The empty comment ends the packet at the symbol code E.
    QTest::newRow("object, name padded and upper-cased")
        << QStringList { "beacon", "object", "--name", "obj", "--comment", "" } << 0
        << QByteArray(";OBJ      *111111z2307.40S/05007.40WE\n") << QByteArray();
    // An invalid name beats an out-of-range latitude, so the name is checked first.
    QTest::newRow("object, name before range") << QStringList { "beacon", "object", "--name", "ab",
        "--lat", "95" } << 1 << QByteArray() << QByteArray("Invalid Object Name!\n");
    QTest::newRow("status, initial text")
        << QStringList { "beacon", "status" } << 0 << QByteArray(">digipeater beacon example\n")
        << QByteArray();
    QTest::newRow("status, empty text")
        << QStringList { "beacon", "status", "" } << 0 << QByteArray(">\n") << QByteArray();
    // Without arguments the identifier BLN0 is padded to nine characters before the second colon,
    // and the message is empty.
    QTest::newRow("bulletin, defaults")
        << QStringList { "beacon", "bulletin" } << 0 << QByteArray(":BLN0     :\n") << QByteArray();
    // The identifier is upper-cased, but the message keeps its leading and trailing blanks.
    QTest::newRow("bulletin, id and message with blanks")
        << QStringList { "beacon", "bulletin", "--id", "bln7", " net at 20:00 " } << 0
        << QByteArray(":BLN7     : net at 20:00 \n") << QByteArray();
    // What the windows' edits could not hold is refused, naming the input and the limit.
    QTest::newRow("bulletin, identifier with a line break")
        << QStringList { "beacon", "bulletin", "--id", "BLN3\n" } << 1 << QByteArray()
        << QByteArray("vantrel-cli beacon bulletin: --id must be one of BLN0 to BLN9\n"
                      "Try 'vantrel-cli beacon bulletin --help'.\n");
    // CR and LF in the message are refused rather than sent, since they would split the packet.
    QTest::newRow("bulletin, message with a line break")
        << QStringList { "beacon", "bulletin", "net\r\ntonight" } << 1 << QByteArray()
        << QByteArray("the message takes no control characters\n");
    // Fifty characters is the status limit, and one more draws an error.
    QTest::newRow("status, text of 51 characters")
        << QStringList { "beacon", "status", QString(51, QLatin1Char('s')) } << 1 << QByteArray()
        << QByteArray("the status text takes at most 50 characters\n");
    // The limit counts characters, not bytes: fifty é take 100 bytes in UTF-8 and are accepted,
    // and the output is UTF-8.
    QTest::newRow("status, 50 accented letters fit")
        << QStringList { "beacon", "status", QString(50, QChar(0xe9)) } << 0
        << ">" + QString(50, QChar(0xe9)).toUtf8() + "\n"
        << QByteArray();
    // The ESC byte of a terminal sequence is refused in the comment, as a tab is refused in the
    // symbol below.
    QTest::newRow("position, comment with an escape")
        << QStringList { "beacon", "position", "--comment", "a\x1b[2Jb" } << 1 << QByteArray()
        << QByteArray("--comment takes no control characters\n");
    QTest::newRow("position, symbol with a tab") << QStringList { "beacon", "position", "--symbol",
        "/\t" } << 1 << QByteArray() << QByteArray("--symbol takes no control characters\n");
    // Coordinates as maps give them, beyond what the windows' edits hold, and formatted as the
    // windows format the same number: 23,2 lies just below 23.2 and every step truncates.
    QTest::newRow("position, coordinates at the precision maps give")
        << QStringList { "beacon", "position", "--lat", "-23.5505199", "--lon", "-46.6333094" } << 0
        << QByteArray("!2333.03S/04637.99W#digipeater beacon example\n") << QByteArray();
    // "23.2000000000000" is just below 23.2 as a double, so 0.2 × 60 falls just below 12 and
    // truncates to 11.99. Likewise 0.051 × 60 truncates to 03.05 instead of 03.06.
    QTest::newRow("position, long texts of numbers the window holds") << QStringList { "beacon",
        "position", "--lat", "23.2000000000000", "--lon", "0.0510000000000", "--comment",
        "" } << 0 << QByteArray("!2311.99N/00003.05E#\n") << QByteArray();
    // Seventeen nines past the point round to exactly 180 as a double. The value is therefore
    // accepted and printed as 18000.00E rather than refused as over 180.
    QTest::newRow("object, longitude that reads as 180")
        << QStringList { "beacon", "object", "--lon", "179.99999999999999", "--comment", "" } << 0
        << QByteArray(";OBJTEST  *111111z2307.40S/18000.00EE\n") << QByteArray();
    // The text "-23." plus 29 ones is 33 characters, one over the 32 that --lat accepts.
    QTest::newRow("position, latitude of 33 characters")
        << QStringList { "beacon", "position", "--lat", "-23." + QString(29, QLatin1Char('1')) }
        << 1 << QByteArray() << QByteArray("--lat takes at most 32 characters\n");
    // A single accented letter is not a control character, yet it is still not a valid symbol, so
    // the symbol check refuses it.
    QTest::newRow("position, accented letter as symbol")
        << QStringList { "beacon", "position", "--symbol", QString(QChar(0xe9)) } << 1
        << QByteArray() << QByteArray("Invalid symbol!\n");
    // Ten characters draws the length message, whereas the two-letter "ab" draws "Invalid Object
    // Name!", so the length is checked separately from the name rules.
    QTest::newRow("object, name of 10 characters") << QStringList { "beacon", "object", "--name",
        "OBJECT1234" } << 1 << QByteArray() << QByteArray("--name takes at most 9 characters\n");
}

void TestCli::beacon()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // Standard output and standard error are compared before the exit status, so a failing row
    // shows the program's text first, which usually explains a wrong status.
    const Run run = runCli(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCli::defaultsMatchTheWindows()
{
    // Omitted options take the generator windows' initial values: generate in each window with
    // what it shows at start and compare with the command line's output.
    ScopedScriptedPrompts prompts;
    // Builds the full set of windows without the machine's serial ports, so the test does not
    // depend on the hardware present.
    ProgramWindows windows(NoSystemPorts());
    windows.createSideWindows(); // the program makes them after the main window's first paint
    // Clicking each generator's button with its starting field values fills that window's output
    // field, which is then the reference for the command line.
    frmGerarBeaconPosicao->btn->click();
    frmBeaconOBJ->btn->click();
    frmstatusmsg->btn->click();
    frmBulletin->Button1->click();
    // The scripted prompts must record no message and no error: generating with the starting
    // values raises no dialog.
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
    const std::pair<const char *, QString> pairs[] = {
        { "position", frmGerarBeaconPosicao->beaconStr->text() },
        { "object", frmBeaconOBJ->beaconStr->text() },
        { "status", frmstatusmsg->beaconStr->text() },
        { "bulletin", frmBulletin->Edit1->text() },
    };
    // The path names printed by show are the window's list entries.
    QCOMPARE(frmPrincipal->cmbWideBeacon1->count(), int(PathChoices.size()));
    // Compares entry by entry and in order, so the path index saved in a file names the same path
    // in the window and in show.
    for (int i = 0; i < frmPrincipal->cmbWideBeacon1->count(); ++i)
        QCOMPARE(frmPrincipal->cmbWideBeacon1->itemText(i).toStdString(), PathChoices[size_t(i)]);
    // Every kind run without options must print exactly the window's text followed by one newline.
    for (const auto &[kind, shown] : pairs) {
        const Run run = runCli({ "beacon", kind });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out), shown + "\n");
    }
}

void TestCli::helpOnEveryCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("usage");
    QTest::newRow("program") << QStringList { "--help" }
                             << QByteArray("Usage: vantrel-cli COMMAND");
    QTest::newRow("ports") << QStringList { "ports", "--help" }
                           << QByteArray("Usage: vantrel-cli ports");
    QTest::newRow("doctor") << QStringList { "doctor", "--help" }
                            << QByteArray("Usage: vantrel-cli doctor");
    QTest::newRow("beacon") << QStringList { "beacon", "--help" }
                            << QByteArray("Usage: vantrel-cli beacon KIND");
    // The short option -h is tried on each beacon kind, while the long --help is tried on the
    // other commands.
    for (const char *kind : { "position", "object", "status", "bulletin" })
        QTest::addRow("beacon %s", kind) << QStringList { "beacon", kind, "-h" }
                                         << "Usage: vantrel-cli beacon " + QByteArray(kind);
}

void TestCli::helpOnEveryCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, usage);
    // Help is a success: status 0, the usage on standard output, and nothing on standard error.
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(usage), run.out.constData());
    QVERIFY(run.err.isEmpty());
}

void TestCli::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("errContains");
    QTest::newRow("no command") << QStringList {} << QByteArray("a command is needed");
    QTest::newRow("unknown command")
        << QStringList { "frob" } << QByteArray("unknown command 'frob'");
    QTest::newRow("unknown option") << QStringList { "beacon", "position", "--latitude", "1" }
                                    << QByteArray("Unknown option 'latitude'");
    QTest::newRow("missing value") << QStringList { "beacon", "position", "--lat" }
                                   << QByteArray("Missing value after '--lat'");
    QTest::newRow("unknown beacon kind")
        << QStringList { "beacon", "weather" } << QByteArray("unknown beacon kind 'weather'");
    QTest::newRow("bulletin id outside the list")
        << QStringList { "beacon", "bulletin", "--id", "BLN10" } << QByteArray("BLN0 to BLN9");
    QTest::newRow("stray argument")
        << QStringList { "beacon", "object", "extra" } << QByteArray("unexpected argument 'extra'");
    // An empty --port value is treated like a missing one.
    QTest::newRow("empty port") << QStringList { "read", "--port", "" }
                                << QByteArray("--port PATH is needed");
}

// Every row must fail with status 1 and an empty standard output. Only a fragment of standard
// error is checked, so wording around the quoted part may change.
void TestCli::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, errContains);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(errContains), run.err.constData());
}

void TestCli::showStartValues()
{
    // The start-values file is shown as plain text, one setting per line.
    const Run run = runCli({ "show", startValuesFile });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    const QByteArray expected[] = {
        "Callsign:                 PY0XYZ",
        "SSID:                     15",
        "Preamb:                   350",
        "Beacons Wide:             WIDE1-1,WIDE2-1",
        "SSIDs Allowed:            -0 -1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12 -13 -14 -15",
        "Type of Packets Allowed:  Positions Objects Itens Telemetry Messages Others",
        "Blacklist:                (none)",
        "Beacon 1:                 on, every 15 min: !2300.93S/05100.19W#PHG7190Digipeater Comment",
        "Beacon 2:                 off, every 15 min",
        "Beacon 3:                 off, every 15 min",
        "Beacon 4:                 off, every 15 min",
        "Telemetry:                Enable",
    };
    // lines.value gives an empty array past the end, so a short output fails the comparison
    // instead of reading out of range. Lines after the twelfth are not checked.
    for (size_t i = 0; i < std::size(expected); ++i)
        QCOMPARE(lines.value(qsizetype(i)), expected[i]);
}

void TestCli::showJsonThenMakeGivesTheSameFile()
{
    QTemporaryDir dir;
    const Run shown = runCli({ "show", startValuesFile, "--json" });
    QCOMPARE(shown.exitCode, 0);
    // Output that is not a JSON object yields an empty object, and the comparisons below then fail
    // rather than crash.
    const QJsonObject json = QJsonDocument::fromJson(shown.out).object();
    QCOMPARE(json.value("callsign").toString(), QStringLiteral("PY0XYZ"));
    QCOMPARE(json.value("ssid").toInt(), 15);
    QCOMPARE(json.value("path").toInt(), 1);
    QCOMPARE(json.value("repeat.ssid15").toBool(), true);
    QCOMPARE(json.value("beacon2.enabled").toBool(), false);
    QCOMPARE(json.value("telemetry").toBool(), true);
    // Forty-four keys mean that make receives the whole record back, which is what lets the file
    // come out byte for byte.
    QCOMPARE(json.size(), 44); // every setting of the record, nothing else

    writeAll(dir.filePath("settings.json"), shown.out);
    const Run made
        = runCli({ "make", dir.filePath("made.cfg"), "--from", dir.filePath("settings.json") });
    QCOMPARE(made.exitCode, 0);
    // Round trip: show --json followed by make must reproduce the start-values file exactly.
    QCOMPARE(readAll(dir.filePath("made.cfg")), readAll(startValuesFile));
}

void TestCli::setChangesOnlyWhatItNames()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    // set on a file that does not exist yet starts from the start values. The lower-case callsign
    // and blacklist entry are stored upper-case.
    QCOMPARE(runCli({ "set", file, "callsign=py1abc", "ssid=3", "repeat.ssid7=false",
                        "beacon2.enabled=1", "beacon2.text= Club net ", "blacklist2=nocall" })
                 .exitCode,
        0);
    // The created file has the same 540-byte length as the start-values file.
    QCOMPARE(readAll(file).size(), 540);
    // A second set on the same file must keep everything the first set wrote, which the JSON below
    // confirms.
    QCOMPARE(runCli({ "set", file, "preamble=2500", "path=3" }).exitCode, 0);
    const QJsonObject json
        = QJsonDocument::fromJson(runCli({ "show", file, "--json" }).out).object();
    QCOMPARE(json.value("callsign").toString(), QStringLiteral("PY1ABC"));
    QCOMPARE(json.value("ssid").toInt(), 3);
    QCOMPARE(json.value("preamble").toInt(), 2500);
    QCOMPARE(json.value("path").toInt(), 3);
    QCOMPARE(json.value("repeat.ssid7").toBool(), false);
    // repeat.ssid6 keeps its start value next to the changed ssid7, so only the named flag moves.
    QCOMPARE(json.value("repeat.ssid6").toBool(), true);
    QCOMPARE(json.value("beacon2.enabled").toBool(), true);
    // The leading blank is kept: the JSON carries the field as the file holds it.
    QCOMPARE(json.value("beacon2.text").toObject().value("record").toString(),
        QStringLiteral(" Club net").leftJustified(80));
    QCOMPARE(json.value("blacklist2").toString(), QStringLiteral("NOCALL"));
    // beacon1.interval still has its start value of 15, because no assignment named it.
    QCOMPARE(json.value("beacon1.interval").toInt(), 15);
}

void TestCli::refusedValuesLeaveTheFileUntouched_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("ssid above range") << "ssid=16" << QByteArray("ssid");
    QTest::newRow("preamble not a number") << "preamble=1,500" << QByteArray("preamble");
    QTest::newRow("interval below range") << "beacon3.interval=9" << QByteArray("beacon3.interval");
    QTest::newRow("path above range") << "path=4" << QByteArray("path");
    QTest::newRow("callsign too long") << "callsign=PY0XYZA" << QByteArray("callsign");
    QTest::newRow("beacon text over 80 bytes") << "beacon1.text=" + QString(79, QLatin1Char('x'))
            + QChar(0xe9) << QByteArray("beacon1.text");
    QTest::newRow("flag other than 0 or 1") << "telemetry=2" << QByteArray("telemetry");
    // Clearing the telemetry flag is refused, and the message gives the consequence as the reason.
    QTest::newRow("telemetry flag cleared, with the reason")
        << "telemetry=false" << QByteArray("every later read finds no settings");
    QTest::newRow("line break in a beacon text")
        << "beacon1.text=up\r\nrunning" << QByteArray("beacon1.text takes no control characters");
    QTest::newRow("unknown key") << "callsign2=X" << QByteArray("callsign2");
    // An argument without '=' draws a message that shows the key=value form.
    QTest::newRow("no equals sign") << "callsign" << QByteArray("key=value");
}

void TestCli::refusedValuesLeaveTheFileUntouched()
{
    QFETCH(QString, assignment);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    // Starts from a copy of the start values, so the untouched file can be compared against the
    // original byte for byte.
    QVERIFY(QFile::copy(startValuesFile, file));
    // A good assignment before the bad one is not written either.
    const Run run = runCli({ "set", file, "callsign=PY1ABC", assignment });
    // A single bad assignment rejects the whole command with status 1, and the good callsign
    // before it is not written either.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    QCOMPARE(readAll(file), readAll(startValuesFile));
}

void TestCli::fileFailures_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all; <empty>: an empty file
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("missing file") << QByteArray() << QByteArray("No such file");
    // "<empty>" stands for an empty file because an empty column already means no file at all. The
    // message names the file by its path.
    QTest::newRow("empty file, named")
        << QByteArray("<empty>") << QByteArray("/broken.cfg: Invalid stream operation");
    QTest::newRow("blank file, named")
        << QByteArray(" \r\n\t ") << QByteArray("/broken.cfg: Invalid stream operation");
    QTest::newRow("no base64 in the file, named")
        << QByteArray("!!!! ????\n") << QByteArray("/broken.cfg: Invalid stream operation");
    // Eight letters that the file format reads without complaint still give far fewer bytes than a
    // record, so an integer setting finds no text to convert.
    QTest::newRow("six letters") << QByteArray("QUJDREVG")
                                 << QByteArray("\"\" is an invalid integer");
    // Blanks written at position 230 land in beacon2.interval. The message names the file, the key
    // and the offending text.
    QTest::newRow("conversion error names the file and the setting") << recordFile(
        230, "  ") << QByteArray("/broken.cfg: beacon2.interval: \"  \" is an invalid integer");
    // The explicit length of 2 keeps the NUL byte, which a plain C string would end at. The split
    // literal keeps "\0" and "5" from reading as one octal escape. The NUL is printed as \x00.
    QTest::newRow("NUL in a value shown escaped") << recordFile(7,
        QByteArray("\0"
                   "5",
            2)) << QByteArray("ssid: \"\\x005\" is an invalid integer");
    QTest::newRow("folder is not a regular file")
        << QByteArray("<folder>") << QByteArray("not a regular file");
}

void TestCli::fileFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    const QString file = dir.filePath("broken.cfg");
    // Whether the file exists is decided before "<empty>" is cleared below. Otherwise the
    // empty-file row would be taken for a missing file.
    const bool missing = content.isEmpty();
    const bool folder = content == "<folder>";
    if (content == "<empty>")
        content.clear();
    // A folder at the file's path stands in for the file in the "not a regular file" row.
    if (folder)
        QVERIFY(QDir().mkdir(file));
    else if (!missing)
        writeAll(file, content);
    // set starts a missing file from the start values; a file it cannot read it leaves alone.
    QList<QStringList> commands { { "show", file } };
    if (!missing)
        commands.append({ "set", file, "ssid=1" });
    for (const QStringList &arguments : commands) {
        const Run run = runCli(arguments);
        // Status 2 marks a file failure, as opposed to status 1 for bad input, and both show and
        // set must report the same message.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), run.err.constData());
    }
    // A failed set must leave an existing file's bytes as they were. A folder cannot be read back,
    // and a missing file has nothing to compare.
    if (!missing && !folder)
        QCOMPARE(readAll(file), content);

    // Settings that are not JSON are bad input, not a file failure.
    writeAll(dir.filePath("bad.json"), "{ \"ssid\": ");
    // Truncated JSON is refused with status 1, and make creates no output file at all.
    const Run run = runCli({ "make", dir.filePath("out.cfg"), "--from", dir.filePath("bad.json") });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(dir.filePath("out.cfg")));
}

void TestCli::makeMatchesTheWindowsSave()
{
    ScopedScriptedPrompts prompts;
    QTemporaryDir dir;
    // The main window is built without the machine's serial ports. Its save goes through the
    // scripted prompts instead of real dialogs.
    TfrmPrincipal window(NoSystemPorts());
    DeviceSettings settings;
    settings.callsign = "PU2XYZ";
    settings.ssid = "7";
    // The preamble is set as the window's field would hold it, with a comma; the JSON below gives
    // the same value as the number 1200.
    settings.preamble = "1,200";
    settings.repeatObjects = false;
    // Arrays are 0-based while the JSON keys are 1-based: blackList[4] is "blacklist5", and
    // beacons[3] is "beacon4".
    settings.blackList[4] = "BAD1";
    settings.beacons[3] = { true, ">status text", "60" };
    WriteSettings(settings);
    // Answers the save dialog with the name "window", and the window saves to window.cfg, as the
    // comparison below reads it.
    prompts->nextFileNames.push_back(dir.filePath("window"));
    window.btSaveClick();
    // Only the success message may appear. An error prompt here would mean the window did not
    // save.
    QCOMPARE(prompts->messages, QStringList { "Settings saved successfully!" });

    // Settings that the JSON does not name take their start values, matching the window's
    // untouched fields.
    const QByteArray json = R"({ "callsign": "PU2XYZ", "ssid": 7, "preamble": 1200,
        "repeat.objects": false, "blacklist5": "BAD1", "beacon4.enabled": true,
        "beacon4.text": ">status text", "beacon4.interval": 60 })";
    writeAll(dir.filePath("settings.json"), json);
    QCOMPARE(runCli({ "make", dir.filePath("cli.cfg"), "--from", dir.filePath("settings.json") })
                 .exitCode,
        0);
    QCOMPARE(readAll(dir.filePath("cli.cfg")), readAll(dir.filePath("window.cfg")));
}

void TestCli::readFromTheDevice()
{
    QTemporaryDir dir;
    DeviceSettings held;
    held.callsign = "PY2DEV";
    held.beacons[2] = { true, "device beacon", "42" };
    // The virtual device holds this record and sends it when the port is read. portPath gives the
    // name the program opens.
    VirtualDevice device(BuildRecord(held));
    const QString port = QString::fromStdString(device.portPath());

    // The read ends once the record has arrived, not after the window's three seconds.
    QElapsedTimer clock;
    clock.start();
    const Run printed = runCli({ "read", "--port", port, "--json" });
    QCOMPARE(printed.exitCode, 0);
    // Under 2.5 seconds shows that the read stopped as soon as the record was complete.
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    // QTRY_VERIFY polls until the program has closed the port, since the process may exit before
    // the device notices.
    QTRY_VERIFY(!device.isOpenByProgram());
    const QJsonObject json = QJsonDocument::fromJson(printed.out).object();
    QCOMPARE(json.value("callsign").toString(), QStringLiteral("PY2DEV"));
    QCOMPARE(json.value("beacon3.text").toString(), QStringLiteral("device beacon"));
    QCOMPARE(json.value("beacon3.interval").toInt(), 42);

    // Saved, the file is the one the window would save for these settings.
    QCOMPARE(runCli({ "read", "--port", port, "-o", dir.filePath("read.cfg") }).exitCode, 0);
    // The file written by read -o is the text form of exactly the record the device held.
    QCOMPARE(readAll(dir.filePath("read.cfg")).toStdString(), ConfigFileText(BuildRecord(held)));
    QVERIFY(!device.isOpenByProgram());
    QCOMPARE(device.receivedText(), std::string()); // a read sends nothing
}

void TestCli::readFailures_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<std::string>("beforeRecord");
    QTest::addColumn<std::string>("record"); // what the device holds; empty: the start values
    QTest::addColumn<int>("vanishAfterSending"); // bytes the device sends before it goes; -1 never
    QTest::addColumn<QByteArray>("message"); // %1 stands for the port, %2 for the output
    QTest::addColumn<bool>("intoPipe"); // the output is a FIFO that no program reads
    // A silent device never sends its record, and the read ends with the serial failure message.
    QTest::newRow("silent device") << true << std::string() << std::string() << -1
                                   << QByteArray("Serial communications failed!\n") << false;
    // A line break sent ahead of the record is enough for the read to find no settings.
    QTest::newRow("leading line break")
        << false << std::string("\r\n") << std::string() << -1
        << QByteArray("No settings found in the device reply!\n") << false;
    std::string badSsid = BuildRecord(DeviceSettings {});
    // Bytes 6 and 7 (0-based) are the ssid. Writing "1x" there makes the conversion fail, and the
    // message names the port and the key.
    badSsid.replace(6, 2, "1x");
    QTest::newRow("conversion error names the port and the setting")
        << false << std::string() << badSsid << -1
        << QByteArray("%1: ssid: \"1x\" is an invalid integer\n") << false;
    // Reported when it goes, not after the three seconds.
    QTest::newRow("device gone in the middle of its reply")
        << false << std::string() << std::string() << 200
        << QByteArray("Serial communications failed!\nThe device went away during the exchange "
                      "(unplugged, switched off or reset).\n")
        << false;
    // The output is a FIFO with no reader. The program reports it instead of blocking while
    // opening it for writing.
    QTest::newRow("output a pipe that no program reads")
        << false << std::string() << std::string() << -1
        << QByteArray("Unable to create file \"%2\": it is a pipe that no program reads\n") << true;
}

void TestCli::readFailures()
{
    QFETCH(bool, silent);
    QFETCH(std::string, beforeRecord);
    QFETCH(std::string, record);
    QFETCH(int, vanishAfterSending);
    QFETCH(QByteArray, message);
    QFETCH(bool, intoPipe);
    QTemporaryDir dir;
    VirtualDevice::Behaviour behaviour;
    behaviour.silent = silent;
    behaviour.beforeRecord = beforeRecord;
    behaviour.vanishAfterSending = vanishAfterSending;
    // An empty record column means the device holds the default settings.
    if (record.empty())
        record = BuildRecord(DeviceSettings {});
    VirtualDevice device(record, behaviour);
    const QString output = dir.filePath("never.cfg");
    // The FIFO is created before the run. It is also why the output path exists afterwards in that
    // row only.
    if (intoPipe)
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const Run run
        = runCli({ "read", "--port", QString::fromStdString(device.portPath()), "-o", output });
    // Every row is a device or output failure, so every row exits with status 2.
    QCOMPARE(run.exitCode, 2);
    // Fills in the port and output placeholders before the exact comparison. replace modifies the
    // fetched copy in place.
    QCOMPARE(run.err,
        message.replace("%1", QByteArray::fromStdString(device.portPath()))
            .replace("%2", output.toUtf8()));
    // A failed read never creates its output file.
    QCOMPARE(QFileInfo(output).exists(), intoPipe);
    // Only the row where the device disappears checks the time: the failure must arrive when the
    // device goes, not after the three-second wait.
    if (vanishAfterSending >= 0)
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
}

// As a user runs it from a shell: names that are bytes, redirections, pipes and full devices.
// Each script checks its own outcome and exits 90 and above when a check fails.
void TestCli::shellUse_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errContains");

    // The make output is appended to a log through /dev/stdout. The first line must still read
    // "earlier" and the last 540 bytes must equal the start values, so the existing log is not
    // truncated.
    QTest::newRow("make to /dev/stdout appended to a log keeps the log")
        << "echo earlier > log.txt; echo '{}' | \"$CLI\" make /dev/stdout --from - >> log.txt "
           "|| exit $?; test \"$(head -n 1 log.txt)\" = earlier || exit 90; "
           "test \"$(tail -c 540 log.txt)\" = \"$(cat \"$START\")\" || exit 91"
        << 0 << QByteArray();
    // The record written through /dev/stdout must sit between "a" and "b" exactly, with no byte
    // lost or reordered.
    QTest::newRow("make to /dev/stdout between other output keeps every byte")
        << "{ echo a; echo '{}' | \"$CLI\" make /dev/stdout --from - || exit $?; echo b; } > f; "
           "{ echo a; cat \"$START\"; echo b; } > want; cmp f want || exit 90"
        << 0 << QByteArray();
    // timeout bounds the run at 20 seconds, so a program that blocked opening the FIFO would fail
    // the row instead of hanging the suite.
    QTest::newRow("make into a pipe that no program reads")
        << "mkfifo p; echo '{}' | timeout 20 \"$CLI\" make p --from -" << 2
        << QByteArray("Unable to create file \"p\": it is a pipe that no program reads\n");
    // "-" as the output name writes the record to standard output, here identical to the
    // start-values file.
    QTest::newRow("make to - writes standard output")
        << "echo '{}' | \"$CLI\" make - --from - > out.cfg && cmp out.cfg \"$START\"" << 0
        << QByteArray();
    // printf's octal escape makes the name's last byte 0xE9, which is not valid UTF-8. Under both
    // locales set must create exactly that name, as ls counting one entry shows, and show must
    // read it back.
    for (const char *locale : { "C.UTF-8", "C" })
        QTest::addRow("file name that is not UTF-8, LC_ALL=%s", locale)
            << QStringLiteral(
                   "export LC_ALL=%1; name=$(printf 'lat\\351.cfg'); "
                   "\"$CLI\" set \"$name\" callsign=N0CALL || exit $?; "
                   "test -f \"$name\" || exit 90; test \"$(ls | wc -l)\" = 1 || exit 91; "
                   "\"$CLI\" show \"$name\" | grep -q N0CALL || exit 92")
                   .arg(QLatin1String(locale))
            << 0 << QByteArray();
    // An é byte in the record must appear as a "latin1" string in the JSON, and make from that
    // JSON must restore the identical bytes.
    const QString latin1File = QString::fromLatin1(recordFile(67, "Caf\xe9"));
    QTest::newRow("Latin-1 text through show --json and make, byte for byte") << "printf '%s' '"
            + latin1File
            + "' > a.cfg; "
              "\"$CLI\" show --json a.cfg | grep -q '\"latin1\": \"Caf\u00e9' || exit 90; "
              "\"$CLI\" show --json a.cfg | \"$CLI\" make b.cfg --from - || exit $?; "
              "cmp a.cfg b.cfg || exit 91" << 0 << QByteArray();
    // A path digit the list has no entry for, a flag byte 2 and an SSID with a leading blank.
    std::string unusual = BuildRecord(DeviceSettings {});
    // Byte 12 becomes the path digit '5' and byte 13 the first repeat flag '2'. The ssid bytes
    // become " 7". replace returns the string, so the calls chain.
    unusual.replace(12, 2, "52").replace(6, 2, " 7");
    const QString unusualFile = QString::fromStdString(ConfigFileText(unusual));
    // A path with no list entry appears in the JSON as an object, and show prints the bare digit
    // and the flag as "-0=2". All of it must survive show --json followed by make unchanged.
    QTest::newRow("unusual bytes through show --json and make, byte for byte")
        << "printf '%s' '" + unusualFile
            + "' > a.cfg; "
              "\"$CLI\" show --json a.cfg | grep -q '\"path\": {' || exit 90; "
              "\"$CLI\" show --json a.cfg | \"$CLI\" make b.cfg --from - || exit $?; "
              "cmp a.cfg b.cfg || exit 91; "
              "\"$CLI\" show a.cfg | grep -q '^Beacons Wide: *5$' || exit 92; "
              "\"$CLI\" show a.cfg | grep -q '^SSIDs Allowed: *-0=2 -1 ' || exit 93"
        << 0 << QByteArray();
    // Setting beacon2.text and then clearing it must leave every unusual byte in place. The file
    // must still differ from the start values and equal the unusual file.
    QTest::newRow("unusual bytes kept by set of another key") << "printf '%s' '" + unusualFile
            + "' > a.cfg; \"$CLI\" set a.cfg beacon2.text=net || exit $?; "
              "\"$CLI\" set a.cfg beacon2.text= || exit $?; cmp a.cfg \"$START\" && exit 90; "
              "printf '%s' '"
            + unusualFile + "' | cmp - a.cfg || exit 91" << 0 << QByteArray();
    // A "record" object must carry exactly the field's width in bytes; for the path that is 1, and
    // "55" is 2.
    QTest::newRow("record object of the wrong width")
        << "echo '{\"path\": {\"record\": \"55\"}}' | \"$CLI\" make c.cfg --from -" << 1
        << QByteArray("path: its bytes in the record are exactly 1 byte");
    // A "latin1" text may only hold code points up to U+00FF, so the euro sign is refused with
    // status 1.
    QTest::newRow("latin1 object with a character above U+00FF")
        << "echo '{\"beacon1.text\": {\"latin1\": \"\\u20ac\"}}' | \"$CLI\" make c.cfg --from -"
        << 1
        << QByteArray("beacon1.text: a latin1 text holds only the characters U+0000 to U+00FF");
    // An ESC sequence stored in the record is printed by show as the literal text \x1b. grep -F
    // matches it as fixed text.
    const QString escapeFile = QString::fromLatin1(recordFile(67, "a\x1b[2Jb"));
    QTest::newRow("control characters printed escaped") << "printf '%s' '" + escapeFile
            + "' > esc.cfg; "
              "\"$CLI\" show esc.cfg | grep -F 'a\\x1b[2Jb' >/dev/null || exit 90"
                                                        << 0 << QByteArray();
    // Bytes C2 9B are U+009B in UTF-8, and 0x85 is a C1 code on its own. show must print each of
    // these bytes escaped.
    const QString c1File = QString::fromLatin1(recordFile(67,
        "a\xc2\x9b"
        "2Jb\x85"));
    QTest::newRow("C1 control characters printed escaped") << "printf '%s' '" + c1File
            + "' > c1.cfg; "
              "\"$CLI\" show c1.cfg | grep -F 'a\\xc2\\x9b2Jb\\x85' >/dev/null || exit 90"
                                                           << 0 << QByteArray();
    // Writing to /dev/full fails with ENOSPC. The program reports it with status 2 instead of
    // exiting as if it had succeeded.
    QTest::newRow("show into a full device")
        << "\"$CLI\" show \"$START\" > /dev/full" << 2
        << QByteArray("vantrel-cli: cannot write the output: No space left on device");
    QTest::newRow("show --json into a full device") << "\"$CLI\" show --json \"$START\" > /dev/full"
                                                    << 2 << QByteArray("cannot write the output");
    QTest::newRow("beacon status into a full device")
        << "\"$CLI\" beacon status hi > /dev/full" << 2 << QByteArray("cannot write the output");
    QTest::newRow("make to - into a full device")
        << "echo '{}' | \"$CLI\" make - --from - > /dev/full" << 2
        << QByteArray("cannot write the output");
    // rc keeps make's own status while the script also checks that no x.cfg was created.
    QTest::newRow("JSON string with half a surrogate pair refused, not stored as ?")
        << "echo '{\"beacon1.text\": \"a\\ud800b\"}' | \"$CLI\" make x.cfg --from -; rc=$?; "
           "test ! -e x.cfg || exit 90; exit $rc"
        << 1
        << QByteArray("beacon1.text: \\ud800 is half of a UTF-16 surrogate pair, no character\n");
    // The NUL in the key comes back in the message as \x00.
    QTest::newRow("NUL in a JSON key escaped in the message")
        << "echo '{\"callsign\\u0000x\": \"PY1AB\"}' | \"$CLI\" make x.cfg --from -" << 1
        << QByteArray("unknown setting \"callsign\\x00x\"\n");
    QTest::newRow("JSON text with a leading blank kept, not trimmed on the next load")
        << "echo '{\"beacon1.text\": \" net tonight\"}' | \"$CLI\" make x.cfg --from - || exit $?; "
           "\"$CLI\" show --json x.cfg | grep -q '\"record\": \" net tonight ' || exit 90"
        << 0 << QByteArray();
    // /dev/zero is refused as not a regular file before any reading starts, so the endless stream
    // is never consumed.
    QTest::newRow("settings from an endless device")
        << "\"$CLI\" make x.cfg --from /dev/zero; rc=$?; test ! -e x.cfg || exit 90; exit $rc" << 2
        << QByteArray("Unable to open file \"/dev/zero\": not a regular file");
    // 1,100,000 bytes exceeds 1 MiB (1,048,576), and standard input is refused once it passes that
    // size.
    QTest::newRow("settings on standard input over 1 MiB")
        << "head -c 1100000 /dev/zero | \"$CLI\" make x.cfg --from -" << 2
        << QByteArray("standard input: larger than 1 MiB");
    // A port path containing a slash is opened exactly as given, so the message quotes
    // ./no-port-here.
    QTest::newRow("port path with a slash used as given")
        << "\"$CLI\" read --port ./no-port-here" << 2
        << QByteArray("Could not open device ./no-port-here");
}

void TestCli::shellUse()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errContains);
    QTemporaryDir dir;
    const Run run = runShell(script, dir.path());
    // Standard error is checked before the status, so a failure shows the script's diagnostics. A
    // failing script check exits 90 or above, which the status comparison then reports.
    QVERIFY2(run.err.contains(errContains), run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
}

void TestCli::uploadToTheDevice()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("station.cfg");
    // The station file is created from the start values by set, with beacon 4 switched on.
    QCOMPARE(runCli({ "set", file, "callsign=PY3UPL", "beacon4.enabled=1", "beacon4.text=>hello" })
                 .exitCode,
        0);
    // The device starts with the default record, so the upload is what must change it.
    VirtualDevice device(BuildRecord(DeviceSettings {}));
    const Run run = runCli({ "upload", "--port", QString::fromStdString(device.portPath()), file });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("Configuration uploaded!\n")); // no bar when not on a terminal

    // On the wire: the request, then the record's first character twice and the rest but the
    // last.
    DeviceSettings sent;
    sent.callsign = "PY3UPL";
    // beacon4 keeps the start interval of 15 because set named only its flag and its text.
    sent.beacons[3] = { true, ">hello", "15" };
    const std::string record = BuildRecord(sent);
    QCOMPARE(
        device.receivedText(), "^" + record.substr(0, 1) + record.substr(0, record.size() - 1));
    // After the upload the device holds the new record in full, including the last character that
    // the wire text leaves out.
    QCOMPARE(device.record(), record);
}

void TestCli::uploadRefusals()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("short.cfg");
    // "AB1" is accepted by set but refused by upload's own callsign check.
    QCOMPARE(runCli({ "set", file, "callsign=AB1" }).exitCode, 0);
    VirtualDevice device(BuildRecord(DeviceSettings {}));
    const QString port = QString::fromStdString(device.portPath());
    const Run invalid = runCli({ "upload", "--port", port, file });
    QCOMPARE(invalid.exitCode, 1);
    // The refusal is bad input, status 1, and the port is never opened.
    QCOMPARE(invalid.err, QByteArray("Callsign invalid!\n"));
    QCOMPARE(device.openCount(), 0);

    // A port path that does not exist exits with status 2. The message diagnoses the port and ends
    // with what the user can do about it.
    const Run noPort = runCli({ "upload", "--port", dir.filePath("no-such-port"),
        VANTREL_TEST_DATA "/start-values.cfg" });
    QCOMPARE(noPort.exitCode, 2);
    const QByteArray missing = dir.filePath("no-such-port").toUtf8();
    QCOMPARE(noPort.err,
        "Could not open device " + missing + "\nThe device is not connected: " + missing
            + " does not exist.\nFix: plug it in, then pick it from the port list (`vantrel-cli "
              "ports` lists the ports).\n");
}

void TestCli::secondProgramOnAPortNamesTheFirst()
{
    VirtualDevice::Behaviour silent;
    silent.silent = true; // the first read then holds the port for its three seconds
    VirtualDevice device(BuildRecord(DeviceSettings {}), silent);
    const QString port = QString::fromStdString(device.portPath());
    QProcess first;
    // The first read is started without waiting, so that it is still holding the port when the
    // second read starts.
    first.start(QStringLiteral(VANTREL_CLI), { "read", "--port", port });
    // Waits until the first program has actually opened the port. Otherwise the second read could
    // win the race.
    QTRY_VERIFY(device.isOpenByProgram());

    const Run second = runCli({ "read", "--port", port });
    QCOMPARE(second.exitCode, 2);
    // The message must name the process holding the port by the first program's process id.
    const QByteArray pid = QByteArray::number(first.processId());
    QVERIFY2(second.err.startsWith("Could not open device " + port.toUtf8()
                 + "\nThe port is busy: vantrel-cli (process " + pid + ") holds it"),
        second.err.constData());
    QVERIFY(second.err.contains("\nFix: close that program (or end it with `kill " + pid + "`)"));
    // Lets the first read end within 20 seconds, so the QProcess is not destroyed while its
    // program still runs.
    QVERIFY(first.waitForFinished(20000));
}

void TestCli::portsPlainAndJson()
{
    const Run plain = runCli({ "ports" });
    const Run json = runCli({ "ports", "--json" });
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(json.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    QStringList fromJson;
    // Rebuilds each plain line from the JSON: the path, then two blanks with vendorId:productId
    // when there is a vendor, then a blank and the product when present. The comparison therefore
    // holds whatever ports this machine has, including none.
    for (const QJsonValue &entry : document.array()) {
        const QJsonObject port = entry.toObject();
        QString line = port.value("path").toString();
        if (port.contains("vendorId"))
            line += "  " + port.value("vendorId").toString() + ":"
                + port.value("productId").toString()
                + (port.contains("product") ? " " + port.value("product").toString() : "");
        fromJson << line;
    }
    QCOMPARE(QString::fromUtf8(plain.out).split('\n', Qt::SkipEmptyParts), fromJson);
}

void TestCli::doctor_data()
{
    QTest::addColumn<QString>("device"); // good, silent, missing, none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // %1 stands for the port

    QTest::newRow("a good device")
        << "good" << 0
        << QStringList { "ok    %1 opens", "ok    a read found settings (callsign PY2DOC)" };
    QTest::newRow("a silent device")
        << "silent" << 2
        << QStringList { "ok    %1 opens",
               "fail  a read found no settings: Serial communications failed! Fix: check the "
               "cable and that the board is powered and runs the Vantrel firmware; opening the "
               "port resets the board (DTR), which then sends its settings." };
    QTest::newRow("no such port")
        << "missing" << 2
        << QStringList { "fail  %1 does not exist: the device is not connected. Fix: plug it in; "
                         "`vantrel-cli ports` lists the ports there are." };
    // -1 means no fixed status is expected: with no port given, only the machine checks run, and
    // those depend on this machine.
    QTest::newRow("machine only") << "none" << -1 << QStringList {};
}

// On this machine: the machine checks vary with it (they are tried on made-up machines in the
// device layer's tests); the device's checks and the exit status do not.
void TestCli::doctor()
{
    QFETCH(QString, device);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    DeviceSettings held;
    held.callsign = "PY2DOC";
    VirtualDevice::Behaviour behaviour;
    behaviour.silent = device == "silent";
    // The device is built in every row, but only the good and silent rows pass its path.
    VirtualDevice virtualDevice(BuildRecord(held), behaviour);
    // A path that is absent on the machine, so doctor reports the device as not connected.
    const QString port = device == "missing" ? QStringLiteral("/dev/vantrel-no-such-port")
                                             : QString::fromStdString(virtualDevice.portPath());
    const Run run = runCli(
        device == "none" ? QStringList { "doctor" } : QStringList { "doctor", "--port", port });
    const QStringList printed = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    bool failed = false;
    for (const QString &line : printed) {
        // Each line either starts with "ok" and four blanks, or starts with "warn" or "fail" and
        // two blanks and ends its sentence in '.' or '!' followed by " Fix: " and more text.
        QVERIFY2(QRegularExpression("^(ok    |(warn|fail)  .*[.!] Fix: .)").match(line).hasMatch(),
            qPrintable(line));
        failed = failed || line.startsWith("fail");
    }
    // At least five lines, so the machine checks always print even when a port is given.
    QVERIFY(printed.size() >= 5);
    // Status 2 exactly when some line failed, and 0 otherwise, whether or not there are warnings.
    QCOMPARE(run.exitCode, failed ? 2 : 0);
    if (exitCode >= 0)
        QCOMPARE(run.exitCode, exitCode);
    // Each expected line must appear whole, with the port filled in. On failure the whole output
    // is shown.
    for (const QString &line : lines)
        QVERIFY2(printed.contains(QString(line).replace("%1", port)),
            qPrintable(QString(line).replace("%1", port) + "\nin:\n" + run.out));
}

// QTEST_MAIN instead of the GUI-less form, because defaultsMatchTheWindows and
// makeMatchesTheWindowsSave create widgets, which need a full application object.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
