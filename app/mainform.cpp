#include "app/mainform.h"

#include "app/accessibility.h"
#include "app/formbuilder.h"
#include "app/icon.h"
#include "app/layout.h"
#include "app/narration.h"
#include "app/panelvoice.h"
#include "input/promptguard.h"
#include "app/stepvoice.h"
#include "app/zoom.h"
#include "input/voicekeys.h"
#include "input/windowinput.h"
#include "input/zoomkeys.h"
#include "info/lineends.h"
#include "info/texts.h"
#include "model/chargemodel.h"
#include "input/clickwatcher.h"
#include "picture/picturebox.h"
#include "picture/twips.h"
#include "speech/spoken.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// How long after leaving the maximised state the window system may still be
// placing the window, in milliseconds; a loaded machine takes its time.
constexpr int UnmaximisedSettles = 3000;
constexpr int SizeAsksAfterUnmaximised = 3;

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
    // One look on every desktop: Qt's own Fusion style, in which every caption
    // of the layout fits (Windows' native style clips the widest button's).
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    installAccessibleFactories();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Закон Кулона"));
    setWindowIcon(programIcon());
    buildForm(this, *this);
    // From the first frame on, as every zoom step sets it again.
    setMinimumSize(zoom::clientSize(m_zoom));
    installInput();
    setUpSpeech();
    wireHandlers();
    Form_Load();
    Text1->setFocus(Qt::OtherFocusReason);
}

// Text boxes and captions have no click of their own: the click rule gives
// them one. Every text box takes it, so that a double click on one never
// reaches the window; those without a handler do nothing with it.
std::vector<std::pair<QWidget *, void (MainForm::*)()>> MainForm::clicks()
{
    return {
        {Text1, &MainForm::Text1_Click},   {Text2, &MainForm::Text2_Click},   {Text3, &MainForm::Text3_Click},
        {Text4, &MainForm::Text4_Click},   {Text6, &MainForm::Text6_Click},   {Label1, &MainForm::Label1_Click},
        {Label2, &MainForm::Label2_Click}, {Label3, &MainForm::Label3_Click}, {Label4, &MainForm::Label4_Click},
        {Label5, &MainForm::Label5_Click}, {Label6, &MainForm::Label6_Click}, {Label7, &MainForm::Label7_Click},
        {Text5, nullptr},                  {Text7, nullptr},                  {Text8, nullptr},
        {Text9, nullptr},                  {Text10, nullptr},                 {Text11, nullptr},
    };
}

// Every filter of the window's input (input/windowinput.h), before the
// voices, which listen to the keys that the filters of the controls take.
void MainForm::installInput()
{
    WindowControls controls;
    controls.window = this;
    for (const auto &click : clicks())
        controls.clickable.push_back(click.first);
    controls.scrollBars = {HScroll1, HScroll2, HScroll3};
    controls.optionGroup = {Option1, Option2};
    // The window system's close ends the program, also while the prompt is open.
    controls.onClose = [this] { m_platform.endProgram(); };
    m_input = installWindowInput(controls);
}

void MainForm::setUpSpeech()
{
    // Before the handlers are wired: the scroll bars' voice takes the
    // readouts as they were before each step. The picture is described by
    // what it shows, from the first view on named by it; the blank picture's
    // description is there from the start, each drawing's when it is asked for.
    m_panelVoice = new PanelVoice(this);
    new StepVoice(this, {{HScroll1, Text1}, {HScroll2, Text2}, {HScroll3, Text5}},
                  {Text1, Text2, Text5, Text3, Text4, Text6});
    nameDrawing(*this, nullptr, describer(picture::Shown::Nothing));
    Picture1->description();
    // The program's own voice says what the notices tell; its voice is made
    // when it is first turned on.
    m_narration = new Narration(this, m_platform.makeVoice);
    connect(m_narration, &Narration::unavailable, this, &MainForm::voiceUnavailable);
}

void MainForm::startVoice()
{
    if (m_platform.screenReaderRunning && m_platform.screenReaderRunning())
        emit voiceLeftToKey(); // a blind pupil is not to hear two voices by surprise
    else
        m_narration->turnOnQuietly();
}

// --- the zoom ---

