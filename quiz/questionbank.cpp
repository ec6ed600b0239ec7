/*
 * Fills the question bank with the texts of both knowledge tests and the keys they are scored by.
 * Questions, choices and keys are tied together only by index, and TestRun reaches the second test
 * by adding 7 to its question number. It numbers the choices 1 to 3 by their position, so moving a
 * choice means changing its key as well. Texts go through Qt's translation, keys don't.
 */
#include "quiz/questionbank.h"

#include <QCoreApplication>

namespace quiz {

// Plain assignments to fixed slots, so a repeated call overwrites and adds nothing. The texts are
// translated at the moment of the call; after a change of language they keep the old wording until
// fill runs again. The source string is also the lookup key in the translation, so changing even a
// space in it detaches an existing translation, and Qt then returns the source text.
void QuestionBank::fill()
{
    // Coulomb-force test
    Questions[1] = QCoreApplication::translate("QuestionBank", " Сформулируйте закон Кулона.");
    // The three choices differ only in the capitalised word. The law covers attraction and
    // repulsion alike, hence key 1.
    Choices[1][1] = QCoreApplication::translate("QuestionBank", " Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.");
    Choices[1][2] = QCoreApplication::translate("QuestionBank", " Сила ПРИТЯЖЕНИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.");
    Choices[1][3] = QCoreApplication::translate("QuestionBank", " Сила ОТТАЛКИВАНИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.");
    // Questions that ask the pupil to check first are answered by trying values in the program, so
    // their keys have to agree with what the model and the views show.
    Questions[2] = QCoreApplication::translate("QuestionBank", " Увеличивается или уменьшается сила Кулона при увеличении зарядов? (Проверьте и введите ответ.)");
    Choices[2][1] = QCoreApplication::translate("QuestionBank", " Уменьшается");
    Choices[2][2] = QCoreApplication::translate("QuestionBank", " Увеличивается");
    Choices[2][3] = QCoreApplication::translate("QuestionBank", " Не изменяется");
    Questions[3] = QCoreApplication::translate("QuestionBank", " Зависит ли направление сил взаимодействия зарядов от знаков зарядов? (Проверьте и введите ответ.)");
    Choices[3][1] = QCoreApplication::translate("QuestionBank", " Не зависит");
    // Choices 2 and 3 differ only in which pair of signs repels, so swapping them would reverse
    // the key.
    Choices[3][2] = QCoreApplication::translate("QuestionBank", " Зависит. Одноимённые заряды отталкиваются, разноимённые - притягиваются.");
    Choices[3][3] = QCoreApplication::translate("QuestionBank", " Зависит. Разноимённые заряды отталкиваются, одноимённые - притягиваются.");
    Questions[4] = QCoreApplication::translate("QuestionBank", " Зависит ли величина силы Кулона от расстояния между зарядами? Какая это зависимость? (Проверьте и введите ответ.)");
    Choices[4][1] = QCoreApplication::translate("QuestionBank", " Сила взаимодействия между зарядами от расстояния не зависит");
    Choices[4][2] = QCoreApplication::translate("QuestionBank", " Сила взаимодействия между зарядами прямо пропорциональна квадрату расстояния");
    // Doubling the distance leaves a quarter of the force, which makes this the right choice, key
    // 3.
    Choices[4][3] = QCoreApplication::translate("QuestionBank", " Сила взаимодействия между зарядами обратно пропорциональна квадрату расстояния");
    Questions[5] = QCoreApplication::translate("QuestionBank", " В чём заключается физический смысл коэффициента k в законе Кулона?");
    // Only this choice gives charges, distance and vacuum together; without the 1 m the stated
    // force does not follow. Key 1.
    Choices[5][1] = QCoreApplication::translate("QuestionBank", " Согласно закону Кулона два точечных заряда по 1 Кл, расположенных в вакууме на расстоянии 1 м друг от друга, взаимодействуют с силой F=9*10^9 Н");
    Choices[5][2] = QCoreApplication::translate("QuestionBank", " Согласно закону Кулона два точечных заряда  взаимодействуют с силой F=9*10^9 Н");
    Choices[5][3] = QCoreApplication::translate("QuestionBank", " Согласно закону Кулона два точечных заряда по 1 Кл взаимодействуют с силой F=9*10^9 Н");
    Questions[6] = QCoreApplication::translate("QuestionBank", " Во сколько раз кулоновская сила отталкивания протонов в ядре атома больше их гравитационного притяжения?");
    Choices[6][1] = QCoreApplication::translate("QuestionBank", " В 10^29");
    Choices[6][2] = QCoreApplication::translate("QuestionBank", " В 10^39");
    Choices[6][3] = QCoreApplication::translate("QuestionBank", " В 10^49");
    // Worked out: 9*10^9 * (10*10^-9)^2 / 0.5^2 = 3.6*10^-6 N, that is 3.6 uN, choice 2. The wrong
    // choices are off by a factor of ten either way, so new numbers in the question need new
    // choices too.
    Questions[7] = QCoreApplication::translate("QuestionBank", " Определите силу Кулона, действующую на заряд в 10 нКл со стороны такого же заряда, находящегося на расстоянии 50 см от первого.");
    Choices[7][1] = QCoreApplication::translate("QuestionBank", " 0.36 мкН.");
    Choices[7][2] = QCoreApplication::translate("QuestionBank", " 3.6 мкН.");
    Choices[7][3] = QCoreApplication::translate("QuestionBank", " 36.0 мкН.");
    // Kept out of translation because scoring compares them with the typed answer as exact
    // strings: "1" matches, while " 1" or "1." counts as wrong. The first test reads keys 1 to 7
    // directly against answers 1 to 7.
    AnswerKeys[1] = QStringLiteral("1");
    AnswerKeys[2] = QStringLiteral("2");
    AnswerKeys[3] = QStringLiteral("2");
    AnswerKeys[4] = QStringLiteral("3");
    AnswerKeys[5] = QStringLiteral("1");
    AnswerKeys[6] = QStringLiteral("2");
    AnswerKeys[7] = QStringLiteral("2");

    // field-strength test
    Questions[8] = QCoreApplication::translate("QuestionBank", " Сформулируйте определение напряжённости электрического поля.");
    // Each following choice drops a part of this definition: the second lacks the division by the
    // charge, the third the whole ratio. Key 1.
    Choices[8][1] = QCoreApplication::translate("QuestionBank", " Напряжённость электростатического - векторная физическая величина,равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля, к величине этого заряда.");
    Choices[8][2] = QCoreApplication::translate("QuestionBank", " Напряжённость электростатического - векторная физическая величина,равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля.");
    Choices[8][3] = QCoreApplication::translate("QuestionBank", " Напряжённость электростатического - векторная физическая величина.");
    Questions[9] = QCoreApplication::translate("QuestionBank", " Каковы единицы напряжённости электрического поля?");
    Choices[9][1] = QCoreApplication::translate("QuestionBank", " Н/кг");
    Choices[9][2] = QCoreApplication::translate("QuestionBank", " Н/км");
    // Force divided by charge gives newtons per coulomb, key 3.
    Choices[9][3] = QCoreApplication::translate("QuestionBank", " Н/Кл");
    Questions[10] = QCoreApplication::translate("QuestionBank", " Как изменяется напряжённость электрического поля при увеличении заряда? (Проверьте и введите ответ.)");
    Choices[10][1] = QCoreApplication::translate("QuestionBank", " Не изменяется");
    // The choices stand in another order than in question 2, although the key is 2 in both.
    Choices[10][2] = QCoreApplication::translate("QuestionBank", " Увеличивается");
    Choices[10][3] = QCoreApplication::translate("QuestionBank", " Уменьшается");
    Questions[11] = QCoreApplication::translate("QuestionBank", " Как направлен вектор напряжённости электрического поля заряда? (Проверьте и введите ответ.)");
    // The field points away from a positive charge and towards a negative one, so the two other
    // choices each have one half reversed.
    Choices[11][1] = QCoreApplication::translate("QuestionBank", " От заряда, если q>0");
    Choices[11][2] = QCoreApplication::translate("QuestionBank", " От заряда, если q<0");
    Choices[11][3] = QCoreApplication::translate("QuestionBank", " К заряду, если q>0");
    Questions[12] = QCoreApplication::translate("QuestionBank", " Какая зависимость величины напряжённости электрического поля точечного заряда от расстояния? ");
    Choices[12][1] = QCoreApplication::translate("QuestionBank", " Напряжённость пропорциональна 1/r");
    // Dividing Coulomb's force by the test charge leaves the 1/r^2 dependence: at twice the
    // distance a quarter of the field remains. Key 2.
    Choices[12][2] = QCoreApplication::translate("QuestionBank", " Напряжённость пропорциональна 1/r^2");
    Choices[12][3] = QCoreApplication::translate("QuestionBank", " Напряжённость пропорциональна r");
    // Take q1 > 0 and q2 < 0: at q2 the field of q1 points away from q1, and at q1 the field of q2
    // points towards q2, which is the same direction. Equal directions therefore mean unlike signs
    // and attraction, key 1.
    Questions[13] = QCoreApplication::translate("QuestionBank", " При взаимодействии 2-х зарядов направление векторов напряжённости электрического поля совпадает. Как взаимодействуют эти заряды? (Проверьте и введите ответ.)");
    Choices[13][1] = QCoreApplication::translate("QuestionBank", " Притягиваются");
    Choices[13][2] = QCoreApplication::translate("QuestionBank", " Отталкиваются");
    Choices[13][3] = QCoreApplication::translate("QuestionBank", " Не взаимодействуют");
    Questions[14] = QCoreApplication::translate("QuestionBank", " Что из себя представляет геометрическое место точек с одинаковым по направлению вектором напряжённости электростатического поля точечного заряда?");
    Choices[14][1] = QCoreApplication::translate("QuestionBank", " Дугу");
    // Around a point charge the field keeps its direction only along a straight line running out
    // from the charge, hence key 2.
    Choices[14][2] = QCoreApplication::translate("QuestionBank", " Линию");
    Choices[14][3] = QCoreApplication::translate("QuestionBank", " Плоскость");
    // Read with an offset of 7: the pupil's first answer in this test is compared with key 8 and
    // the seventh with key 14. A question added to the first test would shift this block and break
    // that offset.
    AnswerKeys[8] = QStringLiteral("1");
    AnswerKeys[9] = QStringLiteral("3");
    AnswerKeys[10] = QStringLiteral("2");
    AnswerKeys[11] = QStringLiteral("1");
    AnswerKeys[12] = QStringLiteral("2");
    AnswerKeys[13] = QStringLiteral("1");
    AnswerKeys[14] = QStringLiteral("2");
}

} // namespace quiz
