// SPDX-License-Identifier: GPL-3.0-or-later

// The about box as it stands after creation: where each control lies, how it
// looks, what it stacks over, and what the creation handler set.

#include <QFontInfo>
#include <QImage>
#include <QScreen>

#include "AboutBoxRig.h"
#include "toolkit/Control.h"
#include "toolkit/Cursors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/Pictures.h"
#include "toolkit/Timer.h"

namespace calculo::test {
namespace {

using toolkit::Bounds;
using toolkit::TextAlign;

using LayoutTest = AcercaRig;

TEST_F(LayoutTest, WindowIsABorderlessBoxOfFixedClientSizeWithKeyPreview) {
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->BorderStyle(), toolkit::Form::Border::None);
  EXPECT_EQ(form->size(), QSize(398, 306));
  // Equal minimum and maximum sizes keep the 398 x 306 client area fixed.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_FALSE(form->isVisible()) << "made hidden; only the main window shows it";
}

TEST_F(LayoutTest, ShowingCentresTheBoxOnTheScreen) {
  Show();
  const QRect screen = form->screen()->geometry();
  // Up to 1 px of slack allows for halving an odd difference between screen and box sizes.
  EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), 1);
  EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 1);
}

TEST_F(LayoutTest, BoxStaysAboveTheMainWindowWhileShown) {
  // Destroys the rig's box first, so that the Form made next is the first window and becomes the
  // main one.
  form.reset();
  toolkit::Form main;  // the first window made is the main one
  form = std::make_unique<AboutBoxView>([](std::string_view) {});
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Show();
  // The shown box's window is transient for the main window's handle, which keeps it above that
  // window.
  EXPECT_EQ(Window()->transientParent(), main.windowHandle());
  // Destroys the box before `main` leaves scope, so the box never outlives its transient parent.
  form.reset();
}

TEST_F(LayoutTest, FixedSizeControlsStandWhereTheLayoutPutsThem) {
  // name, control, parent, bounds in the parent's client area
  const std::vector<std::tuple<const char*, QWidget*, QWidget*, QRect>> rows = {
      {"Panel1", form->Panel1, form.get(), QRect(0, 0, 398, 306)},
      {"Image1", form->Image1, form->Panel1, QRect(11, 11, 372, 280)},
      {"ImgSin", form->ImgSin, form->Panel1, QRect(32, 184, 49, 41)},
      {"ImgCon", form->ImgCon, form->Panel1, QRect(40, 216, 65, 33)},
      {"Titulo", form->Titulo, form->Panel1, QRect(24, 48, 353, 89)},
      {"Marquesina", form->Marquesina, form->Panel1, QRect(40, 168, 321, 13)},
      {"Image2", form->Image2, form->Panel1, QRect(32, 32, 49, 49)},
      {"Label3", form->Label3, form->Panel1, QRect(40, 148, 313, 21)},
      {"PanelBoton", form->PanelBoton, form->Panel1, QRect(40, 184, 313, 81)},
      {"Boton", form->Boton, form->PanelBoton, QRect(96, 24, 106, 39)},
  };
  for (const auto& [name, control, parent, bounds] : rows) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control->parentWidget(), parent);
    // Bounds are taken in the parent's client area, so Boton's (96, 24) is relative to PanelBoton,
    // not to Panel1.
    EXPECT_EQ(Bounds(control), bounds);
  }
}

TEST_F(LayoutTest, Panel1ClientAreaLiesInsideItsSunkenEdgeAndImage1FillsTheBevels) {
  // 398 x 306 less the 2 px sunken edge on each side; 3 + 5 + 3 px of bevels and border.
  EXPECT_EQ(toolkit::ClientOrigin(form->Panel1), QPoint(2, 2));
  // 2 px sunken edge plus 3, 5 and 3 px of bevels and border gives a frame width of 13.
  EXPECT_EQ(form->Panel1->FrameWidth(), 2 + 3 + 5 + 3);
  // Image1 occupies exactly the rectangle that Panel1 leaves free for aligned children.
  EXPECT_EQ(form->Image1->geometry(), toolkit::AlignRect(form->Panel1));
}

TEST_F(LayoutTest, LabelsSizedToTheirTextKeepTheirAnchors) {
  struct Row {
    const char* name;
    toolkit::Label* label;
    bool rightAnchored;
    int x;  // left edge, or right edge for right-anchored labels
    int top;
  };
  const Row rows[] = {
      {"LabelCorreo", form->LabelCorreo, true, 295, 96},
      {"Label2", form->Label2, false, 64, 112},
      {"LabelMiWeb", form->LabelMiWeb, true, 295, 112},
      {"Label1", form->Label1, false, 64, 96},
      {"LabelVer", form->LabelVer, true, 361, 28},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QRect b = Bounds(row.label);
    EXPECT_EQ(b.size(), row.label->TextSize());
    EXPECT_GT(b.width(), 10);
    // Right-anchored labels are checked by their right edge. LabelCorreo must end at 295, so its
    // left edge is 295 minus its text width.
    EXPECT_EQ(row.rightAnchored ? b.left() + b.width() : b.left(), row.x);
    EXPECT_EQ(b.top(), row.top);
  }
}

