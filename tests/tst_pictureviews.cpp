/*
 * Draws the force and field-strength views into lists of primitives and reads those lists back, so
 * no window or pixels are involved. The draw() helper runs a view on a fixed picture size, and the
 * small readers below it turn circles, sign marks and arrowheads into short strings that the
 * tables can state. Tests of single elements drive a Canvas directly; the others examine a whole
 * view. Because elements are placed relative to the pen and later ones cover earlier ones, both
 * positions and drawing order matter throughout.
 */
#include "picture/canvas.h"
#include "picture/elements.h"
#include "picture/frame.h"
#include "picture/views.h"

#include <QtTest>

#include <optional>

using picture::Colour;
using picture::Primitive;
using picture::Primitives;
using picture::rgb;
using Kind = Primitive::Kind;

namespace {

// The laid-out picture: 753 x 301 px less a 2 px border on each side.
constexpr float InnerWidth = 11235;
// Both sizes are in twips at 15 to the pixel: (753 - 4) * 15 = 11235 and (301 - 4) * 15 = 4455.
constexpr float InnerHeight = 4455;
constexpr float CentreX = 5617.5f;
// The division is done in double and then narrowed, because primitives hold float coordinates. The
// value is about 3182.14, and TenthY about 318.21.
const float CentreY = static_cast<float>(4455 / 1.4);
const float TenthY = static_cast<float>(4455 / 1.4 / 10);
constexpr float HeadLength = 112;

enum class Which { Forces, Fields };

// The two offsets differ on purpose of the layout: at r = 45 charge 1 is 2370 twips left of the
// centre and charge 2 is 2340 right of it. Using one offset for both would put a charge 30 twips
// off.
float charge1X(int r) { return CentreX - (50 * r + 120); }
float charge2X(int r) { return CentreX + (50 * r + 90); }

QString colourName(Colour c)
{
    // Names are keyed by exact value, so near neighbours such as 125 and 127 dark red stay
    // distinct. The tests compare these names, so a changed drawing colour needs a changed entry
    // here.
    static const QHash<Colour, QString> names = {
        {rgb(0, 0, 0), "black"},
        {rgb(255, 0, 0), "red"},
        {rgb(125, 125, 225), "force state"},
        {rgb(0, 125, 225), "blue"},
        {rgb(125, 0, 0), "dark red 125"},
        {rgb(0, 250, 225), "pale"},
        {rgb(127, 127, 127), "grey"},
        {rgb(0, 127, 127), "teal"},
        {rgb(127, 0, 0), "dark red 127"},
        {rgb(0, 0, 255), "E1 blue"},
        {rgb(0, 192, 192), "E2 cyan"},
    };
    // A colour without a name comes back as hex digits, which lets a failed comparison show what
    // was really drawn.
    return names.value(c, QString::number(c, 16));
}

struct Drawn
{
    // The model and colour state are kept beside the view because the views update them, and some
    // tests inspect them after the call.
    picture::View view;
    model::ChargeModel model;
    picture::ColourState colours;
};

// One call of a view on the laid-out picture; `earlierQ1` first draws the same
// view with another q1, as when the pupil moves HScroll1 to q1 from there.
Drawn draw(Which which, int q1, int q2, int r, std::optional<int> earlierQ1 = {})
{
    Drawn d;
    picture::ViewInput in;
    in.r = r;
    in.q2 = q2;
    in.innerWidth = InnerWidth;
    in.innerHeight = InnerHeight;
    in.fillColour = picture::rgb(255, 0, 0); // the window's
    // The lambda captures by reference, so it sees the current in.q1, and repeated calls work on
    // the same model and colours. The view is replaced on each call, so the caller gets the last
    // drawing alone.
    const auto call = [&] {
        d.view = which == Which::Forces ? picture::drawForces(d.model, d.colours, in)
                                        : picture::drawFieldStrength(d.model, d.colours, in);
    };
    // This call exists for what it leaves behind in d.model and d.colours; its view is overwritten
    // by the call below.
    if (earlierQ1) {
        in.q1 = *earlierQ1;
        call();
    }
    in.q1 = q1;
    call();
    return d;
}

bool samePoint(float x1, float y1, float x2, float y2)
{
    // A hundredth of a twip absorbs float rounding, yet is far below the smallest offset in use,
    // the 5 twips between a charge centre and a field vector.
    return qAbs(x1 - x2) < 0.01f && qAbs(y1 - y2) < 0.01f;
}

// Index of the last circle centred on (x, CentreY), or -1.
int lastCircleAt(const Primitives &list, float x)
{
    // Searching from the end finds the circle painted last, the one that remains visible when a
    // charge is drawn more than once.
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (list[i].kind == Kind::Circle && samePoint(list[i].x1, list[i].y1, x, CentreY))
            return i;
    return -1;
}

// "plus <colour>", "minus <colour>" or "none": the last sign mark drawn on the
// charge centred at (x, CentreY). A mark's horizontal stroke starts at
// P + (-90, 5); a plus continues with the vertical stroke from P + (0, -80).
QString lastMarkAt(const Primitives &list, float x)
{
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        const Primitive &p = list[i];
        if (p.kind != Kind::Line || !samePoint(p.x1, p.y1, x - 90, CentreY + 5))
            continue;
        // A minus is also followed by a line, its extension line, so the start point has to be
        // checked too: that one starts 170 below the centre, while the vertical stroke of a plus
        // starts 80 above it.
        const bool plus = i + 1 < int(list.size()) && list[i + 1].kind == Kind::Line
                          && samePoint(list[i + 1].x1, list[i + 1].y1, x, CentreY - 80);
        return (plus ? "plus " : "minus ") + colourName(p.colour);
    }
    return "none";
}

