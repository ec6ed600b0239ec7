#pragma once

#include "app/formcontrols.h"
#include "app/layout.h"

#include <QRect>

#include <vector>

class QWidget;

// Builds the window from the layout table, as a form designer's setupUi does:
// the window's size and colour, one control for each row (by a small factory
// for the row's kind), the decorations, the stacking and tab order, the
// screen-reader names from the captions, and the keys and focus ring of the
// controls. Fills the members of `controls`, one for each row.
//
// Throws std::logic_error, naming the control, when two rows share a name, a
// member or a tab position, when a row's member is not of the row's kind, when
// a box of the picture comes before the picture, or when a member of
// FormControls has no row. So a table that does not match the controls fails
// at start-up in every build, not only in the tests.
void buildForm(QWidget *window, FormControls &controls,
               const std::vector<layout::Control> &table = layout::controls());

// The builder's one mapping from layout twips to the window's pixels, and its
// one mapping from layout point sizes to font sizes.
QRect formGeometry(const layout::Rect &twips);
double formPointSize(double points);

// The control that a row of the table made (nullptr before buildForm).
QWidget *controlOf(const FormControls &controls, const layout::Control &row);
