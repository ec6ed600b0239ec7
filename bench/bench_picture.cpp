// The picture: building each view's list of primitives, and rendering the
// whole picture into an image at scale 1, 2 and 3 (what a new window or a
// zoom paints; a scroll step paints far less, see bench_window). Each is
// compared with its floor: an empty list, and the same image filled with the
// background and crossed by two lines 2 pixels wide, the least a picture with
// two vectors paints.
#include "app/formbuilder.h"
#include "app/layout.h"
#include "bench/qtbench.h"
#include "picture/picturebox.h"
#include "picture/views.h"

#include <QImage>
#include <QPainter>

#include <string>

namespace {

using ViewFunction = picture::View (*)(model::ChargeModel &, picture::ColourState &, const picture::ViewInput &);

struct Charges
{
    int q1, q2, r;
};

// Attraction at the start distance; the strongest repulsion at the longest
// distance; one charge zero at the shortest.
constexpr Charges Combinations[] = {{5, -3, 45}, {10, 10, 100}, {0, 7, 15}};

constexpr Charges Painted = {5, -3, 45};

QSize pictureSize()
{
    return formGeometry(layout::control("Picture1").at).size();
}

picture::ViewInput viewInput(const PictureBox &box, Charges charges)
{
    const QSizeF inner = box.innerSizeTwips();
    picture::ViewInput in;
    in.q1 = charges.q1;
    in.q2 = charges.q2;
    in.r = charges.r;
    in.innerWidth = static_cast<float>(inner.width());
    in.innerHeight = static_cast<float>(inner.height());
    in.fillColour = picture::FillColour;
    return in;
}

std::string chargesName(Charges c)
{
    return "/q1:" + std::to_string(c.q1) + "/q2:" + std::to_string(c.q2) + "/r:" + std::to_string(c.r);
}

// --- building the list ---

// Out of line, so that the floor pays for a call returning a View as the
// views do.
Q_NEVER_INLINE picture::View emptyView()
{
    return {};
}

void viewFloor(benchmark::State &state)
{
    for (auto _ : state) {
        picture::View view = emptyView();
        benchmark::DoNotOptimize(view);
        benchmark::ClobberMemory();
    }
}

void buildView(benchmark::State &state, ViewFunction draw, Charges charges)
{
    PictureBox box;
    box.resize(pictureSize());
    const picture::ViewInput in = viewInput(box, charges);
    model::ChargeModel model;
    picture::ColourState colours;
    std::size_t primitives = 0;
    for (auto _ : state) {
        picture::View view = draw(model, colours, in);
        primitives = view.primitives.size();
        benchmark::DoNotOptimize(view);
        benchmark::ClobberMemory();
    }
    state.counters["primitives"] = static_cast<double>(primitives);
}

// --- painting ---

QImage targetImage(qreal dpr)
{
    QImage image(pictureSize() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    return image;
}

void paintBlank(benchmark::State &state, qreal dpr)
{
    QImage image = targetImage(dpr);
    const QRect area(QPoint(0, 0), pictureSize());
    const QPen pen(Qt::blue, 2);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(area, PictureBox::Background);
        painter.setPen(pen);
        painter.drawLine(area.left(), area.height() / 3, area.right(), area.height() / 3);
        painter.drawLine(area.left(), 2 * area.height() / 3, area.right(), 2 * area.height() / 3);
        painter.end();
        benchmark::ClobberMemory();
    }
}

void paintPicture(benchmark::State &state, ViewFunction draw, qreal dpr)
{
    PictureBox box;
    box.resize(pictureSize());
    model::ChargeModel model;
    picture::ColourState colours;
    const picture::View view = draw(model, colours, viewInput(box, Painted));
    box.setPrimitives(view.primitives);
    QImage image = targetImage(dpr);
    for (auto _ : state) {
        box.render(&image);
        benchmark::ClobberMemory();
    }
    state.counters["primitives"] = static_cast<double>(view.primitives.size());
}

void registerBenchmarks()
{
    const std::string viewFloorName = "view_floor/empty_list";
    benchmark::RegisterBenchmark(viewFloorName.c_str(), viewFloor);
    const std::pair<const char *, ViewFunction> views[] = {{"forces", &picture::drawForces},
                                                           {"field", &picture::drawFieldStrength}};
    for (const auto &[name, draw] : views)
        for (const Charges &c : Combinations) {
            const std::string full = std::string("view_") + name + chargesName(c);
            benchmark::RegisterBenchmark(full.c_str(), [draw = draw, c](benchmark::State &state) {
                state.SetLabel(bench::floorLabel("view_floor/empty_list"));
                buildView(state, draw, c);
            });
        }

    for (const qreal dpr : {1.0, 2.0, 3.0}) {
        const std::string suffix = "/dpr:" + std::to_string(static_cast<int>(dpr));
        const std::string floorName = "render_floor/background_and_two_lines" + suffix;
        benchmark::RegisterBenchmark(floorName.c_str(), paintBlank, dpr);
        for (const auto &[name, draw] : views) {
            const std::string full = std::string("render_whole_picture/") + name + chargesName(Painted) + suffix;
            benchmark::RegisterBenchmark(full.c_str(), [draw = draw, dpr, floorName](benchmark::State &state) {
                state.SetLabel(bench::floorLabel(floorName));
                paintPicture(state, draw, dpr);
            })->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerBenchmarks();
    return bench::runWithApplication(argc, argv);
}
