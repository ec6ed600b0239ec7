/*
 * Accepts presses, releases and double clicks, so Qt does not pass them to the parent.
 */
#include "app/captionlabel.h"

#include <QMouseEvent>

void CaptionLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
