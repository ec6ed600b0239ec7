#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The program's icon: a white lightning bolt on an upright triangle shaded
// from light blue at the apex to dark blue at the base.

// Paints the icon into the square (0, 0)-(size, size) of the painter's
// coordinates; the one drawing behind every image and the scalable file.
void paintProgramIcon(QPainter &painter, qreal size);
QImage programIconImage(int size); // antialiased, transparent outside the triangle
QIcon programIcon();               // the window's icon: 16 and 32 pixels
