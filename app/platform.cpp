#include "app/platform.h"

#include "info/lineends.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

// Centred at the top of `area`, and inside the screen that holds it.
void placeInside(QWidget &dialog, const QRect &area)
{
    dialog.adjustSize();
    const QSize size = dialog.size();
    QPoint at(area.center().x() - size.width() / 2, area.top());
    const QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = dialog.screen();
    if (screen) {
        // Room for the title bar and frame that the desktop adds.
        const QRect room = screen->availableGeometry().adjusted(8, 40, -8, -8);
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width())));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() - size.height())));
    }
    dialog.move(at);
}

} // namespace

Platform desktopPlatform()
{
    Platform p;
    p.askText = [](QWidget *parent, const QString &prompt, const PromptPlace &place) {
        QInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(place.caption.isEmpty() ? QApplication::applicationDisplayName() : place.caption);
        // A window of its own takes no font from its parent: it is given the
        // window's, which grows with the window's zoom.
        if (parent)
            dialog.setFont(parent->font());
        dialog.setLabelText(info::withLineBreaks(prompt));
        // The answers are whole sentences: wrap them, or the dialog grows as
        // wide as the longest one, past the edge of the screen.
        for (auto *label : dialog.findChildren<QLabel *>())
            label->setWordWrap(true);
        dialog.setOkButtonText(QStringLiteral("ОК"));
        dialog.setCancelButtonText(QStringLiteral("Отмена"));
        if (!place.area.isEmpty())
            placeInside(dialog, place.area);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    };
    p.beep = [] { QApplication::beep(); };
    p.endProgram = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    return p;
}
