#include "app/language.h"
#include "app/layout.h"
#include "model/chargemodel.h"
#include "model/forcerule.h"
#include "picture/picturebox.h"
#include "tests/support/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

using testsupport::Window;

// The window in each language the program speaks: every text fits its
// control as the layout sizes it, and the window speaks the language asked
// for, with the Russian texts as they always were.
class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
};

namespace {

// The width inside a control that its text may take, in pixels: the text
// box's text area less its margins, the check box's and the button's
// contents, the caption's contents.
int innerWidth(const QWidget *w)
{
    QStyle *style = w->style();
    if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        // QLineEdit keeps 2 pixels free on either side of its text.
        return contents.width() - margins.left() - margins.right() - 2 * 2;
    }
    if (const auto *box = qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.rect = box->rect();
        option.text = box->text();
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->contentsRect().width() - 2 * qMax(label->indent(), 0);
    return -1;
}

QString shownText(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return QString();
}

// The widest of `texts` in the font of `w`.
QString widest(const QWidget *w, const QStringList &texts)
{
    const QFontMetrics metrics(w->font());
    QString best;
    for (const QString &t : texts)
        if (metrics.horizontalAdvance(t) > metrics.horizontalAdvance(best))
            best = t;
    return best;
}

// Every text a readout can show, over every setting of the scroll bars.
QStringList chargeTexts()
{
    QStringList texts;
    for (int q = -10; q <= 10; ++q)
        texts << model::chargeReadout(q);
    return texts;
}

QStringList distanceTexts()
{
    QStringList texts;
    for (int r = 15; r <= 100; ++r)
        texts << model::distanceReadout(r) << model::startDistanceReadout(r);
    return texts;
}

QStringList forceTexts()
{
    QStringList texts;
    for (int product = -100; product <= 100; ++product)
        for (int r = 15; r <= 100; ++r)
            texts << model::forceReadout(model::forceRule(model::CoulombK, product, r));
    texts.removeDuplicates();
    return texts;
}

QStringList fieldTexts()
{
    QStringList texts;
    for (int q = -10; q <= 10; ++q)
        for (int r = 15; r <= 100; ++r)
            texts << model::fieldReadout(model::forceRule(model::CoulombK, q, r));
    texts.removeDuplicates();
    return texts;
}

} // namespace

void tst_Translations::cleanup()
{
    language::install(QString::fromLatin1(language::Own));
}

void tst_Translations::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : language::available())
        QTest::newRow(qPrintable(code)) << code;
}

void tst_Translations::everyTextFits()
{
    QFETCH(QString, language);
    language::install(language);
    Window window;
    window.open();

    // The texts of the layout as the window opens, and the widest text
    // that each readout can take.
    QList<QPair<QWidget *, QString>> shown;
    for (const layout::Control &c : layout::controls()) {
        if (c.kind == layout::Kind::Panel || c.kind == layout::Kind::ScrollBar || c.kind == layout::Kind::Picture
            || c.kind == layout::Kind::OptionButton)
            continue; // the panel wraps and scrolls; the others show no text
        QWidget *w = window.find(QString::fromLatin1(c.name));
        shown.append({w, shownText(w)});
    }
    const QStringList charges = chargeTexts(), distances = distanceTexts(), forces = forceTexts(),
                      fields = fieldTexts();
    shown.append({window.textBox(1), widest(window.textBox(1), charges)});
    shown.append({window.textBox(2), widest(window.textBox(2), charges)});
    shown.append({window.textBox(5), widest(window.textBox(5), distances)});
    shown.append({window.textBox(3), widest(window.textBox(3), forces)});
    shown.append({window.textBox(4), widest(window.textBox(4), fields)});
    shown.append({window.textBox(6), widest(window.textBox(6), fields)});

    QStringList clipped;
    for (const auto &[w, text] : shown) {
        const int room = innerWidth(w);
        const int width = QFontMetrics(w->font()).horizontalAdvance(text);
        QVERIFY2(room > 0, qPrintable(w->objectName()));
        if (width > room)
            clipped << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(w->objectName(), text).arg(width).arg(room);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

// What a pupil reads first in each language: the title, a caption, a
// readout, a reference text, a question and the answer prompt; and what a
// screen reader says of a scroll bar, the panel and the blank picture.
// Written out here, not taken from the translation.
void tst_Translations::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ru") << "ru"
                        << QStringList{"Закон Кулона",
                                       "Заряд1=q1",
                                       " 0нКл",
                                       "F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*E+9.",
                                       " 1  Сформулируйте закон Кулона.",
                                       "Выберите ответ (1,2 или 3):  1  1  Сила ВЗАИМОДЕЙСТВИЯ между",
                                       "Заряд1=q1",
                                       "Информация",
                                       "Пока ничего не нарисовано: выберите вид кнопкой «Силы» или «Напряжённости»."};
    QTest::newRow("en") << "en"
                        << QStringList{"Coulomb's Law",
                                       "Charge1=q1",
                                       " 0 nC",
                                       "F = k*|q1|*|q2|/r^2 - the formula of Coulomb's law, k=9*E+9.",
                                       " 1  State Coulomb's law.",
                                       "Choose an answer (1, 2 or 3):  1  1  The force of INTERACTION between",
                                       "Charge1=q1",
                                       "Information",
                                       "Nothing is drawn yet: choose a view with the button “Forces” or “Field strengths”."};
}

void tst_Translations::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    language::install(language);
    Window window;
    window.open();

    QCOMPARE(window->windowTitle(), texts[0]);
    QCOMPARE(window.scrollBar(1)->accessibleName(), texts[6]);
    QCOMPARE(window.panel()->accessibleName(), texts[7]);
    QCOMPARE(window.picture()->accessibleDescription(), texts[8]);
    QCOMPARE(window.find<QLabel>(QStringLiteral("Label2"))->text(), texts[1]);
    QCOMPARE(window.text(1), texts[2]);
    QTest::mouseClick(window.textBox(3), Qt::LeftButton);
    QCOMPARE(window.panel()->toPlainText(), texts[3]);
    QTest::mouseClick(window.check(1), Qt::LeftButton);
    QTest::mouseClick(window.command(1), Qt::LeftButton);
    QCOMPARE(window.panel()->toPlainText(), texts[4]);
    QTest::mouseClick(window.command(2), Qt::LeftButton);
    QCOMPARE(window.desktop.prompts.size(), 1);
    QVERIFY2(window.desktop.prompts.constFirst().startsWith(texts[5]), qPrintable(window.desktop.prompts.constFirst()));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
