#include "app/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QIcon>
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

// Every button box that Qt makes loads its standard icons anew, and each new
// icon, once painted, leaves its pixmaps in the application's pixmap cache
// under keys of its own that no later prompt asks for: about 2 KB a prompt
// until the cache is full (10 MB). The prompt's buttons are given the same
// icons every time instead, so that all prompts share one set of pixmaps.
void shareButtonIcons(QInputDialog &dialog)
{
    static QHash<int, QIcon> icons;
    auto *box = dialog.findChild<QDialogButtonBox *>();
    if (!box)
        return;
    for (QAbstractButton *button : box->buttons()) {
        if (button->icon().isNull())
            continue;
        const int which = box->standardButton(button);
        auto icon = icons.find(which);
        if (icon == icons.end())
            icon = icons.insert(which, button->icon());
        button->setIcon(*icon);
    }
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
        // The program's texts end their lines with a carriage return alone.
        QString shown = prompt;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        dialog.setLabelText(shown);
        // The answers are whole sentences: wrap them, or the dialog grows as
        // wide as the longest one, past the edge of the screen.
        for (auto *label : dialog.findChildren<QLabel *>())
            label->setWordWrap(true);
        dialog.setOkButtonText(QStringLiteral("ОК"));
        dialog.setCancelButtonText(QStringLiteral("Отмена"));
        shareButtonIcons(dialog);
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
