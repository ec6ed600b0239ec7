#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The answers of the two tests as the tests type and score them, written out
// here once rather than read from the question bank.
namespace testsupport {

// The keys of bank questions 1..7 (the Coulomb-force test, Check1) and 8..14
// (the field-strength test, Check2), one digit each.
inline const QString ForceKeys = QStringLiteral("1223122");
inline const QString FieldKeys = QStringLiteral("1321212");

// The seven right answers of test 1 (Check1) or test 2 (Check2), in order.
QStringList keysOf(int test);
// The key of bank question 1..14.
QString bankKey(int bankNo);

// Texts a pupil may type for a question keyed "2" that are not "2": every one
// is stored as typed and scored wrong. Named after what each one tries.
struct OddAnswer
{
    const char *name;
    QString text;
};
const std::vector<OddAnswer> &oddAnswers();

// The score the panel shows when `right` of the seven answers were right:
// " 0", " 14.28571", ..., " 100".
QString perCentText(int right);

// The answer code of a run, from its marks: "1101110" gives " 1 1 0 1 1 1 0".
QString answerCode(const QString &marks);

// The panel at the end of a run with these marks: the answer code and the score.
QString finishedText(const QString &marks);

} // namespace testsupport
