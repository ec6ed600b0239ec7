/*
 * Turns numbers into Russian words with gender and noun agreement. russianDecimal checks a text
 * and splits it at the point, then has russianWhole word both parts; russianWhole peels off
 * billions, millions and thousands, and belowThousand words each group. pluralOf picks the ending
 * wherever a counted noun follows. The tables are indexed directly by digit or place count, so
 * their order matters.
 */
#include "speech/numberwords.h"

#include <QStringList>

namespace speech {

namespace {

const char *const Units[] = {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
const char *const Teens[] = {"десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
                             "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
const char *const Tens[]
    = {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
const char *const Hundreds[]
    = {"", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

// The words of 1..999, appended to `words`.
void belowThousand(int n, Gender gender, QStringList &words)
{
    if (n >= 100)
        words << QString::fromUtf8(Hundreds[n / 100]);
    n %= 100;
    // 10 to 19 are single words covering both tens and unit, so nothing may follow them.
    if (n >= 10 && n < 20) {
        words << QString::fromUtf8(Teens[n - 10]);
        return;
    }
    if (n >= 20)
        words << QString::fromUtf8(Tens[n / 10]);
    n %= 10;
    // Round tens and hundreds stop here; Units[0] would add an empty word and leave a stray space
    // after joining.
    if (n == 0)
        return;
    if (gender == Gender::Feminine && n == 1)
        words << QStringLiteral("одна");
    else if (gender == Gender::Feminine && n == 2)
        words << QStringLiteral("две");
    else
        words << QString::fromUtf8(Units[n]);
}

// The gender is that of the scale's own noun, not of what is being counted: 2000 is "две тысячи"
// even for a masculine noun.
struct Scale
{
    long long size;
    Gender gender;
    const char *one, *few, *many;
};

// Must run from largest to smallest, since russianWhole carries only the remainder on to the next
// entry.
const Scale Scales[] = {
    {1000000000LL, Gender::Masculine, "миллиард", "миллиарда", "миллиардов"},
    {1000000LL, Gender::Masculine, "миллион", "миллиона", "миллионов"},
    {1000LL, Gender::Feminine, "тысяча", "тысячи", "тысяч"},
};

const char *form(Plural p, const char *one, const char *few, const char *many)
{
    return p == Plural::One ? one : p == Plural::Few ? few : many;
}

// The denominators of a decimal fraction by its number of digits.
struct Denominator
{
    const char *one, *other;
};
const Denominator Denominators[] = {
    {"десятая", "десятых"},         {"сотая", "сотых"},
    {"тысячная", "тысячных"},       {"десятитысячная", "десятитысячных"},
    {"стотысячная", "стотысячных"}, {"миллионная", "миллионных"},
};

} // namespace

// The last two digits are tested first because 11 to 14 override the last digit: 112 gives Many,
// while 21 gives One and 22 gives Few.
Plural pluralOf(long long n)
{
    if (n < 0)
        n = -n;
    const long long lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 14)
        return Plural::Many;
    switch (n % 10) {
    case 1:
        return Plural::One;
    case 2:
    case 3:
    case 4:
        return Plural::Few;
    default:
        return Plural::Many;
    }
}

QString russianWhole(long long n, Gender gender)
{
    if (n < 0)
        return QStringLiteral("минус ") + russianWhole(-n, gender);
    if (n == 0)
        return QStringLiteral("ноль");
    QStringList words;
    // For 71429 the count of thousands is 71, giving "семьдесят одна" and "тысяча"; the remaining
    // 429 is worded below in the caller's gender.
    for (const Scale &s : Scales) {
        const long long count = n / s.size;
        if (count == 0)
            continue;
        belowThousand(static_cast<int>(count % 1000), s.gender, words);
        words << QString::fromUtf8(form(pluralOf(count), s.one, s.few, s.many));
        n %= s.size;
    }
    if (n > 0)
        belowThousand(static_cast<int>(n), gender, words);
    return words.join(QLatin1Char(' '));
}

QString russianDecimal(const QString &digits, Gender gender, Plural *plural)
{
    QString t = digits.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    // An empty string passes, which lets ".222" through with no whole part.
    const auto allDigits = [](const QString &s) {
        for (QChar c : s)
            if (!c.isDigit())
                return false;
        return true;
    };
    // Also refuses "5." and a whole part over 12 digits, the most the scales can word. `plural` is
    // left untouched on this path.
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction)
        || (point >= 0 && fraction.isEmpty()) || whole.size() > 12)
        return QString();
    const long long w = whole.isEmpty() ? 0 : whole.toLongLong();
    // The sign is kept apart from the value, because "-0.5" has a whole part of 0 that cannot
    // carry it.
    QString words = negative ? QStringLiteral("минус ") : QString();
    if (fraction.isEmpty()) {
        if (plural)
            *plural = pluralOf(w);
        return words + russianWhole(w, gender);
    }
    // A whole part and a fraction: "целых" and the fraction's parts agree
    // with the feminine "доля", and what follows is in the genitive singular.
    if (plural)
        *plural = Plural::Few;
    words += russianWhole(w, Gender::Feminine)
             + (pluralOf(w) == Plural::One ? QStringLiteral(" целая") : QStringLiteral(" целых"));
    const int places = static_cast<int>(fraction.size());
    // The digit count, trailing zeros included, picks the denominator: "0.21" has two places and
    // gives "ноль целых двадцать одна сотая".
    if (places <= int(std::size(Denominators))) {
        const long long f = fraction.toLongLong();
        const Denominator &d = Denominators[places - 1];
        words += QLatin1Char(' ') + russianWhole(f, Gender::Feminine) + QLatin1Char(' ')
                 + QString::fromUtf8(pluralOf(f) == Plural::One ? d.one : d.other);
    } else {
        // More places than anyone says as a fraction: digit by digit.
        words += QStringLiteral(" и");
        for (QChar c : fraction)
            words += QLatin1Char(' ') + russianWhole(c.digitValue());
    }
    return words;
}

} // namespace speech
