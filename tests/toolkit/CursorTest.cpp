// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QBitmap>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

#include "toolkit/Cursors.h"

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
