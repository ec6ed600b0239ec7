#include "app/formbuilder.h"

#include "app/accessibility.h"
#include "app/decorationlayer.h"
#include "app/focusring.h"
#include "app/fontfaces.h"
#include "app/zoomstyle.h"
#include "picture/picturebox.h"
#include "picture/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTextEdit>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

[[noreturn]] void fail(const layout::Control &c, const char *what)
{
    throw std::logic_error(std::string("form builder: ") + (c.name ? c.name : "(unnamed)") + " " + what);
}

// The application's font at a zoom: the font of the window, and of the
// controls that have none of their own.
QFont windowFont(double zoom)
{
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(formPointSize(font.pointSizeF(), zoom));
    else
        font.setPixelSize(qRound(font.pixelSize() * zoom));
    return font;
}

// A font of the layout. Each face is asked for by the name of an installed
// family that stands in for it: its metric twin, or on a desktop without the
// Liberation fonts the next of a short list. A name the font system does not
// know, or a list of names, would cost it a search through every installed
// font for each size and style of the layout.
QFont makeFont(const layout::Font &wanted, double zoom)
{
    if (!wanted.face)
        return windowFont(zoom);
    const QByteArray face(wanted.face);
    const bool serif = face == "Times New Roman";
    const auto font = [&](const QString &family) {
        QFont f(family);
        f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
        f.setPointSizeF(formPointSize(wanted.points, zoom));
        f.setBold(wanted.bold);
        f.setItalic(wanted.italic);
        return f;
    };
    static QHash<QByteArray, QString> standIns;
    auto known = standIns.constFind(face);
    if (known == standIns.cend()) {
        const QStringList candidates = serif ? serifStandIns() : sansStandIns();
        // Without any of them, the face itself: the font system finds the
        // nearest it has. Tried in the size and style wanted, whose font the
        // window loads in any case.
        QString family = QString::fromLatin1(face);
        for (const QString &candidate : candidates)
            if (QFontInfo(font(candidate)).family().compare(candidate, Qt::CaseInsensitive) == 0) {
                family = candidate;
                break;
            }
        known = standIns.insert(face, family);
    }
    return font(*known);
}

void setColour(QWidget *w, QPalette::ColorRole role, const std::optional<QColor> &colour)
{
    if (!colour)
        return;
    QPalette pal = w->palette();
    pal.setColor(role, *colour);
    w->setPalette(pal);
}

Qt::Alignment horizontal(layout::Align a)
{
    return a == layout::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A caption that takes the mouse, so a click or double click on it stays its own.
class CaptionLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
};

// A button on the window's background, in front of the decorations, whose
// outlines it hides where it stands: it fills its background itself before
// it paints. Filled by the toolkit, it would count among the window's opaque
// controls, whose union the toolkit works out again at every move of a box
// in the picture.
template<typename Button>
class OverDecorations : public Button
{
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.fillRect(event->rect(), this->palette().brush(this->backgroundRole()));
        }
        Button::paintEvent(event);
    }
};

// A borderless box in the picture that starts empty shows nothing but its
// background until its first text, yet the toolkit measures its font each time
// the font is set and each time the box is painted, and so loads a font that
// nothing is drawn in. Until that first text the box keeps its font without
// laying anything out in it, and paints its background as the toolkit paints
// an empty box.
class PictureTextBox : public QLineEdit
{
public:
    explicit PictureTextBox(QWidget *parent)
        : QLineEdit(parent)
    {
        connect(this, &QLineEdit::textChanged, this, &PictureTextBox::takeFont);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (m_fontHeld && event->type() == QEvent::FontChange)
            QWidget::changeEvent(event); // repainted and measured again, as with any new font
        else
            QLineEdit::changeEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!m_fontHeld) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    }

private:
    void takeFont()
    {
        m_fontHeld = false;
        disconnect(this, &QLineEdit::textChanged, this, &PictureTextBox::takeFont);
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }

    bool m_fontHeld = true;
};

// --- one factory for each kind of control ---

