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
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>ПРОЦЕНТ</source>
        <extracomment>The name of --zoom&apos;s value in --help (&quot;--zoom &lt;ПРОЦЕНТ&gt;&quot;), in capitals.</extracomment>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source>КОД</source>
        <extracomment>The name of --lang&apos;s value in --help (&quot;--lang &lt;КОД&gt;&quot;), in capitals.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Использование: %1 [параметры]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name (zakon-kulona).</extracomment>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>%1: %2
По команде «%1 --help» можно получить дополнительную информацию.
</source>
        <extracomment>A mistake on the command line, on the terminal: %1 is the program&apos;s name (zakon-kulona), %2 what is wrong (a sentence of the program&apos;s own or of Qt&apos;s).</extracomment>
        <translation>%1: %2
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>«Закон Кулона» — учебная программа для школьного урока физики: закон Кулона
и напряжённость электростатического поля точечных зарядов. В одном окне —
полосы прокрутки для зарядов q1, q2 и расстояния r между ними, рисунок
с векторами сил или напряжённостей, два теста по семь вопросов и краткие
справки. Программа не читает и не записывает файлы и не сохраняет настройки.</source>
        <extracomment>The description in --help and in the manual page&apos;s DESCRIPTION: lines of at most 80 characters, broken by hand.</extracomment>
        <translation>Закон Кулона (Coulomb&apos;s law): a teaching program for a school physics lesson
on Coulomb&apos;s law and the field strength of point charges. It opens one window
with scroll bars for the charges q1 and q2 and the distance r, a picture of
the force or field-strength vectors, two seven-question tests and short
reference texts. It reads and writes no files and keeps no settings.</translation>
    </message>
    <message>
        <source>Открыть окно в масштабе ПРОЦЕНТ: от %1 до %2 % с шагом %3, по умолчанию %1. В окне масштаб меняют Ctrl+Плюс, Ctrl+Минус и Ctrl+0.</source>
        <extracomment>--zoom in --help. %1 and %2 are the smallest and largest zoom in per cent (100, 300), %3 the step between two (25); ПРОЦЕНТ is the value&apos;s name, as the text after this one gives it.</extracomment>
        <translation>Open the window at PERCENT per cent of its size, from %1 to %2 in steps of %3 (%1 when not given); Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it in the window.</translation>
    </message>
    <message>
        <source>Язык интерфейса КОД (%1); имеет приоритет над языком рабочего стола. Если перевода на язык рабочего стола нет, интерфейс на русском.</source>
        <extracomment>--lang in --help. %1 lists the codes of the languages the program speaks (&quot;en, ru&quot;); КОД is the value&apos;s name, as the text after this one gives it.</extracomment>
        <translation>Speak the language CODE (%1) in the window and this help instead of the desktop&apos;s; without a translation into the desktop&apos;s language the program speaks Russian.</translation>
    </message>
    <message>
        <source>--lang: неизвестный код языка «%2»; возможные коды: %1.</source>
        <extracomment>%1 lists the codes of the languages the program speaks (&quot;en, ru&quot;), %2 is the code given.</extracomment>
        <translation>--lang takes one of the codes %1, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1».</source>
        <extracomment>%1 is the first argument that is no option.</extracomment>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--zoom: недопустимый масштаб «%4»; возможны проценты от %1 до %2 с шагом %3 (100, 125, 150…).</source>
        <extracomment>%1 and %2 are the smallest and largest zoom in per cent (100, 300), %3 the step between two (25), %4 the value given.</extracomment>
        <translation>--zoom takes a per cent from %1 to %2 in steps of %3 (100, 125, 150, ...), not &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>Сразу включить озвучивание: программа читает вслух то, что показывает; в окне его включает и выключает F2, а F3 повторяет последний текст. Если работает программа экранного доступа, озвучивание включает только F2.</source>
        <translation>Turn the voice on from the start: the program reads aloud what it shows; in the window F2 turns it on and off, and F3 says the last text again. With a screen reader running, only F2 turns the voice on.</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>%1: нет шрифтов Liberation Serif (вместо Times New Roman) и Liberation Sans (вместо MS Sans Serif), и подписи могут не поместиться; установите пакет Debian fonts-liberation2.
