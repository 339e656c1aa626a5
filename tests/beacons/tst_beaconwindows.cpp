// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the four beacon generator windows: what a click produces, what is reported when it
// cannot, what the controls show afterwards, and how the windows are laid out for the user.
#include "app/gui/windowsupport.h"
#include "beacons/gui/frmbeaconobj.h"
#include "beacons/gui/frmbulletin.h"
#include "beacons/gui/frmgerarbeaconposicao.h"
#include "beacons/gui/frmstatusmsg.h"
#include "tests/support/scriptedprompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Maps a kind name to a new, unshown window owned by the caller. Any name other than "position",
// "object" or "status" falls through to the bulletin window, so "bulletin" is never compared.
std::unique_ptr<QWidget> createWindow(const QString &kind)
{
    if (kind == QLatin1String("position"))
        return std::make_unique<TfrmGerarBeaconPosicao>();
    if (kind == QLatin1String("object"))
        return std::make_unique<TfrmBeaconOBJ>();
    if (kind == QLatin1String("status"))
        return std::make_unique<Tfrmstatusmsg>();
    return std::make_unique<TfrmBulletin>();
}

// Finds a descendant by object name, as a QLineEdit unless another type is given. A missing name
// or wrong type ends the whole test run with qFatal instead of returning null, so callers can use
// the result without checking it.
template <typename T = QLineEdit> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString textOf(QWidget *window, const char *name)
{
    return control(window, name)->text();
}

void setText(QWidget *window, const char *name, const QString &text)
{
    control(window, name)->setText(text);
}

// Control name to the text typed into it.
using Edits = QMap<QString, QString>;

// QMap iterates in key order, so edits are applied alphabetically by control name, not in the
// order written. For example, { "nome", "obj" }, { "comment", "" } sets comment before nome.
void applyEdits(QWidget *window, const Edits &edits)
{
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        control(window, qPrintable(it.key()))->setText(it.value());
}

// A real left click at the button's centre through QTest, so the button reacts as it would to the
// user. The name must belong to a QPushButton or the run stops.
void click(QWidget *window, const char *buttonName)
{
    QTest::mouseClick(control<QPushButton>(window, buttonName), Qt::LeftButton);
}

// A window as the user meets it: created at start-up and then shown.
std::unique_ptr<QWidget> shownWindow(const QString &kind)
{
    std::unique_ptr<QWidget> window = createWindow(kind);
    window->show();
    // Key events and clicks need a mapped window; a window that never appears ends the run here
    // rather than failing later in confusing ways.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    return window;
}

} // namespace

// Each private slot is a test function; a slot ending in _data fills the rows that the slot of the
// same name without the suffix is run once for.
class TestBeaconWindows : public QObject
{
    Q_OBJECT
private slots:
    void generatedText_data();
    void generatedText();
    void failureKeepsResult_data();
    void failureKeepsResult();
    void positionResultClickSelectsAll();
    void positionKeepsContentsWhenReopened();
    void bulletinText_data();
    void bulletinText();
    void bulletinResultStaysEditable();
    void tabOrder_data();
    void tabOrder();
    void enterRunsMainButton_data();
    void enterRunsMainButton();
    void labelledEdits_data();
    void labelledEdits();
    void titleLabels();
};

// Rows give, per window, the result of clicking with the start-up values and the result after the
// listed edits and a second click.
void TestBeaconWindows::generatedText_data()
{
    // The window's button clicked with the values it starts with, then again after edits.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("initialText");
    QTest::addColumn<QStringList>("coordinatesAfter"); // latitude and longitude; none: no edits
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("editedText");

    // The start-up coordinates as they read after a click: the decimal point has become a comma,
    // so generating rewrites the coordinate edits in place.
    const QStringList startCoordinates { QStringLiteral("-23,12345"), QStringLiteral("-50,12345") };
    // Clearing the comment leaves only the position and symbol after the "!" prefix.
    QTest::newRow("position") << "position"
                              << "!2307.40S/05007.40W#digipeater beacon example" << startCoordinates
                              << Edits { { "comment", "" } } << "!2307.40S/05007.40W#";
    // The name is stored upper-case and padded to nine characters: "obj" becomes "OBJ" plus six
    // spaces, and "OBJTEST" is followed by two.
    QTest::newRow("object") << "object"
                            << ";OBJTEST  *111111z2307.40S/05007.40WEdigipeater beacon example"
                            << startCoordinates << Edits { { "nome", "obj" }, { "comment", "" } }
                            << ";OBJ      *111111z2307.40S/05007.40WE";
    // The status window has no coordinate edits, so the empty list skips the latitude and
    // longitude checks.
    QTest::newRow("status") << "status"
                            << ">digipeater beacon example" << QStringList()
                            << Edits { { "comment", "" } } << ">";
}