QWidget *textBox(const layout::Control &c, QWidget *parent)
{
    // A text box lays out its text again with each new font, and the font
    // it would inherit is the window's, which the form never shows in a text
    // box but which costs the font system a search of its own: its own font
    // first (the one the form is built at), then its text.
    const bool emptyInPicture = c.in == layout::Container::Picture && !c.border && layout::shownText(c).isEmpty();
    QLineEdit *edit = emptyInPicture ? new PictureTextBox(parent) : new QLineEdit(parent);
    // The readouts are written by the program only. Made read-only first:
    // the change measures the text cursor's place in the box's font.
    edit->setReadOnly(true);
    edit->setFont(makeFont(c.font, 1.0));
    edit->setText(layout::shownText(c));
    edit->setAlignment(horizontal(c.align) | Qt::AlignVCenter);
    edit->setFrame(c.border);
    edit->setCursorPosition(0);
    setColour(edit, QPalette::Text, c.foreground);
    setColour(edit, QPalette::Base, c.background);
    return edit;
}

QWidget *panel(const layout::Control &c, QWidget *parent)
{
    auto *panel = new QTextEdit(parent);
    panel->setReadOnly(true);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    panel->setAcceptRichText(false);
    panel->setLineWrapMode(QTextEdit::WidgetWidth);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    QTextOption option = panel->document()->defaultTextOption();
    option.setAlignment(horizontal(c.align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    panel->document()->setDefaultTextOption(option);
    setColour(panel->viewport(), QPalette::Base, c.background);
    setColour(panel, QPalette::Base, c.background);
    // Its frame, text area and scroll bar cover its rectangle: the picture
    // need not be painted under it.
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    return panel;
}

QWidget *scrollBar(const layout::Control &c, QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(c.minimum, c.maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(c.value);
    bar->setInvertedControls(false); // Right and Page Down increase
    bar->setTracking(false);         // the change comes on release; dragging is reported apart
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QWidget *picture(const layout::Control &, QWidget *parent)
{
    auto *picture = new PictureBox(parent);
    picture->setFocusPolicy(Qt::StrongFocus);
    return picture;
}

QWidget *optionButton(const layout::Control &c, QWidget *parent)
{
    auto *option = new OverDecorations<QRadioButton>(parent);
    setColour(option, QPalette::Button, c.background); // a button fills with this role
    setColour(option, QPalette::Window, c.background);
    return option;
}

QWidget *checkBox(const layout::Control &c, QWidget *parent)
{
    auto *box = new OverDecorations<QCheckBox>(layout::shownText(c), parent);
    setColour(box, QPalette::WindowText, c.foreground);
    setColour(box, QPalette::Button, c.background);
    setColour(box, QPalette::Window, c.background);
    return box;
}

QWidget *pushButton(const layout::Control &c, QWidget *parent)
{
    auto *button = new QPushButton(layout::shownText(c), parent);
    // Return and Enter press a button as Space does; outside a dialog a push
    // button takes them only as an auto-default button.
    button->setAutoDefault(true);
    return button;
}

QWidget *label(const layout::Control &c, QWidget *parent)
{
    auto *label = new CaptionLabel(layout::shownText(c), parent);
    label->setAlignment(horizontal(c.align) | Qt::AlignTop);
    // A caption on the window's own colour lies behind the decorations and
    // is left to the window's background. Filled, it would be opaque, and
    // every move of a box in the picture would cost the toolkit the union of
    // the window's opaque controls over again.
    label->setAutoFillBackground(c.background != layout::Background);
    label->setFocusPolicy(Qt::NoFocus);
    setColour(label, QPalette::WindowText, c.foreground);
    setColour(label, QPalette::Window, c.background);
    return label;
}

QWidget *makeControl(const layout::Control &c, QWidget *parent)
{
    switch (c.kind) {
    case layout::Kind::TextBox:
        return textBox(c, parent);
    case layout::Kind::Panel:
        return panel(c, parent);
    case layout::Kind::ScrollBar:
        return scrollBar(c, parent);
    case layout::Kind::Picture:
        return picture(c, parent);
    case layout::Kind::OptionButton:
        return optionButton(c, parent);
    case layout::Kind::CheckBox:
        return checkBox(c, parent);
    case layout::Kind::PushButton:
        return pushButton(c, parent);
    case layout::Kind::Label:
        return label(c, parent);
    }
    fail(c, "has no kind");
}

// Every member of FormControls is a control pointer.
constexpr std::size_t MemberCount = sizeof(FormControls) / sizeof(QWidget *);
static_assert(sizeof(FormControls) % sizeof(QWidget *) == 0, "FormControls holds nothing but control pointers");

// A text box lays out its empty text twice as it is made, before it has a
// font of its own: in the application's font, then in the font it inherits
// from the window. No control of the form shows either, and they would cost
// the font system a search and a font of their own. While the form's
// controls are made, both are the font of the first text box of the table,
// which the form loads in any case; then the application's font is what it
// was, before anything takes a font from it, and zoomForm gives the window
// its own.
class TextBoxesMadeIn
{
public:
    TextBoxesMadeIn(QWidget *window, const std::vector<layout::Control> &table)
        : m_applicationFont(QApplication::font())
    {
        for (const auto &c : table)
            if (c.kind == layout::Kind::TextBox && c.font.face) {
                const QFont first = makeFont(c.font, 1.0);
                QApplication::setFont(first);
                window->setFont(first);
                break;
            }
    }
    ~TextBoxesMadeIn() { QApplication::setFont(m_applicationFont); }
    TextBoxesMadeIn(const TextBoxesMadeIn &) = delete;
    TextBoxesMadeIn &operator=(const TextBoxesMadeIn &) = delete;

private:
    QFont m_applicationFont;
};

class FormBuilder
{
public:
    FormBuilder(QWidget *window, FormControls &controls)
        : m_window(window)
        , m_controls(controls)
    {
    }

    void build(const std::vector<layout::Control> &table)
    {
        m_window->setAutoFillBackground(true);
        setColour(m_window, QPalette::Window, layout::Background);

        {
            const TextBoxesMadeIn firstBoxFont(m_window, table);
            for (const auto &c : table)
                add(c);
        }
        if (m_members.size() != MemberCount)
            throw std::logic_error("form builder: " + std::to_string(MemberCount - m_members.size())
                                   + " member(s) of FormControls have no row in the table");

        stackAndOrder(table);
        nameControls(m_controls, table);
        watchFocus(table);
        zoomForm(m_window, m_controls, 1.0, {}, table);
    }

private:
    void add(const layout::Control &c)
    {
        if (!c.name || !m_names.insert(c.name).second)
            fail(c, "is a second row of that name");
        if (!m_tabs.insert(c.tab).second)
            fail(c, "takes a tab position that another row took");
        QWidget *parent = m_window;
        if (c.in == layout::Container::Picture) {
            if (!m_picture)
                fail(c, "lies in the picture, which comes later in the table");
            parent = m_picture;
        }
        QWidget *w = makeControl(c, parent);
        w->setObjectName(QString::fromLatin1(c.name));
        if (c.kind == layout::Kind::Picture)
            m_picture = static_cast<PictureBox *>(w);
        fill(c, w);
    }

    // Puts the control into its member, which must be free and of its kind.
    void fill(const layout::Control &c, QWidget *w)
    {
        std::visit(
            [&](auto member) {
                using Target = std::remove_pointer_t<std::remove_reference_t<decltype(m_controls.*member)>>;
                auto *typed = qobject_cast<Target *>(w);
                if (!typed)
                    fail(c, "is not of the kind of its member");
                if (m_controls.*member)
                    fail(c, "fills a member that another row filled");
                m_controls.*member = typed;
            },
            c.member);
        m_members.insert(w);
    }

    // The decorations lie in front of the captions and behind every other
    // control; the Tab key follows the table's tab positions.
    void stackAndOrder(const std::vector<layout::Control> &table)
    {
        auto *decorations = new DecorationLayer(m_window);
        decorations->lower();
        std::vector<const layout::Control *> tabOrder;
        for (const auto &c : table) {
            if (c.kind == layout::Kind::Label)
                controlOf(m_controls, c)->lower();
            else
                tabOrder.push_back(&c);
        }
        std::sort(tabOrder.begin(), tabOrder.end(), [](auto *a, auto *b) { return a->tab < b->tab; });
        for (std::size_t i = 1; i < tabOrder.size(); ++i)
            QWidget::setTabOrder(controlOf(m_controls, *tabOrder[i - 1]), controlOf(m_controls, *tabOrder[i]));
    }

    void watchFocus(const std::vector<layout::Control> &table)
    {
        // The boxes inside the picture are labels of the drawing, which the
        // picture's description tells whole: no stops of the Tab key. (Once
        // the tab order is set: the toolkit leaves a control that takes no
        // focus out of it.)
        for (const auto &c : table)
            if (c.kind == layout::Kind::TextBox && c.in == layout::Container::Picture)
                controlOf(m_controls, c)->setFocusPolicy(Qt::NoFocus);
        auto *focusRing = new FocusRing(m_window);
        for (const auto &c : table)
            if (c.kind != layout::Kind::Label)
                focusRing->watch(controlOf(m_controls, c));
    }

    QWidget *m_window;
    FormControls &m_controls;
    PictureBox *m_picture = nullptr;
    std::set<std::string> m_names;
    std::set<int> m_tabs;
    std::set<QWidget *> m_members;
};

} // namespace

void buildForm(QWidget *window, FormControls &controls, const std::vector<layout::Control> &table)
{
    FormBuilder(window, controls).build(table);
}

void zoomForm(QWidget *window, const FormControls &controls, double zoom, const FormOverrides &overrides,
              const std::vector<layout::Control> &table)
{
    // The style first, so that the controls are placed with its sizes. The
    // window is built with the application's own and keeps it up to its
    // first zoom other than 100 %; from then on every widget has the
    // window's one ZoomStyle, which takes each new zoom. A new style at each
    // step would cost every widget a round of its own (the text boxes and
    // the panel would lay out their texts once more) before the new place
    // and font below, with which each asks the style for its sizes anew.
    if (auto *style = window->findChild<ZoomStyle *>(QString(), Qt::FindDirectChildrenOnly)) {
        style->setZoom(zoom);
    } else if (zoom != 1.0) {
        style = new ZoomStyle(zoom);
        style->setParent(window);
        window->setStyle(style);
        for (QWidget *w : window->findChildren<QWidget *>())
            w->setStyle(style);
    }
    window->setFont(windowFont(zoom));

    const twips::Scale scale(zoom);
    for (const auto &c : table) {
        QWidget *w = controlOf(controls, c);
        if (c.kind == layout::Kind::Picture)
            static_cast<PictureBox *>(w)->setZoom(zoom); // its border, before the boxes inside it are placed
        if (c.kind == layout::Kind::Panel)
            static_cast<QTextEdit *>(w)->setLineWidth(scale.pixels(1));
        if (c.kind == layout::Kind::TextBox) {
            // A text box keeps 2 pixels at its sides and 1 above and below
            // its text whatever the zoom; text margins make up the rest.
            const int side = scale.pixels(2) - 2;
            const int edge = scale.pixels(1) - 1;
            static_cast<QLineEdit *>(w)->setTextMargins(side, edge, side, edge);
        }
        QRect geometry = formGeometry(c.at, zoom);
        if (c.in == layout::Container::Picture) {
            const QPoint inner = controls.Picture1->contentsRect().topLeft();
            geometry.translate(inner);
            const auto moved = overrides.pictureLefts.constFind(w);
            if (moved != overrides.pictureLefts.cend())
                geometry.moveLeft(inner.x() + qRound(scale.toPixels(*moved)));
        }
        w->setGeometry(geometry);
        // The font last. The panel lays out its text again whenever its font
        // or the width of its text changes; that width takes the style's
        // scroll bar at the new zoom only as the panel is placed. Given its
        // font first, the panel would lay out its text three times.
        layout::Font font = c.font;
        if (c.kind == layout::Kind::Panel && overrides.panelPoints)
            font.points = *overrides.panelPoints;
        w->setFont(makeFont(font, zoom));
    }

    const QRect client = formClientRect(zoom);
    if (auto *decorations = window->findChild<DecorationLayer *>(QStringLiteral("Decorations"))) {
        decorations->setZoom(zoom);
        decorations->setGeometry(client);
    }
    if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        window->resize(client.size());
}

QRect formGeometry(const layout::Rect &t, double zoom)
{
    return twips::Scale(zoom).toPixelRect(t.left, t.top, t.width, t.height);
}

QRect formClientRect(double zoom)
{
    return formGeometry({0, 0, layout::ClientWidth, layout::ClientHeight}, zoom);
}

double formPointSize(double points, double zoom)
{
    return points * zoom;
}
