// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs behind the prompts seam. Message boxes take the window they belong to as their
// parent, so the desktop centres them on it; their title is the application title.
#include "app/gui/prompts.h"

#include "app/device/qtbytes.h"
#include "app/gui/application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

namespace {

// Qt's own file dialog (used where the desktop offers none) opens its detail columns at fixed
// widths that cut sizes and dates short. They follow their contents instead, and the name takes
// the room that is left.
void fitDetailColumns(QFileDialog &box)
{
    auto *details = box.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView *header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

class DesktopPrompts : public UserPrompts
{
public:
    void showMessage(QWidget *owner, const QString &text) override
    {
        QMessageBox box(
            QMessageBox::NoIcon, QStringFromBytes(applicationTitle), text, QMessageBox::Ok, owner);
        box.exec();
    }

    ErrorChoice showError(QWidget *owner, const QString &title, const QString &text) override
    {
        QMessageBox box(
            QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Abort, owner);
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Abort ? ErrorChoice::Abort : ErrorChoice::Ok;
    }

    bool runFileDialog(FileDialog &dialog) override
    {
        QFileDialog box(QApplication::activeWindow(), dialog.title, QString(), dialog.filter);
        // Both dialogs return names that need not exist yet; the caller decides what that means.
        box.setFileMode(QFileDialog::AnyFile);
        box.setAcceptMode(dialog.mode == FileDialog::Mode::Save ? QFileDialog::AcceptSave
                                                                : QFileDialog::AcceptOpen);
        // The save dialog replaces a file without asking; the name's extension is the caller's.
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
        box.selectFile(dialog.fileName);
        fitDetailColumns(box);
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return false;
        dialog.fileName = box.selectedFiles().constFirst();
        return true;
    }

    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

std::unique_ptr<UserPrompts> &installed()
{
    static std::unique_ptr<UserPrompts> seam = std::make_unique<DesktopPrompts>();
    return seam;
}

} // namespace

bool FileDialog::execute()
{
    return prompts().runFileDialog(*this);
}

UserPrompts &prompts()
{
    return *installed();
}

std::unique_ptr<UserPrompts> setPrompts(std::unique_ptr<UserPrompts> replacement)
{
    std::swap(installed(), replacement);
    return replacement;
}
