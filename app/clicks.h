#pragma once

#include <QLabel>
#include <QObject>

class QWidget;

// Turns the mouse events of a widget into clicked(): a left click, and for a
// double click one clicked() for its first click and doubleClicked() for its
// second, with no clicked() for the release that ends it. The double click is
// always consumed, so it never reaches the window background.
class ClickWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ClickWatcher(QWidget *watched);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_releaseEndsDoubleClick = false;
};

// A caption that takes the mouse, so a click or double click on it stays its own.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
