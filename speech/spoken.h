#pragma once

#include <QString>

// What a voice reads for the program's texts. The screen shows the number
// text (" 6.912 мкН"); a voice that reads that text itself gets the number
// wrong (a Russian voice reads "6.912" as six thousand nine hundred and
// twelve) and spells the unit letter by letter. Everything the program hands
// to speech (its notices for screen readers, the picture's description, the
// prompt, the names of the quantities, its own voice) goes through here.
//
// Russian is spoken in words: numbers with the agreement a teacher uses,
// units in full, the quantities by their letters' names ("ку один"). English
// keeps the digits, which English voices read right, with a 0 before a
// decimal point and "minus" for the sign, and units in full.
namespace speech {

enum class Language { Russian, English };

// The language of the spoken forms: Russian until told otherwise (at start,
// with the language of the window's texts; the fixed texts' spoken forms come
// from the same translation as the texts).
void setLanguage(Language language);
Language language();

enum class Unit { None, Nanocoulomb, Centimetre, Micronewton, KilonewtonPerCoulomb, Percent };

// A value given by its number text (" 6.912", "-3", " .222") with its unit in
// words: "шесть целых девятьсот двенадцать тысячных микроньютона", "минус три
// нанокулона", "ноль целых двести двадцать две тысячных килоньютона на кулон";
// "6.912 micronewtons" in English.
QString quantity(const QString &numberText, Unit unit);
// The same from a value, through the program's number text.
QString quantity(double value, Unit unit);

// A number text in words, the sign said; the text itself when it is not a
// number.
QString number(const QString &numberText);

// A text the program shows (a readout, a caption, a question or a choice, a
// reference text, the answer prompt, the result or the results list; a
// whole panel text, line by line), as a voice is to read it. Lines are kept
// (character 13). A text the program does not know is read with its numbers
// and units in words.
QString spoken(const QString &shown);

} // namespace speech
