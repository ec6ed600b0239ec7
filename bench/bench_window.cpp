// The window as a user meets it, each case beside its floor: one scroll step
// beside the least that a step must repaint in bare Qt; the zoom step from
// 100 % to 125 % beside the least that bare Qt does to relay out and repaint
// the same controls, and beside a window with one caption placed at the same
// zoom;
// a click on a caption to the program's own voice being asked to say its
// text, beside a bare Qt caption that shows a text and then hands it on;
// the start of a process of its own, to its first painted window and to its
// exit, with its peak memory, beside the one-caption window, which pays for
// the font system's start; and the instructions of the steps and the start,
// counted by callgrind, beside the same floors.
//
// Run with --first-paint-child=mainform or =label (then, optionally,
// --exit-at-first-paint) the program instead starts that window in a fresh
// process, waits for its first paint and prints "first_paint_us=N peak_kB=N".
// Run with --count-child=CASE it does the work of one counted case (see
// runCountChild); the instruction benchmarks run it under callgrind.
#include "app/formbuilder.h"
#include "app/layout.h"
#include "app/mainform.h"
#include "app/platform.h"
#include "app/voice.h"
#include "app/zoom.h"
#include "bench/qtbench.h"
#include "info/texts.h"
#include "picture/picturebox.h"
#include "tests/support/desktop.h"
#include "tests/support/window.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char ChildFlag[] = "--first-paint-child=";
const char ExitAtPaint[] = "--exit-at-first-paint";
const char CountFlag[] = "--count-child=";

