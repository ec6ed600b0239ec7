#include "app/mainform.h"

#include "app/accessibility.h"
#include "app/clicks.h"
#include "app/icon.h"
#include "app/layout.h"
#include "app/speech.h"
#include "info/texts.h"
#include "model/chargemodel.h"
#include "picture/picturebox.h"
#include "picture/twips.h"

#include <QCheckBox>
#include <QFocusFrame>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The outlines and lines of the window background. They lie in front of the
// captions and behind every other control, and let the mouse through.
class DecorationLayer : public QWidget
{
public:
    explicit DecorationLayer(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Decorations"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // One device-independent pixel wide, along the middle of the pixel
        // row or column that holds the twips position, so that on a screen
        // with more device pixels per pixel the lines keep their width and
        // fill whole device pixels.
        QPainter painter(this);
        const auto px = [](int t) { return std::floor(twips::toPixels(t)) + 0.5; };
        for (const auto &d : layout::decorations()) {
            painter.setPen(QPen(d.colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            if (d.shape == layout::Decoration::Shape::Rectangle) {
                const QRect r = twips::toPixelRect(d.x1, d.y1, d.x2, d.y2);
                painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
            } else {
                painter.drawLine(QPointF(px(d.x1), px(d.y1)), QPointF(px(d.x2), px(d.y2)));
            }
        }
    }
};

QFont makeFont(const layout::Font &wanted, const QFont &fallback)
{
    if (!wanted.face)
        return fallback;
    QFont font(QString::fromLatin1(wanted.face));
    font.setStyleHint(QString::fromLatin1(wanted.face).contains(QLatin1String("Times")) ? QFont::Serif
                                                                                      : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

void installFontSubstitutions()
{
    // fontconfig maps Times New Roman to its metric twin; MS Sans Serif has no
    // alias and would fall to a much wider face.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
}

void setColour(QWidget *w, QPalette::ColorRole role, const std::optional<QColor> &colour)
{
    if (!colour)
        return;
    QPalette pal = w->palette();
    pal.setColor(role, *colour);
    w->setPalette(pal);
}

Qt::Alignment alignment(layout::Align a)
{
    return (a == layout::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// What the program reads as a scroll bar's value; while its thumb is being
// dragged that is the thumb's position.
int valueOf(const QScrollBar *bar)
{
    return bar->sliderPosition();
}

} // namespace

MainForm::MainForm(Platform platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(std::move(platform))
{
    installFontSubstitutions();
    installAccessibleFactories();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Закон Кулона"));
    setWindowIcon(programIcon());
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, layout::Background);
    resize(qRound(twips::toPixels(layout::ClientWidth)), qRound(twips::toPixels(layout::ClientHeight)));

    buildControls();
    nameControls();
    setUpKeyboard();
    setUpSpeech();
    wireHandlers();
    Form_Load();
    Text1->setFocus(Qt::OtherFocusReason);
}

void MainForm::buildControls()
{
    QHash<QString, QWidget *> byName;
    std::vector<std::pair<int, QWidget *>> tabOrder;
    PictureBox *picture = nullptr;
    const QFont defaultFont = font();

    for (const auto &c : layout::controls()) {
        QWidget *parent = c.in == layout::Container::Picture ? static_cast<QWidget *>(picture) : this;
        QWidget *w = nullptr;
        switch (c.kind) {
        case layout::Kind::TextBox: {
            auto *edit = new QLineEdit(c.text, parent);
            edit->setAlignment(alignment(c.align));
            edit->setFrame(c.border);
            // The readouts are written by the program only.
            edit->setReadOnly(true);
            edit->setCursorPosition(0);
            setColour(edit, QPalette::Text, c.foreground);
            setColour(edit, QPalette::Base, c.background);
            w = edit;
            break;
        }
        case layout::Kind::Panel: {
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
            option.setAlignment(Qt::AlignHCenter);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            panel->document()->setDefaultTextOption(option);
            setColour(panel->viewport(), QPalette::Base, c.background);
            setColour(panel, QPalette::Base, c.background);
            w = panel;
            break;
        }
        case layout::Kind::ScrollBar: {
            auto *bar = new QScrollBar(Qt::Horizontal, parent);
            bar->setRange(c.minimum, c.maximum);
            bar->setSingleStep(1);
            bar->setPageStep(1);
            bar->setValue(c.value);
            bar->setInvertedControls(false); // Right and Page Down increase
            bar->setTracking(false);         // the change comes on release; dragging is reported apart
            bar->setFocusPolicy(Qt::StrongFocus);
            w = bar;
            break;
        }
        case layout::Kind::Picture:
            picture = new PictureBox(parent);
            picture->setFocusPolicy(Qt::StrongFocus);
            w = picture;
            break;
        case layout::Kind::OptionButton: {
            auto *option = new QRadioButton(parent);
            option->setAutoFillBackground(true);
            setColour(option, QPalette::Button, c.background); // a button fills with this role
            setColour(option, QPalette::Window, c.background);
            w = option;
            break;
        }
        case layout::Kind::CheckBox: {
            auto *box = new QCheckBox(c.text, parent);
            box->setAutoFillBackground(true);
            setColour(box, QPalette::WindowText, c.foreground);
            setColour(box, QPalette::Button, c.background);
            setColour(box, QPalette::Window, c.background);
            w = box;
            break;
        }
        case layout::Kind::PushButton:
            w = new QPushButton(c.text, parent);
            break;
        case layout::Kind::Label: {
            auto *label = new CaptionLabel(c.text, parent);
            label->setAlignment((c.align == layout::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft)
                                | Qt::AlignTop);
            label->setAutoFillBackground(true);
            label->setFocusPolicy(Qt::NoFocus);
            setColour(label, QPalette::WindowText, c.foreground);
            setColour(label, QPalette::Window, c.background);
            w = label;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(c.name));
        w->setFont(makeFont(c.font, defaultFont));
        QRect geometry = twips::toPixelRect(c.left, c.top, c.width, c.height);
        if (parent == picture)
            geometry.translate(picture->contentsRect().topLeft());
        w->setGeometry(geometry);
        byName.insert(w->objectName(), w);
        if (c.kind != layout::Kind::Label)
            tabOrder.emplace_back(c.tab, w);
    }

    m_decorations = new DecorationLayer(this);
    m_decorations->setGeometry(rect());
    m_decorations->lower();
    for (QWidget *w : byName)
        if (qobject_cast<QLabel *>(w))
            w->lower();

    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    auto get = [&byName](const char *name, auto *&member) {
        member = qobject_cast<std::remove_reference_t<decltype(*member)> *>(byName.value(QString::fromLatin1(name)));
        Q_ASSERT(member);
    };
    get("Text1", Text1);
    get("Text2", Text2);
    get("Text3", Text3);
    get("Text4", Text4);
    get("Text5", Text5);
    get("Text6", Text6);
    get("Text7", Text7);
    get("Text8", Text8);
    get("Text9", Text9);
    get("Text10", Text10);
    get("Text11", Text11);
    get("Text12", Text12);
    get("HScroll1", HScroll1);
    get("HScroll2", HScroll2);
    get("HScroll3", HScroll3);
    get("Picture1", Picture1);
    get("Option1", Option1);
    get("Option2", Option2);
    get("Check1", Check1);
    get("Check2", Check2);
    get("Command1", Command1);
    get("Command2", Command2);
    get("Command3", Command3);
    get("Command4", Command4);
    get("Command5", Command5);
    get("Label1", Label1);
    get("Label2", Label2);
    get("Label3", Label3);
    get("Label4", Label4);
    get("Label5", Label5);
    get("Label6", Label6);
    get("Label7", Label7);
}

void MainForm::nameControls()
{
    // Screen readers name each control after the caption it stands under or
    // beside; check boxes, buttons and captions speak their own texts.
    const std::pair<QWidget *, const char *> captions[] = {
        {HScroll1, "Label2"}, {Text1, "Label2"}, {HScroll2, "Label3"}, {Text2, "Label3"},
        {HScroll3, "Label1"}, {Text5, "Label1"}, {Option1, "Label7"}, {Text3, "Label7"},
        {Option2, "Label4"},  {Text4, "Label5"}, {Text6, "Label6"},
    };
    for (const auto &[control, caption] : captions)
        control->setAccessibleName(layout::control(caption).text);
    // The boxes inside the picture are labels: their text is their name (the
    // views keep it so). The picture is named by its view (its tooltip) and
    // described by what it shows; the panel, which has no caption, has a
    // name of its own.
    Text9->setAccessibleName(Text9->text());
    Text12->setAccessibleName(info::panelName());
    Picture1->setAccessibleName(picture::blankPictureName());
    Picture1->setAccessibleDescription(picture::describe(picture::Shown::Nothing, m_charges, valueOf(HScroll3)));
}

void MainForm::setUpKeyboard()
{
    for (QScrollBar *bar : {HScroll1, HScroll2, HScroll3})
        new ScrollBarKeys(bar);
    new OptionKeys({Option1, Option2});
    // Return and Enter press a button as Space does; outside a dialog a push
    // button takes them only as an auto-default button.
    for (QPushButton *button : {Command1, Command2, Command3, Command4, Command5})
        button->setAutoDefault(true);
    // The labels inside the picture belong to the drawing, which the
    // picture's description tells whole: they are no stops of the Tab key.
    for (QLineEdit *label : {Text7, Text8, Text9, Text10, Text11})
        label->setFocusPolicy(Qt::NoFocus);
    auto *focusRing = new FocusRing(this);
    for (const auto &c : layout::controls())
        if (c.kind != layout::Kind::Label)
            focusRing->watch(findChild<QWidget *>(QString::fromLatin1(c.name)));
}

void MainForm::setUpSpeech()
{
    // Before the handlers are wired: the scroll bars' voice takes the
    // readouts as they were before each step.
    m_panelVoice = new PanelVoice(this);
    new StepVoice(this, {{HScroll1, Text1}, {HScroll2, Text2}, {HScroll3, Text5}},
                  {Text1, Text2, Text5, Text3, Text4, Text6});
}

void MainForm::wireHandlers()
{
    auto onClick = [this](QWidget *w, void (MainForm::*handler)()) {
        connect(new ClickWatcher(w), &ClickWatcher::clicked, this, handler);
    };
    onClick(Text1, &MainForm::Text1_Click);
    onClick(Text2, &MainForm::Text2_Click);
    onClick(Text3, &MainForm::Text3_Click);
    onClick(Text4, &MainForm::Text4_Click);
    onClick(Text6, &MainForm::Text6_Click);
    // The remaining text boxes have no click of their own, but a double click
    // on them must not reach the window either.
    for (QWidget *w : {static_cast<QWidget *>(Text5), static_cast<QWidget *>(Text7), static_cast<QWidget *>(Text8),
                       static_cast<QWidget *>(Text9), static_cast<QWidget *>(Text10),
                       static_cast<QWidget *>(Text11)})
        new ClickWatcher(w);
    connect(Text12, &QTextEdit::textChanged, this, &MainForm::Text12_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &MainForm::HScroll1_Change);
    connect(HScroll1, &QScrollBar::sliderMoved, this, &MainForm::HScroll1_Scroll);
    connect(HScroll2, &QScrollBar::valueChanged, this, &MainForm::HScroll2_Change);
    connect(HScroll2, &QScrollBar::sliderMoved, this, &MainForm::HScroll2_Scroll);
    connect(HScroll3, &QScrollBar::valueChanged, this, &MainForm::HScroll3_Change);
    connect(Picture1, &PictureBox::clicked, this, &MainForm::Picture1_Click);
    connect(Picture1, &PictureBox::doubleClicked, this, &MainForm::Picture1_DblClick);
    connect(Option1, &QRadioButton::clicked, this, &MainForm::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &MainForm::Option2_Click);
    connect(Check1, &QCheckBox::clicked, this, &MainForm::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &MainForm::Check2_Click);
    connect(Command1, &QPushButton::clicked, this, &MainForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MainForm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &MainForm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &MainForm::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &MainForm::Command5_Click);
    onClick(Label1, &MainForm::Label1_Click);
    onClick(Label2, &MainForm::Label2_Click);
    onClick(Label3, &MainForm::Label3_Click);
    onClick(Label4, &MainForm::Label4_Click);
    onClick(Label5, &MainForm::Label5_Click);
    onClick(Label6, &MainForm::Label6_Click);
    onClick(Label7, &MainForm::Label7_Click);
}

void MainForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Only the background itself ends the program, never a control in front
    // of it; the painted lines and frames let the mouse through to it.
    if (!childAt(event->position().toPoint()))
        Form_DblClick();
}

// --- start-up and ending ---

void MainForm::Form_Load()
{
    InitData();
}

void MainForm::InitData()
{
    m_bank.fill();
    m_testRun.start();
    InfoFontSize = info::GreetingFontSize;
    Text12_Change();
    InfoText = info::greeting();
    setPanelText(InfoText);
    InfoFontSize = info::PanelFontSize;
    Text12_Change();
    InfoText.clear();
    Text1->setText(model::chargeReadout(valueOf(HScroll1)));
    Text2->setText(model::chargeReadout(valueOf(HScroll2)));
    Text5->setText(model::startDistanceReadout(valueOf(HScroll3)));
}

void MainForm::Form_DblClick()
{
    m_platform.endProgram();
}

void MainForm::Command4_Click()
{
    m_platform.beep();
    m_platform.endProgram();
}

// --- the charge model ---

void MainForm::recalculate()
{
    m_charges.recalculate(valueOf(HScroll1), valueOf(HScroll2), valueOf(HScroll3));
}

void MainForm::writeReadouts()
{
    Text3->setText(model::forceReadout(m_charges.force()));
    Text1->setText(model::chargeReadout(valueOf(HScroll1)));
    Text2->setText(model::chargeReadout(valueOf(HScroll2)));
}

void MainForm::dispatchView()
{
    if (Option1->isChecked())
        DrawForces();
    else
        DrawFieldStrength();
}

void MainForm::HScroll1_Change()
{
    recalculate();
    dispatchView();
    writeReadouts();
}

void MainForm::HScroll1_Scroll()
{
    HScroll1_Change();
}

void MainForm::HScroll2_Change()
{
    recalculate();
    dispatchView();
    writeReadouts();
}

void MainForm::HScroll2_Scroll()
{
    HScroll2_Change();
}

void MainForm::HScroll3_Change()
{
    const int r = valueOf(HScroll3);
    Text5->setText(model::distanceReadout(r));
    recalculate();
    writeReadouts();
    dispatchView();
    const auto lefts = model::chargeLabelLefts(static_cast<float>(Picture1->innerSizeTwips().width()), r);
    moveInPicture(Text7, lefts.text7);
    moveInPicture(Text8, lefts.text8);
}

void MainForm::Option1_Click()
{
    if (Option1->isChecked())
        DrawForces();
}

void MainForm::Option2_Click()
{
    if (Option2->isChecked())
        DrawFieldStrength();
}

void MainForm::Picture1_Click()
{
    Picture1_Change();
}

void MainForm::Picture1_Change()
{
    DrawForces();
}

void MainForm::Picture1_DblClick()
{
    Picture1->clear();
    DrawFieldStrength();
}

// --- the picture ---

picture::ViewInput MainForm::viewInput() const
{
    const QSizeF inner = Picture1->innerSizeTwips();
    picture::ViewInput in;
    in.q1 = valueOf(HScroll1);
    in.q2 = valueOf(HScroll2);
    in.r = valueOf(HScroll3);
    in.innerWidth = static_cast<float>(inner.width());
    in.innerHeight = static_cast<float>(inner.height());
    in.fillColour = picture::rgb(layout::FillColour.red(), layout::FillColour.green(), layout::FillColour.blue());
    return in;
}

void MainForm::DrawForces()
{
    applyView(picture::drawForces(m_charges, m_colours, viewInput()), picture::Shown::Forces);
}

void MainForm::DrawFieldStrength()
{
    applyView(picture::drawFieldStrength(m_charges, m_colours, viewInput()), picture::Shown::FieldStrengths);
}

void MainForm::applyView(const picture::View &view, picture::Shown shown)
{
    Text3->setText(view.text3);
    Text4->setText(view.text4);
    Text6->setText(view.text6);
    Picture1->setPrimitives(view.primitives);
    moveInPicture(Text10, view.text10Left);
    moveInPicture(Text11, view.text11Left);
    Text7->setText(view.text7);
    Text8->setText(view.text8);
    Text10->setText(view.text10);
    Text11->setText(view.text11);
    for (QLineEdit *label : {Text7, Text8, Text10, Text11})
        label->setAccessibleName(label->text());
    Picture1->setToolTip(view.tooltip); // also the picture's name for screen readers
    Picture1->setAccessibleDescription(picture::describe(shown, m_charges, valueOf(HScroll3)));
}

void MainForm::moveInPicture(QWidget *box, float leftTwips)
{
    const int x = Picture1->contentsRect().left() + qRound(twips::toPixels(leftTwips));
    box->move(x, box->y());
}

// --- the information panel ---

void MainForm::setPanelText(const QString &text)
{
    // A screen reader hears the new text from the control that has the focus;
    // nothing here moves the focus.
    m_panelText = text;
    m_panelVoice->say(text);
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Text12->setPlainText(shown);
}

void MainForm::Text12_Change()
{
    if (!InfoFontSize)
        return;
    QFont f = Text12->font();
    f.setPointSizeF(static_cast<float>(*InfoFontSize));
    Text12->setFont(f);
}

void MainForm::showReference(const QString &text)
{
    if (!info::referenceClickShows(Check1->isChecked(), Check2->isChecked()))
        return;
    InfoText = text;
    setPanelText(InfoText);
    InfoText.clear();
}

void MainForm::Command5_Click()
{
    InfoText = info::helpText();
    setPanelText(InfoText);
    InfoText.clear();
}

void MainForm::Label1_Click() {}
void MainForm::Label2_Click() { showReference(info::referenceText(info::Topic::Label2)); }
void MainForm::Label3_Click() { showReference(info::referenceText(info::Topic::Label3)); }
void MainForm::Label4_Click() { showReference(info::referenceText(info::Topic::Label4)); }
void MainForm::Label5_Click() { showReference(info::referenceText(info::Topic::Label5)); }
void MainForm::Label6_Click() { showReference(info::referenceText(info::Topic::Label6)); }
void MainForm::Label7_Click() { showReference(info::referenceText(info::Topic::Label7)); }
void MainForm::Text1_Click() { showReference(info::referenceText(info::Topic::Text1)); }
void MainForm::Text2_Click() { showReference(info::referenceText(info::Topic::Text2)); }
void MainForm::Text3_Click() { showReference(info::referenceText(info::Topic::Text3)); }
void MainForm::Text4_Click() { showReference(info::referenceText(info::Topic::Text4)); }
void MainForm::Text6_Click() { showReference(info::referenceText(info::Topic::Text6)); }

// --- the tests ---

quiz::TestControls MainForm::testControls() const
{
    quiz::TestControls c;
    c.check1Ticked = Check1->isChecked();
    c.check2Ticked = Check2->isChecked();
    c.check1Enabled = Check1->isEnabled();
    c.check2Enabled = Check2->isEnabled();
    c.command1Enabled = Command1->isEnabled();
    c.command2Enabled = Command2->isEnabled();
    return c;
}

void MainForm::applyTestControls(const quiz::TestControls &c)
{
    // "Следующий вопрос" and "Ввод ответа" take turns. When the one that has
    // the keyboard focus goes grey, the focus passes to the other, so that a
    // pupil at the keyboard goes on with Enter; the one coming on is enabled
    // first, or the focus would slip on to the next control.
    QPushButton *handTo = nullptr;
    if (focusWidget() == Command1 && !c.command1Enabled && c.command2Enabled)
        handTo = Command2;
    else if (focusWidget() == Command2 && !c.command2Enabled && c.command1Enabled)
        handTo = Command1;
    if (handTo) {
        handTo->setEnabled(true);
        handTo->setFocus(Qt::OtherFocusReason);
    }
    Check1->setEnabled(c.check1Enabled);
    Check2->setEnabled(c.check2Enabled);
    Check1->setChecked(c.check1Ticked);
    Check2->setChecked(c.check2Ticked);
    Command1->setEnabled(c.command1Enabled);
    Command2->setEnabled(c.command2Enabled);
}

quiz::TestUi MainForm::testUi()
{
    quiz::TestUi ui;
    ui.showInPanel = [this](const QString &text) { setPanelText(text); };
    ui.prompt = [this](const QString &prompt) { return m_platform.askText(this, prompt, promptPlace()); };
    return ui;
}

PromptPlace MainForm::promptPlace() const
{
    // The panel holds the question when the prompt opens: it is the prompt's
    // title, and the prompt opens over the picture below the panel, so that
    // the question stays in sight.
    PromptPlace place;
    place.caption = m_panelText.simplified();
    const QPoint below = Text12->mapToGlobal(QPoint(0, Text12->height()));
    place.area = QRect(below, Picture1->mapToGlobal(Picture1->rect().bottomRight()));
    place.area.setLeft(Picture1->mapToGlobal(QPoint(0, 0)).x());
    return place;
}

void MainForm::Check1_Click()
{
    auto c = testControls();
    m_testRun.Check1_Click(c);
    applyTestControls(c);
}

void MainForm::Check2_Click()
{
    auto c = testControls();
    m_testRun.Check2_Click(c);
    applyTestControls(c);
}

void MainForm::Command1_Click()
{
    auto c = testControls();
    m_testRun.Command1_Click(c, testUi());
    applyTestControls(c);
}

void MainForm::Command2_Click()
{
    auto c = testControls();
    m_testRun.Command2_Click(c, testUi());
    applyTestControls(c);
}

void MainForm::Command3_Click()
{
    auto c = testControls();
    m_testRun.Command3_Click(c, testUi());
    applyTestControls(c);
}
