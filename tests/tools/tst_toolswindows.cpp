// SPDX-License-Identifier: GPL-3.0-or-later
// The tools window, the schematic viewer, the beacon generator menu and the examples window:
// which button shows which window, how showing behaves, and what the windows hold.
#include "app/core/base64.h"
#include "app/device/qtbytes.h"
#include "app/gui/fixedtexts.h"
#include "app/gui/frmprincipal.h"
#include "app/gui/startup.h"
#include "app/gui/windowsupport.h"
#include "beacons/gui/frmbeaconobj.h"
#include "beacons/gui/frmbeaconsexample.h"
#include "beacons/gui/frmbulletin.h"
#include "beacons/gui/frmgeradorbeacons.h"
#include "beacons/gui/frmgerarbeaconposicao.h"
#include "beacons/gui/frmstatusmsg.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/scriptedprompts.h"
#include "tools/gui/frmscheme.h"
#include "tools/gui/frmtools.h"

#include <QApplication>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

namespace {

QString decoded(const char *base64)
{
    return QStringFromBytes(DecodeBase64Text(base64));
}

QStringList visibleWindowTitles()
{
    QStringList titles;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            titles << w->windowTitle();
    titles.sort();
    return titles;
}

} // namespace

class TestToolsWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonShowsWindow_data();
    void buttonShowsWindow();
    void secondPressRaisesSameWindow_data();
    void secondPressRaisesSameWindow();
    void closedWindowReturnsWhereItWas();
    void escapeHidesSideWindow_data();
    void escapeHidesSideWindow();

    void toolsPlacedOnceAt200();
    void hiddenButtonsStayHidden();

    void schematicFitsPicture();

    void examplesWindowTexts_data();
    void examplesWindowTexts();
    void statusExampleUsesMakerSite();
    void label5OpensAprsReference();
    void examplesWindowResizesAroundFixedControls();

private:
    // Presses a button the way a user does, or, for one the user can never reach (hidden),
    // the way its click signal would.
    static void press(QPushButton *button);
    ScriptedPrompts &recorded() const { return **m_prompts; }

    std::unique_ptr<ScopedScriptedPrompts> m_prompts;
    std::unique_ptr<ProgramWindows> m_program;
};

void TestToolsWindows::init()
{
    m_prompts = std::make_unique<ScopedScriptedPrompts>();
    m_program = std::make_unique<ProgramWindows>(NoSystemPorts());
    frmPrincipal->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmPrincipal));
    // The side windows are made right after the main window's first paint.
    QTRY_VERIFY(m_program->sideWindowsCreated());
}

void TestToolsWindows::cleanup()
{
    m_program.reset();
    m_prompts.reset();
}

void TestToolsWindows::press(QPushButton *button)
{
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
}

// Which window holds the button, which button, and which window it must show. Buttons are named
// by objectName because the windows are created afresh for every row.
void TestToolsWindows::buttonShowsWindow_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");

    QTest::newRow("tools Basic Scheme") << "Tools"
                                        << "Button1"
                                        << "Vantrel Digi Schematic";
    QTest::newRow("tools Beacons Generator") << "Tools"
                                             << "Button5"
                                             << "Beacons Generator";
    QTest::newRow("tools hidden Beacons Examples") << "Tools"
                                                   << "Button4"
                                                   << "Beacons Example";
    QTest::newRow("menu Position") << "Beacons Generator"
                                   << "posicao"
                                   << "Generate position beacon";
    QTest::newRow("menu Object") << "Beacons Generator"
                                 << "btobj"
                                 << "Generate Object Beacon";
    QTest::newRow("menu Status Message") << "Beacons Generator"
                                         << "btStatus"
                                         << "Generate Beacon Status Message";
    QTest::newRow("menu Bulletins") << "Beacons Generator"
                                    << "Button1"
                                    << "Generate Beacon - Bulletin MSG";
}

static QWidget *windowTitled(const QString &title)
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == title) {
            if (found)
                return nullptr; // more than one window with this title is a fault of its own
            found = w;
        }
    }
    return found;
}

