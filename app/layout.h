#pragma once

#include "app/formcontrols.h"
#include "picture/colours.h"

#include <QColor>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

class QWidget;

// The window's fixed layout. Every position and size is in twips of the
// container's inner area (the window's client area, or the picture's inner
// area for the boxes inside it); the form builder converts them.
namespace layout {

constexpr int ClientWidth = 11310; // 754 px
constexpr int ClientHeight = 7260; // 484 px

const QColor Background(0, 128, 128);
// A colour of the picture (picture/colours.h) as the window's controls take it.
constexpr QColor qColour(picture::Colour c)
{
    return QColor(picture::red(c), picture::green(c), picture::blue(c));
}

enum class Kind { TextBox, Panel, ScrollBar, Picture, OptionButton, CheckBox, PushButton, Label };
enum class Container { Window, Picture };
enum class Align { Left, Centre };

struct Rect
{
    int left = 0, top = 0, width = 0, height = 0;
};

struct Font
{
    const char *face = nullptr; // nullptr: the toolkit's default
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// The member of FormControls that holds a control; its type goes with the kind.
using Member = std::variant<QLineEdit *FormControls::*, QTextEdit *FormControls::*, QScrollBar *FormControls::*,
                            PictureBox *FormControls::*, QRadioButton *FormControls::*, QCheckBox *FormControls::*,
                            QPushButton *FormControls::*, QLabel *FormControls::*>;

// One row of the table. Each kind fills the fields it has; the others keep
// their defaults.
struct Control
{
    const char *name = nullptr;
    Member member;
    Kind kind = Kind::Label;
    Container in = Container::Window;
    Rect at{};
    int tab = 0;                      // position in the keyboard tab order
    QString text;                     // text or caption at start, as written here (shownText())
    std::optional<QColor> foreground; // nullopt: the toolkit's default
    std::optional<QColor> background;
    Font font;
    Align align = Align::Left;
    bool border = true;               // text boxes: false for the borderless ones
    int minimum = 0, maximum = 0, value = 0; // scroll bars
};

// The control that a row made in `controls` (nullptr before buildForm).
QWidget *controlOf(const FormControls &controls, const Control &row);

// All controls, in the order in which they are stacked from back to front
// within their container.
const std::vector<Control> &controls();
const Control &control(const char *name);

// A control's text or caption in the program's language: the text of the
// table is the Russian one, and the translation is looked up by it.
QString shownText(const Control &c);

// The caption whose text names a control for screen readers, for the
// controls that stand under or beside one.
struct CaptionName
{
    const char *control;
    const char *caption;
};

const std::vector<CaptionName> &captionNames();

// Decorative outlines and lines painted on the window background, 1 px wide
// at 100 %; all of them horizontal or vertical.
struct Decoration
{
    enum class Shape { Rectangle, Line };
    const char *name;
    Shape shape;
    int x1, y1, x2, y2; // rectangle: left, top, width, height; line: end points
    QColor colour;
};

const std::vector<Decoration> &decorations();

} // namespace layout