void TestBeaconWindows::generatedText()
{
    QFETCH(QString, kind);
    QFETCH(QString, initialText);
    QFETCH(QStringList, coordinatesAfter);
    QFETCH(Edits, edits);
    QFETCH(QString, editedText);

    // Collects what the window reports, so messages and errors can be checked once the clicks are
    // done.
    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(kind);
    // Nothing is generated before the first click.
    QVERIFY(textOf(window.get(), "beaconStr").isEmpty());

    click(window.get(), "btn");
    if (!coordinatesAfter.isEmpty()) {
        QCOMPARE(textOf(window.get(), "lat"), coordinatesAfter.value(0));
        QCOMPARE(textOf(window.get(), "lon"), coordinatesAfter.value(1));
    }
    QCOMPARE(textOf(window.get(), "beaconStr"), initialText);
    // The result may be wider than its edit; it is shown from its beginning.
    QCOMPARE(control(window.get(), "beaconStr")->cursorPosition(), 0);

    // The second click reads the edited controls, not a cached copy of the first result.
    applyEdits(window.get(), edits);
    click(window.get(), "btn");
    QCOMPARE(textOf(window.get(), "beaconStr"), editedText);
    // Neither click may report anything, including the second one with an empty comment.
    QVERIFY(prompts->messages.isEmpty());
    QVERIFY(prompts->errors.isEmpty());
}

void TestBeaconWindows::failureKeepsResult_data()
{
    // What is typed before the second click, and what the coordinate edits show after it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("latAfter");
    QTest::addColumn<QString>("lonAfter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");

    // Builds the three position edits; the rows pass a latitude, a longitude and a symbol.
    const auto position = [](const char *lat, const char *lon, const char *icone) {
        return Edits { { "lat", lat }, { "lon", lon }, { "icone", icone } };
    };
    // The leading space is trimmed and the point becomes a comma even though the click then fails,
    // here on a one-character symbol. That failure is a message, not an error.
    QTest::newRow("position, one-character symbol")
        << "position" << position(" 10.5", "20", "/") << "10,5"
        << "20"
        << "Invalid symbol!" << QString();
    QTest::newRow("position, accented letter as symbol")
        << "position" << position("10", "20", "\xc3\xa9") << "10"
        << "20"
        << "Invalid symbol!" << QString();
    // A one-character symbol goes unreported when the longitude is out of range, so the range is
    // tested before the symbol.
    QTest::newRow("position, only the range is reported")
        << "position" << position("-23.12345", "180.5 ", "/") << "-23,12345"
        << "180,5"
        << "Invalid Lat/Long!" << QString();
    // A conversion error appears alone, and the valid longitude is still shown normalised, so both
    // edits are rewritten before either is read.
    QTest::newRow("position, only the conversion error is reported")
        << "position" << position("12.5.1", "-50.12345", "/") << "12,5,1"
        << "-50,12345" << QString() << "\"12,5,1\" is an invalid float.";
    // A two-character symbol lets the empty longitude decide the outcome, which is a conversion
    // error.
    QTest::newRow("position, empty longitude") << "position" << position("1", "", "/#") << "1"
                                               << "" << QString() << "\"\" is an invalid float.";
    // "nan" reads as a number but then fails as an error during the range test, not with the range
    // message.
    QTest::newRow("position, not a number")
        << "position" << position("nan", "1", "/#") << "nan"
        << "1" << QString() << "Invalid floating point operation.";

    // The longitude is always " 1.25", which shows as "1,25" after the click.
    const auto object = [](const char *nome, const char *lat, const char *icone) {
        return Edits { { "nome", nome }, { "lat", lat }, { "lon", " 1.25" }, { "icone", icone } };
    };
    // A bad coordinate is reported before the invalid two-character name, so coordinates are read
    // before the name is checked.
    QTest::newRow("object, two-character name and bad coordinate")
        << "object" << object("ab", "1e", "/E") << "1e"
        << "1,25" << QString() << "\"1e\" is an invalid float.";
    // Here the name is reported before the out-of-range latitude, so the name check comes between
    // reading and the range test.
    QTest::newRow("object, two-character name and coordinate out of range")
        << "object" << object("ab", "-90.5", "/E") << "-90,5"
        << "1,25"
        << "Invalid Object Name!" << QString();
    // A valid name, a latitude past 90 and a one-character symbol give only the range message: the
    // range is tested before the symbol.
    QTest::newRow("object, range before symbol") << "object" << object("OBJTEST", "95", "E") << "95"
                                                 << "1,25"
                                                 << "Invalid Lat/Long!" << QString();
    QTest::newRow("object, one-character symbol")
        << "object" << object("OBJTEST", "\t1.5", "E") << "1,5"
        << "1,25"
        << "Invalid symbol!" << QString();
    QTest::newRow("object, degree sign as symbol")
        << "object" << object("OBJTEST", "1.5", "\xc2\xb0") << "1,5"
        << "1,25"
        << "Invalid symbol!" << QString();
}