void TestToolsWindows::buttonShowsWindow()
{
    QFETCH(QString, owner);
    QFETCH(QString, button);
    QFETCH(QString, shown);

    QWidget *ownerWindow = windowTitled(owner);
    QWidget *target = windowTitled(shown);
    QVERIFY(ownerWindow && target);
    showWindow(ownerWindow);
    QVERIFY(QTest::qWaitForWindowExposed(ownerWindow));
    QVERIFY(!target->isVisible());

    auto *pressed = ownerWindow->findChild<QPushButton *>(button);
    QVERIFY(pressed);
    press(pressed);

    QVERIFY(target->isVisible());
    QVERIFY(!target->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), target, 5000);
    // The windows it was opened from stay open and usable.
    QVERIFY(ownerWindow->isVisible() && ownerWindow->isEnabled());
    QVERIFY(frmPrincipal->isVisible() && frmPrincipal->isEnabled());
    const QStringList expected = [&] {
        QStringList t = { frmPrincipal->windowTitle(), owner, shown };
        t.sort();
        return t;
    }();
    QCOMPARE(visibleWindowTitles(), expected);
    QVERIFY(recorded().messages.isEmpty() && recorded().errors.isEmpty());
}

void TestToolsWindows::secondPressRaisesSameWindow_data()
{
    buttonShowsWindow_data();
}

void TestToolsWindows::secondPressRaisesSameWindow()
{
    QFETCH(QString, owner);
    QFETCH(QString, button);
    QFETCH(QString, shown);

    QWidget *ownerWindow = windowTitled(owner);
    QWidget *target = windowTitled(shown);
    QVERIFY(ownerWindow && target);
    auto *pressed = ownerWindow->findChild<QPushButton *>(button);
    QVERIFY(pressed);
    const qsizetype windowCount = QApplication::topLevelWidgets().size();

    showWindow(ownerWindow);
    press(pressed);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), target, 5000);
    target->move(target->pos() + QPoint(37, 21)); // the user moves it aside
    const QPoint movedTo = target->pos();

    // The user goes back to the window the button is on; the target falls behind it.
    showWindow(ownerWindow);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), ownerWindow, 5000);
    press(pressed);

    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), target, 5000);
    QVERIFY(target->isVisible());
    QCOMPARE(target->pos(), movedTo);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowCount);
    QCOMPARE(windowTitled(shown), target);
    QCOMPARE(visibleWindowTitles().count(shown), 1);
}

void TestToolsWindows::closedWindowReturnsWhereItWas()
{
    showWindow(frmTools);
    press(frmTools->Button5);
    press(frmGeradorBeacons->btobj);
    QVERIFY(frmBeaconOBJ->isVisible());
    frmBeaconOBJ->move(412, 333);
    QVERIFY(frmBeaconOBJ->close());
    QVERIFY(!frmBeaconOBJ->isVisible());

    press(frmGeradorBeacons->btobj);
    QVERIFY(frmBeaconOBJ->isVisible());
    QCOMPARE(frmBeaconOBJ->pos(), QPoint(412, 333));
}

void TestToolsWindows::escapeHidesSideWindow_data()
{
    QTest::addColumn<int>("window"); // in creation order
    QTest::addColumn<bool>("hides");
    const QStringList names { "main window", "schematic", "tools", "examples", "position",
        "generator menu", "object", "status", "bulletin" };
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names[i])) << i << (i > 0);
}

void TestToolsWindows::escapeHidesSideWindow()
{
    QFETCH(int, window);
    QFETCH(bool, hides);
    QWidget *shown = m_program->windows()[size_t(window)];
    showWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : shown;
    QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(shown->isVisible(), !hides);
    // Hidden, not gone: it comes back as the user left it.
    if (hides) {
        showWindow(shown);
        QVERIFY(shown->isVisible());
    }
}

