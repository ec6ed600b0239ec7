#include "app/layout.h"

#include "picture/picturebox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <cstring>
#include <stdexcept>

namespace layout {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);
// These come from the picture's own colours, so a change there also recolours the captions,
// readouts and lines here that use them, such as Label5, Text4 and Line15 for E1.
constexpr QColor Blue = qColour(picture::E1Colour);
constexpr QColor Teal = qColour(picture::E2Colour);
constexpr QColor Red = qColour(picture::FillColour);
constexpr QColor PictureBackground = qColour(picture::PictureBackground);

const Font Sans12B{"MS Sans Serif", 12, true};
const Font Sans135{"MS Sans Serif", 13.5};
const Font Sans135B{"MS Sans Serif", 13.5, true};
const Font Sans825{"MS Sans Serif", 8.25};
const Font Sans825B{"MS Sans Serif", 8.25, true};
const Font Sans825BI{"MS Sans Serif", 8.25, true, true};
const Font Serif1125{"Times New Roman", 11.25};
const Font Serif12{"Times New Roman", 12};
const Font Serif1425B{"Times New Roman", 14.25, true};
const Font Serif1575B{"Times New Roman", 15.75, true};

constexpr auto W = Container::Window;
constexpr auto P = Container::Picture;
constexpr auto C = Align::Centre;
constexpr auto L = Align::Left;

// One row format for each kind of control, with what that kind has.

Control row(const char *name, Member member, Kind kind, Container in, Rect at, int tab, Font font = {},
            const char *text = "")
{
    // The name is kept as a pointer, so it must outlive the table, as the literals from CONTROL
    // do; the text is copied. Fields not set here keep the defaults of Control until a helper
    // below changes them.
    Control c;
    c.name = name;
    c.member = member;
    c.kind = kind;
    c.in = in;
    c.at = at;
    c.tab = tab;
    c.font = font;
    c.text = QString::fromUtf8(text);
    return c;
}

// A caption on the window background; it takes no focus.
Control label(const char *name, QLabel *FormControls::*member, Rect at, const char *caption, QColor colour,
              Font font, Align align, int tab)
{
    // A label still needs a tab number of its own, because buildForm throws when two rows share
    // one.
    Control c = row(name, member, Kind::Label, W, at, tab, font, caption);
    c.foreground = colour;
    c.background = Background;
    c.align = align;
    return c;
}

// A framed readout on the window, in the desktop's colour for text boxes.
Control readout(const char *name, QLineEdit *FormControls::*member, Rect at, QColor colour, Font font,
                Align align, int tab)
{
    Control c = row(name, member, Kind::TextBox, W, at, tab, font);
    c.foreground = colour;
    c.align = align;
    return c;
}

// A borderless text box in the picture's colour.
Control flatBox(const char *name, QLineEdit *FormControls::*member, Container in, Rect at, Font font, Align align,
                int tab, const char *text = "")
{
    // The container is a parameter because Text5 lies on the window, over the picture, while the
    // other flat boxes lie inside it. The text colour stays unset, which leaves it to the toolkit.
    Control c = row(name, member, Kind::TextBox, in, at, tab, font, text);
    c.background = PictureBackground;
    c.align = align;
    c.border = false;
    return c;
}

// The information panel, in the picture's colour, its lines centred.
Control panel(const char *name, QTextEdit *FormControls::*member, Container in, Rect at, Font font, int tab)
{
    Control c = row(name, member, Kind::Panel, in, at, tab, font);
    c.background = PictureBackground;
    c.align = C;
    return c;
}

Control scrollBar(const char *name, QScrollBar *FormControls::*member, Rect at, int minimum, int maximum,
                  int value, int tab)
{
    Control c = row(name, member, Kind::ScrollBar, W, at, tab);
    c.minimum = minimum;
    c.maximum = maximum;
    c.value = value;
    return c;
}

Control picture(const char *name, PictureBox *FormControls::*member, Rect at, int tab)
{
    Control c = row(name, member, Kind::Picture, W, at, tab);
    c.background = PictureBackground;
    return c;
}