</source>
        <extracomment>On the terminal as the program starts: %1 is the program&apos;s name (zakon-kulona). The names of the fonts and of the package stay as they are.</extracomment>
        <translation>%1: the fonts Liberation Serif (for Times New Roman) and Liberation Sans (for MS Sans Serif) are missing, so captions may be cut off; install the Debian package fonts-liberation2.
</translation>
    </message>
    <message>
        <source>%1: нет шрифта Liberation Serif (вместо Times New Roman), и подписи могут не поместиться; установите пакет Debian fonts-liberation2.
</source>
        <extracomment>On the terminal as the program starts: %1 is the program&apos;s name (zakon-kulona). The names of the fonts and of the package stay as they are.</extracomment>
        <translation>%1: the font Liberation Serif (for Times New Roman) is missing, so captions may be cut off; install the Debian package fonts-liberation2.
</translation>
    </message>
    <message>
        <source>%1: нет шрифта Liberation Sans (вместо MS Sans Serif), и подписи могут не поместиться; установите пакет Debian fonts-liberation2.
</source>
        <extracomment>On the terminal as the program starts: %1 is the program&apos;s name (zakon-kulona). The names of the fonts and of the package stay as they are.</extracomment>
        <translation>%1: the font Liberation Sans (for MS Sans Serif) is missing, so captions may be cut off; install the Debian package fonts-liberation2.
</translation>
    </message>
    <message>
        <source>%1: не установлено ни одного шрифта с русскими буквами, и на месте всех текстов будет пусто; установите пакеты Debian fonts-liberation2 и fonts-dejavu-core.
</source>
        <extracomment>On the terminal as the program starts: %1 is the program&apos;s name (zakon-kulona). The package names stay as they are.</extracomment>
        <translation>%1: no fonts with Cyrillic letters are installed, so every text shows blank; install the Debian packages fonts-liberation2 and fonts-dejavu-core.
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
        <source>Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей величиной. Щёлкая по надписям и окнам, можно получить различную информацию по теме. Выберите тест и, нажимая на кнопки, введите номер выбранного ответа. По окончании теста смотрите результат (1 - правильно, 0 - ошибка)</source>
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
        <source>F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*10^9 Н*м^2/Кл^2.</source>
        <translation>F = k*|q1|*|q2|/r^2 - the formula of Coulomb&apos;s law, k=9*10^9 N*m^2/C^2.</translation>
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
    <name>Language</name>
    <message>
        <source>%1: нет переводов Qt на этот язык (%2 в %3), и меню полей ввода будут по-английски; установите пакет Debian qt6-translations-l10n.
</source>
        <extracomment>On the terminal as the program starts: %1 is the program&apos;s name (zakon-kulona), %2 the file of Qt&apos;s translation that is missing (qtbase_ru.qm), %3 the folder it was looked for in. The package name stays.</extracomment>
        <translation>%1: Qt&apos;s translations for this language are missing (%2 in %3), so the menus of the text fields are in English; install the Debian package qt6-translations-l10n.
