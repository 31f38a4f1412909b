// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QBitmap>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include "toolkit/Cursors.h"
#include "toolkit/Pictures.h"

using toolkit::Cursors;

namespace {

constexpr int kHand = 100;

QCursor TestCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::white);
  return QCursor(pixmap, 6, 0);
}

void Enter(QWidget* w) {
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(w, &enter);
}

}  // namespace

TEST(Cursors, LooksUpTheNumberWhenThePointerEnters) {
  struct Case {
    const char* name;
    bool registerBefore;
    bool registerAfter;
    Qt::CursorShape expected;
  };
  const Case cases[]{
      {"registered before the control got it", true, false, Qt::BitmapCursor},
      {"registered after the control got it", false, true, Qt::BitmapCursor},
      {"never registered: the arrow", false, false, Qt::ArrowCursor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cursors::Unregister(kHand);
    if (c.registerBefore) Cursors::Register(kHand, TestCursor());
    QWidget control;
    toolkit::SetCursorId(&control, kHand);
    if (c.registerAfter) Cursors::Register(kHand, TestCursor());
    Enter(&control);
    EXPECT_EQ(control.cursor().shape(), c.expected);
    if (c.expected == Qt::BitmapCursor) {
      EXPECT_EQ(control.cursor().hotSpot(), QPoint(6, 0));
    }
  }
  Cursors::Unregister(kHand);
}

TEST(Cursors, ACursorWithoutAPictureLeavesTheNumberWithoutAnEntry) {
  Cursors::Register(kHand, TestCursor());
  Cursors::Register(kHand, QPixmap(), QPoint(6, 0));
  EXPECT_FALSE(Cursors::Has(kHand));
  EXPECT_EQ(Cursors::Lookup(kHand).shape(), Qt::ArrowCursor);
}

TEST(Cursors, BuiltInNumbersNeedNoRegistration) {
  const std::pair<int, Qt::CursorShape> cases[]{
      {Cursors::kArrow, Qt::ArrowCursor},
      {Cursors::kHelp, Qt::WhatsThisCursor},
      {Cursors::kHandPoint, Qt::PointingHandCursor},
      {Cursors::kHourGlass, Qt::WaitCursor},
  };
  for (const auto& [id, shape] : cases) {
    EXPECT_TRUE(Cursors::Has(id));
    EXPECT_EQ(Cursors::Lookup(id).shape(), shape) << id;
  }
}

TEST(Cursors, DefaultNumberShowsTheParentsCursor) {
  QWidget parent;
  parent.setCursor(Qt::CrossCursor);
  auto* child = new QWidget(&parent);
  toolkit::SetCursorId(child, Cursors::kHelp);
  toolkit::SetCursorId(child, Cursors::kDefault);
  Enter(child);
  EXPECT_FALSE(child->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(child->cursor().shape(), Qt::CrossCursor);
}

// On a screen scaled 2x the game registers the 64-pixel hand with the 32-pixel hand's hot
// spot (6, 0). X11 is sent the cursor's picture and hot spot as they are, the hot spot
// read in the picture's own pixels; it must land on the fingertip, (12, 0), not on the
// transparent pixels left of the finger.
TEST(Cursors, TheHandAt2xClicksWithItsFingertip) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    GTEST_SKIP() << "Wayland reads the hot spot in logical pixels";
  }
  Cursors::Register(kHand, toolkit::LoadPicture(QStringLiteral("apuntando.png"), 2.0),
                    QPoint(6, 0));
  const QCursor cursor = Cursors::Lookup(kHand);
  Cursors::Unregister(kHand);
  const QImage sent = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  const QPoint hot = cursor.hotSpot();
  EXPECT_EQ(sent.width(), 64);
  EXPECT_EQ(hot, QPoint(12, 0));
  ASSERT_TRUE(sent.rect().adjusted(1, 0, -1, 0).contains(hot));
  // The tip of the finger: the hand's top row, opaque at the hot spot and either side of it.
  for (int x = hot.x() - 1; x <= hot.x() + 1; ++x) {
    EXPECT_EQ(qAlpha(sent.pixel(x, hot.y())), 255) << "x = " << x;
  }
}
