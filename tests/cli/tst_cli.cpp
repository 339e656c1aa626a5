// vantrel-cli as a user runs it: arguments in, standard output, standard error and exit status out.
#include "app/startup.h"
#include "app/frmprincipal.h"
#include "beacons/frmbeaconobj.h"
#include "beacons/frmbulletin.h"
#include "beacons/frmgerarbeaconposicao.h"
#include "beacons/frmstatusmsg.h"
#include "tests/support/scriptedprompts.h"

#include <QProcess>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VANTREL_CLI), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void beacon_data();
    void beacon();
    void defaultsMatchTheWindows();
    void helpOnEveryCommand_data();
    void helpOnEveryCommand();
    void badCommandLines_data();
    void badCommandLines();
};

void TestCli::beacon_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("position, initial values")
            << QStringList { "beacon", "position" } << 0
            << QByteArray("!2307.40S/05007.40W#digipeater beacon example\n") << QByteArray();
    QTest::newRow("position, negative value after option, empty comment")
            << QStringList { "beacon", "position", "--lat", "-0.5", "--lon=1,976", "--comment", "" }
            << 0 << QByteArray("!0030.00S/00158.55E#\n") << QByteArray();
    QTest::newRow("position, text kept as typed")
            << QStringList { "beacon", "position", "--comment", "  spaced  " } << 0
            << QByteArray("!2307.40S/05007.40W#  spaced  \n") << QByteArray();
    QTest::newRow("position, range before symbol")
            << QStringList { "beacon", "position", "--lat", "91", "--symbol", "x" } << 1
            << QByteArray() << QByteArray("Invalid Lat/Long!\n");
    QTest::newRow("position, symbol")
            << QStringList { "beacon", "position", "--symbol", "x" } << 1 << QByteArray()
            << QByteArray("Invalid symbol!\n");
    QTest::newRow("position, conversion error first")
            << QStringList { "beacon", "position", "--lat", "12.5.1", "--symbol", "x" } << 1
            << QByteArray() << QByteArray("\"12,5,1\" is an invalid float\n");
    QTest::newRow("position, not a number")
            << QStringList { "beacon", "position", "--lon", "nan" } << 1 << QByteArray()
            << QByteArray("Invalid floating point operation\n");
    QTest::newRow("object, name padded and upper-cased")
            << QStringList { "beacon", "object", "--name", "obj", "--comment", "" } << 0
            << QByteArray(";OBJ      *111111z2307.40S/05007.40WE\n") << QByteArray();
    QTest::newRow("object, name before range")
            << QStringList { "beacon", "object", "--name", "ab", "--lat", "95" } << 1
            << QByteArray() << QByteArray("Invalid Object Name!\n");
    QTest::newRow("status, initial text")
            << QStringList { "beacon", "status" } << 0
            << QByteArray(">digipeater beacon example\n") << QByteArray();
    QTest::newRow("status, empty text")
            << QStringList { "beacon", "status", "" } << 0 << QByteArray(">\n") << QByteArray();
    QTest::newRow("bulletin, defaults")
            << QStringList { "beacon", "bulletin" } << 0 << QByteArray(":BLN0     :\n")
            << QByteArray();
    QTest::newRow("bulletin, id and message with blanks")
            << QStringList { "beacon", "bulletin", "--id", "bln7", " net at 20:00 " } << 0
            << QByteArray(":BLN7     : net at 20:00 \n") << QByteArray();
}

void TestCli::beacon()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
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
    TfrmPrincipal::portListing = [] { return QString(); };
    ProgramWindows windows;
    frmGerarBeaconPosicao->btn->click();
    frmBeaconOBJ->btn->click();
    frmstatusmsg->btn->click();
    frmBulletin->Button1->click();
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
    const std::pair<const char *, QString> pairs[] = {
        { "position", frmGerarBeaconPosicao->beaconStr->text() },
        { "object", frmBeaconOBJ->beaconStr->text() },
        { "status", frmstatusmsg->beaconStr->text() },
        { "bulletin", frmBulletin->Edit1->text() },
    };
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
    QTest::newRow("program") << QStringList { "--help" } << QByteArray("Usage: vantrel-cli COMMAND");
    QTest::newRow("ports") << QStringList { "ports", "--help" } << QByteArray("Usage: vantrel-cli ports");
    QTest::newRow("beacon") << QStringList { "beacon", "--help" }
                            << QByteArray("Usage: vantrel-cli beacon KIND");
    for (const char *kind : { "position", "object", "status", "bulletin" })
        QTest::addRow("beacon %s", kind) << QStringList { "beacon", kind, "-h" }
                                         << "Usage: vantrel-cli beacon " + QByteArray(kind);
}

void TestCli::helpOnEveryCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, usage);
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
    QTest::newRow("unknown command") << QStringList { "frob" } << QByteArray("unknown command 'frob'");
    QTest::newRow("unknown option") << QStringList { "beacon", "position", "--latitude", "1" }
                                    << QByteArray("Unknown option 'latitude'");
    QTest::newRow("missing value") << QStringList { "beacon", "position", "--lat" }
                                   << QByteArray("Missing value after '--lat'");
    QTest::newRow("unknown beacon kind") << QStringList { "beacon", "weather" }
                                         << QByteArray("unknown beacon kind 'weather'");
    QTest::newRow("bulletin id outside the list") << QStringList { "beacon", "bulletin", "--id", "BLN10" }
                                                  << QByteArray("BLN0 to BLN9");
    QTest::newRow("stray argument") << QStringList { "beacon", "object", "extra" }
                                    << QByteArray("unexpected argument 'extra'");
}

void TestCli::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, errContains);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(errContains), run.err.constData());
}

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