</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Расстояние</source>
        <extracomment>The caption under the distance&apos;s scroll bar, and the name a screen reader gives the scroll bar and the distance&apos;s readout. Room: 145 px at 100 % in Liberation Sans bold 12 pt.</extracomment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Заряд1=q1</source>
        <extracomment>The caption over charge q1&apos;s readout (&quot;q1&quot; is its symbol), and the name a screen reader gives the readout and its scroll bar. Room: 121 px at 100 % in Liberation Sans bold 12 pt.</extracomment>
        <translation>Charge1=q1</translation>
    </message>
    <message>
        <source>Заряд2=q2</source>
        <extracomment>The caption over charge q2&apos;s readout (&quot;q2&quot; is its symbol), and the name a screen reader gives the readout and its scroll bar. Room: 129 px at 100 % in Liberation Sans bold 12 pt.</extracomment>
        <translation>Charge2=q2</translation>
    </message>
    <message>
        <source>Напряжённости</source>
        <extracomment>The caption of the option button that chooses the field-strength view (a plural: both charges&apos; fields), and the button&apos;s name for a screen reader. Room: 145 px at 100 % in Liberation Serif bold 14.25 pt.</extracomment>
        <translation>Field strengths</translation>
    </message>
    <message>
        <source>Модуль E1</source>
        <extracomment>The caption over the readout of E1, the size of the field of charge q1 at charge q2, and the readout&apos;s name for a screen reader. Room: 137 px at 100 % in Liberation Sans bold 13.5 pt.</extracomment>
        <translation>Magnitude E1</translation>
    </message>
    <message>
        <source>Модуль E2</source>
        <extracomment>The caption over the readout of E2, the size of the field of charge q2 at charge q1, and the readout&apos;s name for a screen reader. Room: 145 px at 100 % in Liberation Sans bold 13.5 pt.</extracomment>
        <translation>Magnitude E2</translation>
    </message>
    <message>
        <source>Силы</source>
        <extracomment>The caption of the option button that chooses the force view, over the force&apos;s readout (a plural: the forces on the two charges), and the name a screen reader gives both. Room: 121 px at 100 % in Liberation Serif bold 15.75 pt.</extracomment>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Тест сила Кулона</source>
        <extracomment>The check box that chooses the test on the Coulomb force. Room beside the box: 189 px at 100 % in Liberation Serif bold 14.25 pt.</extracomment>
        <translation>Coulomb force test</translation>
    </message>
    <message>
        <source>Тест напряжённость</source>
        <extracomment>The check box that chooses the test on the field strength. Room beside the box: 197 px at 100 % in Liberation Serif bold 14.25 pt.</extracomment>
        <translation>Field strength test</translation>
    </message>
    <message>
        <source>Следующий вопрос</source>
        <extracomment>The button that shows the test&apos;s next question. Room: 127 px at 100 % in Liberation Serif 11.25 pt.</extracomment>
        <translation>Next question</translation>
    </message>
    <message>
        <source>Ввод ответа</source>
        <extracomment>The button that opens the prompt for the answer to the question shown. Room: 127 px at 100 % in Liberation Serif 12 pt.</extracomment>
        <translation>Enter answer</translation>
    </message>
    <message>
        <source>Результаты</source>
        <extracomment>The button that lists the answer codes of the tests done since start-up. Room: 127 px at 100 % in Liberation Serif 12 pt.</extracomment>
        <translation>Results</translation>
    </message>
    <message>
        <source>Выход</source>
        <extracomment>The button that ends the program. Room: 95 px at 100 % in Liberation Sans 13.5 pt.</extracomment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <extracomment>The button that shows the help. Room: 95 px at 100 % in Liberation Serif 12 pt.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Силы - 1 клик. Напряжённость - 2 клика</source>
        <extracomment>A hint inside the picture: one click on it draws the forces, a double click the field strengths. Room: 245 px at 100 % in Liberation Sans 8.25 pt.</extracomment>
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
        <extracomment>On the terminal: %1 is the program&apos;s name (zakon-kulona), %2 the zoom asked for with --zoom and %3 the largest zoom that fits the screen, both in per cent.</extracomment>
        <translation>%1: --zoom %2 does not fit on this screen; the window opens at %3 %.
</translation>
    </message>
    <message>
        <source>%1: окно в %2 % больше не помещается на экране; теперь оно в %3 %.
</source>
        <extracomment>On the terminal, when the screen has become smaller under the window: %1 is the program&apos;s name (zakon-kulona), %2 the zoom the window had and %3 the one it has now, both in per cent.</extracomment>
        <translation>%1: the screen no longer holds the window at %2 %; it is now at %3 %.
</translation>
    </message>
    <message>
        <source>%1: окно не помещается на этом экране даже в 100 %, и часть его не видна.
</source>
        <extracomment>On the terminal, when even the smallest window is larger than the screen: %1 is the program&apos;s name (zakon-kulona).</extracomment>
        <translation>%1: the window does not fit on this screen even at 100 %; part of it is off the screen.
</translation>
    </message>
    <message>
        <source>%1: озвучивание недоступно: %2.
