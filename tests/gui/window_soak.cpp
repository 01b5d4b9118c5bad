/*
 * Drives the program's real windows with seeded random mouse, key, paste and close events and ends
 * the process at the first mismatch. Queued ticks carry each run: a tick checks the state left by
 * the last event, queues its successor, then picks an event from the current plan or at random.
 * Every event is predicted before it is delivered and verified afterwards. An event that opens a
 * modal window does not return until that window closes, so further ticks run nested inside it;
 * the counters, box texts and session fields are how the outer event learns what happened
 * meanwhile.
 */
#include "window_soak.h"

#include "Unit1.h"
#include "Unit2.h"
#include "calculation.h"
#include "error_display.h"
#include "focus_order.h"
#include "soak_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Send drops the oldest line beyond this count, so a failure report stays readable however long
// the run was.
constexpr std::size_t kHistoryLength = 40;
// Check compares this with the position of Form2 at each tick of its modal run, so a drag or a key
// that moved the window would be noticed.
constexpr QPoint kAboutPlace(208, 141);

// The steady clock never jumps back, so differences between two readings are real elapsed time.
// The absolute value means nothing outside this process.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// A child is prefixed with the name of its window by one recursive call, which ends there because
// a window gets no prefix: a button gives "window.button". A widget without an object name falls
// back to its class name.
std::string NameOf(const QWidget* widget) {
    if (!widget) return "nothing";
    std::string name = widget->objectName().toStdString();
    if (name.empty()) name = widget->metaObject()->className();
    if (!widget->isWindow()) name = NameOf(widget->window()) + "." + name;
    return name;
}

// A text for a report: control characters escaped, long texts cut.
std::string Shown(const QString& whole) {
    // Up to 64 characters are shown whole. A text of 100 characters shows its first 24, then "...
    // (100 characters)", which keeps the very long pastes out of the report.
    const QString text = whole.size() <= 64 ? whole : whole.left(24);
    std::string shown = "\"";
    for (QChar c : text) {
        // A line feed, code 10, comes out as \x0a; the padding to two digits keeps every escape
        // the same width.
        if (c.unicode() < 32)
            shown += "\\x" + QString::number(c.unicode(), 16).rightJustified(2, u'0').toStdString();
        else
            shown += QString(c).toStdString();
    }
    shown += "\"";
    if (whole.size() > 64) shown += "... (" + std::to_string(whole.size()) + " characters)";
    return shown;
}