// The three lines of an arrowhead as "d u1 u3", read back relative to the tip.
QString headAt(const Primitives &list, int first, float tipX)
{
    // The caller must make sure that three elements exist from first onwards; the loops that call
    // this bound their index for that.
    const Primitive &l1 = list[first];
    const Primitive &l2 = list[first + 1];
    const Primitive &l3 = list[first + 2];
    const int u1 = qRound(l1.x1 - tipX);
    // d is the side on which the head lies: +1 means its lines run to the right of the tip, so the
    // arrow points left. For the first stroke (15, 0)-(127, 42), (127 - 15) / 112 = 1.
    const int d = qRound((l1.x2 - l1.x1) / HeadLength);
    // u3 is the gap between the end of the second line and the start of the third. If the second
    // ends at -15 and the third starts at 0, u3 is +15. Just x values are read here; the heights
    // are covered by arrowhead().
    const int u3 = qRound(l3.x1 - l2.x2);
    return QString::asprintf("%+d %+d %+d", d, u1, u3);
}

} // namespace

// Registers the enum for the test columns. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Which)

class tst_PictureViews : public QObject
{
    Q_OBJECT

private slots:
    void frameQuantities_data();
    void frameQuantities();
    void colourHalvesGoToEven_data();
    void colourHalvesGoToEven();
    void arrowhead_data();
    void arrowhead();
    void marksAndExtensionLines_data();
    void marksAndExtensionLines();
    void circlesAndPointsSitOnTheFrame_data();
    void circlesAndPointsSitOnTheFrame();
    void forceVectorsAndLabels_data();
    void forceVectorsAndLabels();
    void fieldRowsBySigns_data();
    void fieldRowsBySigns();
    void distanceArrow_data();
    void distanceArrow();
    void centrePointEndsIn_data();
    void centrePointEndsIn();
    void chargesEndIn_data();
    void chargesEndIn();
    void readoutsAndLabels_data();
    void readoutsAndLabels();
};

void tst_PictureViews::frameQuantities_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<float>("charge1X");
    QTest::addColumn<float>("charge2X");

    // 50 * 45 = 2250, so charge 1 is at 5617.5 - 2370 = 3247.5 and charge 2 at 5617.5 + 2340 =
    // 7957.5. The f suffixes are needed, since QTest rejects a double in a float column.
    QTest::newRow("worked example, r = 45") << 45 << 3247.5f << 7957.5f;
    QTest::newRow("charge 1 sits 30 twips further out, r = 15") << 15 << CentreX - 870 << CentreX + 840;
    QTest::newRow("near the edges, r = 100") << 100 << 497.5f << InnerWidth - 527.5f;
}