TEST_F(LayoutTest, RightAnchoredLinkGrowsToTheLeftWhenItsCaptionChanges) {
  const QString longer = QStringLiteral("https://www.un-sitio-mucho-mas-largo.example");
  const int before = form->LabelMiWeb->width();
  form->LabelMiWeb->SetCaption(longer);
  const QRect b = Bounds(form->LabelMiWeb);
  EXPECT_GT(b.width(), before);
  // The right edge stays at 295, so all the extra width goes to the left.
  EXPECT_EQ(b.left() + b.width(), 295);
}

TEST_F(LayoutTest, LabelsShowTheirCaptionsInTheirColoursAndFonts) {
  struct Row {
    const char* name;
    toolkit::Label* label;
    QString caption;
    std::uint32_t colour;
    bool transparent;
    TextAlign align;
    QString family;
    int pixels;
    bool bold, italic;
  };
  const QString sans = QStringLiteral("MS Sans Serif");
  const QString serif = QStringLiteral("MS Serif");
  // Colours are written blue-green-red. Titulo's 0x00FFFF has red and green full, which is the
  // qRgb(255, 255, 0) counted in its pixels further down.
  const Row rows[] = {
      {"Titulo", form->Titulo, QStringLiteral(u"Cálculo mental"), 0x00FFFF, true, TextAlign::Center, serif, 32, true, true},
      {"Marquesina", form->Marquesina, QStringLiteral("Programa realizado por Quelvo") + QString(18, u' '), 0x00FF00, true, TextAlign::Center, sans, 11, false, false},
      {"LabelCorreo", form->LabelCorreo, QString::fromUtf8(AuthorMailAddress), 0x0000FF, false, TextAlign::Right, sans, 11, false, false},
      {"Label2", form->Label2, QStringLiteral("Web:"), 0x00FFFF, false, TextAlign::Left, sans, 11, false, false},
      {"LabelMiWeb", form->LabelMiWeb, QString::fromUtf8(AuthorWebAddress), 0x0000FF, false, TextAlign::Right, sans, 11, false, false},
      {"Label1", form->Label1, QStringLiteral(u"Correo electrónico:"), 0x00FFFF, false, TextAlign::Left, sans, 11, false, false},
      {"Label3", form->Label3, QStringLiteral("Los pasatiempos de Pasitel"), 0xFFFF00, true, TextAlign::Center, sans, 11, false, false},
      {"LabelVer", form->LabelVer, QStringLiteral("v17.10.28"), 0xFFFF00, true, TextAlign::Right, serif, 16, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.label->Caption(), row.caption);
    EXPECT_EQ(AcercaRig::Colour(row.label), row.colour);
    EXPECT_EQ(row.label->Transparent(), row.transparent);
    EXPECT_EQ(row.label->Alignment(), row.align);
    const QFont font = row.label->font();
    EXPECT_EQ(font.family(), toolkit::InstalledFamily(row.family));
    EXPECT_EQ(font.pixelSize(), row.pixels);
    EXPECT_EQ(font.bold(), row.bold);
    EXPECT_EQ(font.italic(), row.italic);
    // Opaque labels must fill with black so that they blend with the black panels behind them.
    if (!row.transparent) {
      EXPECT_EQ(toolkit::ToBgr(row.label->Color()), 0x000000u) << "fills with the panel's black";
    }
  }
  EXPECT_TRUE(form->Titulo->WordWrap());
  EXPECT_FALSE(form->Titulo->AutoSize());
  EXPECT_FALSE(form->Marquesina->AutoSize());
}

