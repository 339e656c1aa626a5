// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, start-up handler, the port list and the small handlers.
#include "app/gui/frmprincipal.h"

#include "app/core/base64.h"
#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/fixedtexts.h"
#include "app/gui/portlist.h"
#include "app/gui/windowsupport.h"
#include "config/gui/settingsform.h"
#include "seriallink/device/serialcomponent.h"
#include "tools/gui/frmtools.h"

#include <QCloseEvent>
#include <QCoreApplication>

TfrmPrincipal *frmPrincipal = nullptr;

namespace {

// The lines of the credits constant, as the translations know them.
[[maybe_unused]] const char *const creditLines[] = {
    QT_TRANSLATE_NOOP("Credits", "VISIT WWW.EXAMPLE.ORG/VANTREL FOR UPDATES"),
    QT_TRANSLATE_NOOP("Credits", "Developer: J. Vantrel, KVELM - www.example.org/kvelm"),
};

} // namespace

TfrmPrincipal::TfrmPrincipal(PortListing listing, const QStringList &extraPorts)
    : serial(nullptr)
    , exchange(nullptr)
    , m_listing(std::move(listing))
    , m_extraPorts(extraPorts)
{
    frmPrincipal = this;
    // The controls are made in the font they show: set afterwards, every control would lay out
    // its text a second time, all before the first paint.
    applyBaseFont(this);
    setupUi(this);
    serial = new SerialComponent(this);
    setupExchange();
    SaveDialog1 = { FileDialog::Mode::Save, tr("Save config in file"), QStringLiteral("*.cfg"),
        QStringLiteral("Vantrel.cfg") };
    OpenDialog1 = { FileDialog::Mode::Open, tr("Open config in file"), QStringLiteral("*.cfg"),
        QStringLiteral("Vantrel.cfg") };

    setupLook();
    nameControlsForReaders();

    const struct
    {
        UpDown *spinner;
        QLineEdit *edit;
        int min, max, position;
    } spinners[] = {
        { UpDown1, edtSSID, 0, 15, 15 },
        { UpDown2, edtPreamble, 0, 2500, 350 },
        { UpDown3, edtIntervalBeacon1, 10, 99, 15 },
        { UpDown4, edtIntervalBeacon2, 10, 99, 15 },
        { UpDown5, edtIntervalBeacon3, 10, 99, 15 },
        { UpDown6, edtIntervalBeacon4, 10, 99, 15 },
    };
    for (const auto &s : spinners) {
        s.spinner->setRange(s.min, s.max);
        s.spinner->setPosition(s.position);
        s.spinner->associate(s.edit);
    }
    edtPreamble->setInputMethodHints(Qt::ImhDigitsOnly);
    // Long design texts show from their start, not scrolled to the end.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setCursorPosition(0);

    connectHandlers();

    // Fixed single border with system menu and minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    LimitSettingEdits();
    TrackSettingChanges();
    FormCreate();
    // Listed again whenever the drop-down opens or a serial device comes or goes.
    new LivePortList(edtSerial, m_extraPorts, m_listing, this);
    fitToVisibleControls();
}

// Fonts, pictures and colours that the layout file cannot say.
void TfrmPrincipal::setupLook()
{
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(21);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    for (QWidget *w : { static_cast<QWidget *>(btFirmwareTools), static_cast<QWidget *>(btOpen),
             static_cast<QWidget *>(btSave), static_cast<QWidget *>(Label5) })
        w->setCursor(Qt::PointingHandCursor);
    // Drawn from their SVG for the screen's scale rather than loaded as fixed-size pixmaps.
    btFirmwareTools->setPicture(QStringLiteral(":/icons/tools.svg"));
    btOpen->setPicture(QStringLiteral(":/icons/open.svg"));
    btSave->setPicture(QStringLiteral(":/icons/save.svg"));
    // The desktop's keys for opening and saving a file, and one for the tools window; each
    // button's tooltip names its key.
    btOpen->setShortcut(QKeySequence::Open);
    btSave->setShortcut(QKeySequence::Save);
    btFirmwareTools->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    QPalette statusColours = status->palette();
    statusColours.setColor(QPalette::WindowText, readableRed(statusColours));
    status->setPalette(statusColours);
    for (QLineEdit *edit :
        { edtCallsign, edtBlackList1, edtBlackList2, edtBlackList3, edtBlackList4, edtBlackList5 })
        showWholeText(edit);
}

