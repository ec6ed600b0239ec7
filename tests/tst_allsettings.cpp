// Every setting of the experiment, q1 and q2 from -10 to 10 and r from 15 to
// 100, reached through the window's own scroll-bar handlers in both views and
// in both orders of the readouts (a change of r last, or a change of a charge
// last). After every change the readouts, the model and the picture are
// checked against values this file works out on its own: the force rule in
// whole thousandths, the number text digit by digit, the geometry from the
// picture's inner size.

#include "picture/picturebox.h"
#include "picture/scene.h"
#include "tests/support/oracles.h"
#include "tests/support/window.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using picture::Colour;
using picture::Primitive;
using picture::rgb;

namespace {

using testsupport::milliText;
using testsupport::ruleMilli;
using testsupport::wholeText;

// The colours tell the vectors apart from the other horizontal lines in the picture:
// checkPicture() finds a shaft by its colour and its starting point together.
constexpr Colour Fill = rgb(255, 0, 0);     // the window's fill colour: force vectors
constexpr Colour E1Blue = rgb(0, 0, 255);   // vector E1
constexpr Colour E2Cyan = rgb(0, 192, 192); // vector E2

// Why `text` is not a number text followed by `unit`; empty when it is one.
QString formatFault(const QString &text, const QString &unit, bool mayBeNegative)
{
    // The unit is cut off first, so what is left must be one sign character and the digits: " .178
    // мкН" leaves " .178", a space for the sign and ".178" to be walked.
    if (!text.endsWith(unit))
        return QStringLiteral("unit is not \"%1\"").arg(unit);
    const QString number = text.left(text.size() - unit.size());
    // Two characters are the least, a sign and one digit; this also keeps at(0) on the number and
    // on its digits within bounds below.
    if (number.size() < 2)
        return QStringLiteral("no number");
    const QChar sign = number.at(0);
    if (sign != QLatin1Char(' ') && !(mayBeNegative && sign == QLatin1Char('-')))
        return QStringLiteral("starts with neither a space nor a minus");
    const QString digits = number.mid(1);
    int point = -1;
    bool nonZero = false;
    for (int i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c == QLatin1Char('.')) {
            if (point >= 0)
                return QStringLiteral("two points");
            point = i;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return QStringLiteral("not plain decimal digits (exponent or comma?)");
        } else if (c != QLatin1Char('0')) {
            nonZero = true;
        }
    }
    // Without a point, point is -1 while digits holds at least one character, so the two sides are
    // equal only when a point really ends the text.
    if (point == digits.size() - 1)
        return QStringLiteral("point without a fraction");
    // A fraction below one is written without its zero: ".5" has its point at 0 and passes, "0.5"
    // has it at 1 and is refused.
    if (point > 0 && digits.at(0) == QLatin1Char('0'))
        return QStringLiteral("zero before the point");
    // A lone "0" is the one whole number that may begin with a zero; "05" is refused.
    if (point < 0 && digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
        return QStringLiteral("leading zero");
    // A zero at the end is a fault only behind a point: " 40" is a good text, " .40" is not.
    if (point >= 0 && digits.endsWith(QLatin1Char('0')))
        return QStringLiteral("trailing zero");
    // Other spellings of nought, such as "-00" or "-.0", have been refused by now, so what is left
    // to catch here is "-0".
    if (sign == QLatin1Char('-') && !nonZero)
        return QStringLiteral("minus zero");
    return {};
}

enum class View { Forces, Fields };
// Which kind of change came last. It matters in the field view, where the force readout is
// expected to be empty after a change of r and filled after a change of a charge.
enum class Last { Charge, Distance };

} // namespace

