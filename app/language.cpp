/*
 * Chooses the interface language and switches the application's translators to it. Names from the
 * desktop or the command line are cut down to a bare lower-case code and matched against the
 * translations found in the program's resources. A code that passes goes to install, which swaps
 * two translators held in function statics, one for the program's texts and one for Qt's, and sets
 * the speech language with them.
 */
#include "app/language.h"

#include "app/commandline.h"
#include "speech/spoken.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace language {

namespace {

const QString Prefix = QStringLiteral("zakon-kulona_");

// "en-GB", "en_GB.UTF-8", "EN": "en".
QString languageCode(const QString &name)
{
    // The encoding and modifier go first, then the region: "sr_RS@latin" becomes "sr_RS", then
    // "sr". A name without separators passes whole.
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return code;
}

std::unique_ptr<QTranslator> &programTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &toolkitTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> next)
{
    // The old translator leaves the application while it still exists, because the assignment
    // below deletes it. A null `next` leaves the slot empty and installs nothing.
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

} // namespace

QStringList available()
{
    QStringList codes{QString::fromLatin1(Own)};
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files) {
        // "zakon-kulona_en.qm" loses the prefix, then the three characters of ".qm", leaving "en".
        const QString code = file.mid(Prefix.size()).chopped(3);
        if (!codes.contains(code))
            codes << code;
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString choose(const QStringList &wanted)
{
    const QStringList spoken = available();
    // The order of `wanted` decides: "de", "en-GB", "ru" gives "en" when no German translation is
    // built in.
    for (const QString &name : wanted) {
        const QString code = languageCode(name);
        if (spoken.contains(code))
            return code;
    }
    return QString::fromLatin1(Own);
}

QString fromOption(const QString &code)
{
    const QString c = languageCode(code);
    return !code.isEmpty() && available().contains(c) ? c : QString();
}

QString install(const QString &code)
{
    std::unique_ptr<QTranslator> program;
    if (code != QLatin1String(Own)) {
        program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/") + Prefix + code + QStringLiteral(".qm")))
            program.reset();
    }
    // Done before the warning below is translated, so that the warning comes out in the new
    // language.
    replace(programTexts(), std::move(program));
    speech::setLanguage(code == QLatin1String("en") ? speech::Language::English : speech::Language::Russian);

    // Qt's own texts: the text fields' menus, the parser's messages.
    const QString file = QStringLiteral("qtbase_") + code;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto toolkit = std::make_unique<QTranslator>();
    const bool found = toolkit->load(file, folder);
    // An empty pointer here still removes the previous language's Qt texts.
    if (!found)
        toolkit.reset();
    replace(toolkitTexts(), std::move(toolkit));
    if (found || code == QLatin1String("en"))
        return QString();
    //: On the terminal as the program starts: %1 is the program's name (zakon-kulona), %2 the file of Qt's
    //: translation that is missing (qtbase_ru.qm), %3 the folder it was looked for in. The package name stays.
    return QCoreApplication::translate("Language", "%1: нет переводов Qt на этот язык (%2 в %3), и меню полей "
                                                   "ввода будут по-английски; установите пакет Debian "
                                                   "qt6-translations-l10n.\n")
        .arg(QString::fromLatin1(ProgramName), file + QStringLiteral(".qm"), QDir::toNativeSeparators(folder));
}

} // namespace language
