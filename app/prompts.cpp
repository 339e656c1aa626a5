// The real dialogs behind the prompts seam.
#include "app/prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Implements UserPrompts with modal Qt dialogs parented to whichever window is active at the call;
// installed() starts out holding one of these until setPrompts swaps another in.
class DesktopPrompts : public UserPrompts
{
public:
    void showMessage(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
            QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    // Ok is the default button, so Enter dismisses the box as Ok; ErrorChoice::Abort comes back
    // only when the dialog's result is the Abort button.
    ErrorChoice showError(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Abort,
            QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Abort ? ErrorChoice::Abort : ErrorChoice::Ok;
    }

    // On cancel, or when nothing is selected, returns false and leaves dialog.fileName as it was;
    // on acceptance it replaces fileName with the first selected file.
    bool runFileDialog(FileDialog &dialog) override
    {
        QFileDialog box(QApplication::activeWindow(), dialog.title, QString(), dialog.filter);
        // Both dialogs return names that need not exist yet; the caller decides what that means.
        box.setFileMode(QFileDialog::AnyFile);
        box.setAcceptMode(dialog.mode == FileDialog::Mode::Save ? QFileDialog::AcceptSave
                                                                : QFileDialog::AcceptOpen);
        // The save dialog replaces a file without asking; the name's extension is the caller's.
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
        // Preselects the caller's current name so the dialog opens on it.
        box.selectFile(dialog.fileName);
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return false;
        dialog.fileName = box.selectedFiles().constFirst();
        return true;
    }

    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

// The function-local static is created on first use and owns the current implementation for the
// rest of the program.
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

// Hands back the previously installed implementation, so a caller can put it back later; a
// reference taken from prompts() before the swap stays valid only while the returned pointer is
// kept.
std::unique_ptr<UserPrompts> setPrompts(std::unique_ptr<UserPrompts> replacement)
{
    std::swap(installed(), replacement);
    return replacement;
}
