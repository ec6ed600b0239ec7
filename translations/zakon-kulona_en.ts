<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AnswerPrompt</name>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Подробнее: &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>Закон Кулона: учебная программа для школьного урока физики о законе Кулона
и напряжённости поля точечных зарядов. Она открывает одно окно с полосами
прокрутки для зарядов q1 и q2 и расстояния r, рисунком векторов сил или
напряжённостей, двумя тестами по семь вопросов и краткими справками.
Программа не читает и не пишет файлов и не хранит настроек.</source>
        <translation>Закон Кулона (Coulomb&apos;s law): a teaching program for a school physics lesson
on Coulomb&apos;s law and the field strength of point charges. It opens one window
with scroll bars for the charges q1 and q2 and the distance r, a picture of
the force or field-strength vectors, two seven-question tests and short
reference texts. It reads and writes no files and keeps no settings.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Открыть окно в ПРОЦЕНТ процентов его размера, от %1 до %2 с шагом %3 (без параметра %1); в окне его меняют Ctrl+Плюс, Ctrl+Минус и Ctrl+0.</source>
        <translation>Open the window at PERCENT per cent of its size, from %1 to %2 in steps of %3 (%1 when not given); Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it in the window.</translation>
    </message>
    <message>
        <source>ПРОЦЕНТ</source>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source>Язык окна и справки КОД (%1) вместо языка рабочего стола; если для языка рабочего стола нет перевода, программа говорит по-русски.</source>
        <translation>Speak the language CODE (%1) in the window and this help instead of the desktop&apos;s; without a translation into the desktop&apos;s language the program speaks Russian.</translation>
    </message>
    <message>
        <source>КОД</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>лишний аргумент &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--zoom принимает процент от %1 до %2 с шагом %3 (100, 125, 150, ...), а не &apos;%4&apos;.</source>
        <translation>--zoom takes a per cent from %1 to %2 in steps of %3 (100, 125, 150, ...), not &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>--lang принимает один из кодов %1, а не &apos;%2&apos;.</source>
        <translation>--lang takes one of the codes %1, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Сразу включить озвучивание: программа читает вслух то, что показывает; в окне его включает и выключает F2, а F3 повторяет последний текст. Если работает программа экранного доступа, озвучивание включает только F2.</source>
        <translation>Turn the voice on from the start: the program reads aloud what it shows; in the window F2 turns it on and off, and F3 says the last text again. With a screen reader running, only F2 turns the voice on.</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>%1: не установлено ни одного шрифта с русскими буквами, и все тексты будут квадратиками; установите пакеты Debian fonts-liberation2 и fonts-dejavu-core.
</source>
        <translation>%1: no fonts with Cyrillic letters are installed, so every text shows as boxes; install the Debian packages fonts-liberation2 and fonts-dejavu-core.
</translation>
    </message>
    <message>
        <source>%1: нет шрифтов Liberation Serif (вместо Times New Roman) и Liberation Sans (вместо MS Sans Serif), и подписи могут не поместиться; установите пакет Debian fonts-liberation2.
</source>
        <translation>%1: the fonts Liberation Serif (for Times New Roman) and Liberation Sans (for MS Sans Serif) are missing, so captions may be cut off; install the Debian package fonts-liberation2.
</translation>
    </message>
    <message>
        <source>%1: нет шрифта Liberation Serif (вместо Times New Roman), и подписи могут не поместиться; установите пакет Debian fonts-liberation2.
</source>
        <translation>%1: the font Liberation Serif (for Times New Roman) is missing, so captions may be cut off; install the Debian package fonts-liberation2.
</translation>
    </message>
    <message>
        <source>%1: нет шрифта Liberation Sans (вместо MS Sans Serif), и подписи могут не поместиться; установите пакет Debian fonts-liberation2.
</source>
        <translation>%1: the font Liberation Sans (for MS Sans Serif) is missing, so captions may be cut off; install the Debian package fonts-liberation2.
