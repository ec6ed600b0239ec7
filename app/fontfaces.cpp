#include "app/fontfaces.h"

#include "app/commandline.h"

#include <QCoreApplication>

QStringList serifStandIns()
{
    return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")};
}

QStringList sansStandIns()
{
    // Arial is last, so makeFont takes it only when neither of the others is found.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};
}

QString missingFontsWarning(const QStringList &installed)
{
    const QString program = QString::fromLatin1(ProgramName);
    if (installed.isEmpty())
        //: On the terminal as the program starts: %1 is the program's name (zakon-kulona). The package names
        //: stay as they are.
        return QCoreApplication::translate("Fonts", "%1: не установлено ни одного шрифта с русскими буквами, и "
                                                    "на месте всех текстов будет пусто; установите пакеты Debian "
                                                    "fonts-liberation2 и fonts-dejavu-core.\n")
            .arg(program);
    const auto has = [&](const QStringList &standIns) {
        for (const QString &family : standIns)
            for (const QString &name : installed)
                // A family that two foundries make is listed as "Family [foundry]".
                if (name.section(QStringLiteral(" ["), 0, 0).compare(family, Qt::CaseInsensitive) == 0)
                    return true;
        return false;
    };
    const bool serif = has(serifStandIns());
    const bool sans = has(sansStandIns());
    if (serif && sans)
        return QString();
    if (!serif && !sans)
        //: On the terminal as the program starts: %1 is the program's name (zakon-kulona). The names of the
        //: fonts and of the package stay as they are.
        return QCoreApplication::translate("Fonts", "%1: нет шрифтов Liberation Serif (вместо Times New Roman) и "
                                                    "Liberation Sans (вместо MS Sans Serif), и подписи могут "
                                                    "не поместиться; установите пакет Debian fonts-liberation2.\n")
            .arg(program);
    if (!serif)
        //: On the terminal as the program starts: %1 is the program's name (zakon-kulona). The names of the
        //: fonts and of the package stay as they are.
        return QCoreApplication::translate("Fonts", "%1: нет шрифта Liberation Serif (вместо Times New Roman), и "
                                                    "подписи могут не поместиться; установите пакет Debian "
                                                    "fonts-liberation2.\n")
            .arg(program);
    //: On the terminal as the program starts: %1 is the program's name (zakon-kulona). The names of the fonts
    //: and of the package stay as they are.
    return QCoreApplication::translate("Fonts", "%1: нет шрифта Liberation Sans (вместо MS Sans Serif), и подписи "
                                                "могут не поместиться; установите пакет Debian "
                                                "fonts-liberation2.\n")
        .arg(program);
}