// An option button without a caption of its own, on the window background.
Control optionButton(const char *name, QRadioButton *FormControls::*member, Rect at, int tab)
{
    // The text stays empty; the words beside the button are a label row (Label7 for Option1,
    // Label4 for Option2), tied to it in captionNames.
    Control c = row(name, member, Kind::OptionButton, W, at, tab);
    c.background = Background;
    return c;
}

Control checkBox(const char *name, QCheckBox *FormControls::*member, Rect at, const char *caption, QColor colour,
                 Font font, int tab)
{
    Control c = row(name, member, Kind::CheckBox, W, at, tab, font, caption);
    c.foreground = colour;
    c.background = Background;
    return c;
}

// A push button in the desktop's colours.
Control pushButton(const char *name, QPushButton *FormControls::*member, Rect at, const char *caption, Font font,
                   int tab)
{
    return row(name, member, Kind::PushButton, W, at, tab, font, caption);
}

// A control's name and the member that holds it, written once.
#define CONTROL(member) #member, &FormControls::member

std::vector<Control> makeControls()
{
    // Labels first: every windowed control lies in front of them.
    // The translator comment of each caption gives its room at 100 %; the
    // layout stays as it is in every language, so a translation that does
    // not fit is reworded (the test tst_translations measures it).
    return {
        label(CONTROL(Label1), {2640, 1560, 2175, 255},
            //: The caption under the distance's scroll bar, and the name a screen reader gives the scroll bar and
            //: the distance's readout. Room: 145 px at 100 % in Liberation Sans bold 12 pt.
            QT_TRANSLATE_NOOP("Layout", "Расстояние"), Black, Sans12B, C, 4),
        label(CONTROL(Label2), {360, 240, 1815, 375},
            //: The caption over charge q1's readout ("q1" is its symbol), and the name a screen reader gives the
            //: readout and its scroll bar. Room: 121 px at 100 % in Liberation Sans bold 12 pt.
            QT_TRANSLATE_NOOP("Layout", "Заряд1=q1"), White, Sans12B, C, 7),
        label(CONTROL(Label3), {5280, 240, 1935, 375},
            //: The caption over charge q2's readout ("q2" is its symbol), and the name a screen reader gives the
            //: readout and its scroll bar. Room: 129 px at 100 % in Liberation Sans bold 12 pt.
            QT_TRANSLATE_NOOP("Layout", "Заряд2=q2"), White, Sans12B, C, 8),
        label(CONTROL(Label4), {2760, 2160, 2175, 375},
            //: The caption of the option button that chooses the field-strength view (a plural: both charges'
            //: fields), and the button's name for a screen reader. Room: 145 px at 100 % in Liberation Serif bold
            //: 14.25 pt.
            QT_TRANSLATE_NOOP("Layout", "Напряжённости"), DarkBlue, Serif1425B, L, 22),
        label(CONTROL(Label5), {5160, 1680, 2055, 375},
            //: The caption over the readout of E1, the size of the field of charge q1 at charge q2, and the
            //: readout's name for a screen reader. Room: 137 px at 100 % in Liberation Sans bold 13.5 pt.
            QT_TRANSLATE_NOOP("Layout", "Модуль E1"), Blue, Sans135B, C, 9),
        label(CONTROL(Label6), {120, 1680, 2175, 375},
            //: The caption over the readout of E2, the size of the field of charge q2 at charge q1, and the
            //: readout's name for a screen reader. Room: 145 px at 100 % in Liberation Sans bold 13.5 pt.
            QT_TRANSLATE_NOOP("Layout", "Модуль E2"), Teal, Sans135B, C, 14),
        label(CONTROL(Label7), {3000, 120, 1815, 375},
            //: The caption of the option button that chooses the force view, over the force's readout (a plural:
            //: the forces on the two charges), and the name a screen reader gives both. Room: 121 px at 100 % in
            //: Liberation Serif bold 15.75 pt.
            QT_TRANSLATE_NOOP("Layout", "Силы"), DarkRed, Serif1575B, C, 23),

        readout(CONTROL(Text1), {240, 720, 2055, 420}, Black, Sans12B, C, 0),
        readout(CONTROL(Text2), {5160, 720, 2055, 420}, Black, Sans12B, C, 2),
        readout(CONTROL(Text3), {2520, 720, 2415, 435}, Red, Sans135B, C, 5),
        readout(CONTROL(Text4), {5160, 2160, 2175, 495}, Blue, Sans135B, C, 6),
        readout(CONTROL(Text6), {120, 2160, 2175, 495}, Teal, Sans135B, L, 13),
        scrollBar(CONTROL(HScroll1), {240, 1320, 2055, 255}, -10, 10, 0, 1),
        scrollBar(CONTROL(HScroll2), {5160, 1320, 2055, 255}, -10, 10, 0, 3),
        scrollBar(CONTROL(HScroll3), {2640, 1320, 2175, 255}, 15, 100, 45, 11),
        optionButton(CONTROL(Option1), {2640, 120, 255, 375}, 20),
        optionButton(CONTROL(Option2), {2520, 2160, 255, 375}, 21),
        checkBox(CONTROL(Check1), {7440, 120, 3135, 375},
            //: The check box that chooses the test on the Coulomb force. Room beside the box: 189 px at 100 %
            //: in Liberation Serif bold 14.25 pt.
            QT_TRANSLATE_NOOP("Layout", "Тест сила Кулона"), DarkRed, Serif1425B, 25),
        checkBox(CONTROL(Check2), {7440, 720, 3255, 375},
            //: The check box that chooses the test on the field strength. Room beside the box: 197 px at 100 %
            //: in Liberation Serif bold 14.25 pt.
            QT_TRANSLATE_NOOP("Layout", "Тест напряжённость"), DarkBlue, Serif1425B, 26),
        pushButton(CONTROL(Command1), {7440, 1320, 1935, 375},
            //: The button that shows the test's next question. Room: 127 px at 100 % in Liberation Serif
            //: 11.25 pt.
            QT_TRANSLATE_NOOP("Layout", "Следующий вопрос"), Serif1125, 27),
        pushButton(CONTROL(Command2), {7440, 1800, 1935, 375},
            //: The button that opens the prompt for the answer to the question shown. Room: 127 px at 100 % in
            //: Liberation Serif 12 pt.
            QT_TRANSLATE_NOOP("Layout", "Ввод ответа"), Serif12, 28),
        pushButton(CONTROL(Command3), {7440, 2280, 1935, 375},
            //: The button that lists the answer codes of the tests done since start-up. Room: 127 px at 100 % in
            //: Liberation Serif 12 pt.
            QT_TRANSLATE_NOOP("Layout", "Результаты"), Serif12, 29),
        pushButton(CONTROL(Command4), {9600, 2160, 1455, 495},
            //: The button that ends the program. Room: 95 px at 100 % in Liberation Sans 13.5 pt.
            QT_TRANSLATE_NOOP("Layout", "Выход"), Sans135, 30),
        pushButton(CONTROL(Command5), {9600, 1320, 1455, 375},
            //: The button that shows the help. Room: 95 px at 100 % in Liberation Serif 12 pt.
            QT_TRANSLATE_NOOP("Layout", "Справка"), Serif12, 31),
        picture(CONTROL(Picture1), {120, 2760, 11295, 4515}, 10),
        flatBox(CONTROL(Text5), W, {5280, 6360, 1215, 300}, Sans12B, C, 12),

        // Inside the picture; the information panel in front of the rest.
        flatBox(CONTROL(Text7), P, {3360, 3720, 615, 195}, Sans825BI, L, 15),
        flatBox(CONTROL(Text8), P, {7560, 3720, 615, 195}, Sans825BI, L, 16),
        flatBox(CONTROL(Text9), P, {3960, 4200, 3735, 285}, Sans825, C, 17,
            //: A hint inside the picture: one click on it draws the forces, a double click the field strengths.
            //: Room: 245 px at 100 % in Liberation Sans 8.25 pt.
            QT_TRANSLATE_NOOP("Layout", "Силы - 1 клик. Напряжённость - 2 клика")),
        flatBox(CONTROL(Text10), P, {1800, 2640, 495, 195}, Sans825B, L, 18),
        flatBox(CONTROL(Text11), P, {7440, 2760, 495, 195}, Sans825B, L, 19),
        panel(CONTROL(Text12), P, {0, 0, 11055, 2175}, Serif1425B, 24),
    };
}