// The text is what the key event carries as typed input. It is empty for keys that type nothing,
// and holds the control character for Ctrl combinations, such as \x16 for Ctrl+V.
struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// The keys the soak presses, apart from letters and digits.
constexpr KeyChoice kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "\t"},       {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {Qt::Key_Left, Qt::NoModifier, ""},        {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::NoModifier, ""},
    {Qt::Key_Space, Qt::NoModifier, " "},      {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {Qt::Key_F4, Qt::AltModifier, ""},         {Qt::Key_Comma, Qt::NoModifier, ","},
    {Qt::Key_Minus, Qt::NoModifier, "-"},      {Qt::Key_Period, Qt::NoModifier, "."},
    {Qt::Key_Plus, Qt::NoModifier, "+"},       {Qt::Key_E, Qt::NoModifier, "e"},
    {Qt::Key_Backspace, Qt::NoModifier, "\b"}, {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
    {Qt::Key_Home, Qt::NoModifier, ""},        {Qt::Key_End, Qt::NoModifier, ""},
    {Qt::Key_A, Qt::ControlModifier, "\x01"},  {Qt::Key_C, Qt::ControlModifier, "\x03"},
    {Qt::Key_X, Qt::ControlModifier, "\x18"},  {Qt::Key_V, Qt::ControlModifier, "\x16"},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a"},  {Qt::Key_Left, Qt::ShiftModifier, ""},
    {Qt::Key_Menu, Qt::NoModifier, ""},        {Qt::Key_F10, Qt::ShiftModifier, ""},
    {Qt::Key_F1, Qt::NoModifier, ""},          {Qt::Key_R, Qt::AltModifier, "r"},
};

// The key a character is typed with; Key_unknown carries characters without a key of their own.
Qt::Key KeyFor(QChar c) {
    // '7' becomes Key_0 + 7. Upper and lower case letters share one key below, so the case of a
    // typed letter travels only in the text of the event.
    if (c >= u'0' && c <= u'9') return static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'));
    if (c.toLower() >= u'a' && c.toLower() <= u'z')
        return static_cast<Qt::Key>(Qt::Key_A + (c.toLower().unicode() - u'a'));
    switch (c.unicode()) {
        case u',': return Qt::Key_Comma;
        case u'.': return Qt::Key_Period;
        case u'-': return Qt::Key_Minus;
        case u'+': return Qt::Key_Plus;
        case u' ': return Qt::Key_Space;
        default: return Qt::Key_unknown;
    }
}

// Verify uses this to remember that the arrows moved the focus, which lets CheckFocus accept
// places that Tab would not reach.
bool IsArrow(Qt::Key key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// What a paste brings into an edit: the clipboard's text up to its first line break.
QString PastedLine(const QString& text) {
    static const QRegularExpression kLineBreak(QStringLiteral("[\r\n\u2028\u2029]"));
    // Without a line break indexOf gives -1, and left(-1) returns the whole text. "12\n34" gives
    // "12", and a text that starts with a break gives an empty string.
    return text.left(text.indexOf(kLineBreak));
}

QWidget* WidgetOf(QWindow* window) {
    // Needed before the search: a top-level widget that has no native window yet has a null handle
    // and would match a null argument.
    if (!window) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

using Event = WindowSoak::Event;

// The button keeps the default that Event gives it; RandomMouse, which varies the button, fills in
// its own event instead.
Event MouseEvent(Event::Kind kind, QWidget* window, QPoint point) {
    Event event;
    event.kind = kind;
    event.window = window;
    event.point = point;
    return event;
}

Event CloseRequest(QWidget* window) {
    Event event;
    event.kind = Event::Close;
    event.window = window;
    return event;
}

}  // namespace

std::string WindowSoak::Event::Describe() const {
    // The control is looked up when the text is made, not when the event was planned. Send
    // therefore describes an event before delivering it, while the point still lies over what the
    // event is about to hit.
    const auto where = [&] {
        QWidget* at = window ? window->childAt(point) : nullptr;
        return " at (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") of " +
               NameOf(window) + " [" + (at ? NameOf(at) : "no control") + "]";
    };
    const char* name = button == Qt::LeftButton    ? "left"
                       : button == Qt::RightButton ? "right"
                                                   : "middle";
    switch (kind) {
        case Press: return std::string("press ") + name + where();
        case Release: return std::string("release ") + name + where();
        case Move: return "move" + where();
        case Close: return "close request to " + NameOf(window);
        case Key: {
            std::string text = "key " + QKeySequence(key | modifiers).toString().toStdString();
            // Key_unknown has no useful name, so the typed character is the only thing that tells
            // such events apart in the history.
            if (key == Qt::Key_unknown) text += " typing " + Shown(this->text);
            if (clipboard) text += " with " + Shown(*clipboard) + " on the clipboard";
            return text;
        }
    }
    return "?";
}

WindowSoak::WindowSoak(const SoakOptions& options)
    : options_(options), trace_(qEnvironmentVariableIsSet("ORVANTA_SOAK_TRACE")) {
    // Set here as well as in RunOnce, so that SecondsSinceProgress has a sensible start before the
    // first run begins.
    lastProgress_ = NowMs();
}

WindowSoak::~WindowSoak() = default;

double WindowSoak::SecondsSinceProgress() const {
    // Progress is stamped at the start of a run and after each delivered event. The stamp is read
    // with an atomic load, so another thread can ask while the event loop is stuck. A gap of 2500
    // ms gives 2.5.
    return (NowMs() - lastProgress_.load()) / 1000.0;
}

std::string WindowSoak::Where() const {
    // Seed and run number together determine the random choices of a run, so they are what is
    // needed to start the same run again through onlyRun. The events follow oldest first.
    std::string text = "seed " + std::to_string(options_.seed) + ", run " + std::to_string(run_) +
                       ", event " + std::to_string(runEvents_) + " of the run; the last events:\n";
    for (const std::string& line : history_)
        text += "    " + line + "\n";
    return text;
}

int WindowSoak::Run() {
    // Converted to whole milliseconds so that fractions of a second count: 0.5 gives 500 ms.
    deadline_ =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(options_.seconds * 1000));
    // A single requested run ignores the loop below, but the deadline still applies inside it,
    // because Tick starts to close the program once the time is up.
    if (options_.onlyRun >= 0) return RunOnce(options_.onlyRun);
    // The first run takes place even when the time is already up, so a very short setting still
    // tests something.
    for (long run = 0; run == 0 || Clock::now() < deadline_; ++run)
        if (const int code = RunOnce(run); code != 0) return code;
    return 0;
}

int WindowSoak::RunOnce(long run) {
    // Raised before anything else so that a tick still queued from the run before finds another
    // number and does nothing. Otherwise two chains of ticks could drive the new windows.
    ++generation_;
    run_ = run;
    // Each run gets its own seed, so run 5 can be repeated without playing runs 0 to 4 first. Seed
    // 2 with run 5 gives 2 * 1,000,003 + 5 = 2,000,011; neighbouring seeds do not meet until a run
    // number passes a million.
    random_.seed(options_.seed * 1'000'003u + static_cast<std::uint64_t>(run));
    texts_ = std::make_unique<SoakTexts>(random_, options_.maxTextBytes);
    runEvents_ = 0;
    // About one run in five may grow to roughly 5,050 events, the others to roughly 650, and none
    // gets fewer than 50. Short runs test starting and closing often; long ones let state build
    // up.
    budget_ = 50 + static_cast<long>(Below(Chance(0.2) ? 5000 : 600));
    closing_ = false;
    // In the other runs Tick replaces events that could close the main window, so that they reach
    // their budget instead of ending early by chance.
    allowClose_ = Chance(0.3);
    plan_.clear();
    planContext_ = nullptr;
    pressedOn_ = nullptr;
    focusCause_ = FocusCause::Start;
    session_ = nullptr;
    inactiveTicks_ = 0;
    boxTexts_.clear();
    history_.clear();
    input_.Reset();
    lastProgress_ = NowMs();

    // As the program starts: the main window first, then the hidden about window it owns.
    Orvanta = new TOrvanta;
    // Form2 has to exist before the first tick, since Check, Send and Predict read it without
    // asking whether it is there.
    Form2 = new TForm2(Orvanta);
    Orvanta->show();
    // The desktop makes a new window active; the checks start from there.
    Orvanta->activateWindow();
    // Waiting here processes events. The first tick is queued only afterwards; queued earlier, it
    // could run inside this wait and check a window that is not active yet.
    if (!QTest::qWaitForWindowActive(Orvanta)) Fail("the main window did not become active");
    ScheduleTick();
    // The whole run happens inside this call: the queued tick starts as soon as the loop does, and
    // each tick queues the next.
    const int code = QApplication::exec();
    // Verify sets closing_ when it finds the main window hidden after an event, still within the
    // tick that sent the event. A loop that ends without it was ended by something else.
    if (!closing_) Fail("the event loop ended although nothing closed the main window");
    if (code != 0) Fail("the program ended with exit code " + std::to_string(code));
    if (Orvanta->isVisible() || Form2->isVisible()) Fail("a window is still shown after the end");

    // The owned window goes first. Deleting a child takes it out of its parent, so the delete of
    // Orvanta below does not reach it a second time.
    delete Form2;
    Form2 = nullptr;
    delete Orvanta;
    ++figures_.runs;
    return 0;
}

void WindowSoak::ScheduleTick() {
    // Copied into the queued call, so the comparison is between the run that asked for the tick
    // and the run in which it arrives.
    const long generation = generation_;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == generation_) Tick();
        },
        Qt::QueuedConnection);
}