</source>
        <extracomment>On the terminal, once, when the voice cannot be had: %1 is the program&apos;s name (zakon-kulona), %2 the reason as the speech service gives it, in English, without a full stop.</extracomment>
        <translation>%1: the voice is not available: %2.
</translation>
    </message>
    <message>
        <source>%1: работает программа экранного доступа; озвучивание включает F2.
</source>
        <extracomment>On the terminal, when --voice is given while a screen reader runs: %1 is the program&apos;s name (zakon-kulona).</extracomment>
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
        <source>Оба заряда равны нулю: сил нет.</source>
        <translation>Both charges are zero: there are no forces.</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Пока ничего не нарисовано: выберите вид кнопкой «Силы» или «Напряжённости».</source>
        <translation>Nothing is drawn yet: choose a view with the button “Forces” or “Field strengths”.</translation>
    </message>
    <message>
        <source>Заряд ку один, %1, слева, заряд ку два, %2, справа, расстояние между ними %3.</source>
        <extracomment>What a screen reader says of the picture, in words a voice reads as they stand. %1 and %2 are the charges in words with their unit (&quot;минус три нанокулона&quot;), %3 the distance in words (&quot;двадцать пять сантиметров&quot;).</extracomment>
        <translation>Charge q1, %1, on the left, charge q2, %2, on the right, the distance between them %3.</translation>
    </message>
    <message>
        <source>Заряд ку один равен нулю: сил нет.</source>
        <translation>Charge q1 is zero: there are no forces.</translation>
    </message>
    <message>
        <source>Заряд ку два равен нулю: сил нет.</source>
        <translation>Charge q2 is zero: there are no forces.</translation>
    </message>
    <message>
        <source>Заряды одноимённые и отталкиваются. Сила взаимодействия: %1. Сила эф один два на заряд ку один направлена влево, от заряда ку два, сила эф два один на заряд ку два — вправо, от заряда ку один.</source>
        <extracomment>%1 is the force&apos;s size in words with its unit (&quot;шесть целых девятьсот двенадцать тысячных микроньютона&quot;).</extracomment>
        <translation>The charges have the same sign and repel each other. The force between them: %1. The force F12 on charge q1 points to the left, away from charge q2, and the force F21 on charge q2 to the right, away from charge q1.</translation>
    </message>
    <message>
        <source>Заряды разноимённые и притягиваются. Сила взаимодействия: %1. Сила эф один два на заряд ку один направлена вправо, к заряду ку два, сила эф два один на заряд ку два — влево, к заряду ку один.</source>
        <extracomment>%1 is the force&apos;s size in words with its unit (&quot;шесть целых девятьсот двенадцать тысячных микроньютона&quot;).</extracomment>
        <translation>The charges have opposite signs and attract each other. The force between them: %1. The force F12 on charge q1 points to the right, towards charge q2, and the force F21 on charge q2 to the left, towards charge q1.</translation>
    </message>
    <message>
        <source>Заряд ку один равен нулю и поля не создаёт.</source>
        <translation>Charge q1 is zero and makes no field.</translation>
    </message>
    <message>
        <source>Напряжённость поля заряда ку один в точке заряда ку два, е один: %1, направлена вправо, от заряда ку один.</source>
        <extracomment>%1 is the field strength&apos;s size in words with its unit (&quot;одна целая сто пятьдесят две тысячных килоньютона на кулон&quot;).</extracomment>
        <translation>The field strength of charge q1 at charge q2, E1: %1, points to the right, away from charge q1.</translation>
    </message>
    <message>
        <source>Напряжённость поля заряда ку один в точке заряда ку два, е один: %1, направлена влево, к заряду ку один.</source>
        <extracomment>%1 is the field strength&apos;s size in words with its unit (&quot;одна целая сто пятьдесят две тысячных килоньютона на кулон&quot;).</extracomment>
        <translation>The field strength of charge q1 at charge q2, E1: %1, points to the left, towards charge q1.</translation>
    </message>
    <message>
        <source>Заряд ку два равен нулю и поля не создаёт.</source>
        <translation>Charge q2 is zero and makes no field.</translation>
    </message>
    <message>
        <source>Напряжённость поля заряда ку два в точке заряда ку один, е два: %1, направлена влево, от заряда ку два.</source>
        <extracomment>%1 is the field strength&apos;s size in words with its unit (&quot;одна целая сто пятьдесят две тысячных килоньютона на кулон&quot;).</extracomment>
        <translation>The field strength of charge q2 at charge q1, E2: %1, points to the left, away from charge q2.</translation>
    </message>
    <message>
        <source>Напряжённость поля заряда ку два в точке заряда ку один, е два: %1, направлена вправо, к заряду ку два.</source>
        <extracomment>%1 is the field strength&apos;s size in words with its unit (&quot;одна целая сто пятьдесят две тысячных килоньютона на кулон&quot;).</extracomment>
        <translation>The field strength of charge q2 at charge q1, E2: %1, points to the right, towards charge q2.</translation>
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
        <extracomment>The readout of a charge (under &quot;Заряд1=q1&quot; and &quot;Заряд2=q2&quot;). %1 is the charge in nanocoulombs, a whole number from -10 to 10, written with a space in front when not negative (&quot; 5&quot;, &quot;-10&quot;). Room: 131 px at 100 % in Liberation Sans bold 12 pt.</extracomment>
        <translation>%1 nC</translation>
    </message>
    <message>
        <source>r=%1см</source>
        <extracomment>The readout of the distance r between the charges, in the picture, after r has changed. %1 is r in centimetres, a whole number from 15 to 100 with a space in front (&quot; 45&quot;). Room: 77 px at 100 % in Liberation Sans bold 12 pt.</extracomment>
        <translation>r=%1 cm</translation>
    </message>
    <message>
        <source>%1см</source>
        <extracomment>The readout of the distance r as the window opens, in the same place. %1 is r in centimetres with a space in front (&quot; 45&quot;). Room: 77 px at 100 % in Liberation Sans bold 12 pt.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 мкН</source>
        <extracomment>The readout of the Coulomb force&apos;s size (under &quot;Силы&quot;). %1 is the number with a space in front and a point, without a zero before it (&quot; .177&quot;, &quot; 10.562&quot;, &quot; 40&quot;). Room: 155 px at 100 % in Liberation Sans bold 13.5 pt.</extracomment>
        <translation>%1 µN</translation>
    </message>
    <message>
        <source>%1 кН/Кл</source>
        <extracomment>The readout of a field strength&apos;s size (under &quot;Модуль E1&quot; and &quot;Модуль E2&quot;). %1 is the number with a space in front and a point, without a zero before it (&quot; .222&quot;, &quot; 1.054&quot;, &quot; 4&quot;). Room: 139 px at 100 % in Liberation Sans bold 13.5 pt.</extracomment>
        <translation>%1 kN/C</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Заряд один, ку один</source>
        <translation>Charge 1, q1</translation>
    </message>
    <message>
        <source>Заряд два, ку два</source>
        <translation>Charge 2, q2</translation>
    </message>
    <message>
        <source>Модуль е один</source>
        <translation>Magnitude E1</translation>
    </message>
    <message>
        <source>Модуль е два</source>
        <translation>Magnitude E2</translation>
    </message>
    <message>
        <source>Силы — один клик. Напряжённость — два клика.</source>
        <translation>Forces: 1 click. Field strength: 2 clicks.</translation>
    </message>
    <message>
        <source>ку один</source>
        <translation>q1</translation>
    </message>
    <message>
        <source>ку два</source>
        <translation>q2</translation>
    </message>
    <message>
        <source>е один</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>е два</source>
        <translation>E2</translation>
    </message>
    <message>
        <source>эф один два</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>эф два один</source>
        <translation>F21</translation>
    </message>
    <message>
        <source>Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей величиной. Щёлкая по надписям и окнам, можно получить различную информацию по теме. Выберите тест и, нажимая на кнопки, введите номер выбранного ответа. По окончании теста смотрите результат: один — правильно, ноль — ошибка.</source>
        <translation>To change the charges and the distance, use the scroll bars under each quantity. Clicking on the captions and boxes gives you various information on the topic. Choose a test and, pressing the buttons, enter the number of the answer you choose. At the end of the test, see the result: 1 means right, 0 means wrong.</translation>
    </message>
    <message>
        <source>Алгебраическая сумма зарядов электрически изолированной системы постоянна: ку один плюс ку два плюс и так далее плюс ку эн — величина постоянная.</source>
        <translation>The algebraic sum of the charges of an electrically isolated system is constant: Q1 plus Q2 plus and so on up to Qn is constant.</translation>
    </message>
    <message>
        <source>Эф равно ка, умноженное на модуль ку один и на модуль ку два и делённое на эр в квадрате, — формула закона Кулона; ка равно девять на десять в девятой степени ньютон-метров в квадрате на кулон в квадрате.</source>
        <translation>F equals k times the magnitude of q1 times the magnitude of q2, divided by r squared: the formula of Coulomb&apos;s law; k equals 9 times 10 to the power of 9 newton metres squared per coulomb squared.</translation>
    </message>
    <message>
        <source>Е равно ка, умноженное на модуль ку и делённое на эр в квадрате, — модуль вектора напряжённости, созданного точечным зарядом ку на расстоянии эр.</source>
        <translation>E equals k times the magnitude of Q, divided by r squared: the magnitude of the field strength vector of a point charge Q at the distance r.</translation>
    </message>
    <message>
        <source>Вектор е равен вектору эф, делённому на ку ноль. Единицы напряжённости — ньютон на кулон или вольт на метр.</source>
        <translation>The vector E equals the vector F divided by q0. Field strength is measured in newtons per coulomb or volts per metre.</translation>
    </message>
    <message>
        <source>В чём заключается физический смысл коэффициента ка в законе Кулона?</source>
        <translation>What is the physical meaning of the factor k in Coulomb&apos;s law?</translation>
    </message>
    <message>
        <source>Согласно закону Кулона два точечных заряда по одному кулону, расположенных в вакууме на расстоянии одного метра друг от друга, взаимодействуют с силой эф, равной девяти на десять в девятой степени ньютонов.</source>
        <translation>By Coulomb&apos;s law, two point charges of 1 coulomb each, 1 metre apart in a vacuum, interact with a force F of 9 times 10 to the power of 9 newtons.</translation>
    </message>
    <message>
        <source>Согласно закону Кулона два точечных заряда взаимодействуют с силой эф, равной девяти на десять в девятой степени ньютонов.</source>
        <translation>By Coulomb&apos;s law, two point charges interact with a force F of 9 times 10 to the power of 9 newtons.</translation>
    </message>
    <message>
        <source>Согласно закону Кулона два точечных заряда по одному кулону взаимодействуют с силой эф, равной девяти на десять в девятой степени ньютонов.</source>
        <translation>By Coulomb&apos;s law, two point charges of 1 coulomb each interact with a force F of 9 times 10 to the power of 9 newtons.</translation>
    </message>
    <message>
        <source>В десять в двадцать девятой степени раз.</source>
        <translation>10 to the power of 29 times.</translation>
    </message>
    <message>
        <source>В десять в тридцать девятой степени раз.</source>
        <translation>10 to the power of 39 times.</translation>
    </message>
    <message>
        <source>В десять в сорок девятой степени раз.</source>
        <translation>10 to the power of 49 times.</translation>
    </message>
    <message>
        <source>Определите силу Кулона, действующую на заряд в десять нанокулонов со стороны такого же заряда, находящегося на расстоянии пятидесяти сантиметров от первого.</source>
        <translation>Find the Coulomb force on a charge of 10 nanocoulombs from an equal charge 50 centimetres away from it.</translation>
    </message>
    <message>
        <source>Ноль целых тридцать шесть сотых микроньютона.</source>
        <translation>0.36 micronewtons.</translation>
    </message>
    <message>
        <source>Три целых шесть десятых микроньютона.</source>
        <translation>3.6 micronewtons.</translation>
    </message>
    <message>
        <source>Тридцать шесть целых ноль десятых микроньютона.</source>
        <translation>36.0 micronewtons.</translation>
    </message>
    <message>
        <source>Ньютон на килограмм.</source>
        <translation>Newtons per kilogram.</translation>
    </message>
    <message>
        <source>Ньютон на километр.</source>
        <translation>Newtons per kilometre.</translation>
    </message>
    <message>
        <source>Ньютон на кулон.</source>
        <translation>Newtons per coulomb.</translation>
    </message>
    <message>
        <source>От заряда, если ку больше нуля.</source>
        <translation>Away from the charge, if q is greater than zero.</translation>
    </message>
    <message>
        <source>От заряда, если ку меньше нуля.</source>
        <translation>Away from the charge, if q is less than zero.</translation>
    </message>
    <message>
        <source>К заряду, если ку больше нуля.</source>
        <translation>Towards the charge, if q is greater than zero.</translation>
    </message>
    <message>
        <source>Напряжённость пропорциональна единице, делённой на эр.</source>
        <translation>The field strength is proportional to 1 over r.</translation>
    </message>
    <message>
        <source>Напряжённость пропорциональна единице, делённой на эр в квадрате.</source>
        <translation>The field strength is proportional to 1 over r squared.</translation>
    </message>
    <message>
        <source>Напряжённость пропорциональна эр.</source>
        <translation>The field strength is proportional to r.</translation>
    </message>
    <message>
        <source>При взаимодействии двух зарядов направление векторов напряжённости электрического поля совпадает. Как взаимодействуют эти заряды? Проверьте и введите ответ.</source>
        <translation>The field strength vectors of two interacting charges point the same way. How do these charges interact? Try it and enter the answer.</translation>
    </message>
    <message>
        <source>Ответ %1: %2</source>
        <extracomment>A choice of the answer prompt as a voice reads it: %1 is its number in words (&quot;один&quot;), %2 its text.</extracomment>
        <translation>Answer %1: %2</translation>
    </message>
    <message>
        <source>Вопрос %1. %2</source>
        <extracomment>A question as a voice reads it: %1 is its number in words (&quot;восемь&quot;), %2 its text.</extracomment>
        <translation>Question %1. %2</translation>
    </message>
    <message>
        <source>Выберите ответ: один, два или три.</source>
        <translation>Choose an answer: 1, 2 or 3.</translation>
    </message>
    <message>
        <source>Вопрос %1.</source>
        <extracomment>The answer prompt&apos;s question as a voice reads it: %1 is its number in words (&quot;восемь&quot;).</extracomment>
        <translation>Question %1.</translation>
    </message>
    <message>
        <source>Запишите код вашего ответа: %1.</source>
        <extracomment>The answer code as a voice reads it: %1 is its digits in words, one by one, with commas between (&quot;один, ноль, один, один, ноль, один, один&quot;).</extracomment>
        <translation>Write down the code of your answers: %1.</translation>
    </message>
    <message>
        <source>Качество знаний: %1.</source>
        <extracomment>The score as a voice reads it: %1 is the per cent in words with its unit (&quot;восемьдесят пять целых семьдесят одна тысяча четыреста двадцать девять стотысячных процента&quot;).</extracomment>
        <translation>Quality of knowledge: %1.</translation>
    </message>
    <message>
        <source>Результат %1: %2.</source>
        <extracomment>A line of the results list as a voice reads it: %1 is the test&apos;s number in words (&quot;один&quot;), %2 the answer code&apos;s digits in words, one by one, with commas between.</extracomment>
        <translation>Result %1: %2.</translation>
    </message>
</context>
<context>
    <name>StepVoice</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of one readout after a scroll step: %1 is the readout&apos;s name (its caption, &quot;Заряд1=q1&quot;), %2 its text (&quot; 5нКл&quot;).</extracomment>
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
        <extracomment>The result of a test. %1 is the answer code: a digit for each of the seven questions, 1 for a right answer and 0 for a wrong one, each after a space (&quot; 1 1 0 1 1 1 0&quot;).</extracomment>
        <translation>Write down the code of your answers %1</translation>
    </message>
    <message>
        <source>Качество знаний=%1%</source>
        <extracomment>Under the answer code: %1 is the share of right answers in per cent, with a space in front, a point and up to five decimals (&quot; 71.42857&quot;, &quot; 100&quot;); the % after it is the per cent sign.</extracomment>
        <translation>Quality of knowledge=%1%</translation>
    </message>
</context>
</TS>
