// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the prompts seam: records every message, error and dialog, and answers from a
// script, so no test ever blocks on a modal window.
#pragma once

#include "app/gui/prompts.h"

#include <QStringList>
#include <QUrl>
#include <deque>
#include <optional>

class ScriptedPrompts : public UserPrompts
{
public:
    struct ErrorShown
    {
        QString title;
        QString text;
        QWidget *owner = nullptr; // the window the dialog is centred on
    };

    QStringList messages; // every message box text, in order
    QList<QWidget *> messageOwners; // the window each message box is centred on, in order
    QList<ErrorShown> errors; // every error dialog shown
    QList<FileDialog> dialogsShown; // each file dialog as it was when shown
    QList<QUrl> urlsOpened;

    // Answers for the next file dialogs; an empty optional string means "cancel".
    std::deque<std::optional<QString>> nextFileNames;
    ErrorChoice errorAnswer = ErrorChoice::Ok;

    void showMessage(QWidget *owner, const QString &text) override
    {
        messages << text;
        messageOwners << owner;
    }
    ErrorChoice showError(QWidget *owner, const QString &title, const QString &text) override
    {
        errors << ErrorShown { title, text, owner };
        return errorAnswer;
    }
    bool runFileDialog(FileDialog &dialog) override
    {
        dialogsShown << dialog;
        if (nextFileNames.empty())
            return false;
        const std::optional<QString> answer = nextFileNames.front();
        nextFileNames.pop_front();
        if (!answer)
            return false;
        dialog.fileName = *answer;
        return true;
    }
    void openUrl(const QUrl &url) override { urlsOpened << url; }

    // The message part of the last error dialog (the text before the blank line).
    QString lastErrorMessage() const
    {
        return errors.isEmpty() ? QString()
                                : errors.last().text.section(QStringLiteral("\n\n"), 0, 0);
    }
};

// Every message box and error dialog recorded so far was centred on owner.
inline bool ShownOver(const ScriptedPrompts &prompts, const QWidget *owner)
{
    for (const QWidget *shownOver : prompts.messageOwners)
        if (shownOver != owner)
            return false;
    for (const ScriptedPrompts::ErrorShown &error : prompts.errors)
        if (error.owner != owner)
            return false;
    return true;
}

// Installs a ScriptedPrompts for the lifetime of this object and gives access to it.
class ScopedScriptedPrompts
{
public:
    ScopedScriptedPrompts()
    {
        auto scripted = std::make_unique<ScriptedPrompts>();
        m_prompts = scripted.get();
        m_previous = setPrompts(std::move(scripted));
    }
    ~ScopedScriptedPrompts() { setPrompts(std::move(m_previous)); }
    ScriptedPrompts *operator->() const { return m_prompts; }
    ScriptedPrompts &operator*() const { return *m_prompts; }

private:
    ScriptedPrompts *m_prompts;
    std::unique_ptr<UserPrompts> m_previous;
};
