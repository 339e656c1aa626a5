// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the tests of its handlers use it: made with no system ports, with every
// prompt answered by a script, and a temporary folder for the files it saves and opens. Made in
// a test's init() and dropped in its cleanup(), so that each test starts from a fresh window.
#pragma once

#include "app/gui/frmprincipal.h"
#include "seriallink/device/portsystem.h"
#include "tests/support/scriptedprompts.h"

#include <QStringList>
#include <QTemporaryDir>

// A port listing that finds no ports on the system, whatever the machine has.
PortListing NoSystemPorts();

class MainWindowFixture
{
public:
    // extraPorts go to the front of the port list, as vantrel --port puts them.
    explicit MainWindowFixture(const QStringList &extraPorts = {});

    // False when the temporary folder could not be made.
    bool isValid() const { return m_folder.isValid(); }
    TfrmPrincipal &window() { return m_window; }
    ScriptedPrompts &prompts() const { return *m_prompts; }
    QString folder() const { return m_folder.path(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Clicks the save or open image as a user does; the file dialog gets the next scripted answer.
    void clickSave();
    void clickOpen();
    // The same, with name as the file dialog's answer.
    void save(const QString &name);
    void open(const QString &name);

private:
    // Made in this order and gone in the reverse one: the window before the prompts it uses.
    QTemporaryDir m_folder;
    ScopedScriptedPrompts m_prompts;
    TfrmPrincipal m_window;
};
