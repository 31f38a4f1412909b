// SPDX-License-Identifier: GPL-3.0-or-later

// The marquee: one character to the left per tick, round in 47 ticks, turning
// while the box is hidden; and the hidden message on Ctrl + right press.

#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>

#include "AboutBoxRig.h"
#include "toolkit/Timer.h"

namespace calculo::test {
namespace {

// The start text is 29 characters and 18 spaces, 47 in all, so one round of the marquee takes 47
// ticks.
const QString kStart = QStringLiteral("Programa realizado por Quelvo") + QString(18, u' ');
const QString kHidden = QStringLiteral(u"¿Alguien ha dicho que yo no soy el autor...?");

// Rotates left by ticks modulo the text length: Rotated(kStart, 2) takes "Pr" off the front and
// appends it.
QString Rotated(const QString& text, int ticks) {
  const int n = ticks % int(text.size());
  return text.mid(n) + text.left(n);
}

// The tick count that takes the start text to `caption`, or -1 if none does.
int TicksTo(const QString& caption) {
  // Tries each of the 47 rotations in turn. A caption that is no rotation of kStart, such as the
  // hidden message, gives -1.
  for (int n = 0; n < kStart.size(); ++n)
    if (Rotated(kStart, n) == caption) return n;
  return -1;
}

// Runs the event loop until the caption differs from `from`, for at most 5 s.
bool WaitForChange(const toolkit::Label* label, const QString& from) {
  QElapsedTimer clock;
  clock.start();
  while (label->Caption() == from && clock.elapsed() < 5000) QTest::qWait(20);
  return label->Caption() != from;
}

using MarqueeTest = AcercaRig;

// A box made after start-up shows the marquee where the ticks since start-up
// would have left it: the same as that many ticks, any number of rounds later.
TEST_F(MarqueeTest, CatchingUpEqualsTheTicksItStandsFor) {
  // The rows cover negative counts (treated as zero), whole rounds, one past a round, and counts
  // far beyond int range. For example, 47 * 1000 + 5 must land where 5 ticks do.
  const qint64 rows[] = {-5, 0, 1, 3, 46, 47, 48, 47 * 1000 + 5, 9'000'000'011};
  for (const qint64 ticks : rows) {
    SCOPED_TRACE(ticks);
    form->Marquesina->SetCaption(kStart);
    form->CatchUpMarquee(ticks);
    // The expected value clamps at zero and reduces modulo 47 in 64 bits before the cast to int,
    // so the huge row stays in range.
    EXPECT_EQ(form->Marquesina->Caption(), Rotated(kStart, int(std::max<qint64>(ticks, 0) % 47)));
    EXPECT_EQ(TicksTo(form->Marquesina->Caption()), int(std::max<qint64>(ticks, 0) % 47));
  }
  // Compared with real ticks.
  form->Marquesina->SetCaption(kStart);
  // Fifty real ticks are one full round plus three, and must match a catch-up of 50.
  for (int i = 0; i < 50; ++i) form->Timer1Timer();
  const QString ticked = form->Marquesina->Caption();
  form->Marquesina->SetCaption(kStart);
  form->CatchUpMarquee(50);
  EXPECT_EQ(form->Marquesina->Caption(), ticked);
}

// Each row runs the handler that many times from kStart. After 29 ticks, all 29 letters have moved
// behind the 18 spaces; after 47 and 94 the text is back where it started.
TEST_F(MarqueeTest, EachTickMovesTheFirstCharacterToTheEnd) {
  const struct {
    int ticks;
    QString expected;
  } rows[] = {
      {1, QStringLiteral("rograma realizado por Quelvo") + QString(18, u' ') + u'P'},
      {2, QStringLiteral("ograma realizado por Quelvo") + QString(18, u' ') + QStringLiteral("Pr")},
      {29, QString(18, u' ') + QStringLiteral("Programa realizado por Quelvo")},
      {46, QString(u' ') + QStringLiteral("Programa realizado por Quelvo") + QString(17, u' ')},
      {47, kStart},
      {48, Rotated(kStart, 1)},
      {94, kStart},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ticks);
    form->Marquesina->SetCaption(kStart);
    for (int i = 0; i < row.ticks; ++i) {
      form->Timer1Timer();
      // Checked at every tick: a rotation never adds or drops a character.
      ASSERT_EQ(form->Marquesina->Caption().size(), 47) << "tick " << i + 1;
    }
    EXPECT_EQ(form->Marquesina->Caption(), row.expected);
  }
}

TEST_F(MarqueeTest, TheTimerTickRunsTheMarqueeHandler) {
  // Makes sure the timer has a handler before calling it directly. One call must advance the
  // caption by one character.
  ASSERT_TRUE(form->Timer1->OnTimer);
  const QString before = form->Marquesina->Caption();
  form->Timer1->OnTimer();
  EXPECT_EQ(form->Marquesina->Caption(), Rotated(before, 1));
}

// The box is never shown, yet the caption changes within the 5 s wait. A positive tick count shows
// it moved forward along the rotation.
TEST_F(MarqueeTest, MarqueeTurnsWhileTheBoxHasNeverBeenShown) {
  ASSERT_FALSE(form->isVisible());
  ASSERT_TRUE(WaitForChange(form->Marquesina, kStart));
  EXPECT_GT(TicksTo(form->Marquesina->Caption()), 0);
}

TEST_F(MarqueeTest, ShowingFindsTheMarqueeWhereTheTicksTookItAndClosingLeavesItTurning) {
  // Ticks by hand, then disables the timer so the caption stays put while showing and closing are
  // checked.
  for (int i = 0; i < 5; ++i) form->Timer1Timer();
  const QString reached = form->Marquesina->Caption();
  form->Timer1->SetEnabled(false);  // hold it still while looking
  Show();
  EXPECT_EQ(form->Marquesina->Caption(), reached) << "showing does not reset the marquee";
  form->close();
  EXPECT_EQ(form->Marquesina->Caption(), reached) << "closing does not reset it either";
  form->Timer1->SetEnabled(true);
  // Once enabled again, the timer keeps moving the caption while the box is hidden.
  ASSERT_TRUE(WaitForChange(form->Marquesina, reached)) << "it goes on while hidden";
  const int moved = TicksTo(form->Marquesina->Caption()) - TicksTo(reached);
  // Adding 47 before the modulo keeps the difference non-negative when the rotation has wrapped
  // past kStart.
  EXPECT_GT((moved + 47) % 47, 0);
  Show();
  EXPECT_NE(form->Marquesina->Caption(), reached);
  EXPECT_NE(form->Marquesina->Caption(), kStart);
}

// Records the caption each time the marquee is painted.
class PaintSpy : public QObject {
 public:
  // As an event filter the spy sees each paint event before the label draws. Returning false lets
  // the painting go on.
  explicit PaintSpy(toolkit::Label* label) : label_(label) { label->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(label_->Caption());
    return false;
  }
  std::vector<QString> painted;

