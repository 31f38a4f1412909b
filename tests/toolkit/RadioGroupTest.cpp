// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/Fonts.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/RadioItem.h"

using toolkit::RadioGroup;

namespace {

// Builds a group owned by `parent`, so the local window in each test deletes it. Font, geometry,
// caption, items and column count are fixed here so that every layout check below works from the
// same 210 px or smaller widths.
RadioGroup* MakeGroup(QWidget* parent, const QStringList& items, int columns, QRect geometry) {
  auto* group = new RadioGroup(parent);
  group->setFont(toolkit::MakeFont(QStringLiteral("MS Sans Serif"), -11));
  group->setGeometry(geometry);
  group->SetCaption(QStringLiteral("Cuentas "));
  group->SetItems(items);
  group->SetColumns(columns);
  return group;
}

}  // namespace

TEST(RadioGroup, ItemsFillTheColumnsTopToBottomThenLeftToRight) {
  struct Case {
    int items, columns;
    std::vector<QPoint> cells;  // (column, row) of each item
  };
  // Each `cells` entry is the expected (column, row) of one item. For example, 3 items in 2
  // columns put items 0 and 1 down column 0 and item 2 at the top of column 1, so columns fill
  // downwards before the next one starts.
  const Case cases[]{
      {5, 5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {4, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {3, 2, {{0, 0}, {0, 1}, {1, 0}}},
      {3, 1, {{0, 0}, {0, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " in " + std::to_string(c.columns));
    QWidget window;
    QStringList items;
    for (int i = 0; i < c.items; ++i) items << QString::number(i);
    auto* group = MakeGroup(&window, items, c.columns, QRect(0, 0, 210, 90));
    // The expected column width is the group width less 10, split evenly. For 4 items in 2
    // columns, (210 - 10) / 2 = 100, so item 2 in column 1 is expected at left 8 + 1 * 100 = 108.
    const int columnWidth = (210 - 10) / c.columns;
    for (int i = 0; i < c.items; ++i) {
      const QRect r = group->Item(i)->geometry();
      EXPECT_EQ(r.left(), 8 + c.cells[std::size_t(i)].x() * columnWidth) << i;
      EXPECT_EQ(r.width(), columnWidth) << i;
      // Vertical order is checked only when the expected row grows from one item to the next. An
      // item that opens a new column goes back to row 0 and is not compared with the previous
      // item.
      if (i > 0 && c.cells[std::size_t(i)].y() > c.cells[std::size_t(i - 1)].y()) {
        EXPECT_GT(r.top(), group->Item(i - 1)->geometry().top());
      }
    }
  }
}

TEST(RadioGroup, ItemIndexSelectsOneItemAtATime) {
  QWidget window;
  auto* group = MakeGroup(&window, {"Novato", "Normal", "Experto"}, 3, QRect(0, 0, 233, 33));
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(1);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_TRUE(group->Item(1)->isChecked());
  group->SetItemIndex(2);
  EXPECT_FALSE(group->Item(1)->isChecked());
  EXPECT_TRUE(group->Item(2)->isChecked());
  // With three items, index 7 is out of range. The group then reports -1 and leaves every item
  // unchecked rather than keeping the old selection.
  group->SetItemIndex(7);  // out of range: nothing selected
  EXPECT_EQ(group->ItemIndex(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(group->Item(i)->isChecked());
  EXPECT_EQ(group->ItemText(1), QStringLiteral("Normal"));
  // Asking for the text of an index past the end gives an empty QString instead of failing.
  EXPECT_EQ(group->ItemText(3), QString());
}

TEST(RadioGroup, ClickingAnItemSelectsIt) {
  QWidget window;
  window.resize(300, 100);
  auto* group = MakeGroup(&window, {"10", "20", "30", "40"}, 4, QRect(0, 0, 169, 33));
  group->SetItemIndex(0);
  window.show();
  // The spy is attached after the initial SetItemIndex(0), so only the click counts. Exactly one
  // change signal is expected.
  QSignalSpy changes(group, &RadioGroup::itemIndexChanged);
  // The point (3, 5) lies near the top-left corner of item 3, inside its area.
  QTest::mouseClick(group->Item(3), Qt::LeftButton, {}, QPoint(3, 5));
  EXPECT_EQ(group->ItemIndex(), 3);
  EXPECT_EQ(group->ItemText(group->ItemIndex()).toInt(), 40);
  EXPECT_EQ(changes.count(), 1);
}

TEST(RadioGroup, OnlyTheSelectedItemIsReachedWithTab) {
  QWidget window;
  auto* group = MakeGroup(&window, {"a", "b", "c"}, 3, QRect(0, 0, 233, 33));
  group->SetItemIndex(1);
  // Only the selected item takes StrongFocus; the others take ClickFocus, so Tab reaches the group
  // once, at its selected item. The StrongFocus policy follows the selection when it moves.
  EXPECT_EQ(group->Item(0)->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(group->Item(1)->focusPolicy(), Qt::StrongFocus);
  group->SetItemIndex(2);
  EXPECT_EQ(group->Item(1)->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(group->Item(2)->focusPolicy(), Qt::StrongFocus);
}

TEST(RadioGroup, ArrowKeysMoveTheSelection) {
  QWidget window;
  window.resize(300, 100);
  auto* group = MakeGroup(&window, {"a", "b", "c"}, 3, QRect(0, 0, 233, 33));
  group->SetItemIndex(0);
  window.show();
  window.activateWindow();
  // Key presses and hasFocus only behave as expected in an active window, so the test stops here
  // if the window never activates.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  group->Item(0)->setFocus();
  QTest::keyClick(group->Item(0), Qt::Key_Right);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_TRUE(group->Item(1)->hasFocus());
}