</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Кликни мышкой на любом объекте. Желаю удачи!</source>
        <translation>Click on anything with the mouse. Good luck!</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей величиной. Щёлкая по надписям о окнам, можно получить различную информацию по теме. Выберите тест и, нажимая на кнопки, введите номер выбранного ответа. По окончании теста смотрите результат (1 - правильно, 0 - ошибка)</source>
        <translation>To change the charges and the distance, use the scroll bars under each quantity. Clicking on the captions and boxes gives you various information on the topic. Choose a test and, pressing the buttons, enter the number of the answer you choose. At the end of the test, see the result (1 - right, 0 - wrong)</translation>
    </message>
    <message>
        <source>Способность частиц (или тел) к электромагнитному взаимодействию характеризует электрический заряд.</source>
        <translation>Electric charge describes the ability of particles (or bodies) to take part in electromagnetic interaction.</translation>
    </message>
    <message>
        <source>Электрический заряд - физическая величина, определяющая силу электромагнитного взаимодействия.</source>
        <translation>Electric charge is a physical quantity that determines the strength of electromagnetic interaction.</translation>
    </message>
    <message>
        <source>Напряжённость электростатического поля - векторная физическая величина, равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля, к величине этого заряда.</source>
        <translation>The strength of an electrostatic field is a vector physical quantity equal to the ratio of the Coulomb force with which the field acts on a positive test charge placed at a given point of the field to the size of that charge.</translation>
    </message>
    <message>
        <source>(Вектор) Е = (вектор) F / q0. Единицы напряжённости - Н/Кл или В/м.</source>
        <translation>(Vector) E = (vector) F / q0. Field strength is measured in N/C or V/m.</translation>
    </message>
    <message>
        <source>Напряжённость  поля - силовая характеристика электростатического поля.</source>
        <translation>Field strength describes an electrostatic field by the force it exerts.</translation>
    </message>
    <message>
        <source>Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.</source>
        <translation>The force of INTERACTION between two point charges at rest in a vacuum is directly proportional to the product of the magnitudes of the charges, inversely proportional to the square of the distance between them, and directed along the straight line joining the charges.</translation>
    </message>
    <message>
        <source>Точечный заряд - заряженное тело, размер которого много меньше расстояния его возможного действия на другие тела.</source>
        <translation>A point charge is a charged body whose size is much smaller than the distance at which it may act on other bodies.</translation>
    </message>
    <message>
        <source>Алгебраическая сумма зарядов электрически изолированной системы постоянна: Q1 + Q2 + ... + Qn = const.</source>
        <translation>The algebraic sum of the charges of an electrically isolated system is constant: Q1 + Q2 + ... + Qn = const.</translation>
    </message>
    <message>
        <source>F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*E+9.</source>
        <translation>F = k*|q1|*|q2|/r^2 - the formula of Coulomb&apos;s law, k=9*E+9.</translation>
    </message>
    <message>
        <source>E = k*|Q|/r^2 = модуль вектора напряжённости, созданного точечным зарядом Q на расстоянии r.</source>
        <translation>E = k*|Q|/r^2 = the magnitude of the field strength vector of a point charge Q at the distance r.</translation>
    </message>
    <message>
        <source>Направление вектора напряжённости совпадает с направлением силы Кулона, действующей на единичный положительный заряд, помещённый в данную точку поля.</source>
        <translation>The field strength vector points the same way as the Coulomb force on a unit positive charge placed at a given point of the field.</translation>
    </message>
    <message>
        <source>Клавиша эф два включает и выключает озвучивание, клавиша эф три повторяет последний текст.</source>
        <translation>F2 turns the voice on and off, F3 says the last text again.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Расстояние</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Заряд1=q1</source>
        <translation>Charge1=q1</translation>
    </message>
    <message>
        <source>Заряд2=q2</source>
        <translation>Charge2=q2</translation>
    </message>
    <message>
        <source>Напряжённости</source>
        <translation>Field strengths</translation>
    </message>
    <message>
        <source>Модуль E1</source>
        <translation>Magnitude E1</translation>
    </message>
    <message>
        <source>Модуль E2</source>
        <translation>Magnitude E2</translation>
    </message>
    <message>
        <source>Силы</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Тест сила Кулона</source>
        <translation>Coulomb force test</translation>
    </message>
    <message>
        <source>Тест напряжённость</source>
        <translation>Field strength test</translation>
    </message>
    <message>
        <source>Следующий вопрос</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>Ввод ответа</source>
        <translation>Enter answer</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Силы - 1 клик. Напряжённость - 2 клика</source>
        <translation>Forces - 1 click. Field strength - 2 clicks</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Закон Кулона</source>
        <translation>Coulomb&apos;s Law</translation>
    </message>
    <message>
        <source>%1: --zoom %2 не помещается на этом экране; окно открывается в %3 %.
