// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey test: thousands of random events on the real windows, with the
// game's invariants checked after each. CALCULO_MONKEY_EVENTS sets how many
// (20 000 by default) and CALCULO_MONKEY_SEED replays a run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>

#include "AboutBoxView.h"
#include "Invariants.h"
#include "MonkeyRig.h"
#include "MainWindowView.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"

namespace stress {
namespace {

// A non-empty CALCULO_MONKEY_SEED is read as a base-10 number, so the run it names is played
// again. Text that strtoull cannot parse gives seed 0. Otherwise a 32-bit value from random_device
// is XORed with the steady clock's tick count, so unset runs differ from one another.
std::uint64_t SeedFromEnvironment() {
  if (const char* text = std::getenv("CALCULO_MONKEY_SEED"); text && *text)
    return std::strtoull(text, nullptr, 10);
  return std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

// atol returns 0 for text that is not a number. A run of 0 events makes no steps, passes the fault
// check and skips the coverage check, because that check needs at least 20000 events.
long EventsFromEnvironment() {
  if (const char* text = std::getenv("CALCULO_MONKEY_EVENTS"); text && *text) return std::atol(text);
  return 20000;
}

// Keeps the failure message short by listing no more than the first 20 faults, each indented by
// two spaces and ending in a newline.
std::string FirstFaults(const Faults& faults) {
  std::string out;
  for (std::size_t i = 0; i < faults.size() && i < 20; ++i) out += "  " + faults[i] + "\n";
  return out;
}

// The action counts print in enum order, with each index turned back into its Action to get its
// name. This works because the tally's array has exactly kCount entries.
void PrintTally(const Tally& t, long events, double seconds) {
  std::cout << events << " events in " << seconds << " s: " << t.starts << " games started, " << t.overs
            << " game overs, " << t.hits << " hits, " << t.losses << " losses, " << t.typed
            << " characters typed, " << t.aboutSessions << " about-box sessions (" << t.aboutEvents
            << " events inside, " << t.hiddenMessages << " hidden messages), " << t.hintsShown
            << " balloons shown, " << t.urls << " addresses opened, " << t.paints
            << " controls painted; highest solved counter "
            << t.highestSolved << ", longest typed text " << t.longestTyped << "\n  actions:";
  for (std::size_t a = 0; a < t.actions.size(); ++a) std::cout << ' ' << ActionName(Action(a)) << '=' << t.actions[a];
  std::cout << std::endl;
}

TEST(Monkey, RandomEventsKeepEveryInvariantOfTheGame) {
  const std::uint64_t seed = SeedFromEnvironment();
  const long events = EventsFromEnvironment();
  // The seed is printed before any event runs, so a run that crashes can still be replayed.
  std::cout << "monkey seed " << seed << " (CALCULO_MONKEY_SEED=" << seed << " replays it)" << std::endl;
  const auto start = std::chrono::steady_clock::now();
  MonkeyRig rig(seed);
  long done = 0;
  // The loop stops at the first step that finds a fault. That step is included in done, and it is
  // the last event shown by Recent().
  while (done < events && rig.Found().empty()) {
    rig.Step();
    ++done;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  PrintTally(rig.Counts(), done, took.count());
  ASSERT_TRUE(rig.Found().empty()) << rig.Found().size() << " fault(s) after " << done << " events, seed "
                                   << seed << ":\n" << FirstFaults(rig.Found()) << rig.Recent();
  // A monkey that never reached a corner of the game has not tested it.
  if (events >= 20000) {
    const Tally& t = rig.Counts();
    EXPECT_GT(t.starts, 0);
    EXPECT_GT(t.overs, 0) << "no game ran until the water filled the playfield";
    EXPECT_GT(t.hits, 100);
    EXPECT_GT(t.aboutSessions, 0);
    EXPECT_GT(t.hiddenMessages, 0);
    EXPECT_GT(t.hintsShown, 0);
    EXPECT_GT(t.highestSolved, 50) << "the fall step never grew";
  }
}

// The checks themselves must notice a window that disagrees with its game:
// each row spoils one thing the monkey relies on.
struct Spoil {
  // The text names the spoil in failure messages. The function changes the window in one way that
  // CheckWindow must report.
  const char* what;
  std::function<void(calculo::MainWindowView&)> spoil;
};

// googletest calls this overload to print a parameter, so a failing row shows its description
// instead of raw bytes.
void PrintTo(const Spoil& s, std::ostream* os) { *os << s.what; }

class InvariantsCatch : public ::testing::TestWithParam<Spoil> {};

TEST_P(InvariantsCatch, ASpoiledWindow) {
  // A fresh window with seed 1 must pass CheckWindow first. That way any fault found after the
  // spoil can only come from the spoil, and the same faults vector starts out empty.
  MonkeyRig rig(1);
  calculo::MainWindowView& w = rig.Main();
  Faults faults;
  CheckWindow(w, faults);
  ASSERT_TRUE(faults.empty()) << FirstFaults(faults);
  GetParam().spoil(w);
  CheckWindow(w, faults);
  EXPECT_FALSE(faults.empty()) << GetParam().what << " went unnoticed";
}

const Spoil kSpoils[] = {
    {"a counter in hexadecimal", [](auto& w) { w.LabelPuntos->SetCaption(QStringLiteral("0x1")); }},
    {"a counter with a leading zero", [](auto& w) { w.LabelErrores->SetCaption(QStringLiteral("01")); }},
    {"a label out of its column", [](auto& w) { toolkit::SetBounds(w.Label3, 231, -45, 114, 45); }},
    {"a label off its place", [](auto& w) { toolkit::SetBounds(w.Label5, 458, 0, 114, 45); }},
    {"a caption that disagrees", [](auto& w) { w.Label2->SetCaption(QStringLiteral("2+2")); }},
    {"a tag that disagrees", [](auto& w) { w.Label4->SetTag(7); }},
    {"water that rose on its own", [](auto& w) { w.SetWaterHeight(35); }},
    {"the end-of-game picture while idle", [](auto& w) { w.ImgJuegoTerminado->show(); }},
    {"Terminar shown while idle", [](auto& w) { w.BtnTerminar->show(); }},
    {"the settings hidden while idle", [](auto& w) { w.PanelConLetras->hide(); }},
    {"a speed button shown while idle", [](auto& w) { w.SpeedBtnPlay->show(); }},
    {"a column timer on while idle", [](auto& w) { w.Timer2->SetEnabled(true); }},
    {"a check mark shown on its own", [](auto& w) { w.CheckImage(1)->show(); }},
    {"the wave strip out of its range", [](auto& w) { toolkit::SetBounds(w.imgcenefa, 3, 0, 600, 14); }},
};

// One ASpoiledWindow test is created for each row of kSpoils.
INSTANTIATE_TEST_SUITE_P(Spoils, InvariantsCatch, ::testing::ValuesIn(kSpoils));

// The game starts as Playing with 4 solved, 26 lost and water at 285. In the first row, one column
// tick adds a loss and raises the water by 18 to 303, which ends the game without a fault. The
// same change with no tick must be reported.
TEST(InvariantsAcrossAnEvent, CatchCountersThatFallOrGameOversFromNowhere) {
  Snapshot before;
  before.state = game::State::Playing;
  before.solved = 4;
  before.lost = 26;
  before.water = 285;
  struct Row {
    const char* what;
    std::function<void(Snapshot&, EventFacts&)> change;
    bool fault;
  };
  const Row rows[] = {
      {"a loss by a tick", [](Snapshot& s, EventFacts& f) { s.lost = 27, s.water = 303, s.state = game::State::Over, f.columnTicked = 1, f.lossCues = 1; }, false},
      {"game over without a tick", [](Snapshot& s, EventFacts& f) { s.lost = 27, s.water = 303, s.state = game::State::Over, f.lossCues = 1; }, true},
      {"solved counter falls", [](Snapshot& s, EventFacts&) { s.solved = 3; }, true},
      {"water falls", [](Snapshot& s, EventFacts&) { s.water = 275; }, true},
      {"a hit without a key", [](Snapshot& s, EventFacts& f) { s.solved = 5, f.hitCues = 1; }, true},
      {"a hit by a key", [](Snapshot& s, EventFacts& f) { s.solved = 5, f.hitCues = 1, f.typedCharacters = 1; }, false},
      {"a hit without its cue", [](Snapshot& s, EventFacts& f) { s.solved = 5, f.typedCharacters = 1; }, true},
      {"back to Idle", [](Snapshot& s, EventFacts&) { s.state = game::State::Idle; }, true},
      {"two losses at one tick", [](Snapshot& s, EventFacts& f) { s.lost = 28, f.columnTicked = 2, f.lossCues = 2; }, true},
  };
  for (const Row& row : rows) {
    // Each row starts from its own copy of before and a fresh EventFacts, so the rows never affect
    // each other.
    Snapshot after = before;
    EventFacts facts;
    row.change(after, facts);
    Faults faults;
    CheckTransition(before, after, facts, faults);
    // Only whether any fault was found is compared against the row, not how many.
    EXPECT_EQ(!faults.empty(), row.fault) << row.what << "\n" << FirstFaults(faults);
  }
}

TEST(CounterText, IsPlainDecimal) {
  struct Row {
    const char* text;
    bool decimal;
  };
  // "0" is the only accepted text that starts with a zero. Empty text, a sign, an exponent, a
  // leading space and trailing letters are all rejected.
  for (const Row& row : {Row{"0", true}, Row{"7", true}, Row{"1203", true}, Row{"", false}, Row{"00", false},
                         Row{"-1", false}, Row{"1e3", false}, Row{" 1", false}, Row{"12a", false}})
    EXPECT_EQ(IsDecimal(row.text), row.decimal) << '"' << row.text << '"';
}

}  // namespace
}  // namespace stress
