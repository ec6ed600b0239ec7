#pragma once

#include "app/formcontrols.h"
#include "app/layout.h"

#include <QHash>
#include <QRect>

#include <optional>

#include <vector>

class QWidget;

// Builds the window from the layout table, as a form designer's setupUi does:
// the window's size and colour, one control for each row (by a small factory
// for the row's kind), the decorations, the stacking and tab order, the
// screen-reader names (nameControls, app/accessibility.h), and the keys and
// focus ring of the controls. Fills the members of `controls`, one for each row. The form is
// placed at 100 % (zoomForm).
//
// Throws std::logic_error, naming the control, when two rows share a name, a
// member or a tab position, when a row's member is not of the row's kind, when
// a box of the picture comes before the picture, or when a member of
// FormControls has no row. So a table that does not match the controls fails
// at start-up in every build, not only in the tests.
void buildForm(QWidget *window, FormControls &controls,
               const std::vector<layout::Control> &table = layout::controls());

// What the window's state puts elsewhere than the layout table: the panel's
// font size in points at 100 %, and the left edges (twips of the picture's
// inner area) of the boxes the program has moved inside the picture.
struct FormOverrides
{
    std::optional<double> panelPoints;
    QHash<const QWidget *, float> pictureLefts;
};

// Places a built form at a zoom (1 at 100 %, 2 at 200 %), in one pass: every
// control's geometry and font from its row or from `overrides`, the picture's
// drawing scale and border, the panel's border, the decorations, the toolkit
// style's sizes (one ZoomStyle, set on the window and every widget in it at
// the first zoom other than 1, and given every zoom after that) and the
// window's font; then the client area takes the zoomed size, unless the
// window is maximised or full screen. Nothing else of the controls changes:
// their texts, values, states, the focus and the picture's drawing stay.
void zoomForm(QWidget *window, const FormControls &controls, double zoom, const FormOverrides &overrides = {},
              const std::vector<layout::Control> &table = layout::controls());

// The builder's one mapping from layout twips to the window's pixels at a
// zoom, and its one mapping from layout point sizes to font sizes at a zoom.
QRect formGeometry(const layout::Rect &twips, double zoom = 1.0);
// The window's client area at a zoom.
QRect formClientRect(double zoom = 1.0);
double formPointSize(double points, double zoom = 1.0);
