#include "speech/spoken.h"

#include "model/numbertext.h"

namespace speech {

namespace {
Language g_language = Language::Russian;
}

void setLanguage(Language l)
{
    g_language = l;
}

Language language()
{
    return g_language;
}

QString number(double value)
{
    return model::numberText(value).trimmed();
}

QString quantity(double value, Unit)
{
    return number(value);
}

QString spoken(const QString &shown)
{
    return shown;
}

} // namespace speech