using testsupport::inertPlatform;

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until `counter` has seen a paint; false after 10 s
// without one.
bool waitForPaint(const PaintCounter &counter)
{
    QElapsedTimer timeout;
    timeout.start();
    const int before = counter.paints;
    while (counter.paints == before) {
        if (timeout.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Shows `window` and waits for its first paint.
bool showAndPaint(QWidget &window)
{
    auto *counter = new PaintCounter(&window);
    window.show();
    return waitForPaint(*counter);
}

// --- the windows ---

std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(zoom::clientSize(100));
    return window;
}

// A bare window with one caption of the layout in the font the captions use:
// the font system's start and one font engine, the least any window showing
// Russian text pays.
std::unique_ptr<QWidget> oneLabelWindow()
{
    auto window = bareWindow();
    const layout::Control &c = layout::control("Label2");
    auto *label = new QLabel(c.text, window.get());
    label->setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
    label->setGeometry(formGeometry(c.at));
    return window;
}

std::unique_ptr<QWidget> mainForm()
{
    return std::make_unique<MainForm>(inertPlatform());
}

// --- one scroll step ---

// The values HScroll1 walks through: up from 1 to 10 and down again, so that
// both charges stay non-zero and every step changes the vectors.
constexpr int StepLowest = 1;
constexpr int StepHighest = 10;
constexpr int StepsPerRound = 2 * (StepHighest - StepLowest);

void bounce(QScrollBar *bar, int &direction)
{
    if (bar->value() + direction > StepHighest || bar->value() + direction < StepLowest)
        direction = -direction;
    bar->setValue(bar->value() + direction);
}

// Steps `bar` once per iteration and lets the event loop repaint; every step
// must repaint `painted`, whose repaints per step are reported.
void stepAndRepaint(benchmark::State &state, QScrollBar *bar, QWidget *painted, const char *notRepainted)
{
    PaintCounter paints(painted);
    int direction = 1;
    for (auto _ : state) {
        bounce(bar, direction);
        QCoreApplication::processEvents();
    }
    if (paints.paints < state.iterations())
        state.SkipWithError(notRepainted);
    state.counters["repaints"] = benchmark::Counter(paints.paints, benchmark::Counter::kAvgIterations);
}

// The window ready for the steps: the view chosen (with neither option
// chosen the scroll bars draw the field view), q2 = 5, q1 at the start of
// its walk, everything painted.
std::unique_ptr<MainForm> stepWindow(bool fieldView, int percent)
{
    auto form = std::make_unique<MainForm>(inertPlatform());
    form->setZoom(percent);
    if (!showAndPaint(*form))
        return nullptr;
    testsupport::find<QRadioButton>(form.get(), fieldView ? QStringLiteral("Option2") : QStringLiteral("Option1"))
        ->click();
    testsupport::find<QScrollBar>(form.get(), QStringLiteral("HScroll2"))->setValue(5);
    testsupport::find<QScrollBar>(form.get(), QStringLiteral("HScroll1"))->setValue(StepLowest);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return form;
}

// What one step of the walk changes on the screen of the window: the
// picture's pixels that it repaints, the readouts' new texts, and where the
// two force labels go.
struct StepChange
{
    QRegion picture; // in the picture's coordinates
    std::vector<QString> readouts;
    int left10 = 0;
    int left11 = 0;
};

// Collects the regions of a widget's paint events.
class PaintRegions : public QObject
{
public:
    explicit PaintRegions(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

const char *const Readouts[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

// The least that a step must repaint, in bare Qt: one scroll bar, the framed
// readouts whose texts the walk changes (same fonts, colours, places and
// texts), the two force labels moving as the window's do, and in the
// picture's place a widget that repaints the same pixels as the picture,
// filled with its background and crossed by two lines 2 pixels wide. The
// texts, places and pixels are taken from a walk of the window itself.
class MinimumRepaint : public QWidget
{
public:
    MinimumRepaint(bool fieldView, int percent)
    {
        resize(zoom::clientSize(percent));
        std::unique_ptr<MainForm> form = stepWindow(fieldView, percent);
        if (!form)
            return;
        auto *bar = testsupport::find<QScrollBar>(form.get(), QStringLiteral("HScroll1"));
        auto *picture = testsupport::find<PictureBox>(form.get(), QStringLiteral("Picture1"));
        auto *regions = new PaintRegions(picture);
        std::vector<QLineEdit *> readouts;
        for (const char *name : Readouts)
            readouts.push_back(testsupport::find<QLineEdit>(form.get(), QString::fromLatin1(name)));
        std::vector<bool> changes(readouts.size(), false);
        auto *text10 = testsupport::find<QLineEdit>(form.get(), QStringLiteral("Text10"));
        auto *text11 = testsupport::find<QLineEdit>(form.get(), QStringLiteral("Text11"));
        int direction = 1;
        for (int i = 0; i < StepsPerRound; ++i) {
            std::vector<QString> before;
            for (QLineEdit *r : readouts)
                before.push_back(r->text());
            regions->painted = QRegion();
            bounce(bar, direction);
            QCoreApplication::processEvents();
            StepChange change;
            change.picture = regions->painted;
            for (size_t j = 0; j < readouts.size(); ++j) {
                change.readouts.push_back(readouts[j]->text());
                changes[j] = changes[j] || readouts[j]->text() != before[j];
            }
            change.left10 = text10->x();
            change.left11 = text11->x();
            m_walk.push_back(change);
        }

        m_bar = new QScrollBar(Qt::Horizontal, this);
        m_bar->setGeometry(bar->geometry());
        m_bar->setRange(bar->minimum(), bar->maximum());
        m_bar->setValue(bar->value());
        m_picture = new Picture(this);
        m_picture->setGeometry(picture->geometry());
        m_picture->lineWidth = 2 * zoom::factor(percent);
        const auto copy = [](QLineEdit *from, QWidget *parent) {
            auto *to = new QLineEdit(from->text(), parent);
            to->setFont(from->font());
            to->setPalette(from->palette());
            to->setFrame(from->hasFrame());
            to->setAlignment(from->alignment());
            to->setReadOnly(true);
            to->setGeometry(from->geometry());
            return to;
        };
        for (size_t j = 0; j < readouts.size(); ++j)
            if (changes[j]) {
                m_readouts.push_back(copy(readouts[j], this));
                m_readoutIndex.push_back(j);
            }
        m_text10 = copy(text10, m_picture);
        m_text11 = copy(text11, m_picture);
        connect(m_bar, &QScrollBar::valueChanged, this, [this] { step(); });
    }

    QScrollBar *bar() const { return m_bar; }
    QWidget *picture() const { return m_picture; }
    bool recorded() const { return !m_walk.empty(); }

private:
    class Picture : public QWidget
    {
    public:
        explicit Picture(QWidget *parent)
            : QWidget(parent)
        {
            setAttribute(Qt::WA_OpaquePaintEvent);
        }
        qreal lineWidth = 2;

    protected:
        void paintEvent(QPaintEvent *event) override
        {
            QPainter painter(this);
            for (const QRect &r : event->region())
                painter.fillRect(r, PictureBox::Background);
            const QRect bounds = event->region().boundingRect();
            QPen pen(Qt::blue, lineWidth);
            painter.setPen(pen);
            painter.drawLine(bounds.left(), bounds.top() + bounds.height() / 3, bounds.right(),
                             bounds.top() + bounds.height() / 3);
            painter.drawLine(bounds.left(), bounds.top() + 2 * bounds.height() / 3, bounds.right(),
                             bounds.top() + 2 * bounds.height() / 3);
        }
    };

    void step()
    {
        const StepChange &change = m_walk[m_next];
        m_next = (m_next + 1) % m_walk.size();
        for (size_t j = 0; j < m_readouts.size(); ++j)
            if (m_readouts[j]->text() != change.readouts[m_readoutIndex[j]])
                m_readouts[j]->setText(change.readouts[m_readoutIndex[j]]);
        m_text10->move(change.left10, m_text10->y());
        m_text11->move(change.left11, m_text11->y());
        m_picture->update(change.picture);
    }

    std::vector<StepChange> m_walk;
    size_t m_next = 0;
    QScrollBar *m_bar = nullptr;
    Picture *m_picture = nullptr;
    std::vector<QLineEdit *> m_readouts;
    std::vector<size_t> m_readoutIndex;
    QLineEdit *m_text10 = nullptr;
    QLineEdit *m_text11 = nullptr;
};

void scrollStepFloor(benchmark::State &state, bool fieldView, int percent)
{
    MinimumRepaint floor(fieldView, percent);
    if (!floor.recorded() || !showAndPaint(floor)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    stepAndRepaint(state, floor.bar(), floor.picture(), "the picture was not repainted after every step");
}

// A step of HScroll1 with q2 = 5: its handler recalculates, redraws the view
// and writes the readouts; the event loop then repaints what changed. At a
// zoom, everything painted is as many times bigger.
void scrollStep(benchmark::State &state, bool fieldView, int percent)
{
    std::unique_ptr<MainForm> form = stepWindow(fieldView, percent);
    if (!form) {
        state.SkipWithError("the window was never painted");
        return;
    }
    stepAndRepaint(state, testsupport::find<QScrollBar>(form.get(), QStringLiteral("HScroll1")),
                   testsupport::find<PictureBox>(form.get(), QStringLiteral("Picture1")),
                   "the picture was not repainted after every step");
}

// --- the voice ---

// A voice that notes that it was asked to speak, and speaks nothing.
class NotedVoice : public Voice
{
public:
    explicit NotedVoice(bool &asked)
        : m_asked(asked)
    {
    }
    void say(const QString &) override { m_asked = true; }

private:
    bool &m_asked;
};

void clickOn(QWidget *target)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// From a click on `target` until the voice is asked to say its text, the
// event loop running as it does; what is painted after that is not timed.
void clickToSpeech(benchmark::State &state, QWidget *target, bool &asked)
{
    for (auto _ : state) {
        asked = false;
        QElapsedTimer timer;
        timer.start();
        clickOn(target);
        while (!asked) {
            if (timer.elapsed() > 10000) {
                state.SkipWithError("the voice was never asked");
                return;
            }
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        QCoreApplication::processEvents();
    }
}

// The least that a click shown as a text and said takes in bare Qt: a
// caption whose click puts the text into a plain read-only text panel and,
// once the click's event is over, hands it to a voice.
class MinimumSaid : public QWidget
{
public:
    explicit MinimumSaid(bool &asked)
        : m_voice(asked)
    {
        resize(zoom::clientSize(100));
        const layout::Control &c = layout::control("Label7");
        m_label = new QLabel(c.text, this);
        m_label->setGeometry(formGeometry(c.at));
        m_panel = new QTextEdit(this);
        m_panel->setReadOnly(true);
        m_panel->setGeometry(formGeometry(layout::control("Text12").at));
        m_label->installEventFilter(this);
    }
    QLabel *label() const { return m_label; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const QString text = info::referenceText(info::Topic::Label7);
        m_panel->setPlainText(text);
        QTimer::singleShot(0, this, [this, text] { m_voice.say(text); });
        return true;
    }

private:
    NotedVoice m_voice;
    QLabel *m_label = nullptr;
    QTextEdit *m_panel = nullptr;
};

void clickToSpeechFloor(benchmark::State &state)
{
    bool asked = false;
    MinimumSaid floor(asked);
    if (!showAndPaint(floor)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    clickToSpeech(state, floor.label(), asked);
}

// A click on the caption «Силы» with the voice on: its handler shows the
// reference text in the panel, the panel's voice tells it as a notice once
// the click is over, and the notice hands it to the program's voice.
void clickToSpeechWindow(benchmark::State &state)
{
    bool asked = false;
    Platform platform = inertPlatform();
    platform.makeVoice = [&asked](QString *) -> std::unique_ptr<Voice> { return std::make_unique<NotedVoice>(asked); };
    MainForm form(std::move(platform));
    form.startVoice();
    if (!showAndPaint(form)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    form.activateWindow();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (!form.isActiveWindow()) {
        state.SkipWithError("the window never became active, and a notice waits for it");
        return;
    }
    clickToSpeech(state, testsupport::find<QLabel>(&form, QStringLiteral("Label7")), asked);
}

// --- the zoom step ---

// The step that Ctrl+Plus takes from 100 % to 125 %, timed to the window's
// first paint after it; the way back is not timed.
template<typename Zoom>
void zoomSteps(benchmark::State &state, QWidget &window, Zoom zoomTo)
{
    PaintCounter paints(&window);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        zoomTo(125);
        if (!waitForPaint(paints)) {
            state.SkipWithError("the window was not repainted");
            return;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        zoomTo(100);
        if (!waitForPaint(paints)) {
            state.SkipWithError("the window was not repainted");
            return;
        }
    }
}

// The one-label window placed at a zoom as the form places its controls:
// the label's font and rectangle, the window's client size.
void zoomOneLabel(QWidget &window, QLabel &label, int percent)
{
    const layout::Control &c = layout::control("Label2");
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(formPointSize(12, zoom::factor(percent)));
    font.setBold(true);
    label.setFont(font);
    label.setGeometry(formGeometry(c.at, zoom::factor(percent)));
    window.resize(zoom::clientSize(percent));
}

// The least that a zoom step must do in bare Qt: a window of plain Qt
// widgets, one of the kind of each control of the window (a plain frame
// filled with the picture's background in the picture's place), with the
// window's texts, colours, frames, states and focus, stacked as the window
// stacks them; zoomed by giving each the font and the rectangle that its
// control has at that zoom and the window its size, then painted. Nothing of
// the program's style at the zoom, its decorations or its picture. The
// fonts and rectangles are taken from the window itself at each zoom.
class MinimumRelayout : public QWidget
{
public:
    explicit MinimumRelayout(const std::vector<int> &percents)
    {
        MainForm form(inertPlatform());
        std::vector<QWidget *> controls;
        QWidget *focus = nullptr;
        for (const layout::Control &c : layout::controls()) {
            auto *from = testsupport::find<QWidget>(&form, QString::fromLatin1(c.name));
            QWidget *to = plainCopy(c.kind, from, c.in == layout::Container::Picture ? m_picture : this);
            to->setPalette(from->palette());
            to->setEnabled(from->isEnabled());
            if (c.kind == layout::Kind::Picture)
                m_picture = to;
            if (from == form.focusWidget())
                focus = to;
            controls.push_back(from);
            m_widgets.push_back(to);
        }
        for (const int percent : percents) {
            form.setZoom(percent);
            std::vector<Place> &places = m_places[percent];
            for (QWidget *from : controls)
                places.push_back({from->font(), from->geometry()});
        }
        zoomTo(percents.front());
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }

    void zoomTo(int percent)
    {
        const std::vector<Place> &places = m_places.at(percent);
        for (size_t i = 0; i < m_widgets.size(); ++i) {
            m_widgets[i]->setFont(places[i].font);
            m_widgets[i]->setGeometry(places[i].geometry);
        }
        resize(zoom::clientSize(percent));
    }

private:
    struct Place
    {
        QFont font;
        QRect geometry;
    };

    // An option button or a check box with the text, state and background of `from`.
    template<typename Button>
    static QWidget *copyCheckable(QWidget *from, QWidget *parent)
    {
        auto *f = static_cast<Button *>(from);
        auto *to = new Button(f->text(), parent);
        to->setChecked(f->isChecked());
        to->setAutoFillBackground(f->autoFillBackground());
        return to;
    }

    static QWidget *plainCopy(layout::Kind kind, QWidget *from, QWidget *parent)
    {
        switch (kind) {
        case layout::Kind::Label: {
            auto *f = static_cast<QLabel *>(from);
            auto *to = new QLabel(f->text(), parent);
            to->setAlignment(f->alignment());
            to->setAutoFillBackground(f->autoFillBackground());
            return to;
        }
        case layout::Kind::TextBox: {
            auto *f = static_cast<QLineEdit *>(from);
            auto *to = new QLineEdit(f->text(), parent);
            to->setFrame(f->hasFrame());
            to->setAlignment(f->alignment());
            to->setReadOnly(true);
            return to;
        }
        case layout::Kind::Panel: {
            auto *f = static_cast<QTextEdit *>(from);
            auto *to = new QTextEdit(parent);
            to->setReadOnly(true);
            to->setFrameStyle(f->frameStyle());
            to->setLineWidth(f->lineWidth());
            to->setVerticalScrollBarPolicy(f->verticalScrollBarPolicy());
            to->setHorizontalScrollBarPolicy(f->horizontalScrollBarPolicy());
            to->document()->setDefaultTextOption(f->document()->defaultTextOption());
            to->viewport()->setPalette(f->viewport()->palette());
            to->setAttribute(Qt::WA_OpaquePaintEvent);
            to->setPlainText(f->toPlainText());
            return to;
        }
        case layout::Kind::ScrollBar: {
            auto *f = static_cast<QScrollBar *>(from);
            auto *to = new QScrollBar(f->orientation(), parent);
            to->setRange(f->minimum(), f->maximum());
            to->setValue(f->value());
            return to;
        }
        case layout::Kind::Picture: {
            auto *to = new QFrame(parent);
            to->setAutoFillBackground(true);
            return to;
        }
        case layout::Kind::OptionButton:
            return copyCheckable<QRadioButton>(from, parent);
        case layout::Kind::CheckBox:
            return copyCheckable<QCheckBox>(from, parent);
        case layout::Kind::PushButton: {
            auto *f = static_cast<QPushButton *>(from);
            auto *to = new QPushButton(f->text(), parent);
            to->setAutoDefault(f->autoDefault());
            return to;
        }
        }
        return new QWidget(parent);
    }

    QWidget *m_picture = nullptr;
    std::vector<QWidget *> m_widgets; // in the order of the layout's rows
    std::map<int, std::vector<Place>> m_places;
};

void zoomStepMinimumFloor(benchmark::State &state)
{
    MinimumRelayout floor({100, 125});
    if (!showAndPaint(floor)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    zoomSteps(state, floor, [&](int percent) { floor.zoomTo(percent); });
}

void zoomStepFloor(benchmark::State &state)
{
    std::unique_ptr<QWidget> window = oneLabelWindow();
    auto *label = window->findChild<QLabel *>();
    if (!showAndPaint(*window)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    zoomSteps(state, *window, [&](int percent) { zoomOneLabel(*window, *label, percent); });
}

void zoomStep(benchmark::State &state)
{
    MainForm form(inertPlatform());
    if (!showAndPaint(form)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    zoomSteps(state, form, [&](int percent) { form.setZoom(percent); });
}

// --- start-up in a process of its own ---

// Peak resident memory of this process so far, kB (0 if unknown).
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s*(\\d+)\\s*kB"), QRegularExpression::MultilineOption);
    const auto match = hwm.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

// Starts a window and prints when it was first painted. With ExitAtPaint
// after it, the process ends right there, so that an instruction count of
// the whole process is that of its start.
int runChild(int argc, char **argv, const char *which, const QElapsedTimer &sinceMain)
{
    const bool exitAtPaint = argc > 2 && std::strcmp(argv[2], ExitAtPaint) == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window = std::strcmp(which, "mainform") == 0 ? mainForm()
                                      : std::strcmp(which, "label") == 0 ? oneLabelWindow()
                                                                          : bareWindow();
    if (!showAndPaint(*window))
        return 1;
    const qint64 firstPaintUs = sinceMain.nsecsElapsed() / 1000;
    std::printf("first_paint_us=%lld peak_kB=%ld\n", static_cast<long long>(firstPaintUs), peakKilobytes());
    std::fflush(stdout);
    if (exitAtPaint)
        std::_Exit(0);
    return 0;
}

// One start of a window in a process of its own.
struct ProcessRun
{
    double firstPaintMs = 0; // the child's own time from main() to its first paint
    double wholeMs = 0;      // from starting the child to its exit, seen from here
    double peakMB = 0;
};

// The windows that start in a process of their own, each started as often as
// the other and in turn, so that a change in the machine's load falls on
// both alike.
constexpr const char *ProcessWindows[] = {"label", "mainform"};
constexpr int ProcessRounds = 25;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the rounds once for all the benchmarks of a whole process; empty
// after a failed start.
const std::map<std::string, std::vector<ProcessRun>> &processRuns()
{
    static std::map<std::string, std::vector<ProcessRun>> runs;
    static bool done = false;
    if (done)
        return runs;
    done = true;
    const QRegularExpression result(QStringLiteral("first_paint_us=(\\d+) peak_kB=(\\d+)"));
    for (int round = 0; round < ProcessRounds; ++round)
        for (size_t i = 0; i < std::size(ProcessWindows); ++i) {
            // Each round starts with the next window, so none is always first.
            const char *which = ProcessWindows[(i + round) % std::size(ProcessWindows)];
            QProcess child;
            QElapsedTimer whole;
            whole.start();
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(ChildFlag) + QLatin1String(which)});
            const bool finished = child.waitForFinished(30000);
            const double wholeMs = whole.nsecsElapsed() / 1e6;
            const auto match = result.match(QString::fromLatin1(child.readAllStandardOutput()));
            if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
                || !match.hasMatch()) {
                runs.clear();
                return runs;
            }
            runs[which].push_back({match.captured(1).toDouble() / 1e3, wholeMs, match.captured(2).toDouble() / 1024});
        }
    return runs;
}

// Reports the medians of one window's starts: its first paint as the time
// of the one iteration, the whole process and the peak memory as counters.
void ownProcess(benchmark::State &state, const char *which)
{
    const auto &runs = processRuns();
    const auto found = runs.find(which);
    if (found == runs.end()) {
        state.SkipWithError("a child process failed");
        return;
    }
    std::vector<double> firstPaint, wholeProcess, peak;
    for (const ProcessRun &run : found->second) {
        firstPaint.push_back(run.firstPaintMs);
        wholeProcess.push_back(run.wholeMs);
        peak.push_back(run.peakMB);
    }
    for (auto _ : state)
        state.SetIterationTime(median(firstPaint) / 1e3);
    state.counters["process_ms"] = median(wholeProcess);
    state.counters["peak_MB"] = median(peak);
    state.counters["starts"] = static_cast<double>(firstPaint.size());
}

// --- instructions, counted by callgrind ---

// Callgrind counts only what runs inside this function
// (--toggle-collect=*countedWork*).
Q_NEVER_INLINE void countedWork(const std::function<void()> &work)
{
    work();
}

// The work of one counted case, run in a process of its own under
// callgrind; prints how many steps were counted. Cases: step:force,
// step:field, floor:force, floor:field (one round of the walk first, then
// two counted), zoom:form, zoom:relayout, zoom:label (one zoom step first,
// then three counted, the way back not counted).
int runCountChild(int argc, char **argv, const QString &which)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const QStringList parts = which.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 2;
    int counted = 0;
    if (parts[0] == QLatin1String("step") || parts[0] == QLatin1String("floor")) {
        const bool field = parts[1] == QLatin1String("field");
        std::unique_ptr<QWidget> window;
        QScrollBar *bar = nullptr;
        if (parts[0] == QLatin1String("step")) {
            std::unique_ptr<MainForm> form = stepWindow(field, 100);
            if (!form)
                return 1;
            bar = testsupport::find<QScrollBar>(form.get(), QStringLiteral("HScroll1"));
            window = std::move(form);
        } else {
            auto floor = std::make_unique<MinimumRepaint>(field, 100);
            if (!floor->recorded() || !showAndPaint(*floor))
                return 1;
            bar = floor->bar();
            window = std::move(floor);
        }
        int direction = 1;
        const auto oneStep = [&] {
            bounce(bar, direction);
            QCoreApplication::processEvents();
        };
        for (int i = 0; i < StepsPerRound; ++i)
            oneStep();
        for (; counted < 2 * StepsPerRound; ++counted)
            countedWork(oneStep);
    } else if (parts[0] == QLatin1String("zoom")) {
        std::unique_ptr<QWidget> window;
        std::function<void(int)> zoomTo;
        if (parts[1] == QLatin1String("form")) {
            auto form = std::make_unique<MainForm>(inertPlatform());
            MainForm *f = form.get();
            zoomTo = [f](int percent) { f->setZoom(percent); };
            window = std::move(form);
        } else if (parts[1] == QLatin1String("relayout")) {
            auto floor = std::make_unique<MinimumRelayout>(std::vector<int>{100, 125});
            MinimumRelayout *f = floor.get();
            zoomTo = [f](int percent) { f->zoomTo(percent); };
            window = std::move(floor);
        } else {
            window = oneLabelWindow();
            QWidget *w = window.get();
            QLabel *label = window->findChild<QLabel *>();
            zoomTo = [w, label](int percent) { zoomOneLabel(*w, *label, percent); };
        }
        auto *paints = new PaintCounter(window.get());
        window->show();
        if (!waitForPaint(*paints))
            return 1;
        bool painted = true;
        const auto zoomAndPaint = [&](int percent) {
            zoomTo(percent);
            painted = painted && waitForPaint(*paints);
        };
        zoomAndPaint(125);
        zoomAndPaint(100);
        for (; counted < 3; ++counted) {
            countedWork([&] { zoomAndPaint(125); });
            zoomAndPaint(100);
        }
        if (!painted)
            return 1;
    } else {
        return 2;
    }
    std::printf("counted=%d\n", counted);
    std::fflush(stdout);
    return 0;
}

// Runs this program under callgrind with `arguments` and gives the number of
// instructions it counted, per counted step when the child tells how many;
// with `toggled`, only those inside countedWork. -1 when it failed.
double callgrindCount(const QStringList &arguments, bool toggled, const QProcessEnvironment &environment)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return -1;
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    QStringList args = {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out};
    if (toggled)
        args << QStringLiteral("--toggle-collect=*countedWork*");
    args << QCoreApplication::applicationFilePath() << arguments;
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(valgrind, args);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    const auto counted = QRegularExpression(QStringLiteral("counted=(\\d+)"))
                             .match(QString::fromLatin1(child.readAllStandardOutput()));
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const auto totals = QRegularExpression(QStringLiteral("^(?:totals|summary): (\\d+)"),
                                           QRegularExpression::MultilineOption)
                            .match(QString::fromLatin1(file.readAll()));
    if (!totals.hasMatch())
        return -1;
    const double units = counted.hasMatch() ? counted.captured(1).toDouble() : 1;
    return totals.captured(1).toDouble() / std::max(units, 1.0);
}

// A case counted once in a child under callgrind: the instructions as a
// counter, in place of a time.
void instructions(benchmark::State &state, const QStringList &arguments, bool toggled, const char *platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (platform)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    const double count = callgrindCount(arguments, toggled, environment);
    if (count < 0) {
        state.SkipWithError("callgrind did not run (is valgrind installed?)");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(1e-9);
    state.counters["instructions"] = count;
}

void registerBenchmarks()
{
    // A scroll step beside the least that it must repaint, in both views.
    for (const bool field : {false, true}) {
        const std::string view = field ? "field_view" : "force_view";
        for (const int percent : {100, 200}) {
            if (field && percent != 100)
                continue;
            const std::string suffix = percent == 100 ? "" : "/zoom:" + std::to_string(percent);
            const std::string floor = "scroll_step_floor/minimum_repaint/" + view + suffix;
            benchmark::RegisterBenchmark(floor.c_str(), [field, percent](benchmark::State &state) {
                scrollStepFloor(state, field, percent);
            })->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("scroll_step/HScroll1/" + view + suffix).c_str(),
                                         [field, percent, floor](benchmark::State &state) {
                                             state.SetLabel(bench::floorLabel(floor));
                                             scrollStep(state, field, percent);
                                         })
                ->Unit(benchmark::kMicrosecond);
        }
    }

    // The zoom step beside each of its floors, one row of the window for
    // each: the least that bare Qt does for the same controls, and one caption.
    const std::pair<const char *, void (*)(benchmark::State &)> zoomFloors[] = {
        {"minimum_relayout", zoomStepMinimumFloor},
        {"one_label", zoomStepFloor},
    };
    for (const auto &[floorName, floorCase] : zoomFloors) {
        const std::string floor = std::string("zoom_step_floor/") + floorName + "/100_to_125";
        benchmark::RegisterBenchmark(floor.c_str(), floorCase)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("zoom_step/MainForm/100_to_125/beside:") + floorName).c_str(),
                                     [floor](benchmark::State &state) {
                                         state.SetLabel(bench::floorLabel(floor));
                                         zoomStep(state);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    // A click to the voice's request, beside a bare caption that shows and hands on its text.
    const char *saidFloor = "click_to_speech_floor/minimum_said/Label7";
    benchmark::RegisterBenchmark(saidFloor, clickToSpeechFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("click_to_speech/MainForm/Label7", [saidFloor](benchmark::State &state) {
        state.SetLabel(bench::floorLabel(saidFloor));
        clickToSpeechWindow(state);
    })->UseManualTime()->Unit(benchmark::kMicrosecond);

    // Each of these reports medians over the same alternating starts, taken
    // once.
    const char *labelProcess = "own_process_floor/one_label";
    const auto registerProcess = [](const char *name, const char *which, const char *floor) {
        benchmark::RegisterBenchmark(name,
                                     [which, floor](benchmark::State &state) {
                                         if (floor)
                                             state.SetLabel(bench::floorLabel(floor));
                                         ownProcess(state, which);
                                     })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    registerProcess(labelProcess, "label", nullptr);
    registerProcess("own_process/MainForm", "mainform", labelProcess);

    // Instructions: each case once in a process of its own under callgrind.
    const auto registerCount = [](const std::string &name, const QStringList &arguments, bool toggled,
                                  const char *platform, const std::string &floor) {
        benchmark::RegisterBenchmark(name.c_str(),
                                     [arguments, toggled, platform, floor](benchmark::State &state) {
                                         if (!floor.empty())
                                             state.SetLabel(bench::floorLabel(floor));
                                         instructions(state, arguments, toggled, platform);
                                     })
            ->UseManualTime()
            ->Iterations(1);
    };
    const auto count = [](const char *which) { return QStringList{QString::fromLatin1(CountFlag) + QLatin1String(which)}; };
    for (const char *view : {"force", "field"}) {
        const std::string floor = std::string("instructions/scroll_step_floor/minimum_repaint/") + view + "_view";
        registerCount(floor, count((std::string("floor:") + view).c_str()), true, nullptr, "");
        registerCount(std::string("instructions/scroll_step/HScroll1/") + view + "_view",
                      count((std::string("step:") + view).c_str()), true, nullptr, floor);
    }
    for (const auto &[floorName, floorCase] : {std::pair{"minimum_relayout", "zoom:relayout"},
                                               std::pair{"one_label", "zoom:label"}}) {
        const std::string floor = std::string("instructions/zoom_step_floor/") + floorName + "/100_to_125";
        registerCount(floor, count(floorCase), true, nullptr, "");
        registerCount(std::string("instructions/zoom_step/MainForm/100_to_125/beside:") + floorName,
                      count("zoom:form"), true, nullptr, floor);
    }
    // The start: from the first instruction of the process to the first paint.
    const auto start = [](const char *which) {
        return QStringList{QString::fromLatin1(ChildFlag) + QLatin1String(which), QString::fromLatin1(ExitAtPaint)};
    };
    for (const char *platform : {static_cast<const char *>(nullptr), "offscreen"}) {
        const std::string suffix = platform ? std::string("/") + platform : std::string();
        const std::string floor = "instructions/start_up_floor/one_label" + suffix;
        registerCount(floor, start("label"), false, platform, "");
        registerCount("instructions/start_up/MainForm" + suffix, start("mainform"), false, platform, floor);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && std::strncmp(argv[1], ChildFlag, sizeof ChildFlag - 1) == 0)
        return runChild(argc, argv, argv[1] + sizeof ChildFlag - 1, sinceMain);
    if (argc > 1 && std::strncmp(argv[1], CountFlag, sizeof CountFlag - 1) == 0)
        return runCountChild(argc, argv, QString::fromLatin1(argv[1] + sizeof CountFlag - 1));
    registerBenchmarks();
    return bench::runWithApplication(argc, argv);
}