void TestToolsWindows::toolsPlacedOnceAt200()
{
    // Placed by its creation handler, before anything shows it.
    QCOMPARE(frmTools->pos(), QPoint(200, 200));
    QCOMPARE(frmTools->size(), QSize(247, 120));

    // Opened from the main window's tools button, moved, then opened again while shown and
    // after being closed: it stays where the user put it.
    auto *toolsButton = frmPrincipal->findChild<QWidget *>(QStringLiteral("btFirmwareTools"));
    QVERIFY(toolsButton);
    QTest::mouseClick(toolsButton, Qt::LeftButton);
    QVERIFY(frmTools->isVisible());
    QCOMPARE(frmTools->pos(), QPoint(200, 200));
    QVERIFY(!frmTools->isModal());

    frmTools->move(431, 287);
    QTest::mouseClick(toolsButton, Qt::LeftButton);
    QCOMPARE(frmTools->pos(), QPoint(431, 287));

    QVERIFY(frmTools->close());
    QVERIFY(!frmTools->isVisible());
    QTest::mouseClick(toolsButton, Qt::LeftButton);
    QVERIFY(frmTools->isVisible());
    QCOMPARE(frmTools->pos(), QPoint(431, 287));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), frmTools, 5000);
}

void TestToolsWindows::hiddenButtonsStayHidden()
{
    QPushButton *const hidden[] = { frmTools->Button2, frmTools->Button3, frmTools->Button4 };
    showWindow(frmTools);
    QVERIFY(QTest::qWaitForWindowExposed(frmTools));

    // The user sees "Basic Scheme" above "Beacons Generator"; the three others lie under the
    // latter, at the same place.
    QVERIFY(frmTools->Button1->isVisible() && frmTools->Button5->isVisible());
    QCOMPARE(frmTools->Button1->text(), QStringLiteral("Basic Scheme"));
    QCOMPARE(frmTools->Button5->text(), QStringLiteral("Beacons Generator"));
    QCOMPARE(frmTools->childAt(frmTools->Button5->geometry().center()), frmTools->Button5);
    for (QPushButton *b : hidden)
        QCOMPARE(b->pos(), frmTools->Button5->pos());

    // Using the window, closing and reopening it shows none of them; the firmware buttons do
    // nothing at all even when clicked.
    press(frmTools->Button1);
    press(frmTools->Button5);
    frmTools->close();
    showWindow(frmTools);
    const QStringList before = visibleWindowTitles();
    press(frmTools->Button2);
    press(frmTools->Button3);
    QCOMPARE(visibleWindowTitles(), before);
    for (QPushButton *b : hidden)
        QVERIFY2(b->isHidden() && !b->isVisible(), qPrintable(b->text()));
    QVERIFY(recorded().messages.isEmpty() && recorded().errors.isEmpty());
}

void TestToolsWindows::schematicFitsPicture()
{
    const QSize pictureSize(689, 508);

    // The picture itself is drawn for that size, so it is never scaled.
    QSvgRenderer renderer(TfrmScheme::pictureResource);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), pictureSize);

    // Nothing is rendered until the window is first shown.
    QVERIFY(frmScheme->Image1->pixmap().isNull());
    QCOMPARE(frmScheme->size(), pictureSize);

    showWindow(frmScheme);
    QVERIFY(QTest::qWaitForWindowExposed(frmScheme));
    QCOMPARE(frmScheme->size(), pictureSize);
    QCOMPARE(frmScheme->minimumSize(), pictureSize);
    QCOMPARE(frmScheme->maximumSize(), pictureSize);
    QCOMPARE(frmScheme->Image1->geometry(), QRect(QPoint(0, 0), pictureSize));
    QVERIFY(!(frmScheme->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frmScheme->windowFlags() & Qt::WindowMinimizeButtonHint);

    const QPixmap shown = frmScheme->Image1->pixmap();
    QCOMPARE(shown.deviceIndependentSize().toSize(), pictureSize);

    // Drawn on white with wires and parts in colour, not an empty or black square.
    const QImage image = frmScheme->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), pictureSize * frmScheme->devicePixelRatio());
    int white = 0, coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == Qt::white)
                ++white;
            else if (c.saturation() > 128)
                ++coloured;
        }
    }
    const int total = image.width() * image.height();
    QVERIFY2(white > total / 2, qPrintable(QString::number(white)));
    QVERIFY2(coloured > total / 100, qPrintable(QString::number(coloured)));

    // Closing and showing again keeps the same picture.
    frmScheme->close();
    showWindow(frmScheme);
    QCOMPARE(frmScheme->Image1->pixmap().cacheKey(), shown.cacheKey());
}