#undef CONTROL

} // namespace

const std::vector<Control> &controls()
{
    static const std::vector<Control> table = makeControls();
    return table;
}

const Control &control(const char *name)
{
    // strcmp compares the characters, since equal names from different places need not share one
    // address. Case counts, and the name must not be null.
    for (const auto &c : controls())
        if (std::strcmp(c.name, name) == 0)
            return c;
    throw std::out_of_range(name);
}

QString shownText(const Control &c)
{
    // The context "Layout" must match the one in QT_TRANSLATE_NOOP above, or the lookup finds
    // nothing and the Russian text comes back. It runs at each call, so after a change of language
    // the caller must ask again.
    return QCoreApplication::translate("Layout", c.text.toUtf8().constData());
}

const std::vector<CaptionName> &captionNames()
{
    // Both columns are plain strings that the compiler does not check against the rows, so a
    // renamed control must be changed here too. A caption may serve two controls, as Label2 does
    // for HScroll1 and Text1, but a control stands here once.
    static const std::vector<CaptionName> table = {
        {"HScroll1", "Label2"}, {"Text1", "Label2"}, {"HScroll2", "Label3"}, {"Text2", "Label3"},
        {"HScroll3", "Label1"}, {"Text5", "Label1"}, {"Option1", "Label7"}, {"Text3", "Label7"},
        {"Option2", "Label4"},  {"Text4", "Label5"}, {"Text6", "Label6"},
    };
    return table;
}

