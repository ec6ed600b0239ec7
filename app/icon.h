#pragma once

#include <QIcon>
#include <QImage>

// The program's icon: a white lightning bolt on an upright triangle shaded
// from light blue at the apex to dark blue at the base.
QImage programIconImage(int size);
QIcon programIcon(); // 16 and 32 pixels