// Drives the window along a path of settings and keeps its own expectation beside it: change()
// moves one bar, updates the members below and runs check(), which ends in checkPicture(). Faults
// travel up as text, an empty string meaning that all agreed, so the loops can stop at the first
// one and report it with its setting.
class tst_AllSettings : public QObject
{
    Q_OBJECT
private slots:
    void everySetting_data();
    void everySetting();

private:
    // A pupil's change of one scroll bar (1, 2 or 3) to `value`, then every check.
    QString change(int bar, int value);
    QString check(Last last) const;
    QString checkPicture(View view, int q1, int q2, int r) const;
    // Visits path[1], path[0], path[2], ..., path.back(): every setting of the
    // path is reached by a change, the one we stand on (path[0]) included.
    template<typename Visit> QString walk(const std::vector<std::pair<int, int>> &path, Visit visit);

    testsupport::Window m_window;
    View m_view = View::Fields;
    QScrollBar *m_bars[3] = {};
    PictureBox *m_picture = nullptr;
    QLineEdit *m_text[12] = {}; // Text1..Text11 at [1]..[11]
    std::optional<int> m_keptE1, m_keptE2; // thousandths, as the last non-zero charge left them
    // Set by the first change of r: the distance readout is expected to carry "r=" only from then
    // on.
    bool m_rMoved = false;
    // Inner size of the picture in twips, the unit of the whole geometry in checkPicture().
    double m_width = 0, m_height = 0;
};

void tst_AllSettings::everySetting_data()
{
    QTest::addColumn<bool>("forceView");
    QTest::addColumn<bool>("distanceLast");
    QTest::newRow("force view, distance changed last") << true << true;
    QTest::newRow("force view, a charge changed last") << true << false;
    QTest::newRow("field view, distance changed last (force readout empty)") << false << true;
    QTest::newRow("field view, a charge changed last (force readout back)") << false << false;
}

void tst_AllSettings::everySetting()
{
    QFETCH(bool, forceView);
    QFETCH(bool, distanceLast);

    m_window.open(testsupport::inertPlatform());
    for (int i = 0; i < 3; ++i)
        m_bars[i] = m_window.scrollBar(i + 1);
    for (int i = 1; i <= 11; ++i)
        m_text[i] = m_window.textBox(i);
    m_picture = m_window.picture();
    // One test object serves all the rows, so the expectations left by the row before must go
    // before a newly opened window is checked.
    m_keptE1.reset();
    m_keptE2.reset();
    m_rMoved = false;
    const QSizeF inner = m_picture->innerSizeTwips();
    m_width = inner.width();
    m_height = inner.height();
    QVERIFY(m_width > 0 && m_height > 0);

    m_view = forceView ? View::Forces : View::Fields;
    auto *option = m_window.option(forceView ? 1 : 2);
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(option->isChecked());

    // The grid of charges as one path, row by row with every other row
    // reversed, so each step moves one scroll bar.
    std::vector<std::pair<int, int>> charges;
    // Even rows of q1 run upwards and odd ones downwards: q1=-10 ends at q2=10 and q1=-9 starts
    // there, so only q1 moves between them. In C++ -9 % 2 is -1, which still counts as odd here.
    // The path holds 21 * 21 = 441 pairs.
    for (int q1 = -10; q1 <= 10; ++q1)
        for (int k = 0; k <= 20; ++k)
            charges.emplace_back(q1, (q1 % 2 == 0) ? -10 + k : 10 - k);
    std::vector<std::pair<int, int>> distances;
    for (int r = 15; r <= 100; ++r)
        distances.emplace_back(r, 0);

    // Brings the bars to r=15 and the charges (-10, -10), the first entry of both paths, where
    // walk() expects to stand. These three moves are checked like the others, and as r goes first,
    // "r=" is expected from the very first check.
    QString fault = change(3, 15);
    if (fault.isEmpty())
        fault = change(1, -10);
    if (fault.isEmpty())
        fault = change(2, -10);

    // Moves one bar per call, so the target must differ from the present pair in one charge only.
    // That also holds for walk()'s step from path[0] to path[2], because the first three pairs of
    // the grid share their q1, read from either end.
    const auto moveCharges = [this](std::pair<int, int> to) {
        return m_bars[0]->value() != to.first ? change(1, to.first) : change(2, to.second);
    };
    const auto moveDistance = [this](std::pair<int, int> to) { return change(3, to.first); };

    if (distanceLast) {
        // For every pair of charges, r through its whole range.
        for (size_t i = 0; i < charges.size() && fault.isEmpty(); ++i) {
            // The first pair is already set, and change() reports a move to the present value as a
            // fault.
            if (i > 0)
                fault = moveCharges(charges[i]);
            if (fault.isEmpty())
                fault = walk(distances, moveDistance);
            // The walk ended at the last distance, so the next one must start there: 15 to 100 for
            // the first pair, 100 back to 15 for the second, and so on.
            std::reverse(distances.begin(), distances.end());
        }
    } else {
        // For every distance, the whole grid of charges.
        for (size_t i = 0; i < distances.size() && fault.isEmpty(); ++i) {
            if (i > 0)
                fault = change(3, distances[i].first);
            if (fault.isEmpty())
                fault = walk(charges, moveCharges);
            // The same turn for the grid: the first walk ends at (10, 10), where the reversed path
            // begins.
            std::reverse(charges.begin(), charges.end());
        }
    }
    if (!fault.isEmpty())
        QFAIL(qPrintable(fault));
    m_window.destroy();
}

