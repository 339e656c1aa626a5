// The main window's read and upload handlers. They hand the port name, the callsign and the
// record to the exchange engine; what the engine reports is shown in the window's controls and
// message boxes.
#include "app/application.h"
#include "app/frmprincipal.h"
#include "app/prompts.h"
#include "app/qtbytes.h"
#include "config/settingsform.h"
#include "seriallink/deviceexchange.h"
#include "seriallink/serialcomponent.h"

namespace {

// Shows an exchange in the main window: progress bar, Read and Upload buttons, messages, and
// the settings read from the device.
class MainWindowExchangeView : public QObject, public ExchangeObserver
{
public:
    using QObject::QObject;

    void exchangeStarted(int progressMaximum) override
    {
        frmPrincipal->btReadSerial->setEnabled(false);
        frmPrincipal->btUploadSerial->setEnabled(false);
        frmPrincipal->ProgressBar1->show();
        frmPrincipal->ProgressBar1->setValue(0);
        frmPrincipal->ProgressBar1->setMaximum(progressMaximum);
    }
    void progressChanged(int position) override { frmPrincipal->ProgressBar1->setValue(position); }
    void showMessage(const std::string &text) override { ShowMessage(QStringFromBytes(text)); }
    void applyRecord(const std::string &record) override { ApplyConfigRecord(record); }
    void reportError(const std::string &message) override
    {
        reportEscapedError(QStringFromBytes(message));
    }
    void exchangeEnded() override
    {
        frmPrincipal->status->hide();
        frmPrincipal->ProgressBar1->hide();
        frmPrincipal->btReadSerial->setEnabled(true);
        frmPrincipal->btUploadSerial->setEnabled(true);
    }
};

} // namespace

void TfrmPrincipal::setupExchange()
{
    auto *view = new MainWindowExchangeView(this);
    exchange = new DeviceExchange(*serial, Memo1, *view, this);
}

void TfrmPrincipal::serialRxData()
{
    frmPrincipal->exchange->takeReceivedData();
}

void TfrmPrincipal::btReadSerialClick()
{
    frmPrincipal->exchange->startRead(frmPrincipal->edtSerial->currentText());
}

void TfrmPrincipal::btUploadSerialClick()
{
    frmPrincipal->exchange->startUpload(frmPrincipal->edtSerial->currentText(),
        BytesFromQString(frmPrincipal->edtCallsign->text()), BuildConfigRecord());
}
