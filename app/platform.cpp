#include "app/platform.h"

#include "info/lineends.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Where the prompt's frame of `frameSize` goes: centred at the top of `area`,
// moved inside `room` where it would stick out.
QPoint frameAt(const QSize &frameSize, const QRect &area, const QRect &room)
{
    QPoint at(area.center().x() - frameSize.width() / 2, area.top());
    if (!room.isEmpty()) {
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - frameSize.width())));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - frameSize.height())));
    }
    return at;
}

// The available area of the screen that holds `area`.
QRect roomFor(const QWidget &dialog, const QRect &area)
{
    const QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = dialog.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Once the desktop has put its frame round the shown prompt, and that frame
// is not the one counted, the prompt moves to where its own frame fits.
class FrameKeeper : public QObject
{
public:
    FrameKeeper(QWidget &dialog, const QRect &area, const QMargins &counted)
        : m_dialog(dialog)
        , m_area(area)
        , m_counted(counted)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::Show)
            return false;
        const QWindow *window = m_dialog.windowHandle();
        const QMargins frame = window ? window->frameMargins() : QMargins();
        if (frame.isNull())
            return false; // not framed yet, or never
        m_dialog.removeEventFilter(this);
        if (frame != m_counted) {
            const QSize frameSize = m_dialog.size().grownBy(frame);
            m_dialog.move(frameAt(frameSize, m_area, roomFor(m_dialog, m_area)));
        }
        return false;
    }

private:
    QWidget &m_dialog;
    QRect m_area;
    QMargins m_counted;
};

// A position given to a window before it is first shown is where its frame
// goes, on X11 as on Windows; the frame is not known before then, so the
// main window's stands in for it.
void placeInside(QWidget &dialog, const PromptPlace &place)
{
    dialog.adjustSize();
    const QSize frameSize = dialog.size().grownBy(place.frame);
    dialog.move(frameAt(frameSize, place.area, roomFor(dialog, place.area)));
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
        dialog.setLabelText(info::withLineBreaks(prompt));
        // The answers are whole sentences: wrap them, or the dialog grows as
        // wide as the longest one, past the edge of the screen.
        for (auto *label : dialog.findChildren<QLabel *>())
            label->setWordWrap(true);
        dialog.setOkButtonText(QCoreApplication::translate("AnswerPrompt", "ОК"));
        dialog.setCancelButtonText(QCoreApplication::translate("AnswerPrompt", "Отмена"));
        shareButtonIcons(dialog);
        std::unique_ptr<FrameKeeper> keeper;
        if (!place.area.isEmpty()) {
            placeInside(dialog, place);
            keeper = std::make_unique<FrameKeeper>(dialog, place.area, place.frame);
        }
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    };
    p.beep = [] { QApplication::beep(); };
    p.endProgram = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    p.makeVoice = systemVoice;
    p.screenReaderRunning = screenReaderRunning;
    return p;
}
