// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the prompts seam: records every message, error and dialog, and answers from a
// script, so no test ever blocks on a modal window.
#pragma once

#include "app/gui/prompts.h"

#include <QStringList>
#include <QUrl>
#include <deque>
#include <memory>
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

    void showMessage(QWidget *owner, const QString &text) override;
    ErrorChoice showError(QWidget *owner, const QString &title, const QString &text) override;
    bool runFileDialog(FileDialog &dialog) override;
    void openUrl(const QUrl &url) override;

    // The message part of the last error dialog (the text before the blank line).
    QString lastErrorMessage() const;
};

// Every message box and error dialog recorded so far was centred on owner.
bool ShownOver(const ScriptedPrompts &prompts, const QWidget *owner);

// Installs prompts of type Prompts (ScriptedPrompts or a kind of it) for the lifetime of this
// object, and gives access to them; the prompts in place before come back at its end.
template <typename Prompts> class ScopedPrompts
{
public:
    ScopedPrompts()
    {
        auto prompts = std::make_unique<Prompts>();
        m_prompts = prompts.get();
        m_previous = setPrompts(std::move(prompts));
    }
    ~ScopedPrompts() { setPrompts(std::move(m_previous)); }
    ScopedPrompts(const ScopedPrompts &) = delete;
    ScopedPrompts &operator=(const ScopedPrompts &) = delete;

    Prompts *operator->() const { return m_prompts; }
    Prompts &operator*() const { return *m_prompts; }

private:
    Prompts *m_prompts;
    std::unique_ptr<UserPrompts> m_previous;
};

using ScopedScriptedPrompts = ScopedPrompts<ScriptedPrompts>;