void tst_PictureViews::frameQuantities()
{
    QFETCH(int, r);
    QFETCH(float, charge1X);
    QFETCH(float, charge2X);

    const picture::Frame f = picture::makeFrame(InnerWidth, InnerHeight, r, 100);
    QCOMPARE(f.CentreX, 5617.5f);
    // The frame keeps this height in double, so it is compared with the unrounded quotient; the
    // drawn point further down is compared with the float constant.
    QCOMPARE(f.CentreY, 4455 / 1.4);
    QVERIFY(qAbs(f.CentreY - 3182.14) < 0.01);
    QCOMPARE(f.HeadLength, 112);
    QCOMPARE(f.HeadSpread, 62);
    QCOMPARE(f.Charge1X, charge1X);
    QCOMPARE(f.Charge2X, charge2X);

    // The drawn picture agrees: the first element of the field view is the
    // centre point, and its last circles sit on the two charges.
    const Primitives list = draw(Which::Fields, 0, 0, r).view.primitives;
    QCOMPARE(list.front().kind, Kind::Point);
    QCOMPARE(list.front().x1, 5617.5f);
    QCOMPARE(list.front().y1, CentreY);
    QVERIFY(lastCircleAt(list, charge1X) >= 0);
    QVERIFY(lastCircleAt(list, charge2X) >= 0);
}

void tst_PictureViews::colourHalvesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("component");

    // A half goes to the even neighbour: 126.5 lies between 126 and 127 and becomes 126, while
    // 127.5 becomes 128. Ordinary rounding with qRound() would give 127 in the first case.
    QTest::newRow("half below an odd number goes down") << 126.5 << 126;
    QTest::newRow("half above an odd number goes up") << 127.5 << 128;
    QTest::newRow("half at zero") << 0.5 << 0;
    QTest::newRow("not a half rounds to nearest") << 125.6 << 126;
}

void tst_PictureViews::colourHalvesGoToEven()
{
    QFETCH(double, value);
    QFETCH(int, component);
    QCOMPARE(int(picture::colourComponent(value)), component);
    // stateRgb() must round its components in the same way as colourComponent(), so the value is
    // sent through two of them.
    QCOMPARE(picture::stateRgb(value, 0, value), rgb(component, 0, component));
}

void tst_PictureViews::arrowhead_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("u1");
    QTest::addColumn<int>("u3");
    QTest::addColumn<QList<QLineF>>("lines"); // relative to the tip

    // With d = 1 and u1 = 15 the first line starts at 15 and ends at 15 + 112 = 127, 42 below the
    // tip. The second returns to x = 15, rising 62 to -20, and the third runs out again by 112.
    QTest::newRow("worked example, pointing left")
        << 1 << 15 << 0
        << QList<QLineF>{{15, 0, 127, 42}, {127, 42, 15, -20}, {15, -20, 127, -62}};
    QTest::newRow("pointing right, third line shifted by u3")
        << -1 << -15 << 15
        << QList<QLineF>{{-15, 0, -127, 42}, {-127, 42, -15, -20}, {0, -20, -112, -62}};
    // The second line ends at -15, so the third starts at -15 - 15 = -30 and ends at -30 - 112 =
    // -142.
    QTest::newRow("negative u3 moves the upper barb outwards")
        << -1 << -15 << -15
        << QList<QLineF>{{-15, 0, -127, 42}, {-127, 42, -15, -20}, {-30, -20, -142, -62}};
}

void tst_PictureViews::arrowhead()
{
    QFETCH(int, d);
    QFETCH(int, u1);
    QFETCH(int, u3);
    QFETCH(QList<QLineF>, lines);

    const picture::Frame f = picture::makeFrame(InnerWidth, InnerHeight, 45, 100);
    const QPointF tip(1000, 2000);
    picture::Canvas canvas;
    // arrowhead() takes no position: it draws from the pen, so a point is plotted first to put the
    // pen on the tip. That point is element 0, and the head lines are elements 1 to 3.
    canvas.plotPoint(float(tip.x()), float(tip.y()), 0);
    picture::arrowhead(canvas, f, d, u1, u3, rgb(1, 2, 3));

    const Primitives &list = canvas.primitives();
    QCOMPARE(int(list.size()), 4);
    for (int i = 0; i < 3; ++i) {
        const Primitive &p = list[i + 1];
        QCOMPARE(p.kind, Kind::Line);
        QCOMPARE(p.colour, rgb(1, 2, 3));
        QCOMPARE(QLineF(p.x1, p.y1, p.x2, p.y2).translated(-tip), lines[i]);
    }
    // The resting place of the pen is part of the contract, as whatever is drawn next is placed
    // relative to it.
    QCOMPARE(QPointF(canvas.penX(), canvas.penY()) - tip, lines[2].p2());
}

