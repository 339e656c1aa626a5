// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: every device setting lives in its controls. The handlers of the file, read
// and upload buttons are defined beside the code they drive (config/, seriallink/).
#pragma once

#include "app/core/receivebuffer.h"
#include "app/gui/prompts.h"
#include "config/core/configrecord.h"
#include "seriallink/device/portsystem.h"
#include "ui_frmprincipal.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

class DeviceExchange;
class MainWindowExchangeView;
class SerialComponent;

class TfrmPrincipal : public QWidget, public Ui::TfrmPrincipal
{
    Q_OBJECT
public:
    // listing: where the port list comes from, at creation and at every refresh. extraPorts go
    // in front of the system's ports in the port list (paths the system does not list, such as
    // pseudo-terminals).
    explicit TfrmPrincipal(PortListing listing, const QStringList &extraPorts = {});
    ~TfrmPrincipal() override;

    SerialComponent *serial;
    DeviceExchange *exchange; // runs the read and the upload over serial, with Memo1
    ReceiveBuffer Memo1; // the receive buffer
    FileDialog SaveDialog1;
    FileDialog OpenDialog1;
    // The record last applied to the controls (read or opened), so that every setting the user
    // leaves alone goes out again with the bytes it came with (config/gui/settingsform.h).
    HeldRecord heldRecord;

    void FormCreate();
    void btReadSerialClick();
    void btUploadSerialClick();
    void btOpenClick();
    void btSaveClick();
    void btFirmwareToolsClick();
    void Label5Click();
    void serialRxData();

signals:
    // Sent before the main window shows a side window, which may not have been created yet.
    void sideWindowsNeeded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupLook();
    void nameControlsForReaders();
    void connectHandlers();
    void fitToVisibleControls();
    void setupExchange(); // beside the read and upload handlers

    PortListing m_listing;
    QStringList m_extraPorts;
    MainWindowExchangeView *m_exchangeView = nullptr; // beside the read and upload handlers
};

extern TfrmPrincipal *frmPrincipal;

// Fills a port list with the entries of the comma-separated port text (see PortEntries) and
// selects the first.
void FillPortList(QComboBox *list, const std::string &portText);
