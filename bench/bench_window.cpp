// The window: one scroll step through MainForm, start-up to the first painted
// window, and the peak memory of a process that starts the window. Each is
// compared with its floor: a bare scroll bar, a bare window, and for a
// process of its own also a bare window with one caption, which pays for the
// font system's start.
//
// Run with --first-paint-child=mainform, =label or =bare, the program instead
// starts that window in a fresh process, waits for its first paint and prints
// "first_paint_us=N peak_kB=N": the benchmarks of a whole process run it so.
#include "app/formbuilder.h"
#include "app/layout.h"
#include "app/mainform.h"
#include "app/platform.h"
#include "app/zoom.h"
#include "bench/qtbench.h"
#include "picture/picturebox.h"
#include "tests/support/desktop.h"
#include "tests/support/window.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char ChildFlag[] = "--first-paint-child=";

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

// One step of the bar up or down, turning at its ends.
void step(QScrollBar *bar, int &direction)
{
    if (bar->value() + direction > bar->maximum() || bar->value() + direction < bar->minimum())
        direction = -direction;
    bar->setValue(bar->value() + direction);
}

// --- one scroll step ---

// Steps `bar` once per iteration and lets the event loop repaint; every step
// must repaint `painted`, whose repaints per step are reported.
void stepAndRepaint(benchmark::State &state, QScrollBar *bar, QWidget *painted, const char *notRepainted)
{
    PaintCounter paints(painted);
    int direction = 1;
    for (auto _ : state) {
        step(bar, direction);
        QCoreApplication::processEvents();
    }
    if (paints.paints < state.iterations())
        state.SkipWithError(notRepainted);
    state.counters["repaints"] = benchmark::Counter(paints.paints, benchmark::Counter::kAvgIterations);
}

// A step of a bare scroll bar with an empty slot, on an otherwise empty window,
// and the repaint of the bar; both of the size they have at the zoom.
void scrollStepFloorAt(benchmark::State &state, int percent)
{
    QWidget window;
    window.resize(zoom::clientSize(percent));
    auto *bar = new QScrollBar(Qt::Horizontal, &window);
    const layout::Control &c = layout::control("HScroll1");
    bar->setGeometry(formGeometry(c.at, zoom::factor(percent)));
    bar->setRange(c.minimum, c.maximum);
    bar->setValue(c.value);
    QObject::connect(bar, &QScrollBar::valueChanged, &window, [](int) {});
    if (!showAndPaint(window)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    stepAndRepaint(state, bar, bar, "the scroll bar was not repainted after every step");
}

void scrollStepFloor(benchmark::State &state)
{
    scrollStepFloorAt(state, 100);
}

// A step of HScroll1 with q2 = 5: its handler recalculates, redraws the view
// and writes the readouts; the event loop then repaints what changed. At a
// zoom, everything painted is as many times bigger.
void scrollStep(benchmark::State &state, bool fieldView, int percent = 100)
{
    MainForm form(inertPlatform());
    form.setZoom(percent);
    if (!showAndPaint(form)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    // With neither option chosen the scroll bars draw the field view.
    testsupport::find<QRadioButton>(&form, fieldView ? QStringLiteral("Option2") : QStringLiteral("Option1"))->click();
    // A second charge, so that every step of the first changes the vectors.
    testsupport::find<QScrollBar>(&form, QStringLiteral("HScroll2"))->setValue(5);
    auto *bar = testsupport::find<QScrollBar>(&form, QStringLiteral("HScroll1"));
    auto *picture = testsupport::find<PictureBox>(&form, QStringLiteral("Picture1"));
    QCoreApplication::processEvents();
    stepAndRepaint(state, bar, picture, "the picture was not repainted after every step");
}

// --- start-up to the first painted window, in this process ---

template<typename MakeWindow>
void firstPaint(benchmark::State &state, MakeWindow make)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QWidget> window = make();
        if (!showAndPaint(*window)) {
            state.SkipWithError("the window was never painted");
            return;
        }
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        window.reset();
        QCoreApplication::processEvents();
    }
}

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

int runChild(int argc, char **argv, const char *which, const QElapsedTimer &sinceMain)
{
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
// the others and in turn, so that a change in the machine's load falls on
// all of them alike.
constexpr const char *ProcessWindows[] = {"bare", "label", "mainform"};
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

void registerBenchmarks()
{
    const char *scrollFloor = "scroll_step_floor/bare_scroll_bar";
    benchmark::RegisterBenchmark(scrollFloor, scrollStepFloor)->Unit(benchmark::kMicrosecond);
    for (const bool field : {false, true})
        benchmark::RegisterBenchmark(field ? "scroll_step/HScroll1/field_view" : "scroll_step/HScroll1/force_view",
                                     [scrollFloor, field](benchmark::State &state) {
                                         state.SetLabel(bench::floorLabel(scrollFloor));
                                         scrollStep(state, field);
                                     })
            ->Unit(benchmark::kMicrosecond);
    // The projector's zoom: four times the pixels.
    const char *zoomedFloor = "scroll_step_floor/bare_scroll_bar/zoom:200";
    benchmark::RegisterBenchmark(zoomedFloor, [](benchmark::State &state) { scrollStepFloorAt(state, 200); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("scroll_step/HScroll1/force_view/zoom:200",
                                 [zoomedFloor](benchmark::State &state) {
                                     state.SetLabel(bench::floorLabel(zoomedFloor));
                                     scrollStep(state, false, 200);
                                 })
        ->Unit(benchmark::kMicrosecond);

    const char *paintFloor = "first_paint_floor/bare_QWidget";
    benchmark::RegisterBenchmark(paintFloor, firstPaint<decltype(&bareWindow)>, &bareWindow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("first_paint/MainForm",
                                 [paintFloor](benchmark::State &state) {
                                     state.SetLabel(bench::floorLabel(paintFloor));
                                     firstPaint(state, &mainForm);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    // Each of these reports medians over the same alternating starts, taken
    // once; the program is compared with the one-label window and, as
    // before, with the bare window.
    const char *bareProcess = "own_process_floor/bare_QWidget";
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
    registerProcess(bareProcess, "bare", nullptr);
    registerProcess(labelProcess, "label", nullptr);
    registerProcess("own_process/MainForm", "mainform", labelProcess);
    registerProcess("own_process/MainForm/against_bare_QWidget", "mainform", bareProcess);
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && std::strncmp(argv[1], ChildFlag, sizeof ChildFlag - 1) == 0)
        return runChild(argc, argv, argv[1] + sizeof ChildFlag - 1, sinceMain);
    registerBenchmarks();
    return bench::runWithApplication(argc, argv);
}
