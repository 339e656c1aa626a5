// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the windows speak, read from the desktop's language settings the way POSIX
// programs read them.
#pragma once

#include <string>
#include <vector>

// The environment variables that name the user's language; an unset one is empty.
struct LanguageSettings
{
    std::string language; // LANGUAGE: a colon-separated list of languages, most wanted first
    std::string lcAll; // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang; // LANG
};

// Picks one of the available translations ("pt_BR", "es", "de"), or "" for English.
// The entries of LANGUAGE are tried in their order; after them the locale decides: the first of
// LC_ALL, LC_MESSAGES and LANG that is set. An entry's codeset and modifier are ignored
// ("de_DE.UTF-8@euro" is de_DE). An entry matches a translation of the same name, else one of
// the same language ("de_AT" takes "de", "pt" and "pt_PT" take "pt_BR"). English ("en...") and
// the C and POSIX locales stop the search with English; so does a locale no translation matches.
std::string ChooseLanguage(
    const LanguageSettings &settings, const std::vector<std::string> &available);
