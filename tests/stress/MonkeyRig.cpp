// SPDX-License-Identifier: GPL-3.0-or-later

#include "MonkeyRig.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

#include "AboutBoxView.h"
#include "MainWindowView.h"
#include "game/Cues.h"
#include "toolkit/Label.h"
#include "toolkit/hints/HintApplication.h"

namespace stress {

namespace {

constexpr std::size_t kRecentEvents = 40;
constexpr const char* kSchemes[] = {"https", "http", "mailto"};

// Timeouts of every QTimer are dropped: the rig ticks the game's timers
// itself. Paints are counted on the way, to show the windows were drawn.
class TimerGate : public QObject {
 public:
  long paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr;
  }
};

// Qt's warnings during a run are faults too, except the offscreen platform's
// notes that it cannot grab the pointer or raise a window (the toolkit's own
// capture works all the same).
std::mutex warningsMutex;
std::vector<std::string> warnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  const std::lock_guard lock(warningsMutex);
  warnings.push_back(message.toStdString());
}

std::vector<std::string> TakeWarnings() {
  const std::lock_guard lock(warningsMutex);
  return std::exchange(warnings, {});
}

// Per mood: how often each action comes up, in the order of Action.
using Weights = std::array<int, std::size_t(Action::kCount)>;
constexpr Weights kSolverWeights{20, 14, 2, 0, 6, 2, 40, 4, 3, 2, 4, 2, 1, 1};
constexpr Weights kLazyWeights{8, 0, 3, 0, 3, 1, 80, 3, 2, 1, 2, 1, 1, 1};
constexpr Weights kChaosWeights{20, 4, 3, 2, 8, 4, 25, 4, 3, 2, 6, 4, 2, 2};

bool KnownCue(std::string_view cue) {
  namespace c = game::cue;
  static const std::set<std::string_view> known{c::kJubilo, c::kRedoble, c::kFallo, c::kAciertoJuego,
                                                c::kPausa,  c::kJejeje,  c::kAcerca, c::kSonidoSi,
                                                "SI",       "NO"};
  return known.count(cue) > 0;
}

}  // namespace

const char* ActionName(Action action) {
  static constexpr const char* kNames[] = {
      "TypeByte",   "TypeAnswer", "Enter",       "Escape",      "Click",    "OpenAbout", "ColumnTick",
      "WaveTick",   "CheckTick",  "MarqueeTick", "PointerMove", "HintShow", "HintHide",  "HintCancel"};
  return kNames[std::size_t(action)];
}

MonkeyRig::MonkeyRig(std::uint64_t seed) : random_(seed), seed_(seed), timerGate_(new TimerGate) {
  qApp->installEventFilter(timerGate_.get());
  qInstallMessageHandler(CollectWarnings);
  for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls_, "open");
  main_ = std::make_unique<calculo::MainWindowView>([this](std::string_view cue) { OnCue(cue); });
  about_ = std::make_unique<calculo::AboutBoxView>([this](std::string_view cue) { OnCue(cue); },
                                               [this](int ms) { OnSleep(ms); });
  main_->SetAboutBox(about_.get());
  QObject::connect(main_.get(), &toolkit::Form::keyTyped, main_.get(), [this](char c) { OnTyped(c); });
  // However the box is opened (a click, or ENTER or the space bar on the
  // focused button), a session inside its modal loop runs and closes it.
  QObject::connect(about_.get(), &toolkit::Form::shown, about_.get(), [this] {
    QMetaObject::invokeMethod(about_.get(), [this] { AboutSession(); }, Qt::QueuedConnection);
  });
  main_->RandomSource().PinReseed(random_());
  main_->show();
  if (!QTest::qWaitForWindowExposed(main_.get())) faults_.push_back("the main window was never exposed");
  QApplication::setActiveWindow(main_.get());
  before_ = keyBase_ = Snapshot::Of(*main_);
  CheckWindow(*main_, faults_);
}

MonkeyRig::~MonkeyRig() {
  toolkit::HintApplication::Instance().CancelHint();
  about_.reset();
  main_.reset();
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  qInstallMessageHandler(nullptr);
  qApp->removeEventFilter(timerGate_.get());
}

int MonkeyRig::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool MonkeyRig::Chance(int percent) { return Uniform(0, 99) < percent; }

// Solvers and lazy players keep playing (a lazy one until the water fills
// the playfield); in a chaotic mood anything goes, for shorter spells. Every
// run starts lazy, then solves, so that each one sees a game over and a fall
// step grown by a high score.
void MonkeyRig::PickMood() {
  ++moods_;
  mood_ = moods_ == 1 ? Mood::Lazy : moods_ == 2 ? Mood::Solver : Mood(Uniform(0, 2));
  moodLeft_ = mood_ == Mood::Lazy ? 8000 : mood_ == Mood::Chaos ? Uniform(100, 1000) : Uniform(1500, 4000);
}

Action MonkeyRig::Pick() {
  if (!pendingKeys_.empty()) return Action::TypeAnswer;
  if (moodLeft_-- <= 0) PickMood();
  const Weights& weights = mood_ == Mood::Solver ? kSolverWeights
                           : mood_ == Mood::Lazy ? kLazyWeights
                                                 : kChaosWeights;
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  const Action action = Action(pick(random_));
  // A lazy player in a game keeps off the keyboard (a focused "Terminar
  // partida" would take ENTER) and only watches, resuming a paused game.
  const game::State state = main_->Game().CurrentState();
  const bool keysOrClicks = action == Action::TypeByte || action == Action::Enter ||
                            action == Action::Escape || action == Action::Click;
  if (mood_ == Mood::Lazy && keysOrClicks && state == game::State::Playing) return Action::ColumnTick;
  if (mood_ == Mood::Lazy && state == game::State::Paused) return Action::Click;
  return action;
}