void MainForm::setZoom(int percent)
{
    if (!zoom::isStep(percent))
        throw std::invalid_argument("MainForm::setZoom: no zoom of " + std::to_string(percent) + " %");
    if (percent == m_zoom)
        return; // the form is placed at this zoom already
    m_zoom = percent;
    // Every control takes a new font and place, and the window a new size:
    // the window is painted once, all of it, when everything is in place,
    // and nothing is marked for painting as each control changes.
    setUpdatesEnabled(false);
    // Before the controls are placed, so that a step down can shrink the
    // window; a window system that hands the window an older, smaller size
    // (a compositor may, when a dialog opens) gets this one instead.
    setMinimumSize(zoom::clientSize(percent));
    // The layout with what the form state puts elsewhere: the panel's text
    // at the size the program gave it, and the boxes the program moved.
    FormOverrides overrides;
    if (InfoFontSize)
        overrides.panelPoints = *InfoFontSize;
    overrides.pictureLefts = m_movedLefts;
    zoomForm(this, *this, zoom::factor(percent), overrides);
    setUpdatesEnabled(true);
    keepOnScreen();
    refitPrompt();
}

QString MainForm::windowSystem() const
{
    return m_platform.windowSystem ? m_platform.windowSystem() : QGuiApplication::platformName();
}

QMargins MainForm::frameMargins() const
{
    if (m_platform.frameMargins)
        return m_platform.frameMargins(this);
    const QWindow *w = windowHandle();
    return w ? w->frameMargins() : QMargins();
}

QSize MainForm::countedFrame() const
{
    const QMargins frame = zoom::countedFrame(windowSystem(), frameMargins());
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

int MainForm::largestZoom() const
{
    const QScreen *s = screen();
    return s ? zoom::largestFitting(s->availableGeometry().size(), countedFrame()) : zoom::Smallest;
}

// A screen smaller than the window at 100 % leaves part of it off the
// screen, as far as the layout goes: said once, until the window fits again.
void MainForm::noteCutOff()
{
    const QScreen *s = screen();
    const bool cutOff = s && !zoom::fits(zoom::Smallest, s->availableGeometry().size(), countedFrame());
    if (cutOff && !m_cutOff)
        emit doesNotFit();
    m_cutOff = cutOff;
}

void MainForm::zoomBy(int steps)
{
    const int wanted = std::clamp(m_zoom + steps * zoom::Step, zoom::Smallest, zoom::Largest);
    // A step up is offered only as far as the window fits the screen.
    if (wanted == m_zoom || (wanted > m_zoom && wanted > largestZoom()))
        return;
    setZoom(wanted);
}

void MainForm::showAtZoom(int percent)
{
    if (!zoom::isStep(percent))
        throw std::invalid_argument("MainForm::showAtZoom: no zoom of " + std::to_string(percent) + " %");
    m_askedZoom = percent;
    // The frame is not known yet: without it, as far as the screen goes.
    setZoom(std::min(percent, largestZoom()));
    show();
}

// A window that grew past the edge of the screen's available area moves back
// in, as far as it can; a maximised one stays where it is, and so does one
// whose place the compositor alone decides.
void MainForm::keepOnScreen()
{
    const QScreen *s = screen();
    if (!s || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        || !windowSystemNamed(windowSystem()).movesWindows)
        return;
    // Back from maximised, the window system may tell the margins of the
    // maximised frame (no borders) for a while, or already those of the
    // normal one: the right and bottom edges count the wider of the two, the
    // left and top the narrower, so that the window ends inside the screen
    // and is not moved by a border's width for nothing.
    QMargins frame = frameMargins();
    if (!m_unmaximising.hasExpired())
        frame = QMargins(std::min(frame.left(), m_normalFrame.left()), std::min(frame.top(), m_normalFrame.top()),
                         std::max(frame.right(), m_normalFrame.right()),
                         std::max(frame.bottom(), m_normalFrame.bottom()));
    const QRect available = s->availableGeometry().marginsRemoved(frame);
    const QRect client = geometry();
    QPoint to = client.topLeft();
    to.setX(std::max(available.left(), std::min(to.x(), available.right() + 1 - client.width())));
    to.setY(std::max(available.top(), std::min(to.y(), available.bottom() + 1 - client.height())));
    if (to != client.topLeft())
        move(pos() + (to - client.topLeft()));
}

void MainForm::fitToScreen()
{
    const int fits = largestZoom();
    if (m_zoom > fits) {
        const int from = m_zoom;
        setZoom(fits);
        emit steppedDown(from, fits);
    }
    noteCutOff();
    keepOnScreen();
    refitPrompt();
}

void MainForm::watchScreen(QScreen *screen)
{
    disconnect(m_screenArea);
    if (screen)
        m_screenArea = connect(screen, &QScreen::availableGeometryChanged, this, &MainForm::fitToScreen);
}

void MainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_shownOnce, true))
        return;
    // The window's screen, and its first exposure, by which the window
    // system has framed it.
    QWindow *w = windowHandle();
    if (!w)
        return;
    w->installEventFilter(this);
    watchScreen(w->screen());
    connect(w, &QWindow::screenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        fitToScreen();
    });
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The first exposure, by which the window system has framed the window:
    // the zoom that showAtZoom asked for once more, now with the frame, and
    // whether the window fits the screen at all.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        if (const int asked = std::exchange(m_askedZoom, 0)) {
            const int fits = largestZoom();
            if (m_zoom > fits)
                setZoom(fits);
            keepOnScreen();
            if (asked > m_zoom)
                emit openedSmaller(asked, m_zoom);
        }
        noteCutOff();
    }
    return QWidget::eventFilter(watched, event);
}

void MainForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Back from the maximised or full-screen state, the window system gives
    // the window the size it had before; the zoom may have changed since.
    const Qt::WindowStates whole = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates was = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if ((was & whole) && !(windowState() & (whole | Qt::WindowMinimized))) {
        // Where the window goes back to, and when, is the window system's:
        // under X11 its old place, or even its old size, may come a while
        // after this, and a window grown meanwhile may stick out there. For
        // a while it is kept at the zoom's size and on the screen, at every
        // place it gets (moveEvent, resizeEvent), from this resize on.
        m_unmaximising.setRemainingTime(UnmaximisedSettles);
        m_sizeAsksLeft = SizeAsksAfterUnmaximised;
        resize(zoom::clientSize(m_zoom));
        fitToScreen();
    }
}

void MainForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    windowPlaced();
    refitPrompt();
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    windowPlaced();
    refitPrompt();
}

// The open prompt lies below the panel, over the picture, and stays there
// through a zoom step and a move of the window (which may come from the
// window system a while after the program asked for it).
void MainForm::refitPrompt()
{
    if (m_platform.refitPrompt && PromptGuard::blocks(this))
        m_platform.refitPrompt(promptPlace());
}

// At every move and resize in the normal state: the frame's margins noted,
// or, back from maximised, the window kept at its size and on the screen.
void MainForm::windowPlaced()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (m_unmaximising.hasExpired()) {
        m_normalFrame = frameMargins();
        return;
    }
    if (size() == zoom::clientSize(m_zoom))
        keepOnScreen();
    else if (m_sizeAsksLeft > 0) {
        // Not for ever: a window system that holds its own size has it.
        --m_sizeAsksLeft;
        resize(zoom::clientSize(m_zoom));
    }
}