void TestToolsWindows::examplesWindowTexts_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");

    // Spaces inside the object name and bulletin address are part of the formats.
    QTest::newRow("position with PHG") << "Edit1"
                                       << "!2300.93S/05100.19W#PHG7190Digipeater Comment";
    QTest::newRow("object, name padded to 9")
        << "Edit3"
        << ";PY0XXX   *111111z2117.09S/01112.53WrComment of Object Example";
    QTest::newRow("bulletin, address padded to 9") << "Edit4"
                                                   << ":BLN0     :Bulletin message example";
}

void TestToolsWindows::examplesWindowTexts()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);

    auto *e = frmBeaconsExample->findChild<QLineEdit *>(edit);
    QVERIFY(e);
    QCOMPARE(e->text(), text);
    QVERIFY(e->isReadOnly());

    // Read-only, but the user can still select and copy.
    showWindow(frmBeaconsExample);
    QVERIFY(QTest::qWaitForWindowExposed(frmBeaconsExample));
    e->setFocus();
    QTest::keyClick(e, Qt::Key_X);
    QCOMPARE(e->text(), text);
    e->selectAll();
    QCOMPARE(e->selectedText(), text);
}

void TestToolsWindows::statusExampleUsesMakerSite()
{
    // The main window's credits link and the status example name the same web site.
    frmPrincipal->Label5Click();
    QCOMPARE(recorded().urlsOpened.size(), 1);
    const QString makerSite = recorded().urlsOpened.first().toString();
    QVERIFY(!makerSite.isEmpty());
    QCOMPARE(frmBeaconsExample->Edit2->text(), QStringLiteral(">My status Message ") + makerSite);
    QVERIFY(frmBeaconsExample->Edit2->isReadOnly());
}

void TestToolsWindows::label5OpensAprsReference()
{
    QCOMPARE(frmBeaconsExample->Label5->text(),
        QStringLiteral("For more info, please view the \nAPRS Protocol Reference"));
    QCOMPARE(frmBeaconsExample->Label5->cursor().shape(), Qt::PointingHandCursor);

    showWindow(frmBeaconsExample);
    QVERIFY(QTest::qWaitForWindowExposed(frmBeaconsExample));
    QTest::mouseClick(frmBeaconsExample->Label5, Qt::LeftButton);

    QCOMPARE(recorded().urlsOpened.size(), 1);
    const QUrl opened = recorded().urlsOpened.first();
    QVERIFY(opened.isValid());
    QCOMPARE(opened, QUrl(decoded(FixedTexts::aprsReferenceAddress)));
    QVERIFY(opened.scheme().startsWith(QStringLiteral("http")));
    // Opening the browser reports nothing, whatever the outcome.
    QVERIFY(recorded().messages.isEmpty() && recorded().errors.isEmpty());
}

void TestToolsWindows::examplesWindowResizesAroundFixedControls()
{
    QCOMPARE(frmBeaconsExample->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = frmBeaconsExample->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(frmBeaconsExample->pos(), QPoint(240, 148));
    QCOMPARE(frmBeaconsExample->size(), QSize(320, 273));

    showWindow(frmBeaconsExample);
    QVERIFY(QTest::qWaitForWindowExposed(frmBeaconsExample));
    QList<QRect> before;
    const QList<QWidget *> controls = frmBeaconsExample->findChildren<QWidget *>();
    for (QWidget *w : controls)
        before << w->geometry();

    frmBeaconsExample->resize(480, 360);
    QTRY_COMPARE_WITH_TIMEOUT(frmBeaconsExample->size(), QSize(480, 360), 5000);
    frmBeaconsExample->resize(200, 150);
    QTRY_COMPARE_WITH_TIMEOUT(frmBeaconsExample->size(), QSize(200, 150), 5000);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

QTEST_MAIN(TestToolsWindows)
#include "tst_toolswindows.moc"