 private:
  toolkit::Label* label_;
};

// One row of the hidden-message table: an optional button pressed first without Ctrl and kept
// down, then the press under test.
struct PressCase {
  const char* name;
  Qt::MouseButton heldBefore;  // pressed earlier without Ctrl, still down
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  bool showsMessage;
};

// The message appears when Ctrl is held and the right button is down at the press. That right
// button may be the one being pressed or one held from before. Shift alongside Ctrl changes
// nothing, while Shift or Alt alone, or Ctrl without the right button, show nothing.
TEST_F(MarqueeTest, HiddenMessageNeedsCtrlAndTheRightButtonDownAtThePress) {
  const PressCase rows[] = {
      {"Ctrl + right", Qt::NoButton, Qt::RightButton, Qt::ControlModifier, true},
      {"right alone", Qt::NoButton, Qt::RightButton, Qt::NoModifier, false},
      {"Ctrl + left with right up", Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, false},
      {"Ctrl + left with right held", Qt::RightButton, Qt::LeftButton, Qt::ControlModifier, true},
      {"Ctrl + middle with right held", Qt::RightButton, Qt::MiddleButton, Qt::ControlModifier, true},
      {"Ctrl + Shift + right", Qt::NoButton, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, true},
      {"Shift + right", Qt::NoButton, Qt::RightButton, Qt::ShiftModifier, false},
      {"Alt + right", Qt::NoButton, Qt::RightButton, Qt::AltModifier, false},
      {"Ctrl + left alone", Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, false},
  };
  Show();
  form->Timer1->SetEnabled(false);  // so that the caption only changes through the press
  PaintSpy spy(form->Marquesina);
  const QPoint at = Middle(form->Marquesina);
  for (const PressCase& row : rows) {
    SCOPED_TRACE(row.name);
    // One tick per row gives every row a different starting caption, so getting back a caption
    // from an earlier row would be caught.
    form->Timer1Timer();
    const QString before = form->Marquesina->Caption();
    sleeps.clear();
    QString duringWait;
    std::vector<QString> paintedByThen;
    // Runs inside the box's wait and records the caption and the paints so far. This shows the
    // message was set and already painted before the 3000 ms wait began.
    duringSleep = [&] {
      duringWait = form->Marquesina->Caption();
      paintedByThen = spy.painted;
    };
    if (row.heldBefore != Qt::NoButton) Press(form->Marquesina, at, row.heldBefore);
    // The held button was pressed without Ctrl, so it must not have asked for any wait.
    ASSERT_TRUE(sleeps.empty()) << "the first press had no Ctrl";
    Press(form->Marquesina, at, row.button, row.modifiers);
    Release(form->Marquesina, at, row.button, row.modifiers);
    if (row.heldBefore != Qt::NoButton) Release(form->Marquesina, at, row.heldBefore);
    if (row.showsMessage) {
      EXPECT_EQ(sleeps, std::vector<int>{3000});
      EXPECT_EQ(duringWait, kHidden);
      ASSERT_FALSE(paintedByThen.empty());
      EXPECT_EQ(paintedByThen.back(), kHidden) << "on the screen before the wait";
    } else {
      EXPECT_TRUE(sleeps.empty());
    }
    // Whether or not the message showed, the caption ends as it was before the press.
    EXPECT_EQ(form->Marquesina->Caption(), before) << "the caption from before the press";
  }
  // Only the about cue from the single Show appears.
  EXPECT_EQ(log, std::vector<std::string>{"cue:ACERCA"}) << "the hidden message makes no sound";
}

// The tick after the message rotates the caption from before the press, not the hidden text.
TEST_F(MarqueeTest, MarqueeGoesOnFromTheCaptionItHadBeforeTheMessage) {
  Show();
  form->Timer1->SetEnabled(false);
  for (int i = 0; i < 7; ++i) form->Timer1Timer();
  const QString before = form->Marquesina->Caption();
  Press(form->Marquesina, Middle(form->Marquesina), Qt::RightButton, Qt::ControlModifier);
  Release(form->Marquesina, Middle(form->Marquesina), Qt::RightButton, Qt::ControlModifier);
  form->Timer1Timer();
  EXPECT_EQ(form->Marquesina->Caption(), Rotated(before, 1));
}

// A key posted during the wait is handled once the wait returns. The box was still visible during
// the wait, is closed right after it, and does not keep the hidden message as its caption.
TEST_F(MarqueeTest, KeyTypedDuringTheWaitClosesTheBoxRightAfterIt) {
  Show();
  bool visibleDuringWait = false;
  duringSleep = [&] {
    visibleDuringWait = form->isVisible();
    QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  };
  Press(form->Marquesina, Middle(form->Marquesina), Qt::RightButton, Qt::ControlModifier);
  Release(form->Marquesina, Middle(form->Marquesina), Qt::RightButton, Qt::ControlModifier);
  EXPECT_TRUE(visibleDuringWait);
  EXPECT_FALSE(form->isVisible());
  EXPECT_NE(form->Marquesina->Caption(), kHidden);
}

// The one test that really waits: the message freezes the program for 3 s,
// and the marquee ticks missed meanwhile are not made up afterwards.
TEST_F(MarqueeTest, HiddenMessageReallyBlocksForThreeSeconds) {
  // Given only a cue callback, this box waits for real rather than through the rig's recorder, and
  // its timer runs freely.
  AboutBoxView real([](std::string_view) {});
  real.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&real));
  // The events go to the window, so the marquee's middle is mapped into window coordinates.
  const QPoint at = real.Marquesina->mapTo(&real, Middle(real.Marquesina));
  const int before = TicksTo(real.Marquesina->Caption());
  ASSERT_GE(before, 0);
  QElapsedTimer clock;
  clock.start();
  QTest::mousePress(real.windowHandle(), Qt::RightButton, Qt::ControlModifier, at);
  // mousePress returns only after the blocking wait, so the elapsed time covers the whole message.
  EXPECT_GE(clock.elapsed(), 3000);
  QTest::mouseRelease(real.windowHandle(), Qt::RightButton, Qt::ControlModifier, at);
  QTest::qWait(100);
  const int after = TicksTo(real.Marquesina->Caption());
  ASSERT_GE(after, 0) << "the caption from before the press, turned on";
  // Adding 47 keeps the difference non-negative. The bound of 2 leaves room for one more tick
  // during the 100 ms wait.
  EXPECT_LE((after - before + 47) % 47, 2) << "about 15 ticks were due; at most one is made up";
}

}  // namespace
}  // namespace calculo::test
