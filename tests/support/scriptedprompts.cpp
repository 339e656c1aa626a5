// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted prompts: what each prompt records and how it answers.
#include "tests/support/scriptedprompts.h"

void ScriptedPrompts::showMessage(QWidget *owner, const QString &text)
{
    messages << text;
    messageOwners << owner;
}

UserPrompts::ErrorChoice ScriptedPrompts::showError(
    QWidget *owner, const QString &title, const QString &text)
{
    errors << ErrorShown { title, text, owner };
    return errorAnswer;
}

bool ScriptedPrompts::runFileDialog(FileDialog &dialog)
{
    // The dialog is recorded before any answer is chosen, so a cancelled or unscripted dialog
    // still appears in dialogsShown.
    dialogsShown << dialog;
    // With no scripted answer left, the dialog counts as cancelled, the same as an empty optional.
    if (nextFileNames.empty())
        return false;
    const std::optional<QString> answer = nextFileNames.front();
    nextFileNames.pop_front();
    if (!answer)
        return false;
    dialog.fileName = *answer;
    return true;
}

void ScriptedPrompts::openUrl(const QUrl &url)
{
    urlsOpened << url;
}

QString ScriptedPrompts::lastErrorMessage() const
{
    // section keeps the text up to the first blank line; with no errors recorded the result is an
    // empty string.
    return errors.isEmpty() ? QString() : errors.last().text.section(QStringLiteral("\n\n"), 0, 0);
}

bool ShownOver(const ScriptedPrompts &prompts, const QWidget *owner)
{
    // With nothing recorded, both loops are skipped and the check holds.
    for (const QWidget *shownOver : prompts.messageOwners)
        if (shownOver != owner)
            return false;
    for (const ScriptedPrompts::ErrorShown &error : prompts.errors)
        if (error.owner != owner)
            return false;
    return true;
}