void WindowSoak::Tick() {
    // Once the main window has closed, the chain of ticks ends here: no check and no successor.
    if (closing_) return;
    // Comes before the next event is chosen, so that a broken state is reported with the event
    // that caused it as the last line of the history.
    Check();
    // The next event comes from whichever event loop runs then, a modal window's included.
    ScheduleTick();
    const bool over = runEvents_ >= budget_ || Clock::now() >= deadline_;
    // From here on, events that close the main window pass the filter below; the planned close
    // could otherwise never be sent.
    if (over) allowClose_ = true;
    // A plan in progress is finished first. Then whatever lies on top is dealt with: a modal
    // window, then a popup, then the main window. An attempt that closes nothing is simply
    // followed by another plan on a later tick.
    if (over && plan_.empty()) {
        if (QWidget* modal = ModalNow())
            PlanAnswer(modal);
        else if (QApplication::activePopupWidget())
            PlanKey(Qt::Key_Escape);
        else
            PlanClose();
    }
    Event event = NextEvent();
    // Runs that may not end by chance draw again where an event could close the main window.
    for (int tries = 0; !allowClose_ && Predict(event).closesMain != Effect::No; ++tries) {
        // The rejected event may be one step of a plan, and its remaining steps make no sense
        // without it.
        plan_.clear();
        // Eight new draws are tried, then a mouse move is sent. Predict gives a move no effect at
        // all, so the loop is sure to end.
        event = tries < 8 ? RandomEvent() : MouseEvent(Event::Move, Orvanta, QPoint(300, 300));
    }
    // May return only after many more ticks, when the event opens a modal window whose own loop
    // runs them. Nothing here may follow that relies on the state from before the call.
    Send(event);
}

QWidget* WindowSoak::ModalNow() const { return QApplication::activeModalWidget(); }

