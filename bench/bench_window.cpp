// The window: one scroll step through MainForm, start-up to the first painted
// window, and the peak memory of a process that starts the window. Each is
// compared with its floor, the same on a bare window.
//
// Run with --first-paint-child=mainform or =bare, the program instead starts
// that window in a fresh process, waits for its first paint and prints
// "first_paint_us=N peak_kB=N": the benchmarks of a whole process run it so.
#include "app/formbuilder.h"
#include "app/layout.h"
#include "app/mainform.h"
#include "app/platform.h"
#include "bench/qtbench.h"
#include "picture/picturebox.h"
#include "tests/support/desktop.h"
#include "tests/support/window.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char ChildFlag[] = "--first-paint-child=";

using testsupport::inertPlatform;

QSize windowSize(double zoom = 1.0)
{
    return formGeometry({0, 0, layout::ClientWidth, layout::ClientHeight}, zoom).size();
}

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
    window.resize(windowSize(percent / 100.0));
    auto *bar = new QScrollBar(Qt::Horizontal, &window);
    const layout::Control &c = layout::control("HScroll1");
    bar->setGeometry(formGeometry(c.at, percent / 100.0));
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

// A step of HScroll1: its handler recalculates, redraws the view and writes the
// readouts; the event loop then repaints the picture and the readouts. At a
// zoom, everything painted is as many times bigger.
void scrollStep(benchmark::State &state, bool fieldView, int percent = 100)
{
    MainForm form(inertPlatform());
    form.setZoom(percent);
    if (!showAndPaint(form)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    if (fieldView)
        testsupport::find<QRadioButton>(&form, QStringLiteral("Option2"))->click();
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
    window->resize(windowSize());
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
    std::unique_ptr<QWidget> window = std::strcmp(which, "mainform") == 0 ? mainForm() : bareWindow();
    if (!showAndPaint(*window))
        return 1;
    const qint64 firstPaintUs = sinceMain.nsecsElapsed() / 1000;
    std::printf("first_paint_us=%lld peak_kB=%ld\n", static_cast<long long>(firstPaintUs), peakKilobytes());
    return 0;
}

// Each iteration starts this program with the child flag; the iteration's
// time is the child's own from main() to its first paint.
void ownProcess(benchmark::State &state, const char *which)
{
    double processMs = 0;
    double peakMB = 0;
    const QRegularExpression result(QStringLiteral("first_paint_us=(\\d+) peak_kB=(\\d+)"));
    for (auto _ : state) {
        QProcess child;
        QElapsedTimer whole;
        whole.start();
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildFlag) + QLatin1String(which)});
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        processMs += whole.nsecsElapsed() / 1e6;
        const auto match = result.match(QString::fromLatin1(child.readAllStandardOutput()));
        if (!match.hasMatch()) {
            state.SkipWithError("the child process printed no result");
            return;
        }
        state.SetIterationTime(match.captured(1).toDouble() / 1e6);
        peakMB = std::max(peakMB, match.captured(2).toDouble() / 1024);
    }
    state.counters["process_ms"] = benchmark::Counter(processMs, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peakMB;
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

    // A fixed count: each iteration is a whole process.
    const char *processFloor = "own_process_floor/bare_QWidget";
    benchmark::RegisterBenchmark(processFloor, ownProcess, "bare")
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("own_process/MainForm",
                                 [processFloor](benchmark::State &state) {
                                     state.SetLabel(bench::floorLabel(processFloor));
                                     ownProcess(state, "mainform");
                                 })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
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