void tst_PictureViews::marksAndExtensionLines_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QList<QLineF>>("lines"); // relative to the charge centre

    const double t = TenthY;
    // The circle leaves the pen at the charge centre, so the line starts a plain 160 below. Its
    // length is a tenth of the centre height, about 318.
    QTest::newRow("circle, extension from 160 below")
        << "circle" << QList<QLineF>{{0, 160, 0, 160 + t}};
    // The pen stops at (0, 100), the foot of the vertical stroke, and the extension starts 110
    // further down, at 210.
    QTest::newRow("plus: slanted stroke, long lower half, extension from 210")
        << "plus" << QList<QLineF>{{-90, 5, 90, 10}, {0, -80, 0, 100}, {0, 210, 0, 210 + t}};
    // The pen stops at (90, 10), the right end of the stroke, so the extension has to step back 90
    // and down 160 to start at (0, 170).
    QTest::newRow("minus: extension from 170, back under the centre")
        << "minus" << QList<QLineF>{{-90, 5, 90, 10}, {0, 170, 0, 170 + t}};
}

void tst_PictureViews::marksAndExtensionLines()
{
    QFETCH(QString, mark);
    QFETCH(QList<QLineF>, lines);

    const picture::Frame f = picture::makeFrame(InnerWidth, InnerHeight, 45, 100);
    picture::Canvas canvas;
    // This order is needed: the circle is placed from the centre point, the mark from the circle,
    // and the extension line from the mark. The After argument must name the element just drawn,
    // or the line starts in the wrong place.
    picture::plotCentre(canvas, f, 0);
    picture::chargeCircle(canvas, f, picture::Charge::Two, 0);
    if (mark == "plus") {
        picture::plusMark(canvas, 0);
        picture::extensionLine(canvas, f, picture::After::PlusMark, 0);
    } else if (mark == "minus") {
        picture::minusMark(canvas, 0);
        picture::extensionLine(canvas, f, picture::After::MinusMark, 0);
    } else {
        picture::extensionLine(canvas, f, picture::After::Circle, 0);
    }

    const Primitives &list = canvas.primitives();
    QCOMPARE(list[1].kind, Kind::Circle);
    QCOMPARE(QPointF(list[1].x1, list[1].y1), QPointF(7957.5, CentreY));
    QCOMPARE(list[1].radius, 100.0f);
    // Elements 0 and 1 are the centre point and the circle, so the expected lines begin at index
    // 2.
    QCOMPARE(int(list.size()), 2 + lines.size());
    const QPointF centre(7957.5, CentreY);
    for (int i = 0; i < lines.size(); ++i) {
        const Primitive &p = list[2 + i];
        const QLineF got = QLineF(p.x1, p.y1, p.x2, p.y2).translated(-centre);
        QVERIFY2(qAbs(got.x1() - lines[i].x1()) < 0.01 && qAbs(got.y1() - lines[i].y1()) < 0.01
                     && qAbs(got.x2() - lines[i].x2()) < 0.01 && qAbs(got.y2() - lines[i].y2()) < 0.01,
                 qPrintable(QString("line %1: (%2, %3)-(%4, %5)").arg(i).arg(got.x1()).arg(got.y1())
                                .arg(got.x2()).arg(got.y2())));
    }
}

void tst_PictureViews::circlesAndPointsSitOnTheFrame_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");

    // Two views times three signs for each charge gives 18 rows, so the branches for negative,
    // zero and positive values are combined in both views.
    for (Which which : {Which::Forces, Which::Fields})
        for (int q1 : {-7, 0, 4})
            for (int q2 : {-3, 0, 10}) {
                const QByteArray name = QByteArray(which == Which::Forces ? "forces" : "fields")
                                        + " q1=" + QByteArray::number(q1) + " q2=" + QByteArray::number(q2);
                QTest::newRow(name.constData()) << which << q1 << q2;
            }
}

// Every element starts from where the previous one left the pen: a slip in
// the order or in an offset moves a circle off its charge.
void tst_PictureViews::circlesAndPointsSitOnTheFrame()
{
    QFETCH(Which, which);
    QFETCH(int, q1);
    QFETCH(int, q2);

    // At r = 33 the charges sit at 3847.5 and 7357.5, away from the positions at r = 45 that most
    // other tests use.
    const int r = 33;
    const Primitives list = draw(which, q1, q2, r).view.primitives;
    int circles = 0;
    for (const Primitive &p : list) {
        if (p.kind == Kind::Point)
            QVERIFY(samePoint(p.x1, p.y1, CentreX, CentreY));
        if (p.kind == Kind::Circle) {
            ++circles;
            QCOMPARE(p.radius, 100.0f);
            QVERIFY2(samePoint(p.x1, p.y1, charge1X(r), CentreY) || samePoint(p.x1, p.y1, charge2X(r), CentreY),
                     qPrintable(QString("circle at (%1, %2)").arg(p.x1).arg(p.y1)));
        }
    }
    // Without this count a view that drew no circles at all would pass, since the checks sit
    // inside the loop.
    QVERIFY(circles >= 2);
}