// Where the keyboard goes. Headless, nothing gives the focus window back after a popup closes
// (a desktop does: the popup only grabbed the keyboard), so Qt's active window stands in.
QWindow* WindowSoak::KeyWindow() const {
    if (QWindow* window = QGuiApplication::focusWindow()) return window;
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

bool WindowSoak::Blocked(QWidget* window) const {
    QWidget* modal = ModalNow();
    // Compares top-level windows, so every widget inside the modal window counts as free. With no
    // modal window, or a null argument, nothing is blocked.
    return modal && window && window->window() != modal;
}

// Does not return, and callers rely on that: CheckFocus, for one, uses the control's id right
// after the test that fails when there is none. Ending the process also works from deep inside
// nested modal loops, where a return code could not get out.
void WindowSoak::Fail(const std::string& problem) {
    std::fprintf(stderr, "window soak: FAILED: %s\n  %s", problem.c_str(), Where().c_str());
    // _Exit runs no destructors and need not flush streams, so the report is pushed out first.
    std::fflush(stderr);
    std::_Exit(1);
}

// ---- checks ---------------------------------------------------------------------------------

void WindowSoak::Check() {
    if (!Orvanta->isVisible()) Fail("the main window is not shown");
    QWidget* modal = ModalNow();
    // session_ holds the modal window seen by the previous check, so this branch runs once when a
    // modal window appears and once when it is gone. The counters and texts recorded here are the
    // only sign Verify gets that a window opened during a delivery, which is why they must be
    // taken by a tick inside the modal loop.
    if (modal != session_) {
        session_ = modal;
        if (modal) {  // a modal run has begun
            sessionSnapshot_ = TakeSnapshot(*Orvanta);
            if (modal == Form2) {
                ++figures_.aboutRuns;
                sessionText_ = Form2->Memo1->toPlainText();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++figures_.errorBoxes;
                sessionText_ = box->text();
                // Send notes the size of this list before an event. Entries added beyond that size
                // belong to boxes that came up during the event.
                boxTexts_.push_back(box->text().toStdString());
                if (box->windowTitle().toStdString() != ApplicationTitle())
                    Fail("the error box's caption");
                if (box->icon() != QMessageBox::Critical ||
                    box->standardButtons() != QMessageBox::Ok)
                    Fail("the error box has not the error icon and OK alone");
            } else {
                Fail("an unexpected modal window: " + NameOf(modal));
            }
        }
    }
    // The static pointer lasts from one check to the next, so a popup that stays open for many
    // ticks counts once. As a QPointer it becomes null when the popup is destroyed, and a new
    // popup at the same address still counts as new.
    if (static QPointer<QWidget> lastPopup; QApplication::activePopupWidget() != lastPopup) {
        lastPopup = QApplication::activePopupWidget();
        if (lastPopup) ++figures_.popups;
    }
    if (std::string problem = WidgetsDisagreeWithModel(*Orvanta); !problem.empty()) Fail(problem);
    if (std::string problem = ModelRulesBroken(*Orvanta); !problem.empty()) Fail(problem);
    if (modal) {
        // Input aimed at the main window while it is blocked is part of the test; any control
        // state or figure that differs from the start of the modal run means some of it got
        // through.
        const std::string changed = SnapshotDifference(sessionSnapshot_, TakeSnapshot(*Orvanta));
        if (!changed.empty()) Fail("while " + NameOf(modal) + " was up, " + changed);
        // The branch for the box can cast without asking: a modal window that is neither Form2 nor
        // a message box ended the process when its session began.
        if (modal == Form2) {
            if (Form2->Memo1->toPlainText() != sessionText_) Fail("the about text changed");
            if (Form2->pos() != kAboutPlace) Fail("the about window is not at its place");
            // The focus widget is that of the application, so it says something about Form2 only
            // while Form2 is active and no popup has taken over.
            if (!QApplication::activePopupWidget() && QApplication::activeWindow() == Form2) {
                QWidget* focus = QApplication::focusWidget();
                if (focus != Form2->Memo1 && focus != Form2->Button1)
                    Fail("the focus is on " + NameOf(focus) + " in the about window");
            }
        } else if (static_cast<QMessageBox*>(modal)->text() != sessionText_) {
            Fail("the error box's text changed");
        }
    } else {
        if (Form2->isVisible()) Fail("the about window is shown outside its modal run");
        CheckFocus();
    }
    // The main window takes the keys again soon after a modal run (the desktop's activation
    // comes a little later). Qt's own idea of the active window may stay empty: when a popup
    // opened before the activation arrived, Qt drops it for the widgets (a click brings it
    // back). A modal window may stay inactive the same way.
    inactiveTicks_ =
        modal || KeyWindow() == Orvanta->windowHandle() || QApplication::activePopupWidget()
            ? 0
            : inactiveTicks_ + 1;
    // Counts checks in a row, not time: 20 inactive ones are tolerated and the 21st fails. A modal
    // window, a popup or the main window taking the keys sets the count back to 0.
    if (inactiveTicks_ > 20) Fail("the main window does not become the active window again");
}

void WindowSoak::CheckFocus() {
    // With a popup open or another window active, the application's focus widget does not belong
    // to the main window, and the rules below would not apply.
    if (QApplication::activePopupWidget() || QApplication::activeWindow() != Orvanta) return;
    QWidget* focus = QApplication::focusWidget();
    const auto id = Orvanta->ControlOf(focus);
    if (!id) Fail("the focus is on " + NameOf(focus) + ", no control of the main window");
    const ControlModel& model = Orvanta->Model();
    // Asks the model, not the widget, so a widget that kept the focus after the model hid or
    // disabled it is caught.
    if (!CanFocus(model, *id)) Fail("the focus is on " + NameOf(focus) + ", hidden or disabled");
    const ControlDefinition& control = Definition(*id);
    // The reason kept in focusCause_ stays valid until the focus moves again, so a button focused
    // by a mouse press remains allowed through later events that leave the focus there.
    const bool clickable =
        control.kind == ControlKind::RadioButton || control.kind == ControlKind::Button;
    // Besides the tab stops and edits: a button the mouse went down on without a click, and a
    // control of the window itself that the arrow keys moved to (a frame, for one).
    const bool allowed = IsTabStop(model, *id) || control.kind == ControlKind::Edit ||
                         (focusCause_ == FocusCause::MousePress && clickable) ||
                         (focusCause_ == FocusCause::Arrow && control.parent == ControlId::Orvanta);
    if (!allowed) Fail("the focus is on " + NameOf(focus) + ", which is no tab stop");
}

// ---- sending and verifying ------------------------------------------------------------------

void WindowSoak::Send(const Event& event) {
    // The event enters the history before it is delivered. If the delivery hangs or a nested check
    // fails, the report already names the event that was under way.
    const long number = runEvents_++;
    history_.push_back(std::to_string(number) + ": " + event.Describe());
    if (history_.size() > kHistoryLength) history_.pop_front();
    if (trace_)
        std::fprintf(stderr, "%s   (focus %s, active %s)\n", history_.back().c_str(),
                     NameOf(QApplication::focusWidget()).c_str(),
                     NameOf(QApplication::activeWindow()).c_str());

    // All of this has to be read before the delivery, which can run a whole modal session and
    // change every one of these values.
    Before before;
    before.label8 = Orvanta->Label8->text();
    before.focus = Orvanta->focusWidget();  // kept by the window while another one is active
    before.modal = ModalNow();
    before.aboutShown = Form2->isVisible();
    before.aboutRuns = figures_.aboutRuns;
    before.boxes = boxTexts_.size();
    // Predict reads the focus, the held buttons and the edits, so it must see them as the event
    // will find them. After the delivery they may already be different.
    const Prediction prediction = Predict(event);
    QPointer<QWidget> pressTarget;
    // While another button is held, the widget it went down on takes every mouse event.
    if (event.kind == Event::Press && event.button == Qt::LeftButton && event.window &&
        input_.Held() == Qt::NoButton && !Blocked(event.window) &&
        !QApplication::activePopupWidget())
        pressTarget = event.window->childAt(event.point);
    // Only when the whole text is selected is the outcome of a paste known exactly: the pasted
    // line replaces everything. With "12" selected and "3\n4" on the clipboard the edit must read
    // "3". An empty edit qualifies too, since its selection and its text are both empty.
    const bool replacesAll = event.pasteInto && event.pasteInto->hasFocus() &&
                             event.pasteInto->selectedText() == event.pasteInto->text() &&
                             !QApplication::activePopupWidget() && !before.modal;

    Deliver(event);
    ++figures_.events;
    lastProgress_ = NowMs();
    // Assigned after the delivery because events sent by nested ticks have set it as well.
    // Anything but a plain left press stores null here, so one event between press and release is
    // enough to turn Predict's answer from Surely to Maybe.
    pressedOn_ = pressTarget;

    if (replacesAll && event.clipboard && event.pasteInto->text() != PastedLine(*event.clipboard))
        Fail("the paste of " + Shown(*event.clipboard) + " left " + Shown(event.pasteInto->text()) +
             " in " + NameOf(event.pasteInto));
    Verify(event, prediction, before);
}

void WindowSoak::Deliver(const Event& event) {
    switch (event.kind) {
        case Event::Press:
            // The target can be gone by the time a planned event is sent, for example a box that
            // was answered in another way. Such an event is still counted but does nothing.
            if (!event.window) break;
            // A click on a window Qt does not take as active activates it, as a desktop does.
            if (!Blocked(event.window) && QApplication::activeWindow() != event.window &&
                !QApplication::activePopupWidget())
                event.window->activateWindow();
            input_.Press(event.window, event.point, event.button);
            break;
        case Event::Release:
            if (event.window) input_.Release(event.window, event.point, event.button);
            break;
        case Event::Move:
            if (event.window) input_.Move(event.window, event.point);
            break;
        case Event::Close:
            if (event.window) input_.RequestClose(event.window);
            break;
        case Event::Key:
            if (event.clipboard) {
                // Set directly before the key, so that nothing the windows copied in the meantime
                // is pasted instead.
                QGuiApplication::clipboard()->setText(*event.clipboard);
                ++figures_.pastes;
                // The longest paste is counted in UTF-16 units, the total below in UTF-8 bytes:
                // 524,288 bytes add 0.5.
                figures_.longestPaste =
                    std::max<long>(figures_.longestPaste, event.clipboard->size());
                figures_.pastedMegabytes +=
                    static_cast<double>(event.clipboard->toUtf8().size()) / (1 << 20);
            }
            input_.Key(KeyWindow(), event.key, event.modifiers, event.text);
            break;
    }
}

WindowSoak::Prediction WindowSoak::Predict(const Event& event) {
    // Starts with no effect anywhere; each branch adds only what the event can bring about. Surely
    // means Verify insists on the effect, Maybe means it accepts both outcomes, No means the
    // effect is a failure. Tick also calls this for events it may then discard, so nothing here
    // may change the windows.
    Prediction p;
    // A popup takes the keys and the clicks (not a close request).
    if (QApplication::activePopupWidget() && event.kind != Event::Close) return p;
    // Mouse and keyboard both end in a clicked widget where they can, and the code after the
    // switch turns that widget into an effect. Close requests and the keys that answer a box set
    // the effect directly.
    QWidget* clicked = nullptr;
    Effect how = Effect::No;
    switch (event.kind) {
        case Event::Release:
            if (event.button != Qt::LeftButton || !event.window || Blocked(event.window)) break;
            // The widget under the release counts, not the one under the press: letting go
            // elsewhere clicks nothing of the first button.
            clicked = event.window->childAt(event.point);
            // A release right after the press on the same button clicks it; after other events
            // in between it may still (the button stays down meanwhile).
            how = pressedOn_ && clicked == pressedOn_ && input_.Held() == Qt::LeftButton
                      ? Effect::Surely
                      : Effect::Maybe;
            break;
        case Event::Close:
            // A request to the main window under a modal one is ignored, so it must predict
            // nothing.
            if (!event.window || Blocked(event.window) || !event.window->isVisible()) break;
            if (event.window == Orvanta)
                p.closesMain = Effect::Surely;
            else if (event.window == Form2)
                p.closesAbout = Effect::Surely;
            else if (qobject_cast<QMessageBox*>(event.window))
                p.closesBox = Effect::Surely;
            break;
        case Event::Key: {
            QWidget* top = WidgetOf(KeyWindow());
            // A window that cannot be found, or one under a modal window, takes no keys as far as
            // the prediction goes.
            if (!top || Blocked(top)) break;
            QWidget* focus = top->focusWidget();
            // Alt+F4 is expected to close the main and the about window only. With an error box on
            // top nothing is predicted, so a box that closed on it would be a failure.
            if (event.key == Qt::Key_F4 && event.modifiers == Qt::AltModifier) {
                if (top == Orvanta)
                    p.closesMain = Effect::Surely;
                else if (top == Form2)
                    p.closesAbout = Effect::Surely;
                break;
            }
            // Shift, Ctrl or Alt rule out a click. The keypad flag is let through, because the
            // Enter key of the keypad carries it.
            if (event.modifiers & ~Qt::KeypadModifier) break;
            auto* button = qobject_cast<QAbstractButton*>(focus);
            const bool enter = event.key == Qt::Key_Return || event.key == Qt::Key_Enter;
            // Space clicks whichever button has the focus, in any of the windows. Enter differs:
            // in the main window it clicks the focused button, in the about window only Button1,
            // and a message box closes on it wherever its focus is.
            if (event.key == Qt::Key_Space && button) {
                clicked = button;
            } else if (enter && top == Orvanta && button) {
                clicked = button;
            } else if (enter && top == Form2 && focus == Form2->Button1) {
                clicked = focus;
            } else if (enter && qobject_cast<QMessageBox*>(top)) {
                p.closesBox = Effect::Surely;
            } else if (event.key == Qt::Key_Escape && qobject_cast<QMessageBox*>(top)) {
                // Esc first lets go of a button held down (by a mouse press whose release went
                // elsewhere), and only then answers the box.
                p.closesBox = button && button->isDown() ? Effect::No : Effect::Surely;
            }
            // Also set when no button was found; that has no effect, because the function then
            // returns before how is used.
            how = Effect::Surely;
            break;
        }
        default: break;
    }
    // A disabled or hidden widget does not react. Effects set directly in the switch are still
    // returned.
    if (!clicked || !clicked->isEnabled() || !clicked->isVisible()) return p;
    if (clicked == Orvanta->Button3) {
        p.closesMain = how;
    } else if (clicked == Orvanta->Button2) {
        p.opensAbout = how;
    } else if (clicked == Orvanta->Button1) {
        p.computes = how;
        // Worked out for a Maybe click as well, since Verify has to know which answer or which
        // message would be right if the click does count.
        PredictCompute(p);
    } else if (clicked == Form2->Button1) {
        p.closesAbout = how;
    } else if (qobject_cast<QMessageBox*>(clicked->window()) &&
               qobject_cast<QAbstractButton*>(clicked)) {
        p.closesBox = how;
    }
    return p;
}

// What the calculation itself says the press gives: the answer, or the error box's text.
void WindowSoak::PredictCompute(Prediction& p) {
    // Takes the inputs from the model, which Check has compared with the widgets at the start of
    // the tick.
    const ControlModel& model = Orvanta->Model();
    const std::array<std::string, 4> texts = {
        model.Text(ControlId::Edit1), model.Text(ControlId::Edit2), model.Text(ControlId::Edit3),
        model.Text(ControlId::Edit4)};
    static constexpr ControlId kLabels[] = {ControlId::Label1, ControlId::Label2, ControlId::Label3,
                                            ControlId::Label4};
    // A copy, so the global figure stays as it is whatever the calculation does with its argument.
    std::uint8_t code = figure;
    try {
        p.answer = ComputeAnswer(texts, model.Checked(ControlId::r1), model.Checked(ControlId::n),
                                 model.Checked(ControlId::pr), model.Checked(ControlId::pl),
                                 model.Checked(ControlId::ob), code);
    } catch (const EConvertError& error) {
        // The field number counts from 1: an error in field 3 takes kLabels[2], so the message is
        // built with the caption Label3 has at this moment.
        p.errorText = MessageWithPeriod(
            FieldErrorMessage(model.Caption(kLabels[error.field() - 1]), error.text()));
    } catch (const std::exception& error) {
        p.errorText = MessageWithPeriod(error.what());
    }
}

void WindowSoak::Verify(const Event& event, const Prediction& p, const Before& before) {
    const std::string after = " after \"" + event.Describe() + "\"";
    // With the main window closed there is nothing left to compare, so the other checks are
    // skipped. closing_ stops further ticks and tells RunOnce that the end of the loop was
    // expected.
    if (!Orvanta->isVisible()) {
        if (p.closesMain == Effect::No) Fail("the main window closed" + after);
        closing_ = true;  // the loop must end now, with 0
        if (event.kind == Event::Close)
            ++figures_.closedByCloseBox;
        else if (event.key == Qt::Key_F4)
            ++figures_.closedByAltF4;
        else
            ++figures_.closedByExit;
        return;
    }
    if (p.closesMain == Effect::Surely) Fail("the main window stayed open" + after);

    // Uses the counter, not visibility: a window that opened during the delivery has usually been
    // closed again by nested events before this line is reached.
    const bool aboutRan = figures_.aboutRuns != before.aboutRuns;
    if (aboutRan && p.opensAbout == Effect::No) Fail("the about window opened" + after);
    if (!aboutRan && p.opensAbout == Effect::Surely) Fail("the about window did not open" + after);
    // Only an about window that was already up before the event can be closed by it. One opened by
    // the event itself is judged by the events sent to it.
    if (before.aboutShown && before.modal == Form2) {
        const bool closed = !Form2->isVisible();
        if (closed && p.closesAbout == Effect::No) Fail("the about window closed" + after);
        if (!closed && p.closesAbout == Effect::Surely)
            Fail("the about window stayed open" + after);
    }
    // The guarded pointer is null if the box was destroyed during the delivery; the cast then
    // gives null and these two checks do not apply.
    if (auto* box = qobject_cast<QMessageBox*>(before.modal.data())) {
        const bool closed = !box->isVisible();
        if (closed && p.closesBox == Effect::No) Fail("the error box closed" + after);
        if (!closed && p.closesBox == Effect::Surely) Fail("the error box stayed open" + after);
    }

    // Boxes raised by this event, including those already answered.
    const std::size_t boxes = boxTexts_.size() - before.boxes;
    const QString label8 = Orvanta->Label8->text();
    // Most events end here: without a press of Compute there may be no box and the answer must
    // stay exactly as it was.
    if (p.computes == Effect::No) {
        if (boxes != 0) Fail("an error box appeared" + after);
        if (label8 != before.label8) Fail("the answer changed" + after);
    } else if (p.answer) {
        const QString answer = QString::fromStdString(*p.answer);
        if (boxes != 0) Fail("an error box appeared, expected the answer " + Shown(answer) + after);
        // Suppose the label read "5" and "7" is expected. After a Maybe click both are accepted,
        // since the button may not have fired; after a sure one the stricter test below accepts
        // "7" alone.
        if (label8 != before.label8 && label8 != answer)
            Fail("the answer reads " + Shown(label8) + ", expected " + Shown(answer) + after);
        if (p.computes == Effect::Surely) {
            if (label8 != answer)
                Fail("Compute gave no answer: " + Shown(label8) + " where " + Shown(answer) +
                     " was due" + after);
            ++figures_.computes;
            ++figures_.answers;
        }
    } else {
        // A failed calculation must leave the old answer standing. A sure click owes exactly one
        // box; a Maybe click may give none, but a box that does come must carry the predicted
        // text.
        if (label8 != before.label8) Fail("the answer changed although Compute failed" + after);
        if (p.computes == Effect::Surely && boxes != 1)
            Fail(std::to_string(boxes) + " error boxes where one was due" + after);
        if (boxes != 0 && boxTexts_[before.boxes] != *p.errorText)
            Fail("the error box says " + Shown(QString::fromStdString(boxTexts_[before.boxes])) +
                 ", expected " + Shown(QString::fromStdString(*p.errorText)) + after);
        if (p.computes == Effect::Surely) ++figures_.computes;
    }

    // After a modal run the main window is active again with its focus where it was.
    if (!before.modal && ModalNow() == nullptr && (aboutRan || boxes != 0) && before.focus) {
        // Judged only by the event that opened the window, once the modal run is over. Events sent
        // inside the run have a modal window before them and do not get here.
        if (Orvanta->focusWidget() != before.focus)
            Fail("the focus went from " + NameOf(before.focus) + " to " +
                 NameOf(Orvanta->focusWidget()) + " over a modal run" + after);
        // Leaves focusCause_ alone: the focus is back where it was, so the earlier reason for it
        // still holds.
        return;
    }
    // Only a real move replaces the reason. A key that leaves the focus in place must not take
    // away the allowance a mouse press gave.
    if (Orvanta->focusWidget() != before.focus) {
        if (event.kind == Event::Press)
            focusCause_ = FocusCause::MousePress;
        else if (event.kind == Event::Key && IsArrow(event.key))
            focusCause_ = FocusCause::Arrow;
        else
            focusCause_ = FocusCause::Other;
    }
}

// ---- choosing events ------------------------------------------------------------------------

WindowSoak::Event WindowSoak::NextEvent() {
    while (!plan_.empty()) {
        if (planContext_ != ModalNow()) {
            plan_.clear();  // a window opened or closed in between: the plan no longer fits
            break;
        }
        // Taken out of the queue before it is called, because a step may put a new one at the
        // front, as PlanClick does when the button is still held. Removing the front afterwards
        // would drop that new step.
        const Step step = std::move(plan_.front());
        plan_.pop_front();
        // A step without an event, such as a click on a hidden control, is passed over and the
        // next one is tried in the same tick.
        if (std::optional<Event> event = step()) return *event;
    }
    return RandomEvent();
}

WindowSoak::Event WindowSoak::RandomEvent() {
    // Set before a plan is made below, so that NextEvent accepts its steps for as long as the same
    // modal window, or none, is up.
    planContext_ = ModalNow();
    QWidget* modal = ModalNow();
    // Half the events go to an open popup; the rest fall through and are aimed at the windows
    // behind it, as if the popup were not there.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && Chance(0.5))
        return Chance(0.6) ? RandomMouse(popup) : RandomKey();
    // Of 100 events under a modal window about 20 start an answer, 56 are split between mouse and
    // keys, 2 or 3 ask the main window to close and the remaining 21 or 22 are mouse events on the
    // main window.
    if (modal) {
        if (Chance(0.2)) {
            PlanAnswer(modal);
            return NextEvent();
        }
        if (Chance(0.7)) return Chance(0.5) ? RandomMouse(modal) : RandomKey();
        if (Chance(0.1)) return CloseRequest(Orvanta);
        return RandomMouse(Orvanta);  // the main window under the modal one takes none of it
    }
    // In percent: 32 mouse, 4 moves, 24 keys, 8 typing, 6 pasting, 14 computing, 4 about window, 1
    // close request and 7 more keys. The choices that only make a plan go on to NextEvent, which
    // returns its first step.
    const std::size_t roll = Below(100);
    if (roll < 32) return RandomMouse(Orvanta);
    if (roll < 36)
        return MouseEvent(Event::Move, Orvanta, RandomPointIn(Orvanta, RandomMainControl()));
    if (roll < 60) return RandomKey();
    const auto anyEdit = [this] {
        static constexpr ControlId kEdits[] = {ControlId::Edit1, ControlId::Edit2, ControlId::Edit3,
                                               ControlId::Edit4};
        const ControlId edit = kEdits[Below(4)];
        // The edit is drawn once and the widget fetched when a step runs, so all steps of one plan
        // aim at the same edit.
        return [edit] { return Orvanta->Control(edit); };
    };
    if (roll < 68)
        PlanType(anyEdit(), Chance(0.5) ? texts_->Typed() : texts_->GoodNumber());
    else if (roll < 74)
        PlanPaste(anyEdit(), texts_->Pasted());
    else if (roll < 88)
        PlanCompute();
    else if (roll < 92)
        PlanAbout();
    else if (roll < 93)
        return CloseRequest(Orvanta);
    else
        return RandomKey();
    return NextEvent();
}

QPoint WindowSoak::RandomPointIn(QWidget* window, QWidget* child) {
    QRect area = window->rect();
    // The child's area is cut to the window. A child of 20 by 10 at (30, 40) gives x from 30 to 49
    // and y from 40 to 49. A child with no visible area leaves nothing, and the point then comes
    // from the whole window.
    if (child) area &= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
    if (area.isEmpty()) area = window->rect();
    return {area.left() + static_cast<int>(Below(static_cast<std::size_t>(area.width()))),
            area.top() + static_cast<int>(Below(static_cast<std::size_t>(area.height())))};
}

QWidget* WindowSoak::RandomMainControl() {
    // The cast relies on the ids running from 0 to kControlCount - 1 without gaps.
    return Orvanta->Control(static_cast<ControlId>(Below(kControlCount)));
}

WindowSoak::Event WindowSoak::RandomMouse(QWidget* window) {
    Event event;
    event.window = window;
    QWidget* child = nullptr;
    if (Chance(0.6)) {  // on a control (hidden and disabled ones too), else anywhere
        if (window == Orvanta) {
            child = RandomMainControl();
        } else {
            // Searches all levels, so the inner parts of a window, such as the viewport of a text
            // field, are hit as well.
            const QList<QWidget*> children = window->findChildren<QWidget*>();
            if (!children.isEmpty())
                child = children[static_cast<qsizetype>(
                    Below(static_cast<std::size_t>(children.size())))];
        }
    }
    event.point = RandomPointIn(window, child);
    // About 85 percent left, 10.5 right and 4.5 middle, since the second draw only divides the
    // remaining 15 percent.
    event.button = Chance(0.85) ? Qt::LeftButton : Chance(0.7) ? Qt::RightButton : Qt::MiddleButton;
    if (Chance(0.08)) {
        event.kind = Event::Move;  // with whatever buttons are held: a drag
    } else {
        // A button that is down can only be released and one that is up only pressed, so each
        // button alternates properly even when other events come in between.
        event.kind = input_.Held() & event.button ? Event::Release : Event::Press;
    }
    return event;
}

WindowSoak::Event WindowSoak::KeyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers, QString text) {
    Event event;
    event.kind = Event::Key;
    event.key = key;
    event.modifiers = modifiers;
    event.text = std::move(text);
    return event;
}

