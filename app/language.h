#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks. Russian is its own: every text is written
// in Russian in the code, and other languages come from translations built
// into the program (":/i18n/zakon-kulona_<code>.qm").
namespace language {

// The program's own language, spoken where no translation is asked for.
inline constexpr char Own[] = "ru";

// The codes of the languages the program speaks, sorted: "en", "ru".
QStringList available();

// The first language of `wanted` (QLocale::uiLanguages() of the desktop:
// "en-GB", "de", "C") that the program speaks, by its language code alone;
// Russian when none is ("C" and "POSIX" name no language).
QString choose(const QStringList &wanted);

// A code given on the command line ("en", "ru", "en_GB", "en-GB") as one of
// available(); empty when the program does not speak it.
QString fromOption(const QString &code);

// Makes the running application speak `code` (one of available()): the
// program's translation and Qt's own texts in that language (qtbase_<code>.qm
// from Qt's translations folder), in place of any installed before. Returns
// the warning to print when Qt's own texts are missing for a language that
// needs them (every one but English, Qt's own): one line, ending in a
// newline, naming the Debian package that brings them; empty otherwise.
QString install(const QString &code);

} // namespace language