</source>
        <translation>%1: --zoom %2 does not fit on this screen; the window opens at %3 %.
</translation>
    </message>
    <message>
        <source>%1: окно в %2 % больше не помещается на экране; теперь оно в %3 %.
</source>
        <translation>%1: the screen no longer holds the window at %2 %; it is now at %3 %.
</translation>
    </message>
    <message>
        <source>%1: озвучивание недоступно: %2.
</source>
        <translation>%1: the voice is not available: %2.
</translation>
    </message>
    <message>
        <source>%1: работает программа экранного доступа; озвучивание включает F2.
</source>
        <translation>%1: a screen reader is running; F2 turns the voice on.
</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>Озвучивание выключено</source>
        <translation>Voice off</translation>
    </message>
    <message>
        <source>Озвучивание включено</source>
        <translation>Voice on</translation>
    </message>
    <message>
        <source>Озвучивание недоступно</source>
        <translation>Voice not available</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Заряд q1 = %1 нКл слева, заряд q2 = %2 нКл справа, расстояние между ними r = %3 см.</source>
        <translation>Charge q1 = %1 nC on the left, charge q2 = %2 nC on the right, the distance between them r = %3 cm.</translation>
    </message>
    <message>
        <source>Оба заряда равны нулю: сил нет.</source>
        <translation>Both charges are zero: there are no forces.</translation>
    </message>
    <message>
        <source>Заряд q1 равен нулю: сил нет.</source>
        <translation>Charge q1 is zero: there are no forces.</translation>
    </message>
    <message>
        <source>Заряд q2 равен нулю: сил нет.</source>
        <translation>Charge q2 is zero: there are no forces.</translation>
    </message>
    <message>
        <source>Заряды одноимённые и отталкиваются с силой %1 мкН: сила F12 на заряд q1 направлена влево, от заряда q2, сила F21 на заряд q2 - вправо, от заряда q1.</source>
        <translation>The charges have the same sign and repel each other with a force of %1 µN: the force F12 on charge q1 points to the left, away from charge q2, and the force F21 on charge q2 to the right, away from charge q1.</translation>
    </message>
    <message>
        <source>Заряды разноимённые и притягиваются с силой %1 мкН: сила F12 на заряд q1 направлена вправо, к заряду q2, сила F21 на заряд q2 - влево, к заряду q1.</source>
        <translation>The charges have opposite signs and attract each other with a force of %1 µN: the force F12 on charge q1 points to the right, towards charge q2, and the force F21 on charge q2 to the left, towards charge q1.</translation>
    </message>
    <message>
        <source>Заряд q1 равен нулю и поля не создаёт.</source>
        <translation>Charge q1 is zero and makes no field.</translation>
    </message>
    <message>
        <source>Заряд q1 создаёт в точке заряда q2 поле напряжённостью E1 = %1 мкН/Кл, направленное вправо, от заряда q1.</source>
        <translation>At charge q2, charge q1 makes a field of strength E1 = %1 µN/C that points to the right, away from charge q1.</translation>
    </message>
    <message>
        <source>Заряд q1 создаёт в точке заряда q2 поле напряжённостью E1 = %1 мкН/Кл, направленное влево, к заряду q1.</source>
        <translation>At charge q2, charge q1 makes a field of strength E1 = %1 µN/C that points to the left, towards charge q1.</translation>
    </message>
    <message>
        <source>Заряд q2 равен нулю и поля не создаёт.</source>
        <translation>Charge q2 is zero and makes no field.</translation>
    </message>
    <message>
        <source>Заряд q2 создаёт в точке заряда q1 поле напряжённостью E2 = %1 мкН/Кл, направленное влево, от заряда q2.</source>
        <translation>At charge q1, charge q2 makes a field of strength E2 = %1 µN/C that points to the left, away from charge q2.</translation>
    </message>
    <message>
        <source>Заряд q2 создаёт в точке заряда q1 поле напряжённостью E2 = %1 мкН/Кл, направленное вправо, к заряду q2.</source>
        <translation>At charge q1, charge q2 makes a field of strength E2 = %1 µN/C that points to the right, towards charge q2.</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Пока ничего не нарисовано: выберите вид кнопкой «Силы» или «Напряжённости».</source>
        <translation>Nothing is drawn yet: choose a view with the button “Forces” or “Field strengths”.</translation>
    </message>
