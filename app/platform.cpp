#include "app/platform.h"

#include "info/lineends.h"
#include "speech/spoken.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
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

// Keeps the prompt at its place: centred at the top of the place's area,
// inside the screen, in the window's font. Before the prompt is first shown
// its frame is not known, and the main window's stands in for it; once the
// desktop has framed it, and whenever the window asks again (a zoom step, a
// smaller screen), the prompt takes its size and place anew, by its own
// frame. A position given to a window is where its frame goes, on X11 as on
// Windows.
class PromptFitter : public QObject
{
public:
    PromptFitter(QInputDialog &dialog, QWidget *window, const PromptPlace &place)
        : QObject(&dialog)
        , m_dialog(dialog)
        , m_window(window)
        , m_place(place)
    {
        fit();
        dialog.installEventFilter(this);
    }

    void refit(const PromptPlace &place)
    {
        m_place = place;
        fit();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_framed || (event->type() != QEvent::Move && event->type() != QEvent::Show))
            return false;
        const QMargins frame = ownFrame();
        if (frame.isNull())
            return false; // not framed yet, or never
        m_framed = true;
        if (frame != m_place.frame)
            fit();
        return false;
    }

private:
    QMargins ownFrame() const
    {
        const QWindow *window = m_dialog.windowHandle();
        return window ? window->frameMargins() : QMargins();
    }

    void fit()
    {
        // A window of its own takes no font from its parent: it is given the
        // window's, which grows with the window's zoom.
        if (m_window)
            m_dialog.setFont(m_window->font());
        if (m_place.area.isEmpty())
            return; // the desktop places it
        m_dialog.adjustSize();
        const QSize frameSize = m_dialog.size().grownBy(m_framed ? ownFrame() : m_place.frame);
        m_dialog.move(frameAt(frameSize, m_place.area, roomFor(m_dialog, m_place.area)));
    }

    QInputDialog &m_dialog;
    QPointer<QWidget> m_window;
    PromptPlace m_place;
    bool m_framed = false;
};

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
    // The prompt that is open now, for refitPrompt.
    auto open = std::make_shared<QPointer<PromptFitter>>();
    p.askText = [open](QWidget *parent, const QString &prompt, const PromptPlace &place) {
        QInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(place.caption.isEmpty() ? QApplication::applicationDisplayName() : place.caption);
        dialog.setLabelText(info::withLineBreaks(prompt));
        // The answers are whole sentences: wrap them, or the dialog grows as
        // wide as the longest one, past the edge of the screen. A screen
        // reader reads the title (the question) and the choices in words.
        for (auto *label : dialog.findChildren<QLabel *>()) {
            label->setWordWrap(true);
            label->setAccessibleName(info::withLineBreaks(speech::spoken(prompt)));
        }
        if (!place.caption.isEmpty())
            dialog.setAccessibleName(speech::spoken(place.caption));
        dialog.setOkButtonText(QCoreApplication::translate("AnswerPrompt", "ОК"));
        dialog.setCancelButtonText(QCoreApplication::translate("AnswerPrompt", "Отмена"));
        shareButtonIcons(dialog);
        *open = new PromptFitter(dialog, parent, place);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    };
    p.refitPrompt = [open](const PromptPlace &place) {
        if (*open)
            (*open)->refit(place);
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

WindowSystem windowSystemNamed(const QString &name)
{
    WindowSystem system;
    system.wayland = name.startsWith(QLatin1String("wayland"));
    system.movesWindows = !system.wayland;
    if (system.wayland)
        system.unreportedFrame = AssumedWaylandFrame;
    return system;
}
