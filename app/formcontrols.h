#pragma once

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class PictureBox;

// The window's controls, one member for each row of the layout table, named
// as the control and its objectName. buildForm fills them. It holds nothing
// but these pointers, which is how the builder tells that the table filled
// every one; a control added here needs its row in the table.
struct FormControls
{
    QLineEdit *Text1 = nullptr;  // readout of q1, "нКл"
    QLineEdit *Text2 = nullptr;  // readout of q2, "нКл"
    QLineEdit *Text3 = nullptr;  // readout of the Coulomb force
    QLineEdit *Text4 = nullptr;  // readout of E1, under "Модуль E1"
    QLineEdit *Text5 = nullptr;  // readout of r, over the picture's lower middle
    QLineEdit *Text6 = nullptr;  // readout of E2, under "Модуль E2"
    QLineEdit *Text7 = nullptr;  // in the picture: the label of charge 1, moved with r
    QLineEdit *Text8 = nullptr;  // in the picture: the label of charge 2, moved with r
    QLineEdit *Text9 = nullptr;  // in the picture: the fixed hint on one and two clicks
    QLineEdit *Text10 = nullptr; // in the picture: the label of the left vector (F12, E2)
    QLineEdit *Text11 = nullptr; // in the picture: the label of the right vector (F21, E1)
    QTextEdit *Text12 = nullptr; // the information panel, over the picture's upper part
    QScrollBar *HScroll1 = nullptr; // q1 in nC, -10..10
    QScrollBar *HScroll2 = nullptr; // q2 in nC, -10..10
    QScrollBar *HScroll3 = nullptr; // r in cm, 15..100
    PictureBox *Picture1 = nullptr; // the drawing of the charges and their vectors
    QRadioButton *Option1 = nullptr; // the force view; its caption is Label7
    QRadioButton *Option2 = nullptr; // the field-strength view; its caption is Label4
    QCheckBox *Check1 = nullptr;     // "Тест сила Кулона": the test on the force
    QCheckBox *Check2 = nullptr;     // "Тест напряжённость": the test on the field strength
    QPushButton *Command1 = nullptr; // "Следующий вопрос": shows the next question
    QPushButton *Command2 = nullptr; // "Ввод ответа": opens the answer prompt
    QPushButton *Command3 = nullptr; // "Результаты": lists the finished tests
    QPushButton *Command4 = nullptr; // "Выход": beeps and ends the program
    QPushButton *Command5 = nullptr; // "Справка": the help text
    QLabel *Label1 = nullptr; // "Расстояние", the caption of HScroll3 and Text5
    QLabel *Label2 = nullptr; // "Заряд1=q1", the caption of Text1 and HScroll1
    QLabel *Label3 = nullptr; // "Заряд2=q2", the caption of Text2 and HScroll2
    QLabel *Label4 = nullptr; // "Напряжённости", the caption of Option2
    QLabel *Label5 = nullptr; // "Модуль E1", the caption of Text4
    QLabel *Label6 = nullptr; // "Модуль E2", the caption of Text6
    QLabel *Label7 = nullptr; // "Силы", the caption of Option1 and Text3
};