WindowSoak::Event WindowSoak::RandomKey() {
    // 15 percent letters, 15 digits, 2 a letter outside Latin without a key of its own, and 68
    // from the table.
    const std::size_t roll = Below(100);
    if (roll < 15) {
        const QChar letter(u'a' + static_cast<char16_t>(Below(26)));
        return KeyEvent(KeyFor(letter), Qt::NoModifier, letter);
    }
    if (roll < 30) {
        const QChar digit(u'0' + static_cast<char16_t>(Below(10)));
        return KeyEvent(KeyFor(digit), Qt::NoModifier, digit);
    }
    if (roll < 32) return KeyEvent(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ж"));
    const KeyChoice& choice = kKeys[Below(std::size(kKeys))];
    return KeyEvent(choice.key, choice.modifiers, QString::fromLatin1(choice.text));
}

// ---- plans: several events that belong together ----------------------------------------------

void WindowSoak::PlanClick(std::function<QWidget*()> target, bool releaseOutside) {
    // Steps added to a plan that is already waiting keep its context; only the first step ties the
    // plan to the modal window of the moment.
    if (plan_.empty()) planContext_ = ModalNow();
    // Shared by the two steps: the press chooses window and point when it runs, since the layout
    // can change after planning, and the release needs the same values.
    auto point = std::make_shared<QPoint>();
    auto window = std::make_shared<QPointer<QWidget>>();
    plan_.push_back([this, target, point, window]() -> std::optional<Event> {
        QWidget* widget = target();
        // Leaves the shared window null, so the release step finds nothing to do either and the
        // whole click is dropped.
        if (!widget || !widget->isVisible()) return std::nullopt;
        *window = widget->window();
        *point = RandomPointIn(*window, widget);
        // A press while the button is down would not be a new press. The release goes out now and
        // the press is put in front of the planned release, giving the order release, press,
        // release.
        if (input_.Held() & Qt::LeftButton) {  // the button is still down from before: let it go
            plan_.push_front([this, target, point, window]() -> std::optional<Event> {
                return MouseEvent(Event::Press, *window, *point);
            });
            return MouseEvent(Event::Release, *window, *point);
        }
        return MouseEvent(Event::Press, *window, *point);
    });
    plan_.push_back([this, target, point, window, releaseOutside]() -> std::optional<Event> {
        if (!*window) return std::nullopt;
        QPoint at = *point;
        if (releaseOutside) {  // the button keeps the focus but is not pressed
            QWidget* widget = target();
            // Up to 20 points are tried until one lies outside the widget; if none does, the last
            // one is used and the release may still click. Predict looks at the actual point, so
            // both outcomes are judged correctly.
            for (int i = 0;
                 i < 20 && widget && widget->rect().contains(widget->mapFrom(*window, at)); ++i)
                at = RandomPointIn(*window, nullptr);
        }
        return MouseEvent(Event::Release, *window, at);
    });
}

void WindowSoak::PlanKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (plan_.empty()) planContext_ = ModalNow();
    // Covers the keys the plans press that type a character; others, Ctrl+A among them, are sent
    // with an empty text.
    const QString text = key == Qt::Key_Space                            ? QStringLiteral(" ")
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key == Qt::Key_Escape                         ? QStringLiteral("\x1b")
                                                                         : QString();
    plan_.push_back([this, key, modifiers, text] {
        return std::optional<Event>(KeyEvent(key, modifiers, text));
    });
}

