/*
 * Table-driven checks of two functions: picture::changedPrimitives, which compares two drawings,
 * and picture::shownPrimitives, which picks the indices left to paint in one. Each row spells its
 * drawings as strings; drawing() turns them into primitives for the call. Changed primitives come
 * back through lettersOf(), and indices are joined with spaces, so a failed comparison prints
 * short readable text.
 */
#include "picture/primitivediff.h"

#include <QtTest>

using picture::Primitive;
using picture::Primitives;

namespace {

constexpr picture::Colour Black = picture::rgb(0, 0, 0);
constexpr picture::Colour Red = picture::rgb(255, 0, 0);

// A drawing written as letters: each lower-case letter one shape in black,
// its capital the same shape in red.
Primitive primitiveOf(QChar letter)
{
    Primitive p;
    switch (letter.toLower().toLatin1()) {
    case 'a':
        p.kind = Primitive::Kind::Point;
        p.x1 = 100;
        p.y1 = 100;
        break;
    case 'b':
        p.kind = Primitive::Kind::Line;
        p.x2 = 500;
        p.y2 = 500;
        break;
    case 'c':
        p.kind = Primitive::Kind::Circle;
        p.x1 = 1000;
        p.y1 = 1000;
        p.radius = 200;
        break;
    case 'd':
        p.kind = Primitive::Kind::Line;
        p.x1 = 10;
        p.y1 = 20;
        p.x2 = 30;
        p.y2 = 40;
        break;
    case 'e':
        p.kind = Primitive::Kind::Circle;
        p.x1 = 1000;
        p.y1 = 1000;
        p.radius = 201; // c's centre, another radius
        break;
    default:
        // qFatal ends the whole run, so a mistyped letter in a row cannot pass as some default
        // shape.
        qFatal("no primitive for %c", letter.toLatin1());
    }
    // Only the colour depends on the case of the letter: c and C have the same centre and radius.
    p.colour = letter.isUpper() ? Red : Black;
    return p;
}

Primitives drawing(const QString &letters)
{
    Primitives primitives;
    for (QChar c : letters)
        primitives.push_back(primitiveOf(c));
    return primitives;
}

QString lettersOf(const Primitives &primitives)
{
    QString letters;
    for (const Primitive &p : primitives) {
        QChar found;
        // The search does not stop at a match, so the last one wins. If samePrimitive ignored
        // colour, a black c would come out as C and rows such as "abc" would fail. A primitive
        // that matches none of the ten becomes '?'.
        for (QChar c : QStringLiteral("abcdeABCDE"))
            if (picture::samePrimitive(primitiveOf(c), p))
                found = c;
        letters += found.isNull() ? QChar('?') : found;
    }
    return letters;
}

} // namespace

class tst_PrimitiveDiff : public QObject
{
    Q_OBJECT

private slots:
    void changedPrimitives_data();
    void changedPrimitives();
    void shownPrimitives_data();
    void shownPrimitives();
};

void tst_PrimitiveDiff::changedPrimitives_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("changed");

    QTest::newRow("the same drawing: nothing") << "abcd" << "abcd" << "";
    QTest::newRow("from nothing: all of the new") << "" << "abc" << "abc";
    QTest::newRow("to nothing: all of the old") << "abc" << "" << "abc";
    QTest::newRow("one recoloured in the middle: old, then new") << "abcd" << "abCd" << "cC";
    QTest::newRow("the first recoloured: the tail still matches") << "abcd" << "Abcd" << "aA";
    QTest::newRow("the last recoloured: the head still matches") << "abcd" << "abcD" << "dD";
    QTest::newRow("one put in") << "abd" << "abcd" << "c";
    QTest::newRow("one taken out") << "abcd" << "acd" << "b";
    QTest::newRow("a circle's new radius") << "acd" << "aed" << "ce";
    // Between the common a and d, bc became cb, and only one of the two can be kept in order. The
    // row fixes the choice: c stays and b is reported twice, where keeping b would give "cc".
    QTest::newRow("two swapped: one of them, old and new") << "abcd" << "acbd" << "bb";
    QTest::newRow("drawn again in the same colour: still a change") << "ab" << "abb" << "b";
    QTest::newRow("between a common head and tail, the longest common run kept") << "abcdab" << "abdcab" << "cc";
    // Old and new are paired at each place of change, not gathered as all the old and then all the
    // new, which would give "adAD".
    QTest::newRow("a change at both ends") << "abcd" << "AbcD" << "aAdD";
}

void tst_PrimitiveDiff::changedPrimitives()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, changed);
    QCOMPARE(lettersOf(picture::changedPrimitives(drawing(before), drawing(after))), changed);
}

void tst_PrimitiveDiff::shownPrimitives_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("shown"); // the indices that are painted

    QTest::newRow("all different: all") << "abcd" << "0 1 2 3";
    QTest::newRow("drawn again in the same colour: the last") << "abab" << "2 3";
    // Colour does not count here: the black c at index 3 hides the red C at index 1, though
    // samePrimitive tells them apart.
    QTest::newRow("drawn again in another colour: the last") << "aCdc" << "0 2 3";
    QTest::newRow("same centre, another radius: both") << "ce" << "0 1";
    QTest::newRow("nothing") << "" << "";
}

void tst_PrimitiveDiff::shownPrimitives()
{
    QFETCH(QString, letters);
    QFETCH(QString, shown);
    QStringList indices;
    for (size_t i : picture::shownPrimitives(drawing(letters)))
        indices << QString::number(i);
    QCOMPARE(indices.join(QLatin1Char(' ')), shown);
}

QTEST_APPLESS_MAIN(tst_PrimitiveDiff)
#include "tst_primitivediff.moc"
