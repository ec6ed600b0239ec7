#include "app/language.h"
#include "app/layout.h"
#include "model/chargemodel.h"
#include "model/forcerule.h"
#include "picture/picturebox.h"
#include "speech/spoken.h"
#include "tests/support/window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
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
    void translatorCommentsGiveTheRoom();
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
    QTest::addColumn<int>("zoom");
    for (const QString &code : language::available())
        for (int zoom : {100, 150, 200, 300})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(code).arg(zoom))) << code << zoom;
}

namespace {

// Each control of the window with a text of its own, and every text that
// it can show: a caption its one, a readout all that the scroll bars give.
QList<QPair<QWidget *, QStringList>> shownTexts(const Window &window)
{
    const QStringList charges = chargeTexts(), distances = distanceTexts(), forces = forceTexts(),
                      fields = fieldTexts();
    QList<QPair<QWidget *, QStringList>> shown{{window.textBox(1), charges}, {window.textBox(2), charges},
                                               {window.textBox(5), distances}, {window.textBox(3), forces},
                                               {window.textBox(4), fields},    {window.textBox(6), fields}};
    const auto listed = [&shown](const QWidget *w) {
        return std::any_of(shown.begin(), shown.end(), [w](const auto &s) { return s.first == w; });
    };
    for (const layout::Control &c : layout::controls()) {
        if (c.kind == layout::Kind::Panel || c.kind == layout::Kind::ScrollBar || c.kind == layout::Kind::Picture
            || c.kind == layout::Kind::OptionButton)
            continue; // the panel wraps and scrolls; the others show no text
        QWidget *w = window.find(QString::fromLatin1(c.name));
        if (!listed(w) && !shownText(w).isEmpty())
            shown.append({w, {shownText(w)}});
    }
    return shown;
}

} // namespace

void tst_Translations::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(int, zoom);
    language::install(language);
    Window window;
    window.open();
    window->setZoom(zoom);

    // Every text that each control can show; at a zoom other than 100 % the
    // readouts' alone (a zoomed caption is drawn to fit by the zoom's style).
    const QList<const QWidget *> readouts{window.textBox(1), window.textBox(2), window.textBox(3),
                                          window.textBox(4), window.textBox(5), window.textBox(6)};
    QStringList clipped;
    for (const auto &[w, texts] : shownTexts(window)) {
        if (zoom != 100 && !readouts.contains(w))
            continue;
        const int room = innerWidth(w);
        const QString text = widest(w, texts);
        const int width = QFontMetrics(w->font()).horizontalAdvance(text);
        QVERIFY2(room > 0, qPrintable(w->objectName()));
        if (width > room)
            clipped << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(w->objectName(), text).arg(width).arg(room);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

// A translator of a text that a control of the window shows is told the
// room it has: "N px at 100 %" in the text's translator comment (//:), N the
// control's width inside as the layout gives it at 100 %. The comments are
// read from a .ts file of the program, which the test translations_complete
// keeps up to date with the sources.
void tst_Translations::translatorCommentsGiveTheRoom()
{
    language::install(QString::fromLatin1(language::Own));
    Window window;
    window.open();

    struct Message {
        QRegularExpression pattern; // the source text, its placeholders standing for anything
        QString source, comment;
    };
    QList<Message> messages;
    const QStringList files = QDir(QStringLiteral(":/ts")).entryList({QStringLiteral("*.ts")});
    QVERIFY(!files.isEmpty());
    QFile file(QStringLiteral(":/ts/") + files.constFirst());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    QString context;
    Message message;
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isStartElement() && ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.isStartElement() && ts.name() == QLatin1String("message"))
            message = Message();
        else if (ts.isStartElement() && ts.name() == QLatin1String("source"))
            message.source = ts.readElementText();
        else if (ts.isStartElement() && ts.name() == QLatin1String("extracomment"))
            message.comment = ts.readElementText();
        else if (ts.isEndElement() && ts.name() == QLatin1String("message")
                 // The controls' captions and the readouts' units.
                 && (context == QLatin1String("Layout") || context == QLatin1String("Readouts"))) {
            QStringList parts = message.source.split(QRegularExpression(QStringLiteral("%\\d")));
            for (QString &part : parts)
                part = QRegularExpression::escape(part);
            message.pattern = QRegularExpression(QLatin1Char('^') + parts.join(QLatin1String(".*")) + QLatin1Char('$'));
            messages.append(message);
        }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));

    QStringList faults;
    for (const auto &[w, texts] : shownTexts(window)) {
        const QString room = QStringLiteral("%1 px at 100 %").arg(innerWidth(w));
        QStringList sources;
        for (const Message &m : messages) {
            if (std::none_of(texts.begin(), texts.end(), [&](const QString &t) { return m.pattern.match(t).hasMatch(); }))
                continue;
            sources << m.source;
            if (!m.comment.contains(room))
                faults << QStringLiteral("%1 \"%2\": the comment says \"%3\", not \"%4\"")
                              .arg(w->objectName(), m.source, m.comment, room);
        }
        if (sources.isEmpty())
            faults << QStringLiteral("%1 \"%2\": no message of the .ts shows it").arg(w->objectName(), texts.constFirst());
    }
    for (const QString &f : faults)
        qWarning("%s", qPrintable(f));
    QVERIFY2(faults.isEmpty(), "a translator comment does not give the room of its text (above)");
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
                                       "F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*10^9 Н*м^2/Кл^2.",
                                       " 1  Сформулируйте закон Кулона.",
                                       "Выберите ответ (1,2 или 3):  1  1  Сила ВЗАИМОДЕЙСТВИЯ между",
                                       "Заряд один, ку один",
                                       "Информация",
                                       "Пока ничего не нарисовано: выберите вид кнопкой «Силы» или «Напряжённости».",
                                       "Эф равно ка, умноженное на модуль ку один и на модуль ку два и делённое на эр в "
                                       "квадрате, — формула закона Кулона; ка равно девять на десять в девятой степени "
                                       "ньютон-метров в квадрате на кулон в квадрате."};
    QTest::newRow("en") << "en"
                        << QStringList{"Coulomb's Law",
                                       "Charge1=q1",
                                       " 0 nC",
                                       "F = k*|q1|*|q2|/r^2 - the formula of Coulomb's law, k=9*10^9 N*m^2/C^2.",
                                       " 1  State Coulomb's law.",
                                       "Choose an answer (1, 2 or 3):  1  1  The force of INTERACTION between",
                                       "Charge 1, q1",
                                       "Information",
                                       "Nothing is drawn yet: choose a view with the button “Forces” or “Field strengths”.",
                                       "F equals k times the magnitude of q1 times the magnitude of q2, divided by r "
                                       "squared: the formula of Coulomb's law; k equals 9 times 10 to the power of 9 "
                                       "newton metres squared per coulomb squared."};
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
    QCOMPARE(speech::spoken(window.panel()->toPlainText()), texts[9]);
    QTest::mouseClick(window.check(1), Qt::LeftButton);
    QTest::mouseClick(window.command(1), Qt::LeftButton);
    QCOMPARE(window.panel()->toPlainText(), texts[4]);
    QTest::mouseClick(window.command(2), Qt::LeftButton);
    QCOMPARE(window.desktop.prompts.size(), 1);
    QVERIFY2(window.desktop.prompts.constFirst().startsWith(texts[5]), qPrintable(window.desktop.prompts.constFirst()));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