void WindowSoak::PlanType(std::function<QWidget*()> target, const QString& text) {
    PlanClick(target);
    // In the other cases the text is inserted into what the edit already holds, which yields
    // mixtures no single generator would make.
    if (Chance(0.7)) PlanKey(Qt::Key_A, Qt::ControlModifier);
    // One key event for each UTF-16 unit, so a character outside the basic plane arrives as two
    // events.
    for (QChar c : text) {
        plan_.push_back([this, c] {
            return std::optional<Event>(KeyEvent(KeyFor(c), Qt::NoModifier, QString(c)));
        });
    }
}

void WindowSoak::PlanPaste(std::function<QWidget*()> target, const QString& text) {
    PlanClick(target);
    // Selecting everything first is what lets Send compare the edit with the pasted line.
    PlanKey(Qt::Key_A, Qt::ControlModifier);
    plan_.push_back([this, target, text]() -> std::optional<Event> {
        Event event = KeyEvent(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        event.clipboard = text;
        // Looked up when the step runs. For a target that is no QLineEdit it is null, and Send
        // then makes no comparison.
        event.pasteInto = qobject_cast<QLineEdit*>(target());
        return event;
    });
}

void WindowSoak::PlanCompute() {
    static constexpr ControlId kEdits[] = {ControlId::Edit1, ControlId::Edit2, ControlId::Edit3,
                                           ControlId::Edit4};
    for (ControlId edit : kEdits) {
        // Hidden edits are left out, and about four in ten of the others keep their text, so old
        // and new inputs get combined.
        if (!Orvanta->Control(edit)->isVisible() || Chance(0.4)) continue;
        const auto target = [edit] { return Orvanta->Control(edit); };
        // Most texts are good numbers, so that many presses get as far as an answer: 85 percent of
        // the typed ones and 70 percent of the pasted ones, with bad numbers and arbitrary pastes
        // at about 15 percent each.
        if (Chance(0.5))
            PlanType(target, Chance(0.85) ? texts_->GoodNumber() : texts_->Typed());
        else
            PlanPaste(target, Chance(0.7)   ? texts_->GoodNumber()
                              : Chance(0.5) ? texts_->BadNumber()
                                            : texts_->Pasted());
    }
    const auto button = [] { return static_cast<QWidget*>(Orvanta->Button1); };
    if (Chance(0.6)) {
        PlanClick(button);
    } else {
        // Pressing and letting go outside gives the button the focus without a click; the key that
        // follows then does the clicking, which tests the keyboard path.
        PlanClick(button, true);
        PlanKey(Chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
    }
}

void WindowSoak::PlanAbout() {
    const auto button = [] { return static_cast<QWidget*>(Orvanta->Button2); };
    if (Chance(0.7)) {
        // A direct click; the other branch goes through focus and key as PlanCompute does.
        PlanClick(button);
    } else {
        PlanClick(button, true);
        PlanKey(Chance(0.5) ? Qt::Key_Space : Qt::Key_Enter);
    }
}

void WindowSoak::PlanAnswer(QWidget* modal) {
    // Ties the steps to this window, so NextEvent throws the rest away once it has closed.
    planContext_ = modal;
    if (modal == Form2) {
        const auto close = [] { return static_cast<QWidget*>(Form2->Button1); };
        // Cases 0 to 3 ask the window to close, the other three only use it. Tick plans again
        // while the window stays up, so it is closed sooner or later.
        switch (Below(7)) {
            case 0: PlanClick(close); break;
            case 1: PlanKey(Qt::Key_F4, Qt::AltModifier); break;
            case 2:
                plan_.push_back([] { return std::optional<Event>(CloseRequest(Form2)); });
                break;
            case 3:
                PlanClick(close, true);
                PlanKey(Chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
                break;
            case 4: PlanKey(Qt::Key_Escape); break;  // closes nothing
            case 5: {
                // Drawn here and not inside the lambda, which runs more than once for a click and
                // could otherwise name two different labels.
                const bool web = Chance(0.5);
                PlanClick(
                    [web] { return static_cast<QWidget*>(web ? Form2->Label3 : Form2->Label4); });
                break;
            }
            default:
                PlanType([] { return static_cast<QWidget*>(Form2->Memo1); }, texts_->Typed());
                break;
        }
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The box may be destroyed before a step runs. The click is then skipped, and the close
        // request goes out with no window, which Deliver ignores.
        QPointer<QMessageBox> alive(box);
        switch (Below(5)) {
            case 0: PlanKey(Qt::Key_Return); break;
            case 1: PlanKey(Qt::Key_Space); break;
            case 2: PlanKey(Qt::Key_Escape); break;
            case 3:
                PlanClick([alive] {
                    return alive ? static_cast<QWidget*>(alive->button(QMessageBox::Ok)) : nullptr;
                });
                break;
            default:
                plan_.push_back(
                    [alive] { return std::optional<Event>(CloseRequest(alive.data())); });
                break;
        }
    } else {
        PlanKey(Qt::Key_Escape);
    }
}

void WindowSoak::PlanClose() {
    const auto exitButton = [] { return static_cast<QWidget*>(Orvanta->Button3); };
    // Two of the four ways use the exit button, by mouse and by Space, and the others are Alt+F4
    // and a close request, so each of the three closing counters in Verify gets its share.
    switch (Below(4)) {
        case 0: PlanClick(exitButton); break;
        case 1:
            PlanClick(exitButton, true);
            PlanKey(Qt::Key_Space);
            break;
        case 2: PlanKey(Qt::Key_F4, Qt::AltModifier); break;
        default: plan_.push_back([] { return std::optional<Event>(CloseRequest(Orvanta)); }); break;
    }
}
