// SPDX-License-Identifier: GPL-3.0-or-later

#include "Invariants.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>

#include "AboutBoxView.h"
#include "MainWindowView.h"
#include "game/Geometry.h"
#include "game/FallRules.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Colors.h"
#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"

namespace stress {

using calculo::MainWindowView;
using game::State;

namespace {

constexpr int kPlayfieldHeight = game::kPlayfieldHeight;
constexpr int kResetWater = game::kResetWaterHeight;
constexpr int kOverWater = game::kGameOverWaterHeight;
// The operations are written in pure blue (0x00BBGGRR), whatever happens.
constexpr std::uint32_t kColumnBlue = 0x00FF0000u;
// Losses needed for game over: the number of water rises from the reset height to the playfield
// height, rounded up. With illustrative values of height 300, reset 100 and rise 30: (300 - 100 +
// 29) / 30 = 7, since 6 rises reach only 280.
constexpr int kLostForGameOver = (kPlayfieldHeight - kResetWater + game::kWaterRise - 1) / game::kWaterRise;

// Streams every part, in order, into one message and adds it to the fault list.
template <class... Parts>
void Fault(Faults& out, const Parts&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  out.push_back(text.str());
}

// Asks whether the control would show if its top-level window were shown, so the checks also hold
// while the window itself is hidden.
bool Shown(const QWidget* control) { return control->isVisibleTo(control->window()); }

// Returns -1 when the text does not start with a number, since from_chars leaves the value
// untouched on failure.
std::int64_t CounterValue(const std::string& text) {
  std::int64_t value = -1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool InGame(State s) { return s == State::Playing || s == State::Paused; }

const char* Name(State s) { return game::StateName(s).data(); }

// The value of an operation's text "a+b", "a-b", "axb" or "a/b"; none when the
// text is not one, or the quotient is not exact.
std::optional<std::int64_t> Evaluate(std::string_view text) {
  // The search starts at index 1, so a leading minus sign is never taken as the operator. With
  // "-5+3", the '+' is found and a = -5 is rejected below.
  const std::size_t sign = text.find_first_of("+-x/", 1);
  if (sign == std::string_view::npos) return std::nullopt;
  std::int64_t a = 0, b = 0;
  const auto ra = std::from_chars(text.data(), text.data() + sign, a);
  const auto rb = std::from_chars(text.data() + sign + 1, text.data() + text.size(), b);
  // Both operands must fill their parts exactly. "12+3a" or "+3" give no value.
  if (ra.ptr != text.data() + sign || rb.ptr != text.data() + text.size()) return std::nullopt;
  if (a < 1 || b < 1) return std::nullopt;
  switch (text[sign]) {
    case '+': return a + b;
    case '-': return a - b;
    case 'x': return a * b;
    // Division must be exact: "12/4" gives 3, while "7/2" gives no value.
    default: return a % b == 0 ? std::optional(a / b) : std::nullopt;
  }
}

void CheckColumns(const MainWindowView& w, Faults& out) {
  const game::Playfield& g = w.Game();
  for (int k = 1; k <= game::kColumnCount; ++k) {
    const game::Column& c = g.Column(k);
    const toolkit::Label* label = w.ColumnLabel(k);
    // Columns are numbered from 1, while kLabelLefts and the game's arrays are indexed from 0.
    const int left = game::kLabelLefts[std::size_t(k - 1)];
    if (toolkit::Left(label) != left)
      Fault(out, "Label", k, " left is ", toolkit::Left(label), ", not its column's ", left);
    if (toolkit::Top(label) != c.top)
      Fault(out, "Label", k, " top ", toolkit::Top(label), " differs from the game's ", c.top);
    if (label->Caption().toStdString() != c.operation)
      Fault(out, "Label", k, " caption differs from the game's \"", c.operation, "\"");
    if (label->Tag() != c.answer)
      Fault(out, "Label", k, " tag ", label->Tag(), " differs from ", c.answer);
    if (toolkit::ToBgr(label->FontColor()) != kColumnBlue) Fault(out, "Label", k, " is not blue");
    // The placeholder operation "xxxxxx" has no value, so only its answer is left to the checks
    // that follow.
    if (c.operation != "xxxxxx" && Evaluate(c.operation) != std::optional<std::int64_t>(c.answer))
      Fault(out, "Label", k, " shows \"", c.operation, "\" but expects ", c.answer);
    if (c.answer < 0) Fault(out, "Label", k, " expects a negative result ", c.answer);
    if (c.speed < 1 || c.speed > 10) Fault(out, "column ", k, " speed ", c.speed, " outside 1..10");
    // A label starts at -kLabelHeight, just above the playfield, and only falls from there.
    if (c.top < -game::kLabelHeight) Fault(out, "Label", k, " top ", c.top, " above its start");

    const toolkit::Image* check = w.CheckImage(k);
    if (Shown(check) != c.check.visible) Fault(out, "check mark ", k, " shown ", Shown(check), " vs game");
    // The check mark's position only matters while it is shown.
    if (c.check.visible && (toolkit::Left(check) != c.check.left || toolkit::Top(check) != c.check.top))
      Fault(out, "check mark ", k, " is not where the game put it");
  }
}

void CheckCountersAndWater(const MainWindowView& w, Faults& out) {
  const game::Playfield& g = w.Game();
  const std::string solved = w.LabelPuntos->Caption().toStdString();
  const std::string lost = w.LabelErrores->Caption().toStdString();
  // IsDecimal rejects leading zeros, so a counter such as "07" counts as a fault even where its
  // value matches.
  if (!IsDecimal(solved)) Fault(out, "solved counter \"", solved, "\" is not decimal");
  if (!IsDecimal(lost)) Fault(out, "lost counter \"", lost, "\" is not decimal");
  if (solved != std::to_string(g.Solved()))
    Fault(out, "solved counter \"", solved, "\" differs from the game");
  if (lost != std::to_string(g.Lost()))
    Fault(out, "lost counter \"", lost, "\" differs from the game");
  if (w.WaterHeight() != g.WaterHeight())
    Fault(out, "water panel ", w.WaterHeight(), " px high, the game says ", g.WaterHeight());

  const bool over = g.CurrentState() == State::Over;
  const std::int64_t losses = CounterValue(lost);
  // Four views of game over must agree: the state, the water at its game-over height, the picture,
  // and the losses reaching kLostForGameOver.
  if (over != (g.WaterHeight() == kOverWater))
    Fault(out, "state ", Name(g.CurrentState()), " with water ", g.WaterHeight());
  if (over != Shown(w.ImgJuegoTerminado))
    Fault(out, "game-over picture shown ", Shown(w.ImgJuegoTerminado), " in state ", Name(g.CurrentState()));
  if (over != (losses >= kLostForGameOver))
    Fault(out, "state ", Name(g.CurrentState()), " after ", losses, " losses");
  // Short of game over, each loss adds exactly one water rise to the reset height.
  if (!over && g.WaterHeight() != kResetWater + game::kWaterRise * losses)
    Fault(out, "water ", g.WaterHeight(), " after ", losses, " losses");
  if (!over && g.WaterHeight() >= kPlayfieldHeight)
    Fault(out, "water ", g.WaterHeight(), " fills the playfield but the game is not over");
  if (g.FallStep() < 1) Fault(out, "fall step ", g.FallStep());
}

// The state's row: what the control panel shows, and whether the columns fall.
void CheckStateRow(const MainWindowView& w, Faults& out) {
  const State s = w.Game().CurrentState();
  const bool game = InGame(s);
  struct Row {
    const char* name;
    const QWidget* control;
    bool shownInGame;
  };
  // Each row is shown exactly when "in game" (playing or paused) equals its flag. The start button
  // shows only outside a game, the finish button only inside one.
  const Row rows[] = {
      {"PanelConLetras", w.PanelConLetras, false}, {"BtnComenzar", w.BtnComenzar, false},
      {"BtnTerminar", w.BtnTerminar, true},        {"BitBtnAcerca", w.BitBtnAcerca, false},
      {"SpeedBtnPausa", w.SpeedBtnPausa, true},    {"SpeedBtnPlay", w.SpeedBtnPlay, true},
  };
  for (const Row& row : rows)
    if (Shown(row.control) != (game == row.shownInGame))
      Fault(out, row.name, Shown(row.control) ? " shown" : " hidden", " in state ", Name(s));
  if (!w.PanelConLetras->isEnabled()) Fault(out, "the settings panel is disabled");
  const bool falling = s == State::Playing;
  // The five column timers must run only while playing, not while paused.
  for (const toolkit::Timer* t : {w.Timer1, w.Timer2, w.Timer3, w.Timer4, w.Timer5})
    if (t->Enabled() != falling) Fault(out, "a column timer is ", t->Enabled() ? "on" : "off", " in state ", Name(s));
  // The play and pause buttons are only checked in game. There one of them is down, matching the
  // state.
  if (game && w.SpeedBtnPlay->Down() != (s == State::Playing))
    Fault(out, "play button ", w.SpeedBtnPlay->Down() ? "down" : "up", " in state ", Name(s));
  if (game && w.SpeedBtnPausa->Down() != (s == State::Paused))
    Fault(out, "pause button ", w.SpeedBtnPausa->Down() ? "down" : "up", " in state ", Name(s));
  if (w.TimerCheck->Enabled() != w.Game().CheckTimerRuns()) Fault(out, "TimerCheck differs from the game");
  // The wave is only required to move while the window is visible.
  if (w.isVisible() && !w.TimerAgua->Enabled()) Fault(out, "the wave stopped");
  const int wave = toolkit::Left(w.imgcenefa);
  if (wave < -25 || wave > 1) Fault(out, "the wave strip left ", wave, " is outside -25..1");
}

// Allowed state changes: staying in the same state, starting from Idle, Finished or Over, anything
// but Idle from Playing, and only resuming or finishing from Paused.
bool Allowed(State from, State to) {
  if (from == to) return true;
  switch (from) {
    case State::Idle:
    case State::Finished:
    case State::Over: return to == State::Playing;
    case State::Playing: return to != State::Idle;
    case State::Paused: return to == State::Playing || to == State::Finished;
  }
  // Reached only for a value outside the listed states.
  return false;
}

}  // namespace

bool IsDecimal(const std::string& text) {
  // Returns true only for a non-empty run of digits without a leading zero: "0" and "120" pass, ""
  // and "007" fail.
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Records the game's counters, water, fall step, typed text and every column, so that after an
// event the checks can compare against the values from before it.
Snapshot Snapshot::Of(const MainWindowView& window) {
  const game::Playfield& g = window.Game();
  Snapshot s;
  s.state = g.CurrentState();
  s.solved = g.Solved();
  s.lost = g.Lost();
  s.water = g.WaterHeight();
  s.fallStep = g.FallStep();
  s.typed = g.TypedText();
  for (int k = 1; k <= game::kColumnCount; ++k) s.columns[std::size_t(k - 1)] = g.Column(k);
  return s;
}

void CheckWindow(const MainWindowView& window, Faults& out) {
  CheckColumns(window, out);
  CheckCountersAndWater(window, out);
  CheckStateRow(window, out);
}

void CheckTransition(const Snapshot& before, const Snapshot& after, const EventFacts& facts,
                     Faults& out) {
  if (!Allowed(before.state, after.state))
    Fault(out, "state went from ", Name(before.state), " to ", Name(after.state));
  // A start resets the counters, so the checks on increases below do not apply to it.
  const bool started = !InGame(before.state) && after.state == State::Playing;
  if (started) {
    if (after.solved != 0 || after.lost != 0 || after.water != kResetWater)
      Fault(out, "a start left counters ", after.solved, "/", after.lost, " and water ", after.water);
    for (const game::Column& c : after.columns)
      if (c.top != -game::kLabelHeight) Fault(out, "a start left a label at ", c.top);
    return;
  }
  if (after.solved < before.solved) Fault(out, "solved counter fell from ", before.solved, " to ", after.solved);
  if (after.lost < before.lost) Fault(out, "lost counter fell from ", before.lost, " to ", after.lost);
  if (after.water < before.water) Fault(out, "water fell from ", before.water, " to ", after.water);
  // Every change in a counter must be matched by the same number of hit or loss cues the event
  // produced.
  if (after.solved - before.solved != facts.hitCues)
    Fault(out, "solved counter rose by ", after.solved - before.solved, " with ", facts.hitCues, " hit cues");
  if (after.lost - before.lost != facts.lossCues)
    Fault(out, "lost counter rose by ", after.lost - before.lost, " with ", facts.lossCues, " loss cues");
  if (after.solved > before.solved && facts.typedCharacters == 0)
    Fault(out, "operations were solved without a typed character");
  // One event loses at most one operation, and only if a column timer ticked.
  if (after.lost > before.lost + (facts.columnTicked ? 1 : 0))
    Fault(out, "lost ", after.lost - before.lost, " operations in one event");
  // Game over may only come from Playing, through a column tick.
  if (after.state == State::Over && before.state != State::Over &&
      (before.state != State::Playing || facts.columnTicked == 0))
    Fault(out, "game over from ", Name(before.state), " without a column tick");
}

void CheckTypedCharacter(const Snapshot& before, unsigned char c, const MainWindowView& window,
                         Faults& out) {
  // Repeats the game's work with a plain search: it appends the character to the text typed before
  // and counts the columns whose answer appears in it. With typed "1", answers 12 and 5, and
  // character '2', "12" gives one hit.
  const std::string text = before.typed + static_cast<char>(c);
  int expected = 0;
  for (const game::Column& column : before.columns)
    if (text.find(std::to_string(column.answer)) != std::string::npos) ++expected;
  const Snapshot after = Snapshot::Of(window);
  const std::int64_t hits = after.solved - before.solved;
  if (hits != expected)
    Fault(out, "typing ", int(c), " hit ", hits, " columns; a plain search finds ", expected);
  // Any hit empties the typed text. Without one, the text keeps the new character.
  const std::string wanted = expected > 0 ? std::string() : text;
  if (after.typed != wanted)
    Fault(out, "typed text is ", after.typed.size(), " characters long, expected ", wanted.size());
}

void CheckColumnTick(const Snapshot& before, int k, const MainWindowView& window, Faults& out) {
  const game::Playfield& g = window.Game();
  const game::Column& was = before.columns[std::size_t(k - 1)];
  const game::Column& now = g.Column(k);
  // The fall step depends on solved minus lost before the tick. The column moves by its own speed
  // plus that step, e.g. top 40, speed 3, step 2 give 45.
  const int step = game::FallStepFor(before.solved - before.lost);
  const int fallen = was.top + was.speed + step;
  // The tick counts as a loss when the lost counter rose by exactly one.
  const bool lost = g.Lost() == before.lost + 1;
  if (g.FallStep() != step) Fault(out, "fall step ", g.FallStep(), " for ", before.solved - before.lost);
  if (lost != game::ReachedWater(fallen, before.water))
    Fault(out, "column ", k, " at ", fallen, lost ? " was lost above" : " was not lost in", " the water");
  if (!lost && now.top != fallen) Fault(out, "column ", k, " moved to ", now.top, ", not ", fallen);
  // A lost column restarts just above the playfield.
  if (lost && now.top != -game::kLabelHeight) Fault(out, "lost column ", k, " restarted at ", now.top);
}

void CheckAbout(const calculo::AboutBoxView& about, Faults& out) {
  // The marquee text is the credit string padded with 18 spaces, and it scrolls by rotation.
  static const QString start = QStringLiteral("Programa realizado por Quelvo") + QString(18, u' ');
  const QString marquee = about.Marquesina->Caption();
  // Every rotation of the start text has its length and appears in the start text written twice,
  // e.g. "bca" in "abcabc". Any other text is a fault.
  if (marquee.size() != start.size() || !(start + start).contains(marquee))
    Fault(out, "the marquee reads \"", marquee.toStdString(), "\"");
  if (Shown(about.Label3)) Fault(out, "Label3 is shown");
  const std::uint32_t web = toolkit::ToBgr(about.LabelMiWeb->FontColor());
  const std::uint32_t mail = toolkit::ToBgr(about.LabelCorreo->FontColor());
  // Each link colour must be one of the listed BGR values. The web link accepts one more value
  // than the mail link.
  if (web != 0x0000FF && web != 0xFFFFFF && web != 0x800080) Fault(out, "web link colour ", web);
  if (mail != 0x0000FF && mail != 0xFFFFFF) Fault(out, "mail link colour ", mail);
}

}  // namespace stress
