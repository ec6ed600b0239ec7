#include "speech/spoken.h"

#include "model/numbertext.h"
#include "speech/numberwords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace speech {

namespace {

Language g_language = Language::Russian;

bool russian()
{
    return g_language == Language::Russian;
}

// Translated under "Spoken": the English translation gives the English words.
QString say(const char *text)
{
    return QCoreApplication::translate("Spoken", text);
}

// --- the fixed texts ---

// A fixed text of the program, by the context and source of its translation
// (so that the text is found in whatever language the window shows), with
// what a voice says for it. Only texts that hold a number, a formula or a
// Latin letter are here; the others are read as they stand.
struct Fixed
{
    const char *context; // nullptr: the text is the same in every language
    const char *shown;
    const char *spoken;
};

const Fixed FixedTexts[] = {
    // The captions and the labels inside the picture, which also name the
    // readouts.
    {"Layout", "Заряд1=q1", QT_TRANSLATE_NOOP("Spoken", "Заряд один, ку один")},
    {"Layout", "Заряд2=q2", QT_TRANSLATE_NOOP("Spoken", "Заряд два, ку два")},
    {"Layout", "Модуль E1", QT_TRANSLATE_NOOP("Spoken", "Модуль е один")},
    {"Layout", "Модуль E2", QT_TRANSLATE_NOOP("Spoken", "Модуль е два")},
    {"Layout", "Силы - 1 клик. Напряжённость - 2 клика",
     QT_TRANSLATE_NOOP("Spoken", "Силы — один клик. Напряжённость — два клика.")},
    {nullptr, "q1", QT_TRANSLATE_NOOP("Spoken", "ку один")},
    {nullptr, "q2", QT_TRANSLATE_NOOP("Spoken", "ку два")},
    {nullptr, "E1", QT_TRANSLATE_NOOP("Spoken", "е один")},
    {nullptr, "E2", QT_TRANSLATE_NOOP("Spoken", "е два")},
    {nullptr, "F12", QT_TRANSLATE_NOOP("Spoken", "эф один два")},
    {nullptr, "F21", QT_TRANSLATE_NOOP("Spoken", "эф два один")},

    // The reference texts and the help.
    {"InfoPanel",
     "Для изменения величин зарядов и расстояния используйте полосы прокрутки "
     "под соответствующей величиной. "
     "Щёлкая по надписям и окнам, можно получить различную информацию по теме. "
     "Выберите тест и, нажимая на кнопки, введите номер выбранного ответа. "
     "По окончании теста смотрите результат (1 - правильно, 0 - ошибка)",
     QT_TRANSLATE_NOOP("Spoken", "Для изменения величин зарядов и расстояния используйте "
                                 "полосы прокрутки под "
                                 "соответствующей величиной. Щёлкая по надписям и окнам, "
                                 "можно получить различную "
                                 "информацию по теме. Выберите тест и, нажимая на "
                                 "кнопки, введите номер выбранного "
                                 "ответа. По окончании теста смотрите результат: один — "
                                 "правильно, ноль — ошибка.")},
    {"InfoPanel",
     "Алгебраическая сумма зарядов электрически изолированной системы "
     "постоянна: "
     "Q1 + Q2 + ... + Qn = const.",
     QT_TRANSLATE_NOOP("Spoken", "Алгебраическая сумма зарядов электрически изолированной системы "
                                 "постоянна: ку один "
                                 "плюс ку два плюс и так далее плюс ку эн — величина постоянная.")},
    {"InfoPanel", "F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*10^9 Н*м^2/Кл^2.",
     QT_TRANSLATE_NOOP("Spoken", "Эф равно ка, умноженное на модуль ку один и на модуль "
                                 "ку два и делённое на эр в "
                                 "квадрате, — формула закона Кулона; ка равно девять на "
                                 "десять в девятой степени "
                                 "ньютон-метров в квадрате на кулон в квадрате.")},
    {"InfoPanel",
     "E = k*|Q|/r^2 = модуль вектора напряжённости, созданного точечным "
     "зарядом Q на "
     "расстоянии r.",
     QT_TRANSLATE_NOOP("Spoken", "Е равно ка, умноженное на модуль ку и делённое на эр в квадрате, — "
                                 "модуль вектора "
                                 "напряжённости, созданного точечным зарядом ку на расстоянии эр.")},
    {"InfoPanel", "(Вектор) Е = (вектор) F / q0. Единицы напряжённости - Н/Кл или В/м.",
     QT_TRANSLATE_NOOP("Spoken", "Вектор е равен вектору эф, делённому на ку "
                                 "ноль. Единицы напряжённости — ньютон на "
                                 "кулон или вольт на метр.")},

    // The questions and the choices.
    {"QuestionBank", " В чём заключается физический смысл коэффициента k в законе Кулона?",
     QT_TRANSLATE_NOOP("Spoken", "В чём заключается физический смысл "
                                 "коэффициента ка в законе Кулона?")},
    {"QuestionBank",
     " Согласно закону Кулона два точечных заряда по 1 Кл, расположенных в "
     "вакууме на расстоянии 1 м друг "
     "от друга, взаимодействуют с силой F=9*10^9 Н",
     QT_TRANSLATE_NOOP("Spoken", "Согласно закону Кулона два точечных заряда "
                                 "по одному кулону, расположенных в вакууме "
                                 "на расстоянии одного метра друг от друга, "
                                 "взаимодействуют с силой эф, равной девяти "
                                 "на десять в девятой степени ньютонов.")},
    {"QuestionBank",
     " Согласно закону Кулона два точечных заряда  взаимодействуют с силой "
     "F=9*10^9 Н",
     QT_TRANSLATE_NOOP("Spoken", "Согласно закону Кулона два точечных заряда "
                                 "взаимодействуют с силой эф, равной девяти "
                                 "на десять в девятой степени ньютонов.")},
    {"QuestionBank",
     " Согласно закону Кулона два точечных заряда по 1 Кл взаимодействуют с "
     "силой F=9*10^9 Н",
     QT_TRANSLATE_NOOP("Spoken", "Согласно закону Кулона два точечных заряда по одному "
                                 "кулону взаимодействуют с силой "
                                 "эф, равной девяти на десять в девятой степени ньютонов.")},
    {"QuestionBank", " В 10^29", QT_TRANSLATE_NOOP("Spoken", "В десять в двадцать девятой степени раз.")},
    {"QuestionBank", " В 10^39", QT_TRANSLATE_NOOP("Spoken", "В десять в тридцать девятой степени раз.")},
    {"QuestionBank", " В 10^49", QT_TRANSLATE_NOOP("Spoken", "В десять в сорок девятой степени раз.")},
    {"QuestionBank",
     " Определите силу Кулона, действующую на заряд в 10 нКл со стороны такого "
     "же заряда, находящегося на "
     "расстоянии 50 см от первого.",
     QT_TRANSLATE_NOOP("Spoken", "Определите силу Кулона, действующую на заряд "
                                 "в десять нанокулонов со стороны такого же "
                                 "заряда, находящегося на расстоянии "
                                 "пятидесяти сантиметров от первого.")},
    {"QuestionBank", " 0.36 мкН.", QT_TRANSLATE_NOOP("Spoken", "Ноль целых тридцать шесть сотых микроньютона.")},
    {"QuestionBank", " 3.6 мкН.", QT_TRANSLATE_NOOP("Spoken", "Три целых шесть десятых микроньютона.")},
    {"QuestionBank", " 36.0 мкН.", QT_TRANSLATE_NOOP("Spoken", "Тридцать шесть целых ноль десятых микроньютона.")},
    {"QuestionBank", " Н/кг", QT_TRANSLATE_NOOP("Spoken", "Ньютон на килограмм.")},
    {"QuestionBank", " Н/км", QT_TRANSLATE_NOOP("Spoken", "Ньютон на километр.")},
    {"QuestionBank", " Н/Кл", QT_TRANSLATE_NOOP("Spoken", "Ньютон на кулон.")},
    {"QuestionBank", " От заряда, если q>0", QT_TRANSLATE_NOOP("Spoken", "От заряда, если ку больше нуля.")},
    {"QuestionBank", " От заряда, если q<0", QT_TRANSLATE_NOOP("Spoken", "От заряда, если ку меньше нуля.")},
    {"QuestionBank", " К заряду, если q>0", QT_TRANSLATE_NOOP("Spoken", "К заряду, если ку больше нуля.")},
    {"QuestionBank", " Напряжённость пропорциональна 1/r",
     QT_TRANSLATE_NOOP("Spoken", "Напряжённость пропорциональна единице, делённой на эр.")},
    {"QuestionBank", " Напряжённость пропорциональна 1/r^2",
     QT_TRANSLATE_NOOP("Spoken", "Напряжённость пропорциональна единице, делённой на эр в квадрате.")},
    {"QuestionBank", " Напряжённость пропорциональна r",
     QT_TRANSLATE_NOOP("Spoken", "Напряжённость пропорциональна эр.")},
    {"QuestionBank",
     " При взаимодействии 2-х зарядов направление векторов напряжённости "
     "электрического поля совпадает. Как "
     "взаимодействуют эти заряды? (Проверьте и введите ответ.)",
     QT_TRANSLATE_NOOP("Spoken", "При взаимодействии двух зарядов направление "
                                 "векторов напряжённости электрического поля "
                                 "совпадает. Как взаимодействуют эти заряды? "
                                 "Проверьте и введите ответ.")},
};

std::optional<Fixed> fixedText(const QString &text)
{
    const QString wanted = text.trimmed();
    for (const Fixed &f : FixedTexts) {
        const QString shown = f.context ? QCoreApplication::translate(f.context, f.shown) : QString::fromUtf8(f.shown);
        if (shown.trimmed() == wanted)
            return f;
    }
    return std::nullopt;
}

// --- built texts: a template of the program's with one number in it ---

// The text in the middle when `text` is `context`/`source` (translated) with
// its "%1" filled in.
std::optional<QString> filled(const QString &text, const char *context, const char *source)
{
    const QString pattern = QCoreApplication::translate(context, source);
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    if (at < 0)
        return std::nullopt;
    const QString before = pattern.left(at), after = pattern.mid(at + 2);
    if (text.size() < before.size() + after.size() || !text.startsWith(before) || !text.endsWith(after))
        return std::nullopt;
    return text.mid(before.size(), text.size() - before.size() - after.size());
}

struct Readout
{
    const char *source;
    Unit unit;
};
const Readout Readouts[] = {
    {"%1нКл", Unit::Nanocoulomb},
    {"r=%1см", Unit::Centimetre},
    {"%1см", Unit::Centimetre},
    {"%1 мкН", Unit::Micronewton},
    {"%1 кН/Кл", Unit::KilonewtonPerCoulomb},
};

const QRegularExpression &numberPattern()
{
    static const QRegularExpression re(QStringLiteral("^\\s*-?(\\d+(\\.\\d+)?|\\.\\d+)$"));
    return re;
}

bool isNumber(const QString &text)
{
    return numberPattern().match(text).hasMatch();
}

std::optional<QString> readout(const QString &text)
{
    for (const Readout &r : Readouts)
        if (const auto n = filled(text, "Readouts", r.source); n && isNumber(*n))
            return quantity(*n, r.unit);
    return std::nullopt;
}

// An answer code (" 1 1 0 1 1 1 0"), one mark a question: its digits one by
// one.
QString code(const QString &marks)
{
    QStringList words;
    for (const QString &mark : marks.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << number(mark);
    return words.join(QLatin1String(", "));
}

bool isCode(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\s[01])+$"));
    return re.match(text).hasMatch();
}

// Numbers and units that no rule above knows, in words: the safety net for a
// text the program builds that has no entry here.
QString numbersInWords(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w.])(-?(?:\\d+(?:\\.\\d+)?|\\.\\d+))(?:\\s?(нКл|"
                                                      "мкН|кН/Кл|см|nC|µN|kN/C|cm))?(?![\\w])"));
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString unitText = m.captured(2);
        Unit unit = Unit::None;
        if (unitText == QLatin1String("нКл") || unitText == QLatin1String("nC"))
            unit = Unit::Nanocoulomb;
        else if (unitText == QLatin1String("мкН") || unitText == QString::fromUtf8("µN"))
            unit = Unit::Micronewton;
        else if (unitText == QLatin1String("кН/Кл") || unitText == QLatin1String("kN/C"))
            unit = Unit::KilonewtonPerCoulomb;
        else if (unitText == QLatin1String("см") || unitText == QLatin1String("cm"))
            unit = Unit::Centimetre;
        out += quantity(m.captured(1), unit);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