void tst_PictureViews::forceVectorsAndLabels_data()
{
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("vectors"); // "tip x | d u1 u3", charge 1 then charge 2
    QTest::addColumn<float>("text10Left");
    QTest::addColumn<float>("text11Left");

    // The force is 40 micronewtons and a shaft has 100 twips for each, so 4000: from 4747.5 left
    // to 747.5, and from 6457.5 right to 10457.5. Text10 stands 180 left of the first tip, and
    // Text11 starts at the second.
    QTest::newRow("repulsion: vectors point outwards")
        << 10 << 10 << 15 << QStringList{"747.5 | +1 +15 +0", "10457.5 | -1 -15 +0"} << 567.5f << 10457.5f;
    // The same 4000 twips now run inwards, past the other charge: 4747.5 + 4000 = 8747.5 and
    // 6457.5 - 4000 = 2457.5.
    QTest::newRow("attraction: vectors cross, u3 = 15 on charge 1's head")
        << 10 << -10 << 15 << QStringList{"8747.5 | -1 -15 +15", "2457.5 | +1 +15 +0"} << 8567.5f << 2457.5f;
    // The force is 0.009 micronewtons, so the tips move by 0.9 twips, from 497.5 to 496.6 and from
    // 10707.5 to 10708.4. The head does not shrink with the shaft.
    QTest::newRow("shaft of 0.9 twips, heads still full size")
        << 1 << 1 << 100 << QStringList{"496.6 | +1 +15 +0", "10708.4 | -1 -15 +0"} << 316.6f << 10708.4f;
    // With zero force the labels fall back to the charges themselves: 3247.5 - 180 = 3067.5, and
    // 7957.5.
    QTest::newRow("zero charge: no vectors, labels still moved")
        << 5 << 0 << 45 << QStringList{} << 3067.5f << 7957.5f;
}

void tst_PictureViews::forceVectorsAndLabels()
{
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(int, r);
    QFETCH(QStringList, vectors);
    QFETCH(float, text10Left);
    QFETCH(float, text11Left);

    const Drawn d = draw(Which::Forces, q1, q2, r);
    const Primitives &list = d.view.primitives;

    // A vector shaft is the one kind of line that starts on a charge centre.
    QStringList got;
    // The bound leaves room for the three head lines that follow a shaft. Vectors are collected in
    // drawing order, so charge 2 drawn before charge 1 would also fail.
    for (int i = 0; i + 3 < int(list.size()); ++i) {
        const Primitive &p = list[i];
        const bool onCharge = samePoint(p.x1, p.y1, charge1X(r), CentreY) || samePoint(p.x1, p.y1, charge2X(r), CentreY);
        if (p.kind != Kind::Line || !onCharge)
            continue;
        QCOMPARE(p.y2, p.y1);
        QCOMPARE(colourName(p.colour), QString("red"));
        QCOMPARE(colourName(list[i + 1].colour), QString("red"));
        got << QString::number(p.x2, 'f', 1) + " | " + headAt(list, i + 1, p.x2);
    }
    QCOMPARE(got, vectors);
    QCOMPARE(d.view.text10Left, text10Left);
    QCOMPARE(d.view.text11Left, text11Left);
}

