// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the windows' translations: ours from the program's resources (":/i18n/vantrel_*.qm",
// compiled from resources/translations/*.ts at build time), Qt's from the system's Qt
// translations folder (Debian's qt6-translations-l10n).
#include "app/gui/translations.h"

#include "app/core/languagechoice.h"
#include "app/device/qtbytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's translations are named ":/i18n/vantrel_" plus a language, such as
// ":/i18n/vantrel_de"; QTranslator::load adds the ".qm" suffix itself.
const QString resourceFolder = QStringLiteral(":/i18n");
const QString programPrefix = QStringLiteral("vantrel_");

// The outcome sentences the windows show; the lower layers hold them in English.
const char *const outcomeTexts[] = {
    QT_TRANSLATE_NOOP("Outcome", "Settings loaded successfully!"),
    QT_TRANSLATE_NOOP("Outcome", "Settings saved successfully!"),
    QT_TRANSLATE_NOOP("Outcome", "Serial communications failed!"),
    QT_TRANSLATE_NOOP("Outcome", "No settings found in the device reply!"),
    QT_TRANSLATE_NOOP("Outcome", "Callsign invalid!"),
    QT_TRANSLATE_NOOP("Outcome", "Configuration upload error!"),
    QT_TRANSLATE_NOOP("Outcome", "Configuration uploaded!"),
    QT_TRANSLATE_NOOP("Outcome", "Invalid Lat/Long!"),
    QT_TRANSLATE_NOOP("Outcome", "Invalid symbol!"),
    QT_TRANSLATE_NOOP("Outcome", "Invalid Object Name!"),
};

std::string environment(const char *name)
{
    return qEnvironmentVariable(name).toStdString();
}

} // namespace

// The list comes sorted by file name. Each name loses the prefix and its last three characters,
// ".qm", so "vantrel_pt_BR.qm" gives "pt_BR".
QStringList carriedLanguages()
{
    QStringList languages;
    const QStringList files
        = QDir(resourceFolder)
              .entryList({ programPrefix + QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(programPrefix.size()).chopped(3);
    return languages;
}

QString desktopLanguage()
{
    // An unset variable gives an empty string, so ChooseLanguage always receives all four values
    // in this order.
    const LanguageSettings settings { environment("LANGUAGE"), environment("LC_ALL"),
        environment("LC_MESSAGES"), environment("LANG") };
    std::vector<std::string> available;
    for (const QString &language : carriedLanguages())
        available.push_back(language.toStdString());
    return QString::fromStdString(ChooseLanguage(settings, available));
}

WindowLanguage::WindowLanguage(const QString &language)
{
    if (language.isEmpty())
        return;
    // A translator is kept only when it both loaded and was installed. On either failure the
    // unique_ptr deletes it and the lambda returns false, so m_installed holds exactly the
    // translators the application uses.
    auto install = [this](const QString &file) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
            return false;
        m_installed.push_back(std::move(translator));
        return true;
    };
    m_programTranslated = install(resourceFolder + QLatin1Char('/') + programPrefix + language);
    // Qt's dialog translation is tried whatever became of the program's own, e.g. "<translations
    // path>/qtbase_de".
    m_dialogsTranslated = install(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language);
}

WindowLanguage::~WindowLanguage()
{
    // Each translator is removed from the application before the unique_ptrs delete it, so the
    // application never keeps a pointer to a deleted translator.
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

QString windowText(std::string_view message)
{
    // The texts are compared by content, not by address. The context "Outcome" must match the one
    // in QT_TRANSLATE_NOOP, or the lookup finds nothing. Without an installed translation,
    // translate returns the English text.
    for (const char *outcome : outcomeTexts) {
        if (message == outcome)
            return QCoreApplication::translate("Outcome", outcome);
    }
    // Any text that is not a listed outcome is only converted from bytes.
    return QStringFromBytes(message);
}