QString fixedOrPlain(const QString &text)
{
    if (const auto f = fixedText(text))
        return say(f->spoken);
    return numbersInWords(text.trimmed());
}

// A numbered line of a test: "N <question>" in the panel, "N <choice>" in the
// prompt.
std::optional<QString> numbered(const QString &line, bool choice)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s(.+)$"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const QString n = number(m.captured(1)), rest = m.captured(2);
    if (choice)
        //: A choice of the answer prompt as a voice reads it: %1 is its number in words ("один"), %2 its text.
        return say(QT_TRANSLATE_NOOP("Spoken", "Ответ %1: %2")).arg(n, fixedOrPlain(rest));
    //: A question as a voice reads it: %1 is its number in words ("восемь"), %2 its text.
    return say(QT_TRANSLATE_NOOP("Spoken", "Вопрос %1. %2")).arg(n, fixedOrPlain(rest));
}

// One line of a text; `inPrompt`: the line is one of the answer prompt's,
// where a numbered line is a choice.
QString spokenLine(const QString &line, bool inPrompt)
{
    if (line.trimmed().isEmpty())
        return line;
    if (const auto f = fixedText(line))
        return say(f->spoken);
    if (const auto r = readout(line))
        return *r;
    // The answer prompt: its lead, the question's number, the first choice.
    const QString lead = QCoreApplication::translate("TestRun", "Выберите ответ (1,2 или 3): ");
    if (line.startsWith(lead)) {
        static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s(.*)$"));
        const auto m = re.match(line.mid(lead.size()));
        QString said = say(QT_TRANSLATE_NOOP("Spoken", "Выберите ответ: один, два или три."));
        if (m.hasMatch()) {
            //: The answer prompt's question as a voice reads it: %1 is its number in words ("восемь").
            said += QLatin1Char(' ') + say(QT_TRANSLATE_NOOP("Spoken", "Вопрос %1.")).arg(number(m.captured(1)));
            const QString first = m.captured(2);
            const auto choice = numbered(first, true);
            said += QLatin1Char(' ') + (choice ? *choice : numbersInWords(first.trimmed()));
        }
        return said;
    }
    // The result, and a line of the results list ("1- 1 1 0 1 1 1 0").
    if (const auto marks = filled(line, "TestRun", "Запишите код вашего ответа %1"); marks && isCode(*marks))
        //: The answer code as a voice reads it: %1 is its digits in words, one by one, with commas between
        //: ("один, ноль, один, один, ноль, один, один").
        return say(QT_TRANSLATE_NOOP("Spoken", "Запишите код вашего ответа: %1.")).arg(code(*marks));
    if (const auto score = filled(line, "TestRun", "Качество знаний=%1%"); score && isNumber(*score))
        //: The score as a voice reads it: %1 is the per cent in words with its unit ("восемьдесят пять
        //: целых семьдесят одна тысяча четыреста двадцать девять стотысячных процента").
        return say(QT_TRANSLATE_NOOP("Spoken", "Качество знаний: %1.")).arg(quantity(*score, Unit::Percent));
    static const QRegularExpression result(QStringLiteral("^\\s*(\\d+)-((?:\\s[01])+)$"));
    if (const auto m = result.match(line); m.hasMatch())
        //: A line of the results list as a voice reads it: %1 is the test's number in words ("один"), %2 the
        //: answer code's digits in words, one by one, with commas between.
        return say(QT_TRANSLATE_NOOP("Spoken", "Результат %1: %2.")).arg(number(m.captured(1)), code(m.captured(2)));
    if (const auto q = numbered(line, inPrompt))
        return *q;
    return numbersInWords(line.trimmed());
}