void tst_PictureViews::fieldRowsBySigns_data()
{
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<QStringList>("rows"); // "vector@charge circle | d u1 u3", in drawing order

    // Field vectors are named by the charge that makes them, while the digit after @ is the charge
    // they are drawn at. Head offsets vary from case to case even for the same direction, so they
    // are written out for each row instead of being derived from the signs.
    QTest::newRow("q1 < 0, q2 < 0: rows 2, 3") << -5 << -7
        << QStringList{"E2@1 teal | -1 -15 +15", "E1@2 teal | +1 +15 -15"};
    QTest::newRow("q1 < 0, q2 = 0: row 4") << -5 << 0 << QStringList{"E1@2 black | +1 +15 +15"};
    // Here the left-pointing E1 head has u1 = -15: it starts 15 twips beyond the tip instead of
    // behind it.
    QTest::newRow("q1 < 0, q2 > 0: rows 10, 12") << -5 << 7
        << QStringList{"E2@1 black | +1 +15 +15", "E1@2 red | +1 -15 +15"};
    QTest::newRow("q1 = 0, q2 < 0: row 1") << 0 << -7 << QStringList{"E2@1 black | -1 -15 +15"};
    QTest::newRow("q1 = 0, q2 = 0: no rows") << 0 << 0 << QStringList{};
    QTest::newRow("q1 = 0, q2 > 0: row 8") << 0 << 7 << QStringList{"E2@1 black | +1 +15 +15"};
    QTest::newRow("q1 > 0, q2 < 0: rows 9, 11") << 5 << -7
        << QStringList{"E2@1 red | -1 -15 +15", "E1@2 black | -1 -15 +15"};
    QTest::newRow("q1 > 0, q2 = 0: row 5") << 5 << 0 << QStringList{"E1@2 black | -1 -15 -15"};
    QTest::newRow("q1 > 0, q2 > 0: rows 6, 7") << 5 << 7
        << QStringList{"E1@2 red | -1 -15 -15", "E2@1 red | +1 +15 +15"};
}

void tst_PictureViews::fieldRowsBySigns()
{
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(QStringList, rows);

    const int r = 45;
    const Drawn d = draw(Which::Fields, q1, q2, r);
    const Primitives &list = d.view.primitives;

    // After the distance arrow (10 elements), each row is: centre point,
    // circle, shaft in the vector's colour, three head lines.
    QStringList got;
    // The start index and the step of 6 depend on the exact drawing order. An element added to the
    // distance arrow or to a row shifts the rest, and these numbers must follow.
    for (int i = 10; i + 5 < int(list.size()); i += 6) {
        const Primitive &shaft = list[i + 2];
        const QString vector = colourName(shaft.colour) == "E1 blue" ? "E1"
                               : colourName(shaft.colour) == "E2 cyan" ? "E2" : QString();
        // The first group whose third element has neither vector colour marks the end of the rows;
        // what follows is not read as vectors.
        if (vector.isEmpty())
            break;
        const Primitive &point = list[i];
        const Primitive &circle = list[i + 1];
        QCOMPARE(point.kind, Kind::Point);
        QCOMPARE(colourName(point.colour), QString("black"));
        QCOMPARE(circle.kind, Kind::Circle);
        const QString at = samePoint(circle.x1, circle.y1, charge1X(r), CentreY) ? "1"
                           : samePoint(circle.x1, circle.y1, charge2X(r), CentreY) ? "2" : "?";
        // The field of a charge is drawn at the other one, 5 twips below its centre.
        QCOMPARE(at, vector == "E1" ? QString("2") : QString("1"));
        QVERIFY(samePoint(shaft.x1, shaft.y1, circle.x1, CentreY + 5));
        QCOMPARE(shaft.y2, shaft.y1);
        // A positive field points away from its own charge. That is to the right for E1, seen at
        // charge 2, and to the left for E2, seen at charge 1, hence the opposite signs. With q1 =
        // 5, E1 is 0.222 and the shaft runs 222 twips right.
        const double length = vector == "E1" ? 1000 * d.model.fieldE1() : -1000 * d.model.fieldE2();
        QVERIFY(qAbs(shaft.x2 - shaft.x1 - length) < 0.01);
        for (int k = 3; k < 6; ++k)
            QCOMPARE(list[i + k].colour, shaft.colour);
        got << vector + "@" + at + " " + colourName(circle.colour) + " | " + headAt(list, i + 3, shaft.x2);
    }
    QCOMPARE(got, rows);
}

void tst_PictureViews::distanceArrow_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("shaftColour");
    QTest::addColumn<QString>("headColour");
    QTest::addColumn<QString>("rightHead");
    QTest::addColumn<QString>("leftHead");

    // The left head has d = +1 with u1 = -15, so its first line starts 15 twips left of the
    // shaft's end. In the field view u1 is +15 and the head starts inside the shaft.
    QTest::newRow("forces: left head starts beyond the shaft") << Which::Forces << "pale" << "blue"
                                                               << "-1 -15 +15" << "+1 -15 +15";
    QTest::newRow("fields") << Which::Fields << "teal" << "teal" << "-1 -15 -15" << "+1 +15 +15";
}

