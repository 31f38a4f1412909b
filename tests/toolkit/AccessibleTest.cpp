// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology can do with the toolkit's own controls.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>

#include "toolkit/Accessible.h"
#include "toolkit/Form.h"
#include "toolkit/Hint.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/SpeedButton.h"

namespace {

// This gives Qt's accessibility interface for the object, the one assistive technology would use.
QAccessibleInterface* Described(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Pressed through assistive technology, a button or a link is clicked as the
// mouse would click it, once the caller has had its answer, and only while
// there is something to press.
TEST(Accessible, PressingAButtonOrALinkClicksItOnceTheCallerHasItsAnswer) {
  toolkit::Form form;
  auto* button = new toolkit::SpeedButton(&form);
  // The group index is why the button is expected to stay down after it is pressed (checked
  // below).
  button->SetGroupIndex(1);
  toolkit::SetHint(button, QStringLiteral("Pausa"));
  auto* link = new toolkit::Image(&form);
  // The Link role is what gives this picture a press action. The other picture has only a name, so
  // it exposes no actions at all.
  toolkit::SetAccessibleRole(link, QAccessible::Link);
  toolkit::SetHint(link, QStringLiteral("Visita nuestro sitio WEB"));
  auto* picture = new toolkit::Image(&form);
  picture->setAccessibleName(QStringLiteral("Juego terminado"));
  int buttonClicks = 0, linkClicks = 0, pictureClicks = 0;
  QObject::connect(button, &toolkit::SpeedButton::clicked, [&] { ++buttonClicks; });
  QObject::connect(link, &toolkit::Image::clicked, [&] { ++linkClicks; });
  QObject::connect(picture, &toolkit::Image::clicked, [&] { ++pictureClicks; });
  form.show();

  const QString press = QAccessibleActionInterface::pressAction();
  EXPECT_EQ(Described(picture)->actionInterface()->actionNames(), QStringList{});
  for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(link)})
    Described(control)->actionInterface()->doAction(press);
  EXPECT_EQ(buttonClicks + linkClicks, 0) << "not while the caller waits";
  QCoreApplication::processEvents();
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(linkClicks, 1);
  EXPECT_TRUE(button->Down()) << "a grouped button goes down as under the mouse";
  EXPECT_TRUE(Described(button)->state().checked);

  // Once the button is hidden, the same press action must queue nothing, so the click count stays
  // at 1.
  button->hide();
  Described(button)->actionInterface()->doAction(press);
  QCoreApplication::processEvents();
  EXPECT_EQ(buttonClicks, 1) << "a hidden button cannot be pressed";
  EXPECT_EQ(pictureClicks, 0);
}

TEST(Accessible, ACaptionAndTheLabelItCaptionsPointAtEachOther) {
  toolkit::Form form;
  auto* caption = new toolkit::Label(&form);
  caption->SetCaption(QStringLiteral("Nº de cuentas perdidas:"));
  auto* counter = new toolkit::Label(&form);
  counter->SetCaption(QStringLiteral("7"));
  // Linking the counter to its caption creates the relation in both directions. It also changes
  // the counter's accessible name to caption and value joined by a space, while its text interface
  // still returns only the value.
  counter->SetCaptionLabel(caption);

  const auto labelledBy = Described(counter)->relations(QAccessible::Label);
  ASSERT_EQ(labelledBy.size(), 1);
  EXPECT_EQ(labelledBy[0].first->object(), caption);
  const auto labelFor = Described(caption)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelFor.size(), 1);
  EXPECT_EQ(labelFor[0].first->object(), counter);
  EXPECT_EQ(Described(counter)->text(QAccessible::Name).toStdString(), "Nº de cuentas perdidas: 7");
  EXPECT_EQ(Described(counter)->textInterface()->text(0, -1), QStringLiteral("7"));
}

}  // namespace
