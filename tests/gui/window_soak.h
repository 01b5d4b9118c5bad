// A random-input soak of the real windows, in-process and headless. Each run builds a fresh main
// window and about window as the program does, runs the event loop, and feeds it one random event
// at a time: mouse presses and releases anywhere in either window, keys, typed and pasted texts
// (up to a given size), About and Compute. Error boxes and the about window are answered as a
// user would, by keys and clicks on the real windows. After every event the windows are checked;
// a run ends when its events are used up or a random Exit, Alt+F4 or close box ends the program,
// which must end the loop with 0.
#pragma once

#include "user_input.h"
#include "window_invariants.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QLineEdit;
class SoakTexts;

struct SoakOptions {
    std::uint64_t seed = 1;
    double seconds = 30;
    std::size_t maxTextBytes = 1 << 20;
    long onlyRun = -1;  // replay this one run of the seed
};

struct SoakFigures {
    long events = 0, runs = 0, computes = 0, answers = 0, errorBoxes = 0, aboutRuns = 0;
    long closedByExit = 0, closedByAltF4 = 0, closedByCloseBox = 0;
    long pastes = 0, longestPaste = 0, popups = 0, linksOpened = 0;
    double pastedMegabytes = 0;
};

class WindowSoak : public QObject {
public:
    explicit WindowSoak(const SoakOptions& options);
    ~WindowSoak() override;

    // Runs until the time is up; returns the process exit code (0 when every check held).
    int Run();
    const SoakFigures& Figures() const { return figures_; }
    void CountLinkOpened() { ++figures_.linksOpened; }
    // Seconds since the last event was sent; the hang watchdog reads it from its own thread.
    double SecondsSinceProgress() const;
    // The last events and the run, for a report.
    std::string Where() const;

    // One event as a user makes it.
    struct Event {
        enum Kind { Press, Release, Move, Key, Close } kind = Move;
        QPointer<QWidget> window;  // mouse and close requests: the top-level widget
        QPoint point;
        Qt::MouseButton button = Qt::LeftButton;
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        QString text;                      // what the key types
        std::optional<QString> clipboard;  // copied elsewhere just before (a paste)
        QPointer<QLineEdit> pasteInto;     // an edit whose whole text the paste replaces
        std::string Describe() const;
    };

private:
    enum class Effect { No, Maybe, Surely };
    // What the event about to be sent can do, to be compared with what it did.
    struct Prediction {
        Effect closesMain = Effect::No, opensAbout = Effect::No, closesAbout = Effect::No,
               closesBox = Effect::No, computes = Effect::No;
        std::optional<std::string> answer, errorText;  // of the Compute it presses
    };
    struct Before {
        QString label8;
        QPointer<QWidget> focus, modal;
        bool aboutShown = false;
        long aboutRuns = 0;
        std::size_t boxes = 0;
    };
    enum class FocusCause { Start, MousePress, Arrow, Other };
    using Step = std::function<std::optional<Event>()>;

    int RunOnce(long run);
    void ScheduleTick();
    void Tick();
    void Check();
    void CheckFocus();
    void Send(const Event& event);
    void Deliver(const Event& event);
    Prediction Predict(const Event& event);
    void PredictCompute(Prediction& p);
    void Verify(const Event& event, const Prediction& p, const Before& before);
    [[noreturn]] void Fail(const std::string& problem);

    Event NextEvent();
    Event RandomEvent();
    Event RandomMouse(QWidget* window);
    Event RandomKey();
    Event KeyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                   QString text = {});
    void PlanClick(std::function<QWidget*()> target, bool releaseOutside = false);
    void PlanKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void PlanType(std::function<QWidget*()> target, const QString& text);
    void PlanPaste(std::function<QWidget*()> target, const QString& text);
    void PlanCompute();
    void PlanAbout();
    void PlanAnswer(QWidget* modal);
    void PlanClose();

    QWidget* ModalNow() const;
    QWindow* KeyWindow() const;
    bool Blocked(QWidget* window) const;
    QPoint RandomPointIn(QWidget* window, QWidget* child);
    QWidget* RandomMainControl();
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    SoakOptions options_;
    SoakFigures figures_;
    std::mt19937_64 random_;
    std::unique_ptr<SoakTexts> texts_;
    UserInput input_;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<std::int64_t> lastProgress_{0};
    bool trace_ = false;  // ORVANTA_SOAK_TRACE: every event to stderr as it is sent

    // The current run.
    long run_ = 0, runEvents_ = 0, budget_ = 0, generation_ = 0;
    bool closing_ = false, allowClose_ = false;
    std::deque<Step> plan_;
    QPointer<QWidget> planContext_;  // the modal window (or none) a plan was made for
    QPointer<QWidget> pressedOn_;  // where the left button went down, when that was the last event
    FocusCause focusCause_ = FocusCause::Start;
    long inactiveTicks_ = 0;     // checks in a row without the main window active
    QPointer<QWidget> session_;  // the modal window seen last, and what it showed
    ModelSnapshot sessionSnapshot_;
    QString sessionText_;
    std::vector<std::string> boxTexts_;  // every error box's text in this run, in order
    std::deque<std::string> history_;
};
