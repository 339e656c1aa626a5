// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's read and upload handlers. They hand the port name, the callsign and the
// record to the exchange engine; what the engine reports is shown in the window's controls and
// message boxes.
#include "app/device/qtbytes.h"
#include "app/gui/application.h"
#include "app/gui/frmprincipal.h"
#include "app/gui/prompts.h"
#include "app/gui/translations.h"
#include "config/gui/settingsform.h"
#include "seriallink/device/deviceexchange.h"
#include "seriallink/device/serialcomponent.h"

#include <QPointer>

// Shows an exchange in the main window: progress bar, Read and Upload buttons, messages, and
// the settings read from the device.
class MainWindowExchangeView : public QObject, public ExchangeObserver
{
public:
    using QObject::QObject;

    // The button whose click starts the next exchange; it gets the focus back at the end.
    void startingFrom(QPushButton *button) { m_starter = button; }

    void exchangeStarted(int progressMaximum) override
    {
        // A focused button that gets disabled hands the focus to the next control, the callsign
        // edit, which selects its text: the next keystroke would replace the callsign. The
        // window itself holds the focus while the buttons are locked.
        QWidget *focused = frmPrincipal->focusWidget();
        m_focusParked
            = focused == frmPrincipal->btReadSerial || focused == frmPrincipal->btUploadSerial;
        if (m_focusParked)
            frmPrincipal->setFocus(Qt::OtherFocusReason);
        frmPrincipal->btReadSerial->setEnabled(false);
        frmPrincipal->btUploadSerial->setEnabled(false);
        frmPrincipal->ProgressBar1->show();
        frmPrincipal->ProgressBar1->setValue(0);
        frmPrincipal->ProgressBar1->setMaximum(progressMaximum);
    }
    void progressChanged(int position) override { frmPrincipal->ProgressBar1->setValue(position); }
    void showMessage(const std::string &text) override
    {
        ShowMessage(frmPrincipal, windowText(text));
    }
    void applyRecord(const std::string &record) override { ApplyConfigRecord(record); }
    void reportError(const std::string &message) override
    {
        reportEscapedError(QStringFromBytes(message), frmPrincipal);
    }
    void exchangeEnded() override
    {
        frmPrincipal->status->hide();
        frmPrincipal->ProgressBar1->hide();
        frmPrincipal->btReadSerial->setEnabled(true);
        frmPrincipal->btUploadSerial->setEnabled(true);
        // Unless the user has put the focus somewhere else meanwhile.
        if (m_focusParked && m_starter && frmPrincipal->focusWidget() == frmPrincipal)
            m_starter->setFocus(Qt::OtherFocusReason);
        m_focusParked = false;
    }

private:
    QPointer<QPushButton> m_starter;
    bool m_focusParked = false;
};

void TfrmPrincipal::setupExchange()
{
    m_exchangeView = new MainWindowExchangeView(this);
    exchange = new DeviceExchange(*serial, Memo1, *m_exchangeView, this);
}

void TfrmPrincipal::serialRxData()
{
    frmPrincipal->exchange->takeReceivedData();
}

void TfrmPrincipal::btReadSerialClick()
{
    frmPrincipal->m_exchangeView->startingFrom(frmPrincipal->btReadSerial);
    frmPrincipal->exchange->startRead(frmPrincipal->edtSerial->currentText());
}

void TfrmPrincipal::btUploadSerialClick()
{
    frmPrincipal->m_exchangeView->startingFrom(frmPrincipal->btUploadSerial);
    frmPrincipal->exchange->startUpload(frmPrincipal->edtSerial->currentText(),
        BytesFromQString(frmPrincipal->edtCallsign->text()), BuildConfigRecord());
}