TEST_F(LayoutTest, ClassicFontNamesResolveToTheInstalledFreeFamilies) {
  // These resolved families depend on the substitutions in place and the fonts installed where the
  // tests run.
  EXPECT_EQ(QFontInfo(form->Titulo->font()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(QFontInfo(form->Marquesina->font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(LayoutTest, PanelsAreBlackAndShowNoText) {
  EXPECT_EQ(toolkit::ToBgr(form->Panel1->Color()), 0x000000u);
  EXPECT_EQ(toolkit::ToBgr(form->PanelBoton->Color()), 0x000000u);
  EXPECT_TRUE(form->Panel1->Caption().isEmpty());
  EXPECT_TRUE(form->PanelBoton->Caption().isEmpty());
  EXPECT_EQ(form->PanelBoton->FrameWidth(), 0);
  EXPECT_EQ(form->Panel1->BevelOuter(), toolkit::BevelCut::Raised);
  EXPECT_EQ(form->Panel1->BevelInner(), toolkit::BevelCut::Lowered);
}

TEST_F(LayoutTest, ControlsStackInLayoutOrderWithTheButtonPanelOnTop) {
  const std::vector<QWidget*> expected = {
      form->Image1,      form->ImgSin,  form->ImgCon,     form->Titulo, form->Marquesina,
      form->LabelCorreo, form->Label2,  form->LabelMiWeb, form->Label1, form->Image2,
      form->Label3,      form->LabelVer, form->PanelBoton};
  std::vector<QWidget*> actual;
  // Panel1's widget children in stacking order, from bottom to top. PanelBoton comes last, so it
  // lies above every other control.
  for (QObject* child : form->Panel1->children())
    if (auto* w = qobject_cast<QWidget*>(child)) actual.push_back(w);
  EXPECT_EQ(actual, expected);
}

TEST_F(LayoutTest, PicturesHaveTheirSizesAndTheButtonStartsPlain) {
  // Image1's 384 x 288 picture is stretched into its 372 x 280 bounds.
  EXPECT_EQ(toolkit::LogicalSize(form->Image1->Picture()), QSize(384, 288));
  EXPECT_TRUE(form->Image1->Stretch());
  EXPECT_EQ(toolkit::LogicalSize(form->Image2->Picture()), QSize(49, 49));
  EXPECT_EQ(toolkit::LogicalSize(form->ImgSin->Picture()), QSize(106, 39));
  EXPECT_EQ(toolkit::LogicalSize(form->ImgCon->Picture()), QSize(106, 39));
  EXPECT_NE(form->ImgSin->Picture().toImage(), form->ImgCon->Picture().toImage());
  // The button starts out showing the ImgSin picture.
  EXPECT_EQ(form->Boton->Picture().toImage(), form->ImgSin->Picture().toImage());
}

TEST_F(LayoutTest, OnlyTheLinksAndTheButtonShowThePointingCursor) {
  // The links and Boton all share cursor id 100; the other controls keep the default cursor.
  const std::vector<std::pair<QWidget*, int>> rows = {
      {form->LabelMiWeb, 100}, {form->LabelCorreo, 100}, {form->Boton, 100},
      {form->Image2, toolkit::Cursors::kDefault}, {form->Marquesina, toolkit::Cursors::kDefault},
      {form->PanelBoton, toolkit::Cursors::kDefault}, {form->Titulo, toolkit::Cursors::kDefault},
  };
  for (const auto& [control, id] : rows) {
    SCOPED_TRACE(control->metaObject()->className());
    EXPECT_EQ(toolkit::CursorIdOf(control), id);
  }
}

TEST_F(LayoutTest, CreationSetsTheLinkColoursAndStartsTheMarquee) {
  EXPECT_EQ(SavedLinkColor, kRed);
  EXPECT_EQ(PressedLinkColor, kPurple);
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 200);
}

TEST_F(LayoutTest, HelperPicturesAndLabel3StayHiddenWhenTheBoxShows) {
  Show();
  for (QWidget* w : {static_cast<QWidget*>(form->ImgSin), static_cast<QWidget*>(form->ImgCon),
                     static_cast<QWidget*>(form->Label3)})
    EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
  EXPECT_TRUE(form->Boton->isVisible());
  EXPECT_TRUE(form->Marquesina->isVisible());
}

// Whether a pixel shows a pure colour (each channel full or empty), allowing for
// the softened edges of small text: full channels bright, empty ones dark.
bool Shows(QRgb pixel, QRgb colour) {
  // Channels are checked red, green, blue, by shifts of 16, 8 and 0. A wanted 0 must read at most
  // 60 and a wanted 255 at least 140. So (200, 30, 10) shows red, but (200, 80, 10) does not.
  for (int shift : {16, 8, 0}) {
    const int want = (colour >> shift) & 0xFF, got = (pixel >> shift) & 0xFF;
    if (want == 0 ? got > 60 : got < 140) return false;
  }
  return true;
}

// Counts the pixels of one colour inside a rectangle of the box's picture.
int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  // QRect's bottom and right are inclusive, hence the <= bounds.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Shows(image.pixel(x, y), colour)) ++n;
  return n;
}

TEST_F(LayoutTest, TextsAreDrawnInTheirColoursOverTheBackground) {
  Show();
  const QImage shot = form->grab().toImage();
  // Setting ACERCA_SHOT to a file path saves the captured picture there for inspection.
  if (qEnvironmentVariableIsSet("ACERCA_SHOT")) shot.save(qEnvironmentVariable("ACERCA_SHOT"));
  // Maps a control's origin into the box's coordinates and keeps its size, giving the rectangle it
  // covers in `shot`.
  const auto area = [&](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint()), w->size()); };
  EXPECT_GT(CountColour(shot, area(form->Marquesina), qRgb(0, 255, 0)), 20);
  EXPECT_GT(CountColour(shot, area(form->Titulo), qRgb(255, 255, 0)), 100);
  EXPECT_GT(CountColour(shot, area(form->LabelMiWeb), qRgb(255, 0, 0)), 20);
  EXPECT_GT(CountColour(shot, area(form->LabelVer), qRgb(0, 255, 255)), 10);
  // Label3 is checked for its own cyan (0xFFFF00 read blue-green-red) and must show none.
  EXPECT_EQ(CountColour(shot, area(form->Label3), qRgb(0, 255, 255)), 0) << "Label3 is never drawn";
  // The window's outermost ring is the panel's sunken edge, not its black face.
  EXPECT_NE(shot.pixel(0, 0) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace calculo::test
