// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The monkey: the real main window and about box, fed random events from a
// seeded generator, with the game's invariants checked after every one.
//
// Timers do not tick by themselves here: the rig swallows every timeout and
// ticks the game's timers as events of its own, so that one seed always plays
// the same game. The random source of the game is pinned afresh before every
// event from the same generator, for the same reason.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Invariants.h"
#include "MonkeyKeys.h"

class QWidget;
class QWindow;

namespace calculo {
class AboutBoxView;
class MainWindowView;
}  // namespace calculo

namespace stress {

enum class Action {
  TypeByte,     // one of the 256 codes, from its key
  TypeAnswer,   // the digits of a column's expected result, one key per event
  Enter,
  Escape,
  Click,        // a mouse button on a visible control of the main window
  OpenAbout,    // "Acerca de...", then a few events inside the modal about box
  ColumnTick,
  WaveTick,
  CheckTick,
  MarqueeTick,  // the about box's marquee, which turns while it is hidden too
  PointerMove,  // the pointer comes to rest over a control (hints arm)
  HintShow,     // the hint pause expires
  HintHide,     // the hide pause expires
  HintCancel,
  kCount
};
const char* ActionName(Action action);

// What the monkey got up to, so a run can show it reached every corner.
struct Tally {
  std::array<long, std::size_t(Action::kCount)> actions{};
  long starts = 0, overs = 0, hits = 0, losses = 0, typed = 0;
  long aboutSessions = 0, aboutEvents = 0, hiddenMessages = 0, hintsShown = 0, urls = 0;
  std::size_t longestTyped = 0;
  long highestSolved = 0;
  long paints = 0;
};

// Receives the addresses the windows ask the desktop to open.
class UrlSink : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.push_back(url); }
};

class MonkeyRig {
 public:
  explicit MonkeyRig(std::uint64_t seed);
  ~MonkeyRig();
  MonkeyRig(const MonkeyRig&) = delete;
  MonkeyRig& operator=(const MonkeyRig&) = delete;

  // One random event, then the checks.
  void Step();
  // Every fault found so far, each naming the event that revealed it.
  const Faults& Found() const { return faults_; }
  // The last events, oldest first, one per line.
  std::string Recent() const;
  const Tally& Counts() const { return tally_; }

  calculo::MainWindowView& Main() { return *main_; }
  calculo::AboutBoxView& About() { return *about_; }

 private:
  enum class Mood { Solver, Lazy, Chaos };

  // MonkeyRig.cpp: picking, bookkeeping and the checks after each event.
  Action Pick();
  void PickMood();
  std::string Run(Action action);
  void AfterEvent(Action action, std::size_t faultsBefore, const std::string& what);
  void OnCue(std::string_view cue);
  void OnTyped(char c);
  void OnSleep(int ms);
  void Note(std::string what);
  int Uniform(int low, int high);
  bool Chance(int percent);

  // MonkeyEvents.cpp: the events of the main window.
  std::string TypeStroke(unsigned char code, const KeyStroke& stroke);
  std::string TypeByte();
  std::string TypeAnswer();
  std::string ClickControl();
  std::string OpenAbout();
  std::string TickColumn();
  std::string TickWave();
  std::string TickCheck();
  std::string TickMarquee();
  std::string MovePointer();
  std::string ShowHint();
  std::string HideHint();
  std::string CancelHint();
  std::vector<QWidget*> VisibleControls(QWidget* root) const;
  QWidget* AnyOf(const std::vector<QWidget*>& controls);

  // MonkeyAbout.cpp: a session in the modal about box.
  void AboutSession();
  std::string AboutEvent();
  std::string AboutKey();
  std::string AboutPointer();
  std::string AboutDrag();
  std::string AboutHiddenMessage();
  void CloseAbout();
  QPoint AboutTarget();
  QWindow* AboutWindow() const;

  std::mt19937_64 random_;
  std::uint64_t seed_;
  std::unique_ptr<QObject> timerGate_;
  UrlSink urls_;
  std::unique_ptr<calculo::MainWindowView> main_;
  std::unique_ptr<calculo::AboutBoxView> about_;

  Mood mood_ = Mood::Chaos;
  long moodLeft_ = 0;
  int moods_ = 0;
  long events_ = 0;
  std::deque<std::pair<unsigned char, KeyStroke>> pendingKeys_;

  // The event under way.
  Snapshot before_;    // the game when the event began
  Snapshot keyBase_;   // the game before the next typed character
  EventFacts facts_;
  int expectedCode_ = -1;  // the code a key should type, -1 for none
  std::vector<std::string> cues_;

  Faults faults_;
  std::deque<std::string> recent_;
  Tally tally_;
};

}  // namespace stress