</context>
<context>
    <name>PictureViews</name>
    <message>
        <source>Силы</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Напряжённости</source>
        <translation>Field strengths</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source> Сформулируйте закон Кулона.</source>
        <translation> State Coulomb&apos;s law.</translation>
    </message>
    <message>
        <source> Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.</source>
        <translation> The force of INTERACTION between two point charges at rest in a vacuum is directly proportional to the product of the magnitudes of the charges, inversely proportional to the square of the distance between them, and directed along the straight line joining the charges.</translation>
    </message>
    <message>
        <source> Сила ПРИТЯЖЕНИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.</source>
        <translation> The force of ATTRACTION between two point charges at rest in a vacuum is directly proportional to the product of the magnitudes of the charges, inversely proportional to the square of the distance between them, and directed along the straight line joining the charges.</translation>
    </message>
    <message>
        <source> Сила ОТТАЛКИВАНИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.</source>
        <translation> The force of REPULSION between two point charges at rest in a vacuum is directly proportional to the product of the magnitudes of the charges, inversely proportional to the square of the distance between them, and directed along the straight line joining the charges.</translation>
    </message>
    <message>
        <source> Увеличивается или уменьшается сила Кулона при увеличении зарядов? (Проверьте и введите ответ.)</source>
        <translation> Does the Coulomb force grow or shrink when the charges grow? (Try it and enter the answer.)</translation>
    </message>
    <message>
        <source> Уменьшается</source>
        <translation> It shrinks</translation>
    </message>
    <message>
        <source> Увеличивается</source>
        <translation> It grows</translation>
    </message>
    <message>
        <source> Не изменяется</source>
        <translation> It does not change</translation>
    </message>
    <message>
        <source> Зависит ли направление сил взаимодействия зарядов от знаков зарядов? (Проверьте и введите ответ.)</source>
        <translation> Does the direction of the forces between the charges depend on the signs of the charges? (Try it and enter the answer.)</translation>
    </message>
    <message>
        <source> Не зависит</source>
        <translation> It does not</translation>
    </message>
    <message>
        <source> Зависит. Одноимённые заряды отталкиваются, разноимённые - притягиваются.</source>
        <translation> It does. Charges of the same sign repel each other, charges of opposite signs attract.</translation>
    </message>
    <message>
        <source> Зависит. Разноимённые заряды отталкиваются, одноимённые - притягиваются.</source>
        <translation> It does. Charges of opposite signs repel each other, charges of the same sign attract.</translation>
    </message>
    <message>
        <source> Зависит ли величина силы Кулона от расстояния между зарядами? Какая это зависимость? (Проверьте и введите ответ.)</source>
        <translation> Does the size of the Coulomb force depend on the distance between the charges? How? (Try it and enter the answer.)</translation>
    </message>
    <message>
        <source> Сила взаимодействия между зарядами от расстояния не зависит</source>
        <translation> The force between the charges does not depend on the distance</translation>
    </message>
    <message>
        <source> Сила взаимодействия между зарядами прямо пропорциональна квадрату расстояния</source>
        <translation> The force between the charges is directly proportional to the square of the distance</translation>
    </message>
    <message>
        <source> Сила взаимодействия между зарядами обратно пропорциональна квадрату расстояния</source>
        <translation> The force between the charges is inversely proportional to the square of the distance</translation>
    </message>
    <message>
        <source> В чём заключается физический смысл коэффициента k в законе Кулона?</source>
        <translation> What is the physical meaning of the factor k in Coulomb&apos;s law?</translation>
    </message>
    <message>
        <source> Согласно закону Кулона два точечных заряда по 1 Кл, расположенных в вакууме на расстоянии 1 м друг от друга, взаимодействуют с силой F=9*10^9 Н</source>
        <translation> By Coulomb&apos;s law, two point charges of 1 C each, 1 m apart in a vacuum, interact with a force F=9*10^9 N</translation>
    </message>
    <message>
        <source> Согласно закону Кулона два точечных заряда  взаимодействуют с силой F=9*10^9 Н</source>
        <translation> By Coulomb&apos;s law, two point charges interact with a force F=9*10^9 N</translation>
    </message>
    <message>
        <source> Согласно закону Кулона два точечных заряда по 1 Кл взаимодействуют с силой F=9*10^9 Н</source>
        <translation> By Coulomb&apos;s law, two point charges of 1 C each interact with a force F=9*10^9 N</translation>
    </message>
    <message>
        <source> Во сколько раз кулоновская сила отталкивания протонов в ядре атома больше их гравитационного притяжения?</source>
        <translation> How many times is the Coulomb repulsion of the protons in the nucleus of an atom greater than their gravitational attraction?</translation>
    </message>
    <message>
        <source> В 10^29</source>
        <translation> 10^29 times</translation>
    </message>
    <message>
        <source> В 10^39</source>
        <translation> 10^39 times</translation>
    </message>
    <message>
        <source> В 10^49</source>
        <translation> 10^49 times</translation>
    </message>
    <message>
        <source> Определите силу Кулона, действующую на заряд в 10 нКл со стороны такого же заряда, находящегося на расстоянии 50 см от первого.</source>
        <translation> Find the Coulomb force on a charge of 10 nC from an equal charge 50 cm away from it.</translation>
    </message>
    <message>
        <source> 0.36 мкН.</source>
        <translation> 0.36 µN.</translation>
    </message>
    <message>
        <source> 3.6 мкН.</source>
        <translation> 3.6 µN.</translation>
    </message>
    <message>
        <source> 36.0 мкН.</source>
        <translation> 36.0 µN.</translation>
    </message>
    <message>
        <source> Сформулируйте определение напряжённости электрического поля.</source>
        <translation> Define the strength of an electric field.</translation>
    </message>
    <message>
        <source> Напряжённость электростатического - векторная физическая величина,равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля, к величине этого заряда.</source>
        <translation> The strength of an electrostatic field is a vector physical quantity equal to the ratio of the Coulomb force with which the field acts on a positive test charge placed at a given point of the field to the size of that charge.</translation>
    </message>
    <message>
        <source> Напряжённость электростатического - векторная физическая величина,равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля.</source>
        <translation> The strength of an electrostatic field is a vector physical quantity equal to the Coulomb force with which the field acts on a positive test charge placed at a given point of the field.</translation>
    </message>
    <message>
        <source> Напряжённость электростатического - векторная физическая величина.</source>
        <translation> The strength of an electrostatic field is a vector physical quantity.</translation>
    </message>
    <message>
        <source> Каковы единицы напряжённости электрического поля?</source>
        <translation> In what units is the strength of an electric field measured?</translation>
    </message>
    <message>
        <source> Н/кг</source>
        <translation> N/kg</translation>
    </message>
    <message>
        <source> Н/км</source>
        <translation> N/km</translation>
    </message>
    <message>
        <source> Н/Кл</source>
        <translation> N/C</translation>
    </message>
    <message>
        <source> Как изменяется напряжённость электрического поля при увеличении заряда? (Проверьте и введите ответ.)</source>
        <translation> How does the strength of the electric field change when the charge grows? (Try it and enter the answer.)</translation>
    </message>
    <message>
        <source> Как направлен вектор напряжённости электрического поля заряда? (Проверьте и введите ответ.)</source>
        <translation> Which way does the field strength vector of a charge point? (Try it and enter the answer.)</translation>
    </message>
    <message>
        <source> От заряда, если q&gt;0</source>
        <translation> Away from the charge, if q&gt;0</translation>
    </message>
    <message>
        <source> От заряда, если q&lt;0</source>
        <translation> Away from the charge, if q&lt;0</translation>
    </message>
    <message>
        <source> К заряду, если q&gt;0</source>
        <translation> Towards the charge, if q&gt;0</translation>
    </message>
    <message>
        <source> Какая зависимость величины напряжённости электрического поля точечного заряда от расстояния? </source>
        <translation> How does the strength of the electric field of a point charge depend on the distance? </translation>
    </message>
    <message>
        <source> Напряжённость пропорциональна 1/r</source>
        <translation> The field strength is proportional to 1/r</translation>
    </message>
    <message>
        <source> Напряжённость пропорциональна 1/r^2</source>
        <translation> The field strength is proportional to 1/r^2</translation>
    </message>
    <message>
        <source> Напряжённость пропорциональна r</source>
        <translation> The field strength is proportional to r</translation>
    </message>
    <message>
        <source> При взаимодействии 2-х зарядов направление векторов напряжённости электрического поля совпадает. Как взаимодействуют эти заряды? (Проверьте и введите ответ.)</source>
        <translation> The field strength vectors of 2 interacting charges point the same way. How do these charges interact? (Try it and enter the answer.)</translation>
    </message>
    <message>
        <source> Притягиваются</source>
        <translation> They attract</translation>
    </message>
    <message>
        <source> Отталкиваются</source>
        <translation> They repel</translation>
    </message>
    <message>
        <source> Не взаимодействуют</source>
        <translation> They do not interact</translation>
    </message>
    <message>
        <source> Что из себя представляет геометрическое место точек с одинаковым по направлению вектором напряжённости электростатического поля точечного заряда?</source>
        <translation> What is the locus of the points at which the field strength vector of a point charge has the same direction?</translation>
    </message>
    <message>
        <source> Дугу</source>
        <translation> An arc</translation>
    </message>
    <message>
        <source> Линию</source>
        <translation> A line</translation>
    </message>
    <message>
        <source> Плоскость</source>
        <translation> A plane</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>%1нКл</source>
        <translation>%1 nC</translation>
    </message>
    <message>
        <source>r=%1см</source>
        <translation>r=%1 cm</translation>
    </message>
    <message>
        <source>%1см</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 мкН</source>
        <translation>%1 µN</translation>
    </message>
    <message>
        <source>%1 мкН/Кл</source>
        <translation>%1 µN/C</translation>
    </message>
</context>
<context>
    <name>StepVoice</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <source>Выберите ответ (1,2 или 3): </source>
        <translation>Choose an answer (1, 2 or 3): </translation>
    </message>
    <message>
        <source>Запишите код вашего ответа %1</source>
        <translation>Write down the code of your answers %1</translation>
    </message>
    <message>
        <source>Качество знаний=%1%</source>
        <translation>Quality of knowledge=%1%</translation>
    </message>
</context>
</TS>