void MainForm::wireHandlers()
{
    // No handler runs while the window waits in its answer prompt, whatever
    // reached a control in the meantime.
    auto guarded = [this](void (MainForm::*handler)()) {
        return [this, handler] {
            if (!PromptGuard::blocks(this))
                (this->*handler)();
        };
    };
    const auto handlers = clicks();
    for (size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i].second)
            connect(m_input.clicks[i], &ClickWatcher::clicked, this, guarded(handlers[i].second));
    connect(Text12, &QTextEdit::textChanged, this, guarded(&MainForm::Text12_Change));
    connect(HScroll1, &QScrollBar::valueChanged, this, guarded(&MainForm::HScroll1_Change));
    connect(HScroll1, &QScrollBar::sliderMoved, this, guarded(&MainForm::HScroll1_Scroll));
    connect(HScroll2, &QScrollBar::valueChanged, this, guarded(&MainForm::HScroll2_Change));
    connect(HScroll2, &QScrollBar::sliderMoved, this, guarded(&MainForm::HScroll2_Scroll));
    connect(HScroll3, &QScrollBar::valueChanged, this, guarded(&MainForm::HScroll3_Change));
    connect(Picture1, &PictureBox::clicked, this, guarded(&MainForm::Picture1_Click));
    connect(Picture1, &PictureBox::doubleClicked, this, guarded(&MainForm::Picture1_DblClick));
    connect(Option1, &QRadioButton::clicked, this, guarded(&MainForm::Option1_Click));
    connect(Option2, &QRadioButton::clicked, this, guarded(&MainForm::Option2_Click));
    connect(Check1, &QCheckBox::clicked, this, guarded(&MainForm::Check1_Click));
    connect(Check2, &QCheckBox::clicked, this, guarded(&MainForm::Check2_Click));
    connect(Command1, &QPushButton::clicked, this, guarded(&MainForm::Command1_Click));
    connect(Command2, &QPushButton::clicked, this, guarded(&MainForm::Command2_Click));
    connect(Command3, &QPushButton::clicked, this, guarded(&MainForm::Command3_Click));
    connect(Command4, &QPushButton::clicked, this, guarded(&MainForm::Command4_Click));
    connect(Command5, &QPushButton::clicked, this, guarded(&MainForm::Command5_Click));

    connect(m_input.voiceKeys, &VoiceKeys::toggle, m_narration, &Narration::toggle);
    connect(m_input.voiceKeys, &VoiceKeys::sayAgain, m_narration, &Narration::sayAgain);
    connect(m_input.zoomKeys, &ZoomKeys::zoomBy, this, &MainForm::zoomBy);
    connect(m_input.zoomKeys, &ZoomKeys::zoomReset, this, [this] {
        if (m_zoom != zoom::Smallest)
            setZoom(zoom::Smallest);
    });
}

void MainForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Only the background itself ends the program, never a control in front
    // of it; the painted lines and frames let the mouse through to it.
    if (!childAt(event->position().toPoint()) && !PromptGuard::blocks(this))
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
    writeText(Text3, model::forceReadout(m_charges.force()));
    writeText(Text1, model::chargeReadout(valueOf(HScroll1)));
    writeText(Text2, model::chargeReadout(valueOf(HScroll2)));
}

void MainForm::dispatchView()
{
    if (Option1->isChecked())
        DrawForces();
    else
        DrawFieldStrength();
}

// A new charge: the picture of the chosen view, then the readouts.
void MainForm::chargeChanged()
{
    holdTexts();
    recalculate();
    dispatchView();
    writeReadouts();
    releaseTexts();
}

void MainForm::HScroll1_Change()
{
    chargeChanged();
}

void MainForm::HScroll1_Scroll()
{
    HScroll1_Change();
}

void MainForm::HScroll2_Change()
{
    chargeChanged();
}

void MainForm::HScroll2_Scroll()
{
    HScroll2_Change();
}

void MainForm::HScroll3_Change()
{
    holdTexts();
    const int r = valueOf(HScroll3);
    writeText(Text5, model::distanceReadout(r));
    recalculate();
    writeReadouts();
    dispatchView();
    const auto lefts = model::chargeLabelLefts(static_cast<float>(Picture1->innerSizeTwips().width()), r);
    moveInPicture(Text7, lefts.text7);
    moveInPicture(Text8, lefts.text8);
    releaseTexts();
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
    in.fillColour = picture::FillColour;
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
    writeText(Text3, view.text3);
    writeText(Text4, view.text4);
    writeText(Text6, view.text6);
    Picture1->setPrimitives(view.primitives);
    moveInPicture(Text10, view.text10Left);
    moveInPicture(Text11, view.text11Left);
    writeText(Text7, view.text7);
    writeText(Text8, view.text8);
    writeText(Text10, view.text10);
    writeText(Text11, view.text11);
    Picture1->setToolTip(view.tooltip); // also the picture's name for screen readers
    nameDrawing(*this, &view, describer(shown));
}

// The picture's description from the values it is drawn with now, whenever
// it is built.
std::function<QString()> MainForm::describer(picture::Shown shown) const
{
    return [shown, charges = m_charges, r = valueOf(HScroll3)] { return picture::describe(shown, charges, r); };
}