// --- units ---

struct UnitWords
{
    const char *one, *few, *many; // Russian, after a whole number
    const char *english, *englishPlural;
};

const UnitWords &wordsOf(Unit unit)
{
    static const UnitWords none{"", "", "", "", ""};
    static const UnitWords table[] = {
        {"нанокулон", "нанокулона", "нанокулонов", "nanocoulomb", "nanocoulombs"},
        {"сантиметр", "сантиметра", "сантиметров", "centimetre", "centimetres"},
        {"микроньютон", "микроньютона", "микроньютонов", "micronewton", "micronewtons"},
        {"килоньютон на кулон", "килоньютона на кулон", "килоньютонов на кулон", "kilonewton per coulomb",
         "kilonewtons per coulomb"},
        {"процент", "процента", "процентов", "percent", "percent"},
    };
    switch (unit) {
    case Unit::None:
        return none;
    case Unit::Nanocoulomb:
        return table[0];
    case Unit::Centimetre:
        return table[1];
    case Unit::Micronewton:
        return table[2];
    case Unit::KilonewtonPerCoulomb:
        return table[3];
    case Unit::Percent:
        return table[4];
    }
    return none;
}

// English keeps the digits: "0.222", "minus 3".
QString englishNumber(const QString &numberText)
{
    QString t = numberText.trimmed();
    QString sign;
    if (t.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("minus ");
        t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    return sign + t;
}

} // namespace