template<typename Visit>
QString tst_AllSettings::walk(const std::vector<std::pair<int, int>> &path, Visit visit)
{
    // The bars stand on path[0], so a step aside and back is what makes it the target of a change
    // of the wanted kind. For r from 15 the visits are 16, 15, 17, 18 up to 100. The path needs at
    // least two entries.
    QString fault = visit(path[1]);
    if (fault.isEmpty())
        fault = visit(path[0]);
    for (size_t i = 2; i < path.size() && fault.isEmpty(); ++i)
        fault = visit(path[i]);
    return fault;
}

QString tst_AllSettings::change(int bar, int value)
{
    QScrollBar *b = m_bars[bar - 1];
    // A scroll bar set to the value it already has emits no valueChanged, so no handler would run
    // and the checks would pass on the state left by the move before.
    if (b->value() == value)
        return QStringLiteral("walk error: HScroll%1 is already at %2").arg(bar).arg(value);
    b->setValue(value);
    const int q1 = m_bars[0]->value(), q2 = m_bars[1]->value(), r = m_bars[2]->value();
    // A zero charge leaves the expected field as it was, even when r changes: with q1 going to 0
    // at r=45 and r then to 46, m_keptE1 stays at its value for the last non-zero q1 at 45.
    if (q1 != 0)
        m_keptE1 = ruleMilli(q1, r);
    if (q2 != 0)
        m_keptE2 = ruleMilli(q2, r);
    // Must come before check(), which already expects the "r=" after the very first change of r.
    if (bar == 3)
        m_rMoved = true;
    const QString fault = check(bar == 3 ? Last::Distance : Last::Charge);
    if (fault.isEmpty())
        return fault;
    return QStringLiteral("q1=%1 q2=%2 r=%3, %4 view, after a change of %5: %6")
        .arg(q1)
        .arg(q2)
        .arg(r)
        .arg(QLatin1String(m_view == View::Forces ? "force" : "field"))
        .arg(QLatin1String(bar == 3 ? "r" : bar == 1 ? "q1" : "q2"))
        .arg(fault);
}

