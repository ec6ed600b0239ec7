#include "app/platform.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

Platform desktopPlatform()
{
    Platform p;
    p.askText = [](QWidget *parent, const QString &prompt) {
        QInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(QApplication::applicationDisplayName());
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