const std::vector<Decoration> &decorations()
{
    using S = Decoration::Shape;
    // The last two numbers depend on the shape: Shape1 starts at 240 and is 2055 wide (137 pixels
    // at 15 twips each), so it ends at 2295, while Line1 ends at 2400 itself. Line1 to Line4 close
    // one frame around the controls of q1, Line5 to Line8 one for q2, and Line9 to Line12 one
    // around Option2, so moving an edge means changing its neighbours' end points as well.
    static const std::vector<Decoration> table = {
        {"Shape1", S::Rectangle, 240, 240, 2055, 375, Black},
        {"Shape2", S::Rectangle, 5160, 240, 2055, 375, Black},
        {"Line1", S::Line, 120, 1680, 2400, 1680, Black},
        {"Line2", S::Line, 120, 1680, 120, 120, Black},
        {"Line3", S::Line, 2400, 120, 120, 120, Black},
        {"Line4", S::Line, 2400, 1680, 2400, 120, Black},
        {"Line5", S::Line, 5040, 1680, 7320, 1680, Black},
        {"Line6", S::Line, 7320, 120, 7320, 1680, Black},
        {"Line7", S::Line, 5040, 120, 7320, 120, Black},
        {"Line8", S::Line, 5040, 1680, 5040, 120, Black},
        {"Line9", S::Line, 2520, 1920, 4920, 1920, Black},
        {"Line10", S::Line, 2520, 2640, 2520, 1920, Black},
        {"Line11", S::Line, 4920, 2640, 4920, 1920, Black},
        {"Line12", S::Line, 2520, 2640, 4920, 2640, Black},
        {"Line13", S::Line, 2520, 600, 4920, 600, Black},
        {"Line14", S::Line, 600, 2040, 1800, 2040, Teal},
        {"Line15", S::Line, 5640, 2040, 6720, 2040, Blue},
    };
    return table;
}

QWidget *controlOf(const FormControls &controls, const Control &row)
{
    return std::visit([&controls](auto member) -> QWidget * { return controls.*member; }, row.member);
}

} // namespace layout