void tst_PictureViews::distanceArrow()
{
    QFETCH(Which, which);
    QFETCH(QString, shaftColour);
    QFETCH(QString, headColour);
    QFETCH(QString, rightHead);
    QFETCH(QString, leftHead);

    const int r = 45;
    const Primitives list = draw(which, 3, -4, r).view.primitives;
    QStringList ends;
    for (int i = 0; i + 3 < int(list.size()); ++i) {
        const Primitive &p = list[i];
        // Both halves of the arrow start under the centre, a tenth of the centre height down. That
        // start point tells them from extension lines, which begin under a charge.
        if (p.kind != Kind::Line || !samePoint(p.x1, p.y1, CentreX, CentreY + TenthY))
            continue;
        QCOMPARE(p.y2, p.y1);
        QCOMPARE(colourName(p.colour), shaftColour);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(colourName(list[i + k].colour), headColour);
        ends << QString::number(p.x2, 'f', 1) + " | " + headAt(list, i + 1, p.x2);
    }
    // The right half is expected first. Both ends lie exactly at the x of a charge, here 7957.5
    // and 3247.5.
    QCOMPARE(ends, (QStringList{"7957.5 | " + rightHead, "3247.5 | " + leftHead}));
}

void tst_PictureViews::centrePointEndsIn_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<QString>("colour");

    QTest::newRow("forces, repulsion") << Which::Forces << 3 << 3 << "black";
    QTest::newRow("forces, attraction") << Which::Forces << -3 << 3 << "black";
    QTest::newRow("forces, no charges") << Which::Forces << 0 << 0 << "black";
    QTest::newRow("fields, q2 > 0") << Which::Fields << 3 << 3 << "grey";
    // With q2 = 0 the sign of q1 decides the colour: grey when negative, black when positive. A
    // nonzero q2 overrides that, as the row with both charges negative shows by ending black.
    QTest::newRow("fields, q2 = 0 and q1 < 0") << Which::Fields << -3 << 0 << "grey";
    QTest::newRow("fields, q2 = 0 and q1 > 0") << Which::Fields << 3 << 0 << "black";
    QTest::newRow("fields, q2 < 0 after grey q1 < 0") << Which::Fields << -3 << -3 << "black";
    QTest::newRow("fields, no charges") << Which::Fields << 0 << 0 << "black";
}

void tst_PictureViews::centrePointEndsIn()
{
    QFETCH(Which, which);
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(QString, colour);

    const Primitives list = draw(which, q1, q2, 45).view.primitives;
    // The point is plotted repeatedly on one spot, so the search runs backwards to find the colour
    // left on top.
    auto last = std::find_if(list.rbegin(), list.rend(), [](const Primitive &p) {
        return p.kind == Kind::Point && samePoint(p.x1, p.y1, CentreX, CentreY);
    });
    QVERIFY(last != list.rend());
    QCOMPARE(colourName(last->colour), colour);
}

void tst_PictureViews::chargesEndIn_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<QString>("circle1");
    QTest::addColumn<QString>("mark1");
    QTest::addColumn<QString>("circle2");
    QTest::addColumn<QString>("mark2");

    QTest::newRow("forces, plus and minus") << Which::Forces << 5 << -5
        << "red" << "plus dark red 125" << "blue" << "minus blue";
    // In the force view a zero charge ends in the same blue as a negative one; the missing mark is
    // what tells them apart.
    QTest::newRow("forces, zero and plus") << Which::Forces << 0 << 5
        << "blue" << "none" << "red" << "plus dark red 125";
    QTest::newRow("forces, minus and zero") << Which::Forces << -5 << 0
        << "blue" << "minus blue" << "blue" << "none";
    QTest::newRow("fields, plus and minus") << Which::Fields << 5 << -5
        << "red" << "plus dark red 127" << "teal" << "minus dark red 127";
    QTest::newRow("fields, minus and plus") << Which::Fields << -5 << 5
        << "teal" << "minus dark red 127" << "red" << "plus dark red 127";
    QTest::newRow("fields, zero charges end black") << Which::Fields << 0 << 0
        << "black" << "none" << "black" << "none";
}

void tst_PictureViews::chargesEndIn()
{
    QFETCH(Which, which);
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(QString, circle1);
    QFETCH(QString, mark1);
    QFETCH(QString, circle2);
    QFETCH(QString, mark2);

    const int r = 45;
    const Primitives list = draw(which, q1, q2, r).view.primitives;
    // Circle and mark are looked up separately, each as the last of its kind at that charge,
    // because a charge can be painted several times with different colours.
    const int c1 = lastCircleAt(list, charge1X(r));
    const int c2 = lastCircleAt(list, charge2X(r));
    QVERIFY(c1 >= 0 && c2 >= 0);
    QCOMPARE(colourName(list[c1].colour), circle1);
    QCOMPARE(lastMarkAt(list, charge1X(r)), mark1);
    QCOMPARE(colourName(list[c2].colour), circle2);
    QCOMPARE(lastMarkAt(list, charge2X(r)), mark2);
}

