// SPDX-License-Identifier: GPL-3.0-or-later
// The main window fixture.
#include "tests/support/mainwindowfixture.h"

#include <QTest>

PortListing NoSystemPorts()
{
    // The listing always yields an empty string, so the window finds no system ports and only the
    // extraPorts given to the constructor appear.
    return [] { return QString(); };
}

MainWindowFixture::MainWindowFixture(const QStringList &extraPorts)
    : m_window(NoSystemPorts(), extraPorts)
{
}

void MainWindowFixture::clickSave()
{
    QTest::mouseClick(m_window.btSave, Qt::LeftButton);
}

void MainWindowFixture::clickOpen()
{
    QTest::mouseClick(m_window.btOpen, Qt::LeftButton);
}

// The name is queued before the click, so the file dialog that the click opens takes it as its
// answer.
void MainWindowFixture::save(const QString &name)
{
    m_prompts->nextFileNames.push_back(name);
    clickSave();
}

void MainWindowFixture::open(const QString &name)
{
    m_prompts->nextFileNames.push_back(name);
    clickOpen();
}
