// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#include "app/core/languagechoice.h"

#include "app/core/textfuncs.h"

#include <algorithm>
#include <optional>

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
std::string localeName(const std::string &entry)
{
    return entry.substr(0, entry.find_first_of(".@"));
}

std::string languageOf(const std::string &name)
{
    return name.substr(0, name.find('_'));
}

// The translation an entry asks for: a name from available, "" for English, or nothing when
// the entry names a language the program has no translation for.
std::optional<std::string> matchEntry(
    const std::string &entry, const std::vector<std::string> &available)
{
    const std::string name = localeName(entry);
    if (name == "C" || name == "POSIX" || languageOf(name) == "en")
        return std::string();
    if (std::find(available.begin(), available.end(), name) != available.end())
        return name;
    const std::string language = languageOf(name);
    if (std::find(available.begin(), available.end(), language) != available.end())
        return language;
    for (const std::string &candidate : available) {
        if (languageOf(candidate) == language)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

std::string ChooseLanguage(
    const LanguageSettings &settings, const std::vector<std::string> &available)
{
    for (const std::string &entry : SplitByDelimiter(settings.language, ":", 0)) {
        if (entry.empty())
            continue;
        if (const auto match = matchEntry(entry, available))
            return *match;
    }
    for (const std::string *locale : { &settings.lcAll, &settings.lcMessages, &settings.lang }) {
        if (!locale->empty())
            return matchEntry(*locale, available).value_or(std::string());
    }
    return std::string();
}