QString tst_AllSettings::check(Last last) const
{
    const int q1 = m_bars[0]->value(), q2 = m_bars[1]->value(), r = m_bars[2]->value();
    // Signed thousandths: positive for like charges, negative for unlike ones, 0 when either
    // charge is zero. The readout shows the magnitude; the sign decides which way the vectors
    // point.
    const int force = ruleMilli(q1 * q2, r);
    const bool forces = m_view == View::Forces;

    struct Readout
    {
        int box;
        QString expected;
        const char *unit; // nullptr: not a number readout
        bool mayBeNegative;
    };
    const QString noField;
    // In the field view box 10 names E2 and box 11 names E1, crosswise to the charges, because the
    // field of one charge is drawn at the place of the other.
    const Readout readouts[] = {
        {1, wholeText(q1) + QStringLiteral("нКл"), "нКл", true},
        {2, wholeText(q2) + QStringLiteral("нКл"), "нКл", true},
        {3, forces || last == Last::Charge ? milliText(std::abs(force)) + QStringLiteral(" мкН") : QString(),
         " мкН", false},
        {4, !forces && q1 != 0 ? milliText(std::abs(ruleMilli(q1, r))) + QStringLiteral(" кН/Кл") : noField,
         " кН/Кл", false},
        {6, !forces && q2 != 0 ? milliText(std::abs(ruleMilli(q2, r))) + QStringLiteral(" кН/Кл") : noField,
         " кН/Кл", false},
        {5, (m_rMoved ? QStringLiteral("r=") : QString()) + wholeText(r) + QStringLiteral("см"), "см", false},
        {7, q1 != 0 ? QStringLiteral("q1") : QString(), nullptr, false},
        {8, q2 != 0 ? QStringLiteral("q2") : QString(), nullptr, false},
        {10, forces ? (q1 != 0 && q2 != 0 ? QStringLiteral("F12") : QString()) : (q2 != 0 ? QStringLiteral("E2") : QString()),
         nullptr, false},
        {11, forces ? (q1 != 0 && q2 != 0 ? QStringLiteral("F21") : QString()) : (q1 != 0 ? QStringLiteral("E1") : QString()),
         nullptr, false},
    };
    // The form is judged before the value, so that a badly written number is reported by its own
    // reason and not just as a different text.
    for (const Readout &ro : readouts) {
        const QString actual = m_text[ro.box]->text();
        // An empty box has no form to judge; whether it may be empty is settled by the comparison
        // below.
        if (ro.unit && !actual.isEmpty()) {
            QString number = actual;
            // With "r=" taken off, "r= 45см" becomes " 45см", which has its sign column in front
            // again as formatFault() needs.
            if (ro.box == 5 && m_rMoved)
                number.remove(0, 2); // "r="
            const QString fault = formatFault(number, QString::fromUtf8(ro.unit), ro.mayBeNegative);
            if (!fault.isEmpty())
                return QStringLiteral("Text%1 \"%2\": %3").arg(ro.box).arg(actual, fault);
        }
        if (actual != ro.expected)
            return QStringLiteral("Text%1 is \"%2\", expected \"%3\"").arg(ro.box).arg(actual, ro.expected);
    }
    // No tolerance here: the model must hold the very double that the whole thousandths divided by
    // 1000 give, and an empty ForceF fails too.
    if (m_window->charges().ForceF != std::optional<double>(force / 1000.0))
        return QStringLiteral("ForceF is %1, expected %2").arg(m_window->charges().force(), 0, 'g', 17).arg(force / 1000.0);
    // Empty stays empty, so a field whose charge has not yet been other than zero must be unset in
    // the model and not 0.
    const auto kept = [](std::optional<int> milli) {
        return milli ? std::optional<double>(*milli / 1000.0) : std::optional<double>();
    };
    if (m_window->charges().FieldE1 != kept(m_keptE1) || m_window->charges().FieldE2 != kept(m_keptE2))
        return QStringLiteral("a field value is not the one of the last non-zero charge");
    const QString tooltip = forces ? QStringLiteral("Силы") : QStringLiteral("Напряжённости");
    if (m_picture->toolTip() != tooltip)
        return QStringLiteral("tooltip \"%1\"").arg(m_picture->toolTip());
    return checkPicture(m_view, q1, q2, r);
}