void setLanguage(Language l)
{
    g_language = l;
}

Language language()
{
    return g_language;
}

QString number(const QString &numberText)
{
    if (!isNumber(numberText))
        return numberText;
    if (!russian())
        return englishNumber(numberText);
    return russianDecimal(numberText);
}

QString quantity(const QString &numberText, Unit unit)
{
    if (!isNumber(numberText))
        return numberText;
    const UnitWords &w = wordsOf(unit);
    if (!russian()) {
        const QString n = englishNumber(numberText);
        if (unit == Unit::None)
            return n;
        return n + QLatin1Char(' ') + QString::fromUtf8(n == QLatin1String("1") ? w.english : w.englishPlural);
    }
    Plural plural = Plural::Many;
    const QString n = russianDecimal(numberText, Gender::Masculine, &plural);
    if (unit == Unit::None)
        return n;
    const char *noun = plural == Plural::One ? w.one : plural == Plural::Few ? w.few : w.many;
    return n + QLatin1Char(' ') + QString::fromUtf8(noun);
}

QString quantity(double value, Unit unit)
{
    return quantity(model::numberText(value), unit);
}

QString spoken(const QString &shown)
{
    const QString lead = QCoreApplication::translate("TestRun", "Выберите ответ (1,2 или 3): ");
    const bool prompt = shown.startsWith(lead);
    QStringList lines;
    for (const QString &line : shown.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        lines << spokenLine(line, prompt);
    return lines.join(QLatin1Char('\r'));
}

} // namespace speech