// What a screen reader says for the controls that come in numbered rows, and for the port list;
// the other controls carry their names in the layout file. A check box captioned "-5" is read as
// "Repeat SSID 5".
void TfrmPrincipal::nameControlsForReaders()
{
    // Screen readers on Linux take a drop-down list's name from the label that names it, not from
    // its accessible name. The port list has no label on screen; it gets one that is never shown.
    auto *portLabel = new QLabel(edtSerial->accessibleName(), this);
    portLabel->setObjectName(QStringLiteral("edtSerialLabel"));
    portLabel->setBuddy(edtSerial);
    portLabel->hide();

    for (int ssid = 0; ssid <= 15; ++ssid)
        findChild<QCheckBox *>(QStringLiteral("chkSSID%1").arg(ssid))
            ->setAccessibleName(tr("Repeat SSID %1").arg(ssid));
    int number = 1;
    for (QLineEdit *edit :
        { edtBlackList1, edtBlackList2, edtBlackList3, edtBlackList4, edtBlackList5 }) {
        edit->setAccessibleName(tr("Blacklisted callsign %1").arg(number++));
        edit->setAccessibleDescription(
            tr("A callsign or prefix whose packets the digipeater does not repeat"));
    }
    const struct
    {
        QCheckBox *enabled;
        QLineEdit *text;
        QLineEdit *interval;
    } beacons[] = {
        { cmbBeacon1, edtBeacon1, edtIntervalBeacon1 },
        { cmbBeacon2, edtBeacon2, edtIntervalBeacon2 },
        { cmbBeacon3, edtBeacon3, edtIntervalBeacon3 },
        { cmbBeacon4, edtBeacon4, edtIntervalBeacon4 },
    };
    number = 1;
    for (const auto &beacon : beacons) {
        beacon.enabled->setAccessibleName(tr("Enable beacon %1").arg(number));
        beacon.text->setAccessibleName(tr("Beacon %1").arg(number));
        beacon.text->setAccessibleDescription(
            tr("The text beacon %1 sends, up to 80 characters").arg(number));
        beacon.interval->setAccessibleName(tr("Beacon %1 interval, minutes").arg(number));
        ++number;
    }
}

void TfrmPrincipal::connectHandlers()
{
    connectHandler(btReadSerial, &QPushButton::clicked, this, &TfrmPrincipal::btReadSerialClick);
    connectHandler(
        btUploadSerial, &QPushButton::clicked, this, &TfrmPrincipal::btUploadSerialClick);
    connectHandler(btOpen, &ClickLabel::clicked, this, &TfrmPrincipal::btOpenClick);
    connectHandler(btSave, &ClickLabel::clicked, this, &TfrmPrincipal::btSaveClick);
    connectHandler(
        btFirmwareTools, &ClickLabel::clicked, this, &TfrmPrincipal::btFirmwareToolsClick);
    connectHandler(Label5, &ClickLabel::clicked, this, &TfrmPrincipal::Label5Click);
    connectHandler(serial, &SerialComponent::rxData, this, &TfrmPrincipal::serialRxData);
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

void TfrmPrincipal::FormCreate()
{
    frmPrincipal->Memo1.clear();
    frmPrincipal->move(100, 50);
    frmPrincipal->Label1->setText(QStringFromBytes(DecodeBase64Text(FixedTexts::title)));
    // The credits hold CR LF between their two lines; a label breaks at LF. Each line is shown
    // in the windows' language.
    QStringList credits
        = QStringFromBytes(DecodeBase64Text(FixedTexts::credits)).split(QStringLiteral("\r\n"));
    for (QString &line : credits)
        line = QCoreApplication::translate("Credits", line.toUtf8().constData());
    frmPrincipal->Label5->setText(credits.join(QLatin1Char('\n')));
    FillPortList(frmPrincipal->edtSerial,
        CombinedPortText(frmPrincipal->m_extraPorts, BytesFromQString(frmPrincipal->m_listing())));
}

void FillPortList(QComboBox *list, const std::string &portText)
{
    list->clear();
    list->addItems(PortEntries(portText));
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void TfrmPrincipal::btFirmwareToolsClick()
{
    emit sideWindowsNeeded();
    showWindow(frmTools);
}

void TfrmPrincipal::Label5Click()
{
    prompts().openUrl(QUrl(QStringFromBytes(DecodeBase64Text(FixedTexts::makerWebAddress))));
}

void TfrmPrincipal::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, even while side windows are open.
    event->accept();
    QCoreApplication::quit();
}

void TfrmPrincipal::fitToVisibleControls()
{
    // The window is as large as its visible controls; hidden ones (the status label at the far
    // right, the progress bar) do not widen it.
    QRect bounds;
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && !w->isHidden())
            bounds = bounds.united(w->geometry());
    }
    setFixedSize(bounds.right() + 1, bounds.bottom() + 1);
}
