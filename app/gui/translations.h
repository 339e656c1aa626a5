// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' language: the program's own translations, carried inside the program, and Qt's
// translations of its own dialogs (file dialogs, message box buttons), read from the system.
// English is the program's own text: for it no translator is installed at all.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>
#include <vector>

class QTranslator;

// The languages the program carries a translation for ("de", "es", "pt_BR"), English aside.
QStringList carriedLanguages();

// The language the desktop asks for (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), one of
// carriedLanguages(), or "" for English.
QString desktopLanguage();

// Installs the translations of one language for as long as it lives, and removes them again.
class WindowLanguage
{
public:
    // "" installs nothing (English).
    explicit WindowLanguage(const QString &language);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage &) = delete;
    WindowLanguage &operator=(const WindowLanguage &) = delete;

    // Whether the program's own translation was found and installed (always false for English).
    bool programTranslated() const { return m_programTranslated; }
    // Whether Qt's translation of its dialogs was found and installed.
    bool dialogsTranslated() const { return m_dialogsTranslated; }

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    bool m_programTranslated = false;
    bool m_dialogsTranslated = false;
};

// One of the program's outcome sentences ("Configuration uploaded!", "Invalid symbol!" ...),
// which the lower layers give in English for the windows and the command line alike, in the
// windows' language. Any other text comes back unchanged.
QString windowText(std::string_view message);
