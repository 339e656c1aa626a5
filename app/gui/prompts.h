// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a person answers goes through this one seam: message boxes, the error dialog, file
// dialogs and opening the browser. The program installs the real dialogs; tests install a
// scripted stand-in that records what was asked and answers without blocking.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

// A file dialog's settings, as the window keeps them between uses.
struct FileDialog
{
    enum class Mode { Save, Open };
    Mode mode = Mode::Open;
    QString title;
    QString filter; // e.g. "*.cfg"
    QString fileName; // the name last chosen; the caller may clear it before a use

    // Shows the dialog. Returns false when the user cancels; otherwise fileName holds the choice.
    bool execute();
};

class UserPrompts
{
public:
    enum class ErrorChoice { Ok, Abort };

    virtual ~UserPrompts() = default;
    // A modal message box with one sentence and an OK button; the title is the application title.
    // It is centred on owner, the window it belongs to (the screen when owner is null).
    virtual void showMessage(QWidget *owner, const QString &text) = 0;
    // The application's error dialog with OK (default) and Abort, centred on owner. text is the
    // full dialog text.
    virtual ErrorChoice showError(QWidget *owner, const QString &title, const QString &text) = 0;
    // Runs a file dialog; false on cancel, else dialog.fileName holds the chosen name.
    virtual bool runFileDialog(FileDialog &dialog) = 0;
    // Opens a web address in the desktop's browser; the outcome is not reported.
    virtual void openUrl(const QUrl &url) = 0;
};

// The installed seam. Until something else is installed, the real dialogs are used.
UserPrompts &prompts();
// Installs another seam (tests). Returns the previous one.
std::unique_ptr<UserPrompts> setPrompts(std::unique_ptr<UserPrompts> replacement);

// The message box of the program's own outcomes ("Settings saved successfully!" and the like),
// over the window whose handler reports it.
inline void ShowMessage(QWidget *owner, const QString &text)
{
    prompts().showMessage(owner, text);
}
