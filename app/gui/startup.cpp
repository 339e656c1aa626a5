// SPDX-License-Identifier: GPL-3.0-or-later
// Window creation at start-up: the main window first, the side windows after its first paint.
#include "app/gui/startup.h"

#include "app/gui/frmprincipal.h"
#include "beacons/gui/frmbeaconobj.h"
#include "beacons/gui/frmbeaconsexample.h"
#include "beacons/gui/frmbulletin.h"
#include "beacons/gui/frmgeradorbeacons.h"
#include "beacons/gui/frmgerarbeaconposicao.h"
#include "beacons/gui/frmstatusmsg.h"
#include "tools/gui/frmscheme.h"
#include "tools/gui/frmtools.h"

#include <QEvent>
#include <QMetaObject>
#include <future>

namespace {

// Runs a job once, after the watched window's first paint: the job is posted when the window's
// first paint event arrives and runs when control is back in the event loop, by which time the
// painted picture has been flushed to the screen. Goes with the window.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> job)
        : QObject(window)
        , m_job(std::move(job))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_job();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_job;
};

} // namespace

ProgramWindows::ProgramWindows(PortListing listing, const QStringList &extraPorts)
{
    auto *main = new TfrmPrincipal(std::move(listing), extraPorts);
    add(main);
    new AfterFirstPaint(main, [this] { createSideWindows(); });
    // The main window's tools button shows a side window, even before the first paint.
    QObject::connect(
        main, &TfrmPrincipal::sideWindowsNeeded, main, [this] { createSideWindows(); });
}

void ProgramWindows::createSideWindows()
{
    if (sideWindowsCreated())
        return;
    add(new TfrmScheme);
    add(new TfrmTools);
    add(new TfrmBeaconsExample);
    add(new TfrmGerarBeaconPosicao);
    add(new TfrmGeradorBeacons);
    add(new TfrmBeaconOBJ);
    add(new Tfrmstatusmsg);
    add(new TfrmBulletin);
}

const std::vector<QWidget *> &ProgramWindows::windows()
{
    createSideWindows();
    return m_order;
}

void ProgramWindows::add(QWidget *window)
{
    m_owned.emplace_back(window);
    m_order.push_back(window);
}

ProgramWindows::~ProgramWindows()
{
    // Side windows first, the main window (which owns the port) last.
    while (!m_owned.empty())
        m_owned.pop_back();
}

PortListing listPortsAhead(PortListing listing)
{
    auto ahead = std::make_shared<std::future<QString>>(std::async(std::launch::async, listing));
    return [ahead, listing] { return ahead->valid() ? ahead->get() : listing(); };
}