// The first click uses the start-up values to get a result; the edited second click must fail
// without replacing it, and the edits must still show normalised text.
void TestBeaconWindows::failureKeepsResult()
{
    QFETCH(QString, kind);
    QFETCH(Edits, edits);
    QFETCH(QString, latAfter);
    QFETCH(QString, lonAfter);
    QFETCH(QString, message);
    QFETCH(QString, error);

    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(kind);
    click(window.get(), "btn");
    const QString previous = textOf(window.get(), "beaconStr");
    QVERIFY(!previous.isEmpty());

    applyEdits(window.get(), edits);
    click(window.get(), "btn");

    // Either no message at all or exactly the expected one; a repeated prompt would fail this.
    QCOMPARE(prompts->messages, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(prompts->errors.size(), error.isEmpty() ? 0 : 1);
    QCOMPARE(prompts->lastErrorMessage(), error);
    // ShownOver is given the recorded prompts and the window, and must report that the prompts
    // were shown over it.
    QVERIFY(ShownOver(*prompts, window.get()));
    QCOMPARE(textOf(window.get(), "beaconStr"), previous);
    QCOMPARE(textOf(window.get(), "lat"), latAfter);
    QCOMPARE(textOf(window.get(), "lon"), lonAfter);
}

// Before any result exists, a click selects nothing. Once there is text, any click selects all of
// it, and the field stays read-only.
void TestBeaconWindows::positionResultClickSelectsAll()
{
    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(QStringLiteral("position"));
    QLineEdit *result = control(window.get(), "beaconStr");

    QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!result->hasSelectedText());

    click(window.get(), "btn");
    QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(result->selectedText(), result->text());
    // A second click into the selection selects all again instead of dropping the selection.
    QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(60, 10));
    QCOMPARE(result->selectedText(), result->text());
    QVERIFY(result->isReadOnly());
}

// Closing must only hide the window: the test keeps using the same object afterwards, and the
// typed comment and generated result must survive reopening.
void TestBeaconWindows::positionKeepsContentsWhenReopened()
{
    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(QStringLiteral("position"));
    setText(window.get(), "comment", QStringLiteral("kept"));
    click(window.get(), "btn");
    const QString result = textOf(window.get(), "beaconStr");

    window->close();
    QVERIFY(!window->isVisible());
    // Reopens through the application's own showing routine rather than a plain show().
    showWindow(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(textOf(window.get(), "comment"), QStringLiteral("kept"));
    QCOMPARE(textOf(window.get(), "beaconStr"), result);
}

// A number of -1 leaves the list at its start-up selection. The prefix is "BLN" and the digit
// padded to nine characters, e.g. "BLN7" plus five spaces, and the message follows unchanged,
// spaces at its ends included.
void TestBeaconWindows::bulletinText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("initial selection, empty message") << -1 << QString() << ":BLN0     :";
    QTest::newRow("BLN7 with spaces at the ends") << 7 << " net 20:00 "
                                                  << ":BLN7     : net 20:00 ";
    QTest::newRow("last bulletin number") << 9 << "x"
                                          << ":BLN9     :x";
}

void TestBeaconWindows::bulletinText()
{
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(QStringLiteral("bulletin"));
    if (number >= 0)
        control<QComboBox>(window.get(), "cmbbln")->setCurrentIndex(number);
    setText(window.get(), "LabeledEdit1", message);
    click(window.get(), "Button1");
    QCOMPARE(textOf(window.get(), "Edit1"), expected);
}

