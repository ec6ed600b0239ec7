#include "app/fontfaces.h"

#include "app/commandline.h"

QStringList serifStandIns()
{
    return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")};
}

QStringList sansStandIns()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};
}

QString missingFontsWarning(const QStringList &installed)
{
    const QString program = QString::fromLatin1(ProgramName);
    if (installed.isEmpty())
        return program
            + QStringLiteral(": no fonts with Cyrillic letters are installed, so every text shows as boxes;"
                             " install the Debian packages fonts-liberation2 and fonts-dejavu-core.\n");
    const auto has = [&](const QStringList &standIns) {
        for (const QString &family : standIns)
            for (const QString &name : installed)
                // A family that two foundries make is listed as "Family [foundry]".
                if (name.section(QStringLiteral(" ["), 0, 0).compare(family, Qt::CaseInsensitive) == 0)
                    return true;
        return false;
    };
    QStringList missing;
    if (!has(serifStandIns()))
        missing << QStringLiteral("Liberation Serif (for Times New Roman)");
    if (!has(sansStandIns()))
        missing << QStringLiteral("Liberation Sans (for MS Sans Serif)");
    if (missing.isEmpty())
        return QString();
    return program + QStringLiteral(": the font%1 %2 %3 missing, so captions may be cut off;"
                                    " install the Debian package fonts-liberation2.\n")
                         .arg(missing.size() > 1 ? QStringLiteral("s") : QString(),
                              missing.join(QStringLiteral(" and ")),
                              missing.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
}
