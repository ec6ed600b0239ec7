/*
 * Supplies the expected values that tests compare the program's quiz against: the answer keys, odd
 * typed texts, and the wording of the score panel. The two key strings feed both key lookups, so a
 * question has the same key by test or by bank number. finishedText() joins answerCode() and
 * perCentText(), which work from the same string of marks.
 */
#include "tests/support/answers.h"

namespace testsupport {

QStringList keysOf(int test)
{
    QStringList keys;
    // Any value other than 1 selects the second test.
    for (QChar key : test == 1 ? ForceKeys : FieldKeys)
        keys << QString(key);
    return keys;
}

QString bankKey(int bankNo)
{
    // Bank numbers start at 1 and run on through both strings: 9 reads index 8, the second field
    // key, "3". Outside 1..14 there is no character to read.
    return QString((ForceKeys + FieldKeys).at(bankNo - 1));
}

const std::vector<OddAnswer> &oddAnswers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<OddAnswer> answers = {
        {"cancel gives an empty answer", QString()},
        {"leading space not trimmed", QStringLiteral(" 2")},
        {"trailing space not trimmed", QStringLiteral("2 ")},
        {"digit with a point not read as a number", QStringLiteral("2.")},
        {"the number as a word", QStringLiteral("два")},
        {"a megabyte of twos", QString(1024 * 1024, QLatin1Char('2'))},
        {"NUL after the digit, not a C string", QStringLiteral("2") + QChar(0)},
        {"NUL before the digit", QChar(0) + QStringLiteral("2")},
        {"character 13 after the digit", QStringLiteral("2") + QChar(13)},
        {"line feeds round the digit", QStringLiteral("\n2\n")},
        {"carriage return and line feed", QStringLiteral("2\r\n")},
        {"right-to-left mark before the digit", QStringLiteral("\u200F2")},
        {"right-to-left override round the digit", QStringLiteral("\u202E2\u202C")},
        {"lone high surrogate", QStringLiteral("2") + QChar(0xD83D)},
        {"lone low surrogate first", QChar(0xDE00) + QStringLiteral("2")},
        {"keycap emoji of two", QStringLiteral("2\uFE0F\u20E3")},
        {"emoji outside the basic plane", QStringLiteral("\U0001F600")},
        {"fullwidth digit two", QStringLiteral("\uFF12")},
        {"a digit that is no answer", QStringLiteral("4")},
        {"a negative number", QStringLiteral("-1")},
    };
    return answers;
}

QString perCentText(int right)
{
    // single precision: right / 7, then * 100, shown with 7 significant digits
    static const char *const shown[] = {" 0",        " 14.28571", " 28.57143", " 42.85714",
                                        " 57.14286", " 71.42857", " 85.71429", " 100"};
    // The index must be 0..7, as nothing checks it here.
    return QLatin1String(shown[right]);
}

QString answerCode(const QString &marks)
{
    QString code;
    for (QChar m : marks)
        code += QLatin1Char(' ') + m;
    return code;
}

QString finishedText(const QString &marks)
{
    // Only '1' marks count as right, so there may be at most seven: "1101110" has five and gives "
    // 71.42857". The leading space of that text follows the equals sign.
    return QStringLiteral("Запишите код вашего ответа ") + answerCode(marks) + QStringLiteral("\r\rКачество знаний=")
           + perCentText(static_cast<int>(marks.count(QLatin1Char('1')))) + QLatin1Char('%');
}

} // namespace testsupport