// The number list is fixed to BLN0 to BLN9, starting at BLN0. The result stays editable, and the
// next click overwrites whatever was typed into it.
void TestBeaconWindows::bulletinResultStaysEditable()
{
    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(QStringLiteral("bulletin"));
    auto *numbers = control<QComboBox>(window.get(), "cmbbln");
    QVERIFY(!numbers->isEditable());
    QCOMPARE(numbers->count(), 10);
    QCOMPARE(numbers->currentText(), QStringLiteral("BLN0"));
    QCOMPARE(numbers->itemText(9), QStringLiteral("BLN9"));

    QLineEdit *result = control(window.get(), "Edit1");
    click(window.get(), "Button1");
    QVERIFY(!result->isReadOnly());
    result->setFocus();
    // Moves the cursor to the end without selecting, so the typed text is appended instead of
    // replacing the result.
    result->end(false);
    QTest::keyClicks(result, QStringLiteral("edited"));
    QCOMPARE(result->text(), QStringLiteral(":BLN0     :edited"));
    click(window.get(), "Button1");
    QCOMPARE(result->text(), QStringLiteral(":BLN0     :"));
}

// Expected Tab order by object name, starting at the first control; the object window visits its
// result before its button, while the position window does the reverse.
void TestBeaconWindows::tabOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("position") << "position"
                              << QStringList { "lat", "lon", "icone", "comment", "btn",
                                     "beaconStr" };
    QTest::newRow("object") << "object"
                            << QStringList { "nome", "lat", "lon", "icone", "comment", "beaconStr",
                                   "btn" };
    QTest::newRow("status") << "status" << QStringList { "comment", "btn", "beaconStr" };
    QTest::newRow("bulletin") << "bulletin"
                              << QStringList { "cmbbln", "LabeledEdit1", "Button1", "Edit1" };
}

// Follows nextInFocusChain from the first listed control, keeping only widgets that take Tab
// focus. The walk stops on returning to the start or once one name more than expected has been
// collected, so an unexpected loop cannot run forever.
void TestBeaconWindows::tabOrder()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, order);
    // The focus chain exists without showing the window, so this test does not need the window to
    // appear.
    const auto window = createWindow(kind);
    QStringList chain;
    QWidget *first = window->findChild<QWidget *>(order.first());
    QVERIFY(first);
    QWidget *next = first;
    do {
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next->objectName();
        next = next->nextInFocusChain();
    } while (next != first && chain.size() <= order.size());
    QCOMPARE(chain, order);
}

// Pressing Enter in the named control must run the window's main button with the start-up values.
void TestBeaconWindows::enterRunsMainButton_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("focused"); // where the user presses Enter
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");

    QTest::newRow("position, in the comment") << "position"
                                              << "comment"
                                              << "beaconStr"
                                              << "!2307.40S/05007.40W#digipeater beacon example";
    QTest::newRow("object, in the name")
        << "object"
        << "nome"
        << "beaconStr"
        << ";OBJTEST  *111111z2307.40S/05007.40WEdigipeater beacon example";
    QTest::newRow("status, on the button") << "status"
                                           << "btn"
                                           << "beaconStr"
                                           << ">digipeater beacon example";
    // Enter on the closed number list must generate rather than open the list.
    QTest::newRow("bulletin, on the closed number list") << "bulletin"
                                                         << "cmbbln"
                                                         << "Edit1"
                                                         << ":BLN0     :";
}

void TestBeaconWindows::enterRunsMainButton()
{
    QFETCH(QString, kind);
    QFETCH(QString, focused);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    ScopedScriptedPrompts prompts;
    const auto window = shownWindow(kind);
    // Keyboard input only reaches a focused widget in the active window, so the test waits for
    // activation before focusing.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *target = control<QWidget>(window.get(), qPrintable(focused));
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(textOf(window.get(), qPrintable(result)), expected);
    // No message appears, and the window stays open, so Enter did not close it.
    QVERIFY(prompts->messages.isEmpty());
    QVERIFY(window->isVisible());
}

