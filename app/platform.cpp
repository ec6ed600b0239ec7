#include "app/platform.h"

#include <QApplication>
#include <QInputDialog>

#include <cstdio>
#include <cstdlib>

Platform desktopPlatform()
{
    Platform p;
    p.askText = [](QWidget *parent, const QString &prompt) {
        QInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(QApplication::applicationDisplayName());
        // The program's texts end their lines with a carriage return alone.
        QString shown = prompt;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        dialog.setLabelText(shown);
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
