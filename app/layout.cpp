#include "app/layout.h"

#include <cstring>
#include <stdexcept>

namespace layout {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);
const QColor Blue(0, 0, 255);
const QColor Teal(0, 192, 192);
const QColor Red(255, 0, 0);

const Font Sans12B{"MS Sans Serif", 12, true};
const Font Sans135B{"MS Sans Serif", 13.5, true};
const Font Sans825{"MS Sans Serif", 8.25};
const Font Sans825B{"MS Sans Serif", 8.25, true};
const Font Sans825BI{"MS Sans Serif", 8.25, true, true};
const Font Serif1425B{"Times New Roman", 14.25, true};

constexpr auto W = Container::Window;
constexpr auto P = Container::Picture;
constexpr auto C = Align::Centre;
constexpr auto L = Align::Left;
const std::optional<QColor> Default;

std::vector<Control> makeControls()
{
    using K = Kind;
    const QColor pale = PictureBackground;
    const QColor bg = Background;
    // Labels first: every windowed control lies in front of them.
    return {
        {"Label1", K::Label, W, 2640, 1560, 2175, 255, "Расстояние", Black, bg, Sans12B, C, true, 4},
        {"Label2", K::Label, W, 360, 240, 1815, 375, "Заряд1=q1", White, bg, Sans12B, C, true, 7},
        {"Label3", K::Label, W, 5280, 240, 1935, 375, "Заряд2=q2", White, bg, Sans12B, C, true, 8},
        {"Label4", K::Label, W, 2760, 2160, 2175, 375, "Напряжённости", DarkBlue, bg, Serif1425B, L, true, 22},
        {"Label5", K::Label, W, 5160, 1680, 2055, 375, "Модуль E1", Blue, bg, Sans135B, C, true, 9},
        {"Label6", K::Label, W, 120, 1680, 2175, 375, "Модуль E2", Teal, bg, Sans135B, C, true, 14},
        {"Label7", K::Label, W, 3000, 120, 1815, 375, "Силы", DarkRed, bg, Font{"Times New Roman", 15.75, true}, C,
         true, 23},

        {"Text1", K::TextBox, W, 240, 720, 2055, 420, "", Black, Default, Sans12B, C, true, 0},
        {"Text2", K::TextBox, W, 5160, 720, 2055, 420, "", Black, Default, Sans12B, C, true, 2},
        {"Text3", K::TextBox, W, 2520, 720, 2415, 435, "", Red, Default, Sans135B, C, true, 5},
        {"Text4", K::TextBox, W, 5160, 2160, 2175, 495, "", Blue, Default, Sans135B, C, true, 6},
        {"Text6", K::TextBox, W, 120, 2160, 2175, 495, "", Teal, Default, Sans135B, L, true, 13},
        {"HScroll1", K::ScrollBar, W, 240, 1320, 2055, 255, "", Default, Default, {}, L, true, 1, -10, 10, 0},
        {"HScroll2", K::ScrollBar, W, 5160, 1320, 2055, 255, "", Default, Default, {}, L, true, 3, -10, 10, 0},
        {"HScroll3", K::ScrollBar, W, 2640, 1320, 2175, 255, "", Default, Default, {}, L, true, 11, 15, 100, 45},
        {"Option1", K::OptionButton, W, 2640, 120, 255, 375, "", Default, bg, {}, L, true, 20},
        {"Option2", K::OptionButton, W, 2520, 2160, 255, 375, "", Default, bg, {}, L, true, 21},
        {"Check1", K::CheckBox, W, 7440, 120, 3135, 375, "Тест сила Кулона", DarkRed, bg, Serif1425B, L, true, 25},
        {"Check2", K::CheckBox, W, 7440, 720, 3255, 375, "Тест напряжённость", DarkBlue, bg, Serif1425B, L, true,
         26},
        {"Command1", K::PushButton, W, 7440, 1320, 1935, 375, "Следующий вопрос", Default, Default,
         Font{"Times New Roman", 11.25}, C, true, 27},
        {"Command2", K::PushButton, W, 7440, 1800, 1935, 375, "Ввод ответа", Default, Default,
         Font{"Times New Roman", 12}, C, true, 28},
        {"Command3", K::PushButton, W, 7440, 2280, 1935, 375, "Результаты", Default, Default,
         Font{"Times New Roman", 12}, C, true, 29},
        {"Command4", K::PushButton, W, 9600, 2160, 1455, 495, "Выход", Default, Default,
         Font{"MS Sans Serif", 13.5}, C, true, 30},
        {"Command5", K::PushButton, W, 9600, 1320, 1455, 375, "Справка", Default, Default,
         Font{"Times New Roman", 12}, C, true, 31},
        {"Picture1", K::Picture, W, 120, 2760, 11295, 4515, "", Default, pale, {}, L, true, 10},
        {"Text5", K::TextBox, W, 5280, 6360, 1215, 300, "", Default, pale, Sans12B, C, false, 12},

        // Inside the picture; the information panel in front of the rest.
        {"Text7", K::TextBox, P, 3360, 3720, 615, 195, "", Default, pale, Sans825BI, L, false, 15},
        {"Text8", K::TextBox, P, 7560, 3720, 615, 195, "", Default, pale, Sans825BI, L, false, 16},
        {"Text9", K::TextBox, P, 3960, 4200, 3735, 285, "Силы - 1 клик. Напряжённость - 2 клика", Default, pale,
         Sans825, C, false, 17},
        {"Text10", K::TextBox, P, 1800, 2640, 495, 195, "", Default, pale, Sans825B, L, false, 18},
        {"Text11", K::TextBox, P, 7440, 2760, 495, 195, "", Default, pale, Sans825B, L, false, 19},
        {"Text12", K::Panel, P, 0, 0, 11055, 2175, "", Default, pale, Serif1425B, C, true, 24},
    };
}

} // namespace

const std::vector<Control> &controls()
{
    static const std::vector<Control> table = makeControls();
    return table;
}

const Control &control(const char *name)
{
    for (const auto &c : controls())
        if (std::strcmp(c.name, name) == 0)
            return c;
    throw std::out_of_range(name);
}

const std::vector<Decoration> &decorations()
{
    using S = Decoration::Shape;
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

} // namespace layout
