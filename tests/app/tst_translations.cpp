// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' languages: which one the desktop's settings choose, that every translation is
// carried and complete, that the outcome messages of the lower layers reach the windows
// translated, and that every translated text fits its control in the windows' fixed geometry.
#include "app/core/languagechoice.h"
#include "app/gui/application.h"
#include "app/gui/frmprincipal.h"
#include "app/gui/startup.h"
#include "app/gui/translations.h"
#include "beacons/core/beacontexts.h"
#include "seriallink/device/deviceexchange.h"
#include "tests/support/mainwindowfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(LanguageSettings)

namespace {

const std::vector<std::string> carried = { "de", "es", "pt_BR" };

QString quoted(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        + QLatin1Char('"');
}

// What of a control's text does not fit the room its control gives it, measured with the
// control's own font and style; "" when it fits.
QString clipping(QWidget *control)
{
    QStyle *style = control->style();
    const QFontMetrics metrics = control->fontMetrics();
    QString text;
    QRect room;
    QSize needed;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
        room = label->contentsRect().adjusted(
            label->margin(), label->margin(), -label->margin(), -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needed = metrics.boundingRect(room, flags, text).size();
    } else if (qobject_cast<QCheckBox *>(control) || qobject_cast<QPushButton *>(control)) {
        // Both draw their text inside their style's contents rectangle.
        auto *button = static_cast<QAbstractButton *>(control);
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QStyle::SubElement contents = qobject_cast<QCheckBox *>(control)
            ? QStyle::SE_CheckBoxContents
            : QStyle::SE_PushButtonContents;
        room = style->subElementRect(contents, &option, button);
        needed = metrics.size(Qt::TextShowMnemonic, text);
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        text = group->title();
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = text;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title
            = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The style narrows the title to the room the frame line leaves it.
        room = title.intersected(group->rect());
        needed = QSize(metrics.horizontalAdvance(text), metrics.height());
    }
    if (text.isEmpty() || (needed.width() <= room.width() && needed.height() <= room.height()))
        return QString();
    return QStringLiteral("%1 needs %2x%3 pixels, has %4x%5")
        .arg(quoted(text))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void everyTranslationCarriedAndLoaded();
    void translationSourcesComplete();
    void outcomeMessagesTranslated();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
};

void TestTranslations::chooseLanguage_data()
{
    QTest::addColumn<LanguageSettings>("settings");
    QTest::addColumn<QString>("chosen");
    auto row = [](const char *name, LanguageSettings settings, const char *chosen) {
        QTest::newRow(name) << settings << QString::fromLatin1(chosen);
    };
    row("nothing set", {}, "");
    row("LANGUAGE alone", { "pt_BR", "", "", "" }, "pt_BR");
    row("LANG alone, with codeset", { "", "", "", "de_DE.UTF-8" }, "de");
    row("LANG with codeset and modifier", { "", "", "", "de_DE.UTF-8@euro" }, "de");
    row("LANGUAGE before LANG", { "es", "", "", "de_DE.UTF-8" }, "es");
    row("LANGUAGE list: first carried entry", { "fr_FR:fr:de", "", "", "" }, "de");
    row("LANGUAGE list with empty entries", { "::es_AR:", "", "", "" }, "es");
    row("LANGUAGE of nothing carried: the locale decides", { "fr:it", "", "", "es_ES.UTF-8" },
        "es");
    row("English first in LANGUAGE", { "en_GB:de", "", "", "de_DE.UTF-8" }, "");
    row("LC_ALL before LC_MESSAGES and LANG", { "", "es_MX.UTF-8", "de_DE", "pt_BR" }, "es");
    row("LC_MESSAGES before LANG", { "", "", "pt_BR.UTF-8", "de_DE" }, "pt_BR");
    row("C locale is English", { "", "C.UTF-8", "", "de_DE.UTF-8" }, "");
    row("POSIX locale is English", { "", "", "", "POSIX" }, "");
    row("locale of nothing carried is English", { "", "", "", "fr_FR.UTF-8" }, "");
    row("Portuguese of Portugal takes Brazilian", { "pt_PT", "", "", "" }, "pt_BR");
    row("bare pt takes Brazilian", { "", "", "", "pt" }, "pt_BR");
    row("Austrian German takes German", { "de_AT", "", "", "" }, "de");
    row("Spanish of Argentina takes Spanish", { "", "", "", "es_AR.UTF-8" }, "es");
}

void TestTranslations::chooseLanguage()
{
    QFETCH(LanguageSettings, settings);
    QFETCH(QString, chosen);
    QCOMPARE(QString::fromStdString(ChooseLanguage(settings, carried)), chosen);
}

void TestTranslations::everyTranslationCarriedAndLoaded()
{
    for (const std::string &language : carried)
        QVERIFY2(carriedLanguages().contains(QString::fromStdString(language)), language.c_str());
    for (const QString &language : carriedLanguages()) {
        const WindowLanguage installed(language);
        QVERIFY2(installed.programTranslated(), qPrintable(language));
        QVERIFY2(installed.dialogsTranslated(), qPrintable(language));
    }
    // English is the program's own text: nothing is installed for it.
    const WindowLanguage english(QString {});
    QVERIFY(!english.programTranslated() && !english.dialogsTranslated());
}

// Every text in every .ts source has a finished translation: a text added to the windows and
// brought into the sources by lupdate is not released half done.
void TestTranslations::translationSourcesComplete()
{
    for (const QString &language : carriedLanguages()) {
        QFile file(QStringLiteral(VANTREL_TRANSLATIONS "/vantrel_%1.ts").arg(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const bool unfinished
                    = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                const QString translation = xml.readElementText();
                QVERIFY2(!unfinished && !translation.isEmpty(),
                    qPrintable(language + QStringLiteral(": no translation of ") + quoted(source)));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
    }
}

// The lower layers report in English, for the command line as well; the windows show the same
// outcome in their language. A sentence reworded below but not here would stay English.
void TestTranslations::outcomeMessagesTranslated()
{
    const std::vector<std::string_view> outcomes
        = { ExchangeTexts::readFailed, ExchangeTexts::readSucceeded,
              ExchangeTexts::readFoundNothing, ExchangeTexts::callsignInvalid,
              ExchangeTexts::uploadFailed, ExchangeTexts::uploadSucceeded, invalidLatLongMessage,
              invalidSymbolMessage, invalidObjectNameMessage, "Settings saved successfully!" };
    for (std::string_view outcome : outcomes)
        QCOMPARE(windowText(outcome), QString::fromUtf8(outcome.data(), outcome.size()));
    for (const QString &language : carriedLanguages()) {
        const WindowLanguage installed(language);
        for (std::string_view outcome : outcomes) {
            const QString english = QString::fromUtf8(outcome.data(), outcome.size());
            QVERIFY2(windowText(outcome) != english, qPrintable(language + ": " + english));
        }
    }
    // Anything else passes through untouched.
    const WindowLanguage german(QStringLiteral("de"));
    QCOMPARE(windowText("Could not open device /dev/ttyUSB0"),
        QStringLiteral("Could not open device /dev/ttyUSB0"));
}

void TestTranslations::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : carriedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The windows have fixed, designed geometry: in every language each label, button, check box
// and group title shows its whole text inside its control.
void TestTranslations::textsFitTheirControls()
{
    QFETCH(QString, language);
    const WindowLanguage installed(language);
    QCOMPARE(installed.programTranslated(), !language.isEmpty());
    ProgramWindows program(NoSystemPorts());
    // The translation reached the windows.
    QCOMPARE(frmPrincipal->btReadSerial->text() == QStringLiteral("Read"), language.isEmpty());

    QStringList clipped;
    int measured = 0;
    for (QWidget *window : program.windows()) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            // What the user never sees cannot be clipped for the user.
            if (!control->isVisibleTo(window))
                continue;
            ++measured;
            const QString fault = clipping(control);
            if (!fault.isEmpty())
                clipped << QStringLiteral("%1 %2: %3")
                               .arg(
                                   window->metaObject()->className(), control->objectName(), fault);
        }
    }
    QVERIFY(measured > 50);
    QVERIFY2(clipped.isEmpty(),
        qPrintable(QStringLiteral("clipped in %1:\n  ")
                       .arg(language.isEmpty() ? QStringLiteral("English") : language)
            + clipped.join(QStringLiteral("\n  "))));
}

int main(int argc, char **argv)
{
    VantrelApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