QString tst_AllSettings::checkPicture(View view, int q1, int q2, int r) const
{
    // With a width of 11235 twips and r=15, centreX is 5617.5, the charges lie at 5617.5 - 870 =
    // 4747.5 and 5617.5 + 840 = 6457.5, and the arrowhead length is floor(112.35) = 112 with a
    // spread of 62.
    const float centreX = static_cast<float>(m_width) / 2.0f;
    const double centreY = m_height / 1.4;
    const double tenthY = centreY / 10;
    const double charge1X = centreX - (50 * r + 120);
    const double charge2X = centreX + (50 * r + 90);
    const int headLength = static_cast<int>(std::floor(centreX / 50.0));
    const int headSpread = headLength - 50;
    const bool forces = view == View::Forces;
    // Twips per unit of the drawn value. Charges of 10 at r=15 give a force of 40 and a field of
    // 4, so both views draw 4000 twips at the most.
    const int scale = forces ? 100 : 1000;
    const double force = ruleMilli(q1 * q2, r) / 1000.0;
    const double e1 = m_keptE1.value_or(0) / 1000.0;
    const double e2 = m_keptE2.value_or(0) / 1000.0;
    constexpr double Tol = 0.01; // single-precision sums of values near 10^4

    const auto near = [](double a, double b) { return std::abs(a - b) <= Tol; };

    // The vectors: where they start, how long, in which colour.
    struct Vector
    {
        double x, y, length;
        Colour colour;
    };
    std::vector<Vector> expected;
    // The lengths carry the direction: a positive force sends the left vector to the left and the
    // right one to the right, away from each other, and a negative one turns both inwards. If
    // either charge is zero, no force vector may be drawn.
    if (forces && q1 != 0 && q2 != 0) {
        expected.push_back({charge1X, centreY, -scale * force, Fill});
        expected.push_back({charge2X, centreY, scale * force, Fill});
    } else if (!forces) {
        // E1 starts at the second charge and E2 at the first, each depending only on the charge
        // that makes the field, so one vector remains when the other charge is zero.
        if (q1 != 0)
            expected.push_back({charge2X, centreY + 5, scale * e1, E1Blue});
        if (q2 != 0)
            expected.push_back({charge1X, centreY + 5, -scale * e2, E2Cyan});
    }

    const auto &prims = m_picture->primitives();
    if (prims.empty())
        return QStringLiteral("nothing drawn");
    bool centre1 = false, centre2 = false, distanceLeft = false, distanceRight = false;
    size_t vectorsFound = 0;
    for (size_t i = 0; i < prims.size(); ++i) {
        const Primitive &p = prims[i];
        const float coords[] = {p.x1, p.y1, p.x2, p.y2, p.radius};
        for (float c : coords)
            if (!std::isfinite(c))
                return QStringLiteral("primitive %1 has a coordinate that is not finite").arg(i);
        // A circle must fit in with its whole radius, a line with both ends; for other kinds only
        // the first point is tested.
        const double reach = p.kind == Primitive::Kind::Circle ? p.radius : 0;
        const bool inside = p.x1 - reach >= 0 && p.x1 + reach <= m_width && p.y1 - reach >= 0
                            && p.y1 + reach <= m_height
                            && (p.kind != Primitive::Kind::Line
                                || (p.x2 >= 0 && p.x2 <= m_width && p.y2 >= 0 && p.y2 <= m_height));
        if (!inside)
            return QStringLiteral("primitive %1 (%2, %3)-(%4, %5) leaves the picture")
                .arg(i)
                .arg(p.x1)
                .arg(p.y1)
                .arg(p.x2)
                .arg(p.y2);

        if (p.kind == Primitive::Kind::Circle) {
            if (p.radius != 100 || !near(p.y1, centreY) || !(near(p.x1, charge1X) || near(p.x1, charge2X)))
                return QStringLiteral("circle %1 at (%2, %3) r %4 is not round a charge centre (%5 or %6, %7)")
                    .arg(i)
                    .arg(p.x1)
                    .arg(p.y1)
                    .arg(p.radius)
                    .arg(charge1X)
                    .arg(charge2X)
                    .arg(centreY);
            // Collected over all circles, since one charge may be drawn with several of them; the
            // loop's end asks for both centres.
            centre1 = centre1 || near(p.x1, charge1X);
            centre2 = centre2 || near(p.x1, charge2X);
            continue;
        }
        // Slanting lines, the strokes of the arrowheads among them, are passed over here; a head
        // is examined together with its shaft below.
        if (p.kind != Primitive::Kind::Line || p.y1 != p.y2)
            continue;
        // A horizontal line: a half of the distance arrow, or a vector shaft.
        if (near(p.x1, centreX) && near(p.y1, centreY + tenthY)) {
            distanceRight = distanceRight || near(p.x2, charge2X);
            distanceLeft = distanceLeft || near(p.x2, charge1X);
            continue;
        }
        // The two force vectors share a colour, so the starting point has to match as well.
        const Vector *v = nullptr;
        for (const Vector &e : expected)
            if (e.colour == p.colour && near(p.x1, e.x) && near(p.y1, e.y))
                v = &e;
        if (!v) {
            // A line in a vector's colour without an expected start is a fault, which catches a
            // vector drawn for a zero charge or left from the other view. Lines in other colours
            // are of no concern.
            if (p.colour == Fill || p.colour == E1Blue || p.colour == E2Cyan)
                return QStringLiteral("vector %1 from (%2, %3) is not at a charge that has one").arg(i).arg(p.x1).arg(p.y1);
            continue;
        }
        ++vectorsFound;
        const double tipX = v->x + v->length;
        if (!near(p.x2, tipX))
            return QStringLiteral("vector %1 from (%2, %3) ends at x %4, expected %5")
                .arg(i)
                .arg(p.x1)
                .arg(p.y1)
                .arg(p.x2)
                .arg(tipX);
        // The arrowhead starts 15 twips beside the tip and opens backwards.
        const int d = v->length > 0 ? -1 : 1;
        // Relies on the drawing order: the stroke of the head must directly follow its shaft in
        // the list.
        if (i + 1 >= prims.size() || prims[i + 1].kind != Primitive::Kind::Line)
            return QStringLiteral("vector %1 has no arrowhead").arg(i);
        // For a shaft to the right and the sizes above, the stroke runs 112 twips to the left and
        // 62 - 20 = 42 in y.
        const Primitive &head = prims[i + 1];
        if (!near(std::abs(head.x1 - tipX), 15) || !near(head.y1, v->y) || !near(head.x2 - head.x1, d * headLength)
            || !near(head.y2 - head.y1, headSpread - 20) || head.colour != v->colour)
            return QStringLiteral("arrowhead of vector %1 is not at its tip (%2, %3)").arg(i).arg(tipX).arg(v->y);
    }
    if (!centre1 || !centre2)
        return QStringLiteral("a charge circle is missing");
    if (!distanceLeft || !distanceRight)
        return QStringLiteral("the distance arrow does not reach both charges");
    // The loop only judges vectors that were drawn; the count shows up one that is absent.
    if (vectorsFound != expected.size())
        return QStringLiteral("%1 vectors drawn, expected %2").arg(vectorsFound).arg(expected.size());

    // The floating labels, placed in whole pixels of 15 twips.
    const double v1 = forces ? force : e2;
    const double v2 = forces ? force : e1;
    const struct
    {
        int box;
        double left;
    } labels[] = {
        {10, centreX - scale * v1 - 50 * r - 300},
        {11, centreX + scale * v2 + 50 * r + 90},
        {7, centreX - 50 * r - 220},
        {8, centreX + 50 * r + 90},
    };
    // A label's x counts from the picture's outer edge, so the frame is taken off before pixels
    // become twips.
    const int origin = m_picture->contentsRect().left();
    for (const auto &l : labels) {
        const double left = (m_text[l.box]->x() - origin) * 15.0;
        // Rounding to a whole pixel moves a label by half of 15 twips at most: 2457.5 twips is
        // 163.8 pixels, drawn at 164, which reads back as 2460.
        if (std::abs(left - l.left) > 7.5 + Tol)
            return QStringLiteral("Text%1 starts at %2 twips, expected %3").arg(l.box).arg(left).arg(l.left);
    }
    return {};
}

QTEST_MAIN(tst_AllSettings)
#include "tst_allsettings.moc"
