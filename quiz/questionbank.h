#pragma once

#include <QString>

namespace quiz {

// The fourteen questions of the two knowledge tests: bank questions 1..7 make
// the Coulomb-force test, 8..14 the field-strength test.
struct QuestionBank
{
    QString Questions[15];   // [1..14]: question texts; [0] stays empty
    QString Choices[15][4];  // [1..14][1..3]: answer texts in their numbered order
    QString AnswerKeys[15];  // [1..14]: number of the right answer, "1", "2" or "3"; [0] stays empty

    // Stores every text exactly as the pupil is to see it. Each question and
    // answer text begins with one space, which belongs to the text; the
    // irregular spacing of some texts is deliberate and must be kept.
    void fill();
};

} // namespace quiz
