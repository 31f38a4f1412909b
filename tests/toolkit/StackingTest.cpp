// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "toolkit/BitBtn.h"
#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/SpeedButton.h"

namespace {

// The children of `parent`, bottom to top, by object name.
std::string Order(const QWidget* parent) {
  // Widget children appear in `children()` from bottom to top. Non-widget children are skipped, so
  // the result is just the widgets' names in stacking order.
  std::string order;
  for (const QObject* child : parent->children())
    if (child->isWidgetType()) order += child->objectName().toStdString();
  return order;
}

// The object name set here is what Order reports, so each name must be a single character for the
// expected strings to line up.
template <class T>
T* Make(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Any letter not listed, including 'T' in the cases below, makes a BitBtn.
QWidget* MakeKind(QWidget* parent, char kind, const char* name) {
  switch (kind) {
    case 'L': return Make<toolkit::Label>(parent, name);
    case 'I': return Make<toolkit::Image>(parent, name);
    case 'S': return Make<toolkit::SpeedButton>(parent, name);
    case 'B': return Make<toolkit::PaintBox>(parent, name);
    case 'P': return Make<toolkit::Panel>(parent, name);
    case 'R': return Make<toolkit::RadioGroup>(parent, name);
    default: return Make<toolkit::BitBtn>(parent, name);
  }
}

}  // namespace

TEST(Stacking, GraphicControlsLieBeneathWindowedOnesWhateverTheCreationOrder) {
  struct Case {
    const char* kinds;     // creation order: L label, I image, S speed button, B paint box,
                           // P panel, R radio group, T bit-map button
    const char* expected;  // bottom to top, by creation index
  };
  // Graphic kinds (L, I, S, B) go under the windowed ones (P, R, T) and keep their creation order
  // within each set. For "PTLRS", labels 2 and 4 come first, then windowed 0, 1 and 3, giving
  // "24013".
  const Case cases[]{
      {"LP", "01"},
      {"PL", "10"},
      {"PLI", "120"},
      {"PTLRS", "24013"},
      {"BLIPS", "01243"},
      {"TPIBL", "23401"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    QWidget parent;
    const std::string kinds = c.kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
      MakeKind(&parent, kinds[i], std::to_string(i).c_str());
    EXPECT_EQ(Order(&parent), c.expected);
  }
}

TEST(Stacking, RestackPutsGraphicControlsUnderWindowedOnesKeepingTheirOrder) {
  QWidget parent;
  auto* label = Make<toolkit::Label>(&parent, "a");
  auto* panel = Make<toolkit::Panel>(&parent, "P");
  auto* image = Make<toolkit::Image>(&parent, "b");
  auto* button = Make<toolkit::BitBtn>(&parent, "T");
  // Someone raises everything the wrong way round.
  label->raise();
  image->raise();
  EXPECT_EQ(Order(&parent), "PTab");
  // Restack moves the graphic controls back under the windowed ones without changing their own
  // relative order, giving "abPT".
  toolkit::Restack(&parent);
  EXPECT_EQ(Order(&parent), "abPT");
  Q_UNUSED(panel);
  Q_UNUSED(button);
}

TEST(Stacking, AGraphicControlMovedToAnotherParentGoesBeneathItsNewSiblings) {
  QWidget first, second;
  Make<toolkit::Panel>(&second, "P");
  auto* label = Make<toolkit::Label>(&first, "a");
  // Reparenting places the label under the panel that was already in `second`.
  label->setParent(&second);
  EXPECT_EQ(Order(&second), "aP");
}

TEST(Stacking, ALabelLowerThanAPanelIsHiddenBehindIt) {
  QWidget parent;
  parent.resize(100, 100);
  parent.setAutoFillBackground(true);
  auto* water = new toolkit::Panel(&parent);
  water->SetBevels(toolkit::BevelCut::None, toolkit::BevelCut::None);
  water->SetColor(QColor(0, 0, 255));
  water->setGeometry(0, 50, 100, 50);
  // Although made after the panel, the label still stacks beneath it. Where they overlap, from y =
  // 50 to 70, the panel's blue must win.
  auto* label = new toolkit::Label(&parent);  // created later, still beneath
  label->SetTransparent(false);
  label->SetColor(QColor(255, 0, 0));
  label->SetAutoSize(false);
  label->setGeometry(0, 30, 100, 40);
  const QImage shot = parent.grab().toImage();
  // y = 40 lies only inside the label, so it shows red. y = 60 lies inside both, and the panel on
  // top shows blue.
  EXPECT_EQ(shot.pixelColor(50, 40), QColor(255, 0, 0));  // above the water
  EXPECT_EQ(shot.pixelColor(50, 60), QColor(0, 0, 255));  // under it
}