void tst_PictureViews::readoutsAndLabels_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("earlierQ1"); // 0: no earlier call
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<QStringList>("texts"); // Text3, Text4, Text6, Text7, Text8, Text10, Text11, tooltip
    QTest::addColumn<float>("text10Left");
    QTest::addColumn<float>("text11Left");

    const QString forces = "Силы";
    const QString fields = "Напряжённости";
    // The force is -0.178: the text drops the sign and the zero before the point, and the leading
    // space is part of the expected string. The labels move inwards by 17.8 twips, 3067.5 to
    // 3085.3 and 7957.5 to 7939.7.
    QTest::newRow("forces, both charges") << Which::Forces << 0 << 2 << -2
        << QStringList{" .178 мкН", "", "", "q1", "q2", "F12", "F21", forces} << 3085.3f << 7939.7f;
    QTest::newRow("forces, no charges") << Which::Forces << 0 << 0 << 0
        << QStringList{" 0 мкН", "", "", "", "", "", "", forces} << 3067.5f << 7957.5f;
    QTest::newRow("forces, only q1") << Which::Forces << 0 << 5 << 0
        << QStringList{" 0 мкН", "", "", "q1", "", "", "", forces} << 3067.5f << 7957.5f;
    QTest::newRow("forces, only q2") << Which::Forces << 0 << 0 << -5
        << QStringList{" 0 мкН", "", "", "", "q2", "", "", forces} << 3067.5f << 7957.5f;
    // Text10 belongs to charge 1, so it names E2, and Text11 names E1. Their positions follow the
    // fields: 3067.5 + 312 = 3379.5 and 7957.5 + 222 = 8179.5.
    QTest::newRow("fields, both charges") << Which::Fields << 0 << 5 << -7
        << QStringList{"", " .222 кН/Кл", " .312 кН/Кл", "q1", "q2", "E2", "E1", fields} << 3379.5f << 8179.5f;
    QTest::newRow("fields, no charges") << Which::Fields << 0 << 0 << 0
        << QStringList{"", "", "", "", "", "", "", fields} << 3067.5f << 7957.5f;
    QTest::newRow("fields, only q1") << Which::Fields << 0 << 5 << 0
        << QStringList{"", " .222 кН/Кл", "", "q1", "", "", "E1", fields} << 3067.5f << 8179.5f;
    QTest::newRow("fields, only q2") << Which::Fields << 0 << 0 << -7
        << QStringList{"", "", " .312 кН/Кл", "", "q2", "E2", "", fields} << 3379.5f << 7957.5f;
    // The earlier call with q1 = 5 leaves E1 at 0.222 in the model. Setting q1 to 0 empties the
    // texts but keeps that field, so Text11 stays 222 twips to the right; in the row without an
    // earlier call it is at 7957.5.
    QTest::newRow("fields, field kept at zero charge moves Text11") << Which::Fields << 5 << 0 << 0
        << QStringList{"", "", "", "", "", "", "", fields} << 3067.5f << 8179.5f;
}

void tst_PictureViews::readoutsAndLabels()
{
    QFETCH(Which, which);
    QFETCH(int, earlierQ1);
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(QStringList, texts);
    QFETCH(float, text10Left);
    QFETCH(float, text11Left);

    // Zero in the column stands for no earlier call, so a row cannot ask for an earlier q1 of 0.
    const Drawn d = draw(which, q1, q2, 45, earlierQ1 ? std::optional<int>(earlierQ1) : std::nullopt);
    const picture::View &v = d.view;
    QCOMPARE((QStringList{v.text3, v.text4, v.text6, v.text7, v.text8, v.text10, v.text11, v.tooltip}), texts);
    QCOMPARE(v.text10Left, text10Left);
    QCOMPARE(v.text11Left, text11Left);

    // The colour state outlives the call and is handed to the next one, so the values each view
    // leaves in it are checked along with the visible result.
    const QList<int> state{*d.colours.ColorR, *d.colours.ColorG, *d.colours.ColorB};
    QCOMPARE(state, which == Which::Forces ? (QList<int>{125, 125, 225}) : (QList<int>{127, 127, 127}));
}

QTEST_GUILESS_MAIN(tst_PictureViews)
#include "tst_pictureviews.moc"
