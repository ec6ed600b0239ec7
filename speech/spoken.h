#pragma once

#include <QString>

// What a voice reads for the program's texts. The screen shows the number
// text (" 6.912 мкН"); a voice that reads that text itself gets the number
// wrong (a Russian voice reads "6.912" as six thousand nine hundred and
// twelve) and spells the unit letter by letter. Everything the program hands
// to speech (its notices for screen readers, the picture's description, the
// prompt's title, its own voice) goes through here first.
namespace speech {

enum class Language { Russian, English };

// The language of the spoken forms; Russian until told otherwise (at start,
// with the language of the window's texts).
void setLanguage(Language language);
Language language();

enum class Unit { None, Nanocoulomb, Centimetre, Micronewton, KilonewtonPerCoulomb };

// A value with its unit in words: 6.912 uN -> "шесть целых девятьсот
// двенадцать тысячных микроньютона"; -3 nC -> "минус три нанокулона".
QString quantity(double value, Unit unit);

// A number in words, the sign said.
QString number(double value);

// A text the program shows (a readout, a question, a reference text, the
// result, a whole notice) as a voice is to read it.
QString spoken(const QString &shown);

} // namespace speech
