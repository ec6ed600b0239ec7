/*
 * Supplies the Russian sentences of the information panel and of its voice. Every function looks
 * its sentence up through QCoreApplication::translate under the context "InfoPanel", and Qt hands
 * back the Russian source where no installed translation has an entry. Nothing is cached, so a
 * translator installed later counts from the next call on. The Russian literal is also the lookup
 * key: changing even a space in it detaches the existing translations of that sentence.
 */
#include "info/texts.h"

#include <QCoreApplication>

namespace info {

QString greeting()
{
    return QCoreApplication::translate("InfoPanel", "Кликни мышкой на любом объекте. Желаю удачи!");
}

QString panelName()
{
    return QCoreApplication::translate("InfoPanel", "Информация");
}

// The adjacent literals are joined at compile time into one string, hence one translation entry.
// The space that ends each piece but the last keeps the sentences apart.
QString helpText()
{
    return QCoreApplication::translate(
        "InfoPanel",
        "Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей величиной. "
        "Щёлкая по надписям и окнам, можно получить различную информацию по теме. "
        "Выберите тест и, нажимая на кнопки, введите номер выбранного ответа. "
        "По окончании теста смотрите результат (1 - правильно, 0 - ошибка)");
}

// The key names are fixed words here, "эф два" for F2 and "эф три" for F3, so moving either
// function to another key means rewording this sentence too.
QString voiceKeys()
{
    // Written as a voice reads it: a Russian voice says "F" in English.
    return QCoreApplication::translate("InfoPanel", "Клавиша эф два включает и выключает озвучивание, "
                                                    "клавиша эф три повторяет последний текст.");
}

QString referenceText(Topic topic)
{
    switch (topic) {
    case Topic::Label2:
        return QCoreApplication::translate(
            "InfoPanel",
            "Способность частиц (или тел) к электромагнитному взаимодействию характеризует "
            "электрический заряд.");
    case Topic::Label3:
        return QCoreApplication::translate(
            "InfoPanel",
            "Электрический заряд - физическая величина, определяющая силу электромагнитного "
            "взаимодействия.");
    case Topic::Label4:
        return QCoreApplication::translate(
            "InfoPanel",
            "Напряжённость электростатического поля - векторная физическая величина, равная "
            "отношению силы Кулона, с которой поле действует на пробный положительный заряд, "
            "помещённый в данную точку поля, к величине этого заряда.");
    case Topic::Label5:
        // "Е" after "(Вектор) " is Cyrillic; the formula's letters are Latin.
        return QCoreApplication::translate("InfoPanel", "(Вектор) Е = (вектор) F / q0. Единицы напряжённости - Н/Кл или В/м.");
    case Topic::Label6:
        return QCoreApplication::translate("InfoPanel", "Напряжённость  поля - силовая характеристика электростатического поля.");
    case Topic::Label7:
        return QCoreApplication::translate(
            "InfoPanel",
            "Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами, находящимися в "
            "вакууме, прямо пропорциональна произведению модулей зарядов, обратно "
            "пропорциональна квадрату расстояния между ними и направлена по прямой, "
            "соединяющей заряды.");
    case Topic::Text1:
        return QCoreApplication::translate(
            "InfoPanel",
            "Точечный заряд - заряженное тело, размер которого много меньше расстояния его "
            "возможного действия на другие тела.");
    case Topic::Text2:
        return QCoreApplication::translate(
            "InfoPanel",
            "Алгебраическая сумма зарядов электрически изолированной системы постоянна: "
            "Q1 + Q2 + ... + Qn = const.");
    case Topic::Text3:
        // The bars make this the size of the force alone: charges of 10^-6 and -10^-6 Кл at 0.1 м
        // give 9*10^9 * 10^-12 / 0.01 = 0.9 Н, with no sign for attraction.
        return QCoreApplication::translate("InfoPanel", "F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*10^9 Н*м^2/Кл^2.");
    case Topic::Text4:
        return QCoreApplication::translate(
            "InfoPanel",
            "E = k*|Q|/r^2 = модуль вектора напряжённости, созданного точечным зарядом Q на "
            "расстоянии r.");
    case Topic::Text6:
        return QCoreApplication::translate(
            "InfoPanel",
            "Направление вектора напряжённости совпадает с направлением силы Кулона, "
            "действующей на единичный положительный заряд, помещённый в данную точку поля.");
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which gets a null
    // string. Leaving out a default case lets the compiler warn when a new topic has no text.
    return QString();
}

} // namespace info