// A text box is written only when its text changes, so that the others are
// not painted again; while a scroll handler runs, only its last text counts
// (the field view empties the force readout, which the readouts then write).
void MainForm::writeText(QLineEdit *box, const QString &text)
{
    if (m_holdingTexts) {
        for (auto &held : m_heldTexts)
            if (held.first == box) {
                held.second = text;
                return;
            }
        m_heldTexts.emplace_back(box, text);
    } else if (box->text() != text) {
        box->setText(text);
    }
}

void MainForm::holdTexts()
{
    m_holdingTexts = true;
}

void MainForm::releaseTexts()
{
    m_holdingTexts = false;
    for (const auto &[box, text] : m_heldTexts)
        writeText(box, text);
    m_heldTexts.clear();
}

void MainForm::moveInPicture(QWidget *box, float leftTwips)
{
    m_movedLefts.insert(box, leftTwips);
    const int x = Picture1->contentsRect().left() + qRound(Picture1->scale().toPixels(leftTwips));
    box->move(x, box->y());
}

// --- the information panel ---

void MainForm::setPanelText(const QString &text, const QString &saidAfter)
{
    // A screen reader hears the new text as a notice, and `saidAfter` after
    // it; nothing here moves the focus.
    m_panelText = text;
    m_panelVoice->say(text, saidAfter);
    Text12->setPlainText(info::withLineBreaks(text));
}

void MainForm::Text12_Change()
{
    if (!InfoFontSize)
        return;
    QFont f = Text12->font();
    f.setPointSizeF(formPointSize(static_cast<float>(*InfoFontSize), zoom::factor(m_zoom)));
    Text12->setFont(f);
}

void MainForm::showReference(info::Topic topic)
{
    if (!info::referenceClickShows(Check1->isChecked(), Check2->isChecked()))
        return;
    InfoText = info::referenceText(topic);
    setPanelText(InfoText);
    InfoText.clear();
}

void MainForm::Command5_Click()
{
    InfoText = info::helpText();
    setPanelText(InfoText, info::voiceKeys());
    InfoText.clear();
}

void MainForm::Label1_Click() {}
void MainForm::Label2_Click() { showReference(info::Topic::Label2); }
void MainForm::Label3_Click() { showReference(info::Topic::Label3); }
void MainForm::Label4_Click() { showReference(info::Topic::Label4); }
void MainForm::Label5_Click() { showReference(info::Topic::Label5); }
void MainForm::Label6_Click() { showReference(info::Topic::Label6); }
void MainForm::Label7_Click() { showReference(info::Topic::Label7); }
void MainForm::Text1_Click() { showReference(info::Topic::Text1); }
void MainForm::Text2_Click() { showReference(info::Topic::Text2); }
void MainForm::Text3_Click() { showReference(info::Topic::Text3); }
void MainForm::Text4_Click() { showReference(info::Topic::Text4); }
void MainForm::Text6_Click() { showReference(info::Topic::Text6); }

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
    ui.prompt = [this](const QString &prompt) {
        // The prompt's own text (its choices) is no notice: a screen reader
        // reads the prompt itself.
        m_narration->say(speech::spoken(prompt));
        const PromptGuard waiting(this);
        return m_platform.askText(this, prompt, promptPlace());
    };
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
    place.frame = frameMargins();
    return place;
}

// The clicks of the tests: the test run reads and writes the test controls
// through a copy of their states.
void MainForm::testStep(const std::function<void(quiz::TestControls &)> &step)
{
    auto c = testControls();
    step(c);
    applyTestControls(c);
}

void MainForm::Check1_Click() { testStep([this](auto &c) { m_testRun.Check1_Click(c); }); }
void MainForm::Check2_Click() { testStep([this](auto &c) { m_testRun.Check2_Click(c); }); }
void MainForm::Command1_Click() { testStep([this](auto &c) { m_testRun.Command1_Click(c, testUi()); }); }
void MainForm::Command2_Click() { testStep([this](auto &c) { m_testRun.Command2_Click(c, testUi()); }); }
void MainForm::Command3_Click() { testStep([this](auto &c) { m_testRun.Command3_Click(c, testUi()); }); }