void MonkeyRig::Step() {
  ++events_;
  main_->RandomSource().PinReseed(random_());
  before_ = keyBase_ = Snapshot::Of(*main_);
  facts_ = {};
  expectedCode_ = -1;
  cues_.clear();
  const std::size_t faultsBefore = faults_.size();
  const Action action = Pick();
  ++tally_.actions[std::size_t(action)];
  const std::string what = Run(action);
  AfterEvent(action, faultsBefore, what);
}

std::string MonkeyRig::Run(Action action) {
  switch (action) {
    case Action::TypeByte: return TypeByte();
    case Action::TypeAnswer: return TypeAnswer();
    case Action::Enter: return TypeStroke(13, StrokeFor(13, true));
    case Action::Escape: return TypeStroke(27, StrokeFor(27, true));
    case Action::Click: return ClickControl();
    case Action::OpenAbout: return OpenAbout();
    case Action::ColumnTick: return TickColumn();
    case Action::WaveTick: return TickWave();
    case Action::CheckTick: return TickCheck();
    case Action::MarqueeTick: return TickMarquee();
    case Action::PointerMove: return MovePointer();
    case Action::HintShow: return ShowHint();
    case Action::HintHide: return HideHint();
    case Action::HintCancel: return CancelHint();
    case Action::kCount: break;
  }
  return "nothing";
}

void MonkeyRig::AfterEvent(Action action, std::size_t faultsBefore, const std::string& what) {
  QCoreApplication::processEvents();  // paints and deferred deletions happen here
  // The desktop gives the activation back to the main window once the about
  // box has gone; the offscreen platform needs telling.
  if (QApplication::activeWindow() != main_.get()) QApplication::setActiveWindow(main_.get());
  // Now and then the whole of both windows is painted afresh.
  if (events_ % 997 == 0) {
    main_->grab();
    about_->grab();
  }
  const Snapshot after = Snapshot::Of(*main_);
  CheckWindow(*main_, faults_);
  CheckTransition(before_, after, facts_, faults_);
  CheckAbout(*about_, faults_);
  if (about_->isVisible() || about_->Modal()) faults_.push_back("the about box is still open");
  const bool keyOrClick = action == Action::TypeByte || action == Action::TypeAnswer ||
                          action == Action::Enter || action == Action::Escape || action == Action::Click;
  if (keyOrClick && toolkit::HintApplication::Instance().HintShowing())
    faults_.push_back("a balloon hint outlived a key or a click");
  for (const std::string& cue : cues_)
    if (!KnownCue(cue)) faults_.push_back("unknown cue " + cue);
  for (const std::string& warning : TakeWarnings()) faults_.push_back("Qt warned: " + warning);

  const bool started = before_.state != game::State::Playing && before_.state != game::State::Paused &&
                       after.state == game::State::Playing;
  tally_.starts += started;
  const bool over = before_.state != game::State::Over && after.state == game::State::Over;
  tally_.overs += over;
  if (over && mood_ == Mood::Lazy) moodLeft_ = 0;
  tally_.hits += facts_.hitCues;
  tally_.losses += facts_.lossCues;
  tally_.highestSolved = std::max<long>(tally_.highestSolved, after.solved);
  tally_.longestTyped = std::max(tally_.longestTyped, after.typed.size());
  tally_.paints = static_cast<TimerGate*>(timerGate_.get())->paints;

  const std::string label = "#" + std::to_string(events_) + " " + ActionName(action) + " " + what;
  for (std::size_t i = faultsBefore; i < faults_.size(); ++i) faults_[i] = label + ": " + faults_[i];
  Note(label + " -> " + std::string(game::StateName(after.state)) + " solved " +
       std::to_string(after.solved) + " lost " + std::to_string(after.lost) + " water " +
       std::to_string(after.water));
}

void MonkeyRig::Note(std::string what) {
  recent_.push_back(std::move(what));
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

std::string MonkeyRig::Recent() const {
  std::ostringstream out;
  out << "seed " << seed_ << ", last events:\n";
  for (const std::string& line : recent_) out << "  " << line << '\n';
  return out.str();
}

void MonkeyRig::OnCue(std::string_view cue) {
  cues_.emplace_back(cue);
  facts_.hitCues += cue == game::cue::kAciertoJuego;
  facts_.lossCues += cue == game::cue::kFallo;
}

// Each typed character is checked at once against a plain search of the text,
// before the rest of its key (a button the space bar presses) can act.
void MonkeyRig::OnTyped(char c) {
  const auto code = static_cast<unsigned char>(c);
  ++facts_.typedCharacters;
  ++tally_.typed;
  if (expectedCode_ != code)
    faults_.push_back("the key for " + std::to_string(expectedCode_) + " typed " + std::to_string(code));
  CheckTypedCharacter(keyBase_, code, *main_, faults_);
  keyBase_ = Snapshot::Of(*main_);
}

void MonkeyRig::OnSleep(int ms) {
  ++tally_.hiddenMessages;
  if (ms != 3000) faults_.push_back("the hidden message waits " + std::to_string(ms) + " ms");
  if (!about_->Marquesina->Caption().startsWith(QStringLiteral(u"¿Alguien")))
    faults_.push_back("the marquee does not show the hidden message during the wait");
}

}  // namespace stress
