#pragma once

#include <QString>

// Numbers in Russian words, as a teacher reads them aloud.
namespace speech {

enum class Gender { Masculine, Feminine };

// The form a noun takes after a whole number: "один нанокулон" (One), "два
// нанокулона" (Few), "пять нанокулонов" (Many); 11..14 take Many.
enum class Plural { One, Few, Many };
Plural pluralOf(long long n);

// A whole number from 0 to 999 999 999 999 in words, agreeing in gender where
// Russian does (один/одна, два/две): 21 feminine -> "двадцать одна",
// 71429 -> "семьдесят одна тысяча четыреста двадцать девять". A negative
// number starts with "минус".
QString russianWhole(long long n, Gender gender = Gender::Masculine);

// A decimal given by its digits, as the number text shows it ("6.912", ".222",
// "-3", "85.71429"; a leading space is allowed), in words: "шесть целых
// девятьсот двенадцать тысячных". `plural` tells the form the following noun
// takes: a fraction always takes the genitive singular (Few). An empty
// result means the text is not such a number.
QString russianDecimal(const QString &digits, Gender gender = Gender::Masculine, Plural *plural = nullptr);

} // namespace speech