// Rows give each labelled edit's start-up text, length limit, read-only state and exact position
// in pixels.
void TestBeaconWindows::labelledEdits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("initialText");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QRect>("geometry");

    // The default limit of a fresh QLineEdit, which the result edits keep because they set none.
    const int unlimited = QLineEdit().maxLength();
    const QString comment = QStringLiteral("digipeater beacon example");
    // The top-row edits are 80 pixels wide at x 8, 104 and 200, a pitch of 96. The full-width
    // edits span 272 pixels, from 8 to 280.
    QTest::newRow("position lat") << "position"
                                  << "lat"
                                  << "Latitude"
                                  << "-23.12345" << 10 << false << QRect(8, 24, 80, 23);
    QTest::newRow("position lon") << "position"
                                  << "lon"
                                  << "Longitude"
                                  << "-50.12345" << 10 << false << QRect(104, 24, 80, 23);
    QTest::newRow("position icone") << "position"
                                    << "icone"
                                    << "Symbol"
                                    << "/#" << 2 << false << QRect(200, 24, 80, 23);
    QTest::newRow("position comment")
        << "position"
        << "comment"
        << "Comment Message" << comment << 50 << false << QRect(8, 72, 272, 23);
    QTest::newRow("position beaconStr") << "position"
                                        << "beaconStr"
                                        << "Beacon String"
                                        << "" << unlimited << true << QRect(8, 168, 272, 23);
    QTest::newRow("object lat") << "object"
                                << "lat"
                                << "Latitude"
                                << "-23.12345" << 10 << false << QRect(8, 56, 80, 23);
    QTest::newRow("object lon") << "object"
                                << "lon"
                                << "Longitude"
                                << "-50.12345" << 10 << false << QRect(104, 56, 80, 23);
    QTest::newRow("object icone") << "object"
                                  << "icone"
                                  << "Symbol"
                                  << "/E" << 2 << false << QRect(200, 56, 80, 23);
    QTest::newRow("object comment")
        << "object"
        << "comment"
        << "Comment Message" << comment << 50 << false << QRect(8, 104, 272, 23);
    QTest::newRow("object beaconStr") << "object"
                                      << "beaconStr"
                                      << "Object Beacon String"
                                      << "" << unlimited << true << QRect(8, 200, 272, 23);
    QTest::newRow("status comment")
        << "status"
        << "comment"
        << "Comment Message" << comment << 50 << false << QRect(8, 24, 272, 23);
    QTest::newRow("status beaconStr") << "status"
                                      << "beaconStr"
                                      << "Beacon String"
                                      << "" << unlimited << true << QRect(8, 120, 272, 23);
    QTest::newRow("bulletin message") << "bulletin"
                                      << "LabeledEdit1"
                                      << "Message"
                                      << "" << 50 << false << QRect(8, 88, 304, 23);
}

void TestBeaconWindows::labelledEdits()
{
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    QFETCH(QString, caption);
    QFETCH(QString, initialText);
    QFETCH(int, maxLength);
    QFETCH(bool, readOnly);
    QFETCH(QRect, geometry);

    // Geometry is checked on an unshown window, so it is the layout as created, before any showing
    // or resizing.
    const auto window = createWindow(kind);
    auto *field = window->findChild<QLineEdit *>(edit);
    QVERIFY(field);
    QCOMPARE(field->text(), initialText);
    QCOMPARE(field->maxLength(), maxLength);
    QCOMPARE(field->isReadOnly(), readOnly);
    QCOMPARE(field->geometry(), geometry);

    // The caption is the label that belongs to the edit, directly above it.
    QLabel *label = nullptr;
    // The caption is the label whose buddy is this edit; if several labels share the buddy, the
    // last one found is used.
    for (QLabel *candidate : window->findChildren<QLabel *>())
        if (candidate->buddy() == field)
            label = candidate;
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    // Left edges line up, and the label's bottom pixel row (QRect::bottom is top plus height minus
    // one) sits above the edit with a gap of at most four pixels.
    QCOMPARE(label->x(), field->x());
    QVERIFY(label->geometry().bottom() < field->y());
    QVERIFY(field->y() - label->geometry().bottom() <= 4);
}

// Both windows use the name Label1 for different labels: the object window's name caption and the
// bulletin window's title.
void TestBeaconWindows::titleLabels()
{
    const auto object = createWindow(QStringLiteral("object"));
    const auto bulletin = createWindow(QStringLiteral("bulletin"));
    QLabel *name = control<QLabel>(object.get(), "Label1");
    QLabel *title = control<QLabel>(bulletin.get(), "Label1");
    QCOMPARE(name->text(), QStringLiteral("Name:"));
    QCOMPARE(title->text(), QStringLiteral("Bulletin Broadcast Message"));
    // The title spans the window's width from its top-left corner, 316 by 30 pixels.
    QCOMPARE(title->geometry(), QRect(0, 0, 316, 30));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    for (QLabel *label : { name, title }) {
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QVERIFY(label->font().bold());
        // pixelSize is only set when the font size is given in pixels; a point-sized font would
        // report -1 here.
        QCOMPARE(label->font().pixelSize(), 19);
    }
    QCOMPARE(control<QLabel>(bulletin.get(), "Label2")->text(), QStringLiteral("Number:"));
    QCOMPARE(control(object.get(), "nome")->alignment(), Qt::AlignCenter);
}

// QTEST_MAIN creates the QApplication these widgets need; the moc include is required because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestBeaconWindows)
#include "tst_beaconwindows.moc"
