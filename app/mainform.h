#pragma once

#include "app/formcontrols.h"
#include "app/platform.h"
#include "input/windowinput.h"
#include "info/texts.h"
#include "model/chargemodel.h"
#include "picture/description.h"
#include "picture/views.h"
#include "quiz/questionbank.h"
#include "quiz/testrun.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Narration;
class PanelVoice;
class QScreen;

// The program's one window. It owns the whole state of the running program;
// its handlers read the controls, call the model, the views and the test run,
// and write the results back. The form builder makes the controls from the
// layout table and fills the members of FormControls, which the window holds
// as its own (Text1, HScroll1, ...), as with a designer form.
class MainForm : public QWidget, private FormControls
{
    Q_OBJECT
public:
    explicit MainForm(Platform platform, QWidget *parent = nullptr);

    // The zoom of the whole window in per cent, 100 at start (app/zoom.h).
    int zoom() const { return m_zoom; }
    // Re-places every control at `percent`, a step of app/zoom.h (anything
    // else throws std::invalid_argument), whether or not it fits the screen;
    // the program's state, texts, values and focus stay as they are. The
    // window can be made bigger by hand, never smaller than the zoom's layout.
    void setZoom(int percent);
    // The largest step whose window, with the frame that the window system
    // puts round it, fits the available area of its screen.
    int largestZoom() const;
    // Shows the window at `percent` (a step, as for setZoom), or at the
    // largest step that fits the screen when that is less: as far as can be
    // told before the window is shown, and again once the window system has
    // framed it, so that the answer is the one a zoom step would give.
    // Emits openedSmaller when the window opens smaller than asked.
    void showAtZoom(int percent);

    // From the first show on, the window keeps to its screen: when the
    // screen's available area shrinks, when the window goes to another
    // screen, and when it leaves the maximised or full-screen state (which
    // gives it the size of its zoom again), a zoom that no longer fits steps
    // down to the largest that does (steppedDown), and a window that sticks
    // out moves back in where the window system lets the program move it.

    // What --voice asks for: the program's own voice on from the start, and
    // not a word of it before the window's first notice; with a screen
    // reader running, only F2 turns it on (voiceLeftToKey).
    void startVoice();

    // Read access for tests and benchmarks.
    const model::ChargeModel &charges() const { return m_charges; }
    const picture::ColourState &colours() const { return m_colours; }
    const quiz::TestRun &testRun() const { return m_testRun; }
    std::optional<int> infoFontSize() const { return InfoFontSize; }
    const QString &infoText() const { return InfoText; }
    // The panel's text as the program holds it (line ends are character 13).
    const QString &panelText() const { return m_panelText; }

signals:
    void openedSmaller(int asked, int opened);
    void steppedDown(int from, int to);
    // The screen is too small for the window even at 100 %: said once it is
    // framed on such a screen, or its screen becomes one.
    void doesNotFit();
    // Once a run: the voice cannot be had or failed (`why` for the terminal).
    void voiceUnavailable(const QString &why);
    // startVoice found a screen reader running and left the voice off.
    void voiceLeftToKey();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installInput();
    void setUpSpeech();
    void wireHandlers();
    // Each text box and caption with its click handler (none for some).
    std::vector<std::pair<QWidget *, void (MainForm::*)()>> clicks();
    // The zoom's keys and wheel: a step in or out, as far as the screen
    // allows, or back to 100 %.
    void zoomBy(int steps);
    void keepOnScreen();
    void fitToScreen();
    void windowPlaced();
    void noteCutOff();
    QSize countedFrame() const;
    void refitPrompt();
    void watchScreen(QScreen *screen);
    QString windowSystem() const;
    QMargins frameMargins() const;

    // The window's event handlers, in control order.
    void Form_Load();
    void Form_DblClick();
    void Text1_Click();
    void Text2_Click();
    void Text3_Click();
    void Text4_Click();
    void Text6_Click();
    void Text12_Change();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void HScroll2_Change();
    void HScroll2_Scroll();
    void HScroll3_Change();
    void Picture1_Click();
    void Picture1_Change();
    void Picture1_DblClick();
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void Check2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();

    // The window's own routines.
    void InitData();
    void DrawForces();
    void DrawFieldStrength();

    void chargeChanged();
    void recalculate();
    void writeReadouts();
    void dispatchView();
    void applyView(const picture::View &view, picture::Shown shown);
    std::function<QString()> describer(picture::Shown shown) const;
    picture::ViewInput viewInput() const;
    void writeText(QLineEdit *box, const QString &text);
    void holdTexts();
    void releaseTexts();
    void moveInPicture(QWidget *box, float leftTwips);
    void setPanelText(const QString &text, const QString &saidAfter = QString());
    void showReference(info::Topic topic);
    quiz::TestControls testControls() const;
    void applyTestControls(const quiz::TestControls &c);
    quiz::TestUi testUi();
    void testStep(const std::function<void(quiz::TestControls &)> &step);
    PromptPlace promptPlace() const;

    Platform m_platform;
    WindowInput m_input;
    int m_zoom = 100;
    // The zoom that showAtZoom asked for, until the window is framed.
    int m_askedZoom = 0;
    bool m_shownOnce = false;
    // Back from the maximised or full-screen state, while the window system
    // may still put the window at its old place or size; how many more times
    // the zoom's size is asked for then; and the frame's margins as they were
    // last seen at a move or a resize in the normal state.
    QDeadlineTimer m_unmaximising;
    int m_sizeAsksLeft = 0;
    QMargins m_normalFrame;
    bool m_cutOff = false; // the window at 100 % is bigger than its screen
    QMetaObject::Connection m_screenArea;
    // The boxes the program has moved inside the picture, and their left
    // edges in twips, so that a zoom puts them back there.
    QHash<const QWidget *, float> m_movedLefts;

    // Form state.
    model::ChargeModel m_charges;
    picture::ColourState m_colours;
    std::optional<int> InfoFontSize;
    QString InfoText;
    quiz::QuestionBank m_bank;
    quiz::TestRun m_testRun{m_bank};
    QString m_panelText;
    PanelVoice *m_panelVoice = nullptr;
    Narration *m_narration = nullptr;
    bool m_holdingTexts = false;
    std::vector<std::pair<QLineEdit *, QString>> m_heldTexts;
};
