// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"

using toolkit::Label;
using toolkit::TextAlign;

namespace {

// -11 asks for an 11-pixel height. The same font both styles the labels and measures the expected
// sizes, so both sides use identical metrics.
QFont Sans() { return toolkit::MakeFont(QStringLiteral("MS Sans Serif"), -11); }

}  // namespace

TEST(Label, AutoSizedLabelTakesTheSizeOfItsText) {
  QWidget parent;
  auto* label = new Label(&parent);
  label->setFont(Sans());
  // The 5x5 given size is replaced by the text's size, but the position (10, 20) is kept.
  toolkit::SetBounds(label, 10, 20, 5, 5);
  label->SetCaption(QStringLiteral("Nº de cuentas"));
  const QFontMetrics metrics(Sans());
  EXPECT_EQ(label->geometry(), QRect(10, 20, metrics.horizontalAdvance(QStringLiteral("Nº de cuentas")),
                                     metrics.height()));
}

TEST(Label, AutoSizeFollowsCaptionAndFontOnEachSide) {
  struct Case {
    const char* name;
    TextAlign align;
    bool rightEdgeKept;
  };
  // Centred labels keep their left edge, like left-aligned ones; only right-aligned labels grow
  // leftward.
  for (const Case c : {Case{"left keeps its left edge", TextAlign::Left, false},
                       Case{"centred keeps its left edge", TextAlign::Center, false},
                       Case{"right keeps its right edge", TextAlign::Right, true}}) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    auto* label = new Label(&parent);
    label->setFont(Sans());
    label->SetAlignment(c.align);
    label->SetCaption(QStringLiteral("a"));
    // Placed at x 200 so a right-aligned label has room to grow leftward as its caption lengthens.
    toolkit::SetBounds(label, 200, 10, label->width(), label->height());
    const QRect before = label->geometry();
    label->SetCaption(QStringLiteral("correo@ejemplo.es"));
    EXPECT_GT(label->width(), before.width());
    if (c.rightEdgeKept)
      EXPECT_EQ(label->geometry().right(), before.right());
    else
      EXPECT_EQ(label->x(), before.x());
    // A bigger font grows it again, on the same side.
    label->setFont(toolkit::MakeFont(QStringLiteral("MS Sans Serif"), -16));
    if (c.rightEdgeKept)
      EXPECT_EQ(label->geometry().right(), before.right());
    else
      EXPECT_EQ(label->x(), before.x());
    // Height follows the line height of the new 16-pixel font, not the old 11-pixel one.
    EXPECT_EQ(label->height(), QFontMetrics(label->font()).height());
  }
}

TEST(Label, EmptyAutoSizedCaptionKeepsALineOfHeight) {
  QWidget parent;
  auto* label = new Label(&parent);
  label->setFont(Sans());
  label->SetCaption(QStringLiteral("x"));
  // An empty caption still leaves a positive width and one line of height, so the label stays
  // visible and placeable.
  label->SetCaption(QString());
  EXPECT_GT(label->width(), 0);
  EXPECT_EQ(label->height(), QFontMetrics(Sans()).height());
}

TEST(Label, FixedSizeLabelKeepsItsSize) {
  QWidget parent;
  auto* label = new Label(&parent);
  // With auto size off, neither the caption nor the 32-pixel bold font changes the 114x45 bounds.
  label->SetAutoSize(false);
  toolkit::SetBounds(label, 0, 8, 114, 45);
  label->SetCaption(QStringLiteral("12x12"));
  label->setFont(toolkit::MakeFont(QStringLiteral("Comic Sans MS"), -32, toolkit::kBold));
  EXPECT_EQ(label->geometry(), QRect(0, 8, 114, 45));
}

TEST(Label, WordWrappedAutoSizedLabelKeepsItsWidthAndGrowsDown) {
  QWidget parent;
  auto* label = new Label(&parent);
  label->setFont(Sans());
  // Word wrap fixes the width at 60, and the height grows to fit at least two lines.
  label->SetWordWrap(true);
  toolkit::SetBounds(label, 0, 0, 60, 10);
  label->SetCaption(QStringLiteral("una frase bastante larga para dos líneas"));
  EXPECT_EQ(label->width(), 60);
  EXPECT_GE(label->height(), 2 * QFontMetrics(Sans()).height());
}

TEST(Label, TransparentLabelDrawsOnlyItsTextOpaqueOneFillsItsColour) {
  struct Case {
    bool transparent;
    QColor expectedBackground;
  };
  // The transparent label shows the parent's aqua beneath it; the opaque label fills with its own
  // grey.
  for (const Case c : {Case{true, QColor(0, 255, 255)}, Case{false, QColor(192, 192, 192)}}) {
    SCOPED_TRACE(c.transparent ? "transparent" : "opaque");
    QWidget parent;
    parent.resize(100, 40);
    parent.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    parent.setPalette(pal);
    auto* label = new Label(&parent);
    label->SetAutoSize(false);
    label->setGeometry(0, 0, 100, 40);
    label->SetColor(QColor(192, 192, 192));
    label->SetFontColor(QColor(0, 0, 255));
    label->SetTransparent(c.transparent);
    label->SetAlignment(TextAlign::Center);
    label->setFont(toolkit::MakeFont(QStringLiteral("MS Sans Serif"), -16, toolkit::kBold));
    label->SetCaption(QStringLiteral("WWW"));
    const QImage shot = parent.grab().toImage();
    // (2, 35) is near the bottom-left corner, away from the centred text, so it samples background
    // only.
    EXPECT_EQ(shot.pixelColor(2, 35), c.expectedBackground);
    // The text is drawn in the font colour somewhere along the top line.
    bool blue = false;
    // The centred text is looked for in blue anywhere in the top 20 rows.
    for (int x = 0; x < 100 && !blue; ++x)
      for (int y = 0; y < 20 && !blue; ++y) blue = shot.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
  }
}

TEST(Label, ClickComesBeforeTheReleaseAndNeedsTheReleaseInside) {
  QWidget parent;
  parent.resize(200, 100);
  auto* label = new Label(&parent);
  label->SetCaption(QStringLiteral("enlace"));
  parent.show();
  std::vector<std::string> events;
  QObject::connect(label, &Label::clicked, [&] { events.push_back("click"); });
  QObject::connect(label, &Label::mouseReleased, [&](QMouseEvent*) { events.push_back("release"); });
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
  // clicked is emitted before mouseReleased.
  EXPECT_EQ(events, (std::vector<std::string>{"click", "release"}));
  events.clear();
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 80));
  // A release at (150, 80), outside the label, still emits mouseReleased but no click.
  EXPECT_EQ(events, (std::vector<std::string>{"release"}));
  events.clear();
  QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
  // A right-button click emits only mouseReleased.
  EXPECT_EQ(events, (std::vector<std::string>{"release"}));
}
