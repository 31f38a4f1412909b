// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it stands right after it is built: every control in its
// place, with its parent, looks, captions, hints and timers.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MainWindowView.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Colors.h"
#include "toolkit/Control.h"
#include "toolkit/Cursors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Hint.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"

namespace {

// Used as both the width and the height of a rect. The tree test checks only the width against it;
// it then compares the whole size with the label's TextSize, so only the top-left corner of such a
// rect is compared literally.
constexpr int kAuto = -1;  // a size that follows the caption

// One expected node of the widget tree: the control's objectName, its parent's objectName, its
// geometry and its own visibility flag.
struct Control {
  const char* name;
  const char* parent;
  QRect bounds;  // in the parent's client area; kAuto width and height for auto-sized labels
  // Compared with !isHidden(), the control's own flag, not whether it is on screen, because the
  // fixture never shows the window.
  bool shown;
};

// Every control, in creation order within its parent.
const Control kTree[]{
    {"PaintBox1", "FJuegoAgua", {0, 0, 597, 481}, true},
    {"Label8", "FJuegoAgua", {0, 64, 597, 25}, true},
    {"ImageMarmol", "FJuegoAgua", {16, 312, 41, 33}, true},
    {"ImgCabecera", "FJuegoAgua", {64, 8, 481, 59}, true},
    {"PanelJuego", "FJuegoAgua", {8, 92, 577, 289}, true},
    {"Panel1", "FJuegoAgua", {8, 384, 577, 94}, true},
    {"Label1", "PanelJuego", {0, 8, 114, 45}, true},
    {"Label2", "PanelJuego", {115, 8, 114, 45}, true},
    {"Label3", "PanelJuego", {230, 8, 114, 45}, true},
    {"Label4", "PanelJuego", {345, 8, 114, 45}, true},
    {"Label5", "PanelJuego", {458, 8, 114, 45}, true},
    {"imgCheck", "PanelJuego", {32, 40, 100, 100}, false},
    {"PanelAgua", "PanelJuego", {2, 112, 573, 175}, true},
    {"Panel2", "PanelAgua", {0, 17, 573, 158}, true},
    {"Panel3", "PanelAgua", {0, 0, 573, 17}, true},
    {"ImgJuegoTerminado", "Panel2", {212, 101, 150, 60}, false},
    {"imgcenefa", "Panel3", {-25, 0, 600, 14}, true},
    {"LabelPuntos", "Panel1", {304, 4, kAuto, kAuto}, true},
    {"LabelErrores", "Panel1", {544, 4, kAuto, kAuto}, true},
    {"Label6", "Panel1", {160, 8, kAuto, kAuto}, true},
    {"Label7", "Panel1", {400, 8, kAuto, kAuto}, true},
    {"SpeedBtnPausa", "Panel1", {80, 56, 49, 33}, false},
    {"SpeedBtnPlay", "Panel1", {16, 56, 49, 33}, false},
    {"BtnComenzar", "Panel1", {8, 16, 129, 33}, true},
    {"BtnTerminar", "Panel1", {8, 16, 129, 33}, false},
    {"PanelConLetras", "Panel1", {160, 24, 410, 65}, true},
    {"BitBtnAcerca", "Panel1", {8, 56, 129, 33}, true},
    {"RadioGroupCuenta", "PanelConLetras", {0, 32, 233, 33}, true},
    {"RadioGroupModalidad", "PanelConLetras", {0, 0, 233, 33}, true},
    {"RadioGroupMax", "PanelConLetras", {240, 32, 169, 33}, true},
};

// The expected caption, font and colour of a label or bit-map button, checked by
// CaptionsFontsAndColours.
struct Text {
  const char* name;
  const char* caption;
  // The requested family. The test passes it through toolkit::InstalledFamily before comparing,
  // just as the view's font is expected to be mapped.
  const char* family;
  int pixelSize;
  bool bold;
  std::uint32_t colour;  // font colour, 0x00BBGGRR
  // Checked only for labels; a bit-map button's row ignores it.
  bool transparent;
};

// Captions are read with QString::fromUtf8, so characters such as º and ó must stay UTF-8 in this
// source.
const Text kTexts[]{
    {"Label8", "Escribe el resultado de cada operación antes de que llegue abajo", "Comic Sans MS",
     19, false, 0x800000, true},
    {"Label1", "xxxxxx", "Comic Sans MS", 32, true, 0xFF0000, true},
    {"Label2", "xxxxxx", "Comic Sans MS", 32, true, 0xFF0000, true},
    {"Label3", "xxxxxx", "Comic Sans MS", 32, true, 0xFF0000, true},
    {"Label4", "xxxxxx", "Comic Sans MS", 32, true, 0xFF0000, true},
    {"Label5", "xxxxxx", "Comic Sans MS", 32, true, 0xFF0000, true},
    {"LabelPuntos", "0", "Comic Sans MS", 16, true, 0x800000, true},
    {"LabelErrores", "0", "Comic Sans MS", 16, true, 0x0000FF, true},
    {"Label6", "Nº de cuentas escritas:", "Comic Sans MS", 12, true, 0x800000, false},
    {"Label7", "Nº de cuentas perdidas:", "Comic Sans MS", 12, true, 0x0000FF, false},
    {"BtnComenzar", "Comenzar (ENTER)", "Comic Sans MS", 12, false, 0x800000, false},
    {"BtnTerminar", "Terminar partida", "Comic Sans MS", 13, false, 0x800000, false},
    {"BitBtnAcerca", "Acerca de...", "MS Sans Serif", 11, false, 0x000000, false},
};

// A panel's expected background colour, in the same 0x00BBGGRR order as Text::colour, compared
// through toolkit::ToBgr.
struct Colour {
  const char* name;
  std::uint32_t colour;
};

// Read in BGR order, PanelJuego's 0xFFFF00 is blue 255, green 255, red 0: aqua, the QColor(0, 255,
// 255) probed in LooksLikeTheGame. Panel2 and Panel3 read 0xFF0000, which is pure blue.
const Colour kPanelColours[]{
    {"PanelJuego", 0xFFFF00}, {"Panel1", 0xC0C0C0}, {"PanelAgua", 0xFFFFFF},
    {"Panel2", 0xFF0000},     {"Panel3", 0xFF0000}, {"PanelConLetras", 0xC0C0C0},
};

class Layout : public ::testing::Test {
 protected:
  QWidget* Find(const char* name) {
    // The name is compared as a std::string because a const char* comparison would test pointers,
    // not text. The form's own name maps to the window, since findChild searches only its
    // descendants.
    if (std::string(name) == "FJuegoAgua") return &window;
    // Any other name missing from the tree records a failure carrying the name and returns null,
    // so callers assert before they use the result.
    auto* w = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // A whole-window picture of the layout as built, before the first showing
  // moves the labels above the playfield and lowers the water.
  QImage Shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Google Test builds a new fixture for each test, so changes made by SetWaterHeight, move or
  // SetCaption never carry into the next test. The window is never shown here.
  calculo::MainWindowView window;
};

// Scans the area inclusive of QRect's right() and bottom(), which are left + width − 1 and top +
// height − 1. For example, {0, 70, 597, 19} covers rows 70 to 88. The scan stops at the first
// exact match.
bool HasColourIn(const QImage& shot, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (shot.pixelColor(x, y) == colour) return true;
  return false;
}

// The index in the parent's children list. Among sibling widgets this is also the stacking order,
// so a lower index is painted beneath a higher one.
int IndexAmongSiblings(const QWidget* w) {
  // The const_cast is needed because the children list holds non-const QObject pointers, which
  // indexOf compares against.
  return int(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
}

}  // namespace

TEST_F(Layout, TheWindowHasItsTitleSizeAndKeyPreview) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Entrena tu mente con Numerilla: Cálculo mental."));
  EXPECT_EQ(window.size(), QSize(597, 481));
  // Equal minimum and maximum sizes make the window's size fixed.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(window.font().family(), toolkit::InstalledFamily(QStringLiteral("MS Sans Serif")));
  EXPECT_EQ(window.font().pixelSize(), 11);
  // The later checks of hidden flags and the Shot pictures rely on the window never having been
  // shown.
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Layout, EveryControlHasItsParentPlaceAndVisibility) {
  for (const Control& c : kTree) {
    SCOPED_TRACE(c.name);
    QWidget* w = Find(c.name);
    // An ASSERT inside the loop ends the whole test, so one missing control stops the checks of
    // the controls after it.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), Find(c.parent));
    const QRect bounds = toolkit::Bounds(w);
    // For example, LabelPuntos {304, 4, kAuto, kAuto}: only (304, 4) is compared literally, and
    // the size must equal the size of its caption "0".
    if (c.bounds.width() == kAuto) {
      EXPECT_EQ(bounds.topLeft(), c.bounds.topLeft());
      // The static_cast relies on every kAuto entry being a toolkit::Label, which holds for the
      // four such rows of kTree.
      EXPECT_EQ(bounds.size(), static_cast<toolkit::Label*>(w)->TextSize());
    } else {
      EXPECT_EQ(bounds, c.bounds);
    }
    EXPECT_EQ(!w->isHidden(), c.shown);
  }
}

TEST_F(Layout, NamedFieldsPointAtTheNamedControls) {
  const std::map<std::string, QWidget*> fields{
      {"PaintBox1", window.PaintBox1},       {"Label8", window.Label8},
      {"ImageMarmol", window.ImageMarmol},   {"ImgCabecera", window.ImgCabecera},
      {"PanelJuego", window.PanelJuego},     {"Panel1", window.Panel1},
      {"Label1", window.Label1},             {"Label2", window.Label2},
      {"Label3", window.Label3},             {"Label4", window.Label4},
      {"Label5", window.Label5},             {"imgCheck", window.imgCheck},
      {"PanelAgua", window.PanelAgua},       {"Panel2", window.Panel2},
      {"Panel3", window.Panel3},             {"ImgJuegoTerminado", window.ImgJuegoTerminado},
      {"imgcenefa", window.imgcenefa},       {"LabelPuntos", window.LabelPuntos},
      {"LabelErrores", window.LabelErrores}, {"Label6", window.Label6},
      {"Label7", window.Label7},             {"SpeedBtnPausa", window.SpeedBtnPausa},
      {"SpeedBtnPlay", window.SpeedBtnPlay}, {"BtnComenzar", window.BtnComenzar},
      {"BtnTerminar", window.BtnTerminar},   {"PanelConLetras", window.PanelConLetras},
      {"BitBtnAcerca", window.BitBtnAcerca}, {"RadioGroupCuenta", window.RadioGroupCuenta},
      {"RadioGroupModalidad", window.RadioGroupModalidad}, {"RadioGroupMax", window.RadioGroupMax},
  };
  // A std::map drops duplicate keys, so equal counts (30) show each field was listed once and as
  // many controls as the tree holds.
  EXPECT_EQ(fields.size(), std::size(kTree));
  for (const auto& [name, field] : fields) EXPECT_EQ(field, Find(name.c_str())) << name;
}

TEST_F(Layout, CaptionsFontsAndColours) {
  for (const Text& t : kTexts) {
    SCOPED_TRACE(t.name);
    QWidget* w = Find(t.name);
    ASSERT_NE(w, nullptr);
    QString caption;
    QColor colour;
    // The qobject_cast chooses the control's kind. A widget of neither kind leaves the caption
    // empty and the colour invalid, so its row fails on the caption check.
    if (auto* label = qobject_cast<toolkit::Label*>(w)) {
      caption = label->Caption();
      colour = label->FontColor();
      EXPECT_EQ(label->Transparent(), t.transparent);
    } else if (auto* button = qobject_cast<toolkit::BitBtn*>(w)) {
      caption = button->Caption();
      colour = button->FontColor();
    }
    EXPECT_EQ(caption, QString::fromUtf8(t.caption));
    EXPECT_EQ(w->font().family(), toolkit::InstalledFamily(QString::fromLatin1(t.family)));
    EXPECT_EQ(w->font().pixelSize(), t.pixelSize);
    EXPECT_EQ(w->font().bold(), t.bold);
    // ToBgr gives the 0x00BBGGRR form, so for example QColor(0, 0, 128) is expected as 0x800000.
    EXPECT_EQ(toolkit::ToBgr(colour), t.colour);
  }
}

// QFontInfo reports the face the font system actually matched, not the requested family, so this
// test depends on the fonts installed where it runs.
TEST_F(Layout, ComicFontsResolveToAnInstalledComicFace) {
  EXPECT_EQ(QFontInfo(window.Label1->font()).family(), QStringLiteral("Comic Neue"));
  EXPECT_EQ(QFontInfo(window.BitBtnAcerca->font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(Layout, LabelsAreCentredOrLeftAsTheLayoutSays) {
  for (toolkit::Label* label : {window.Label8, window.Label1, window.Label2, window.Label3,
                                window.Label4, window.Label5}) {
    EXPECT_EQ(label->Alignment(), toolkit::TextAlign::Center) << label->objectName().toStdString();
    // The instruction line and the five column labels keep their laid-out width, and their text is
    // centred inside it.
    EXPECT_FALSE(label->AutoSize());
  }
  for (toolkit::Label* label : {window.LabelPuntos, window.LabelErrores, window.Label6, window.Label7}) {
    EXPECT_EQ(label->Alignment(), toolkit::TextAlign::Left) << label->objectName().toStdString();
    // These are exactly the labels whose bounds in kTree are kAuto.
    EXPECT_TRUE(label->AutoSize());
  }
}

TEST_F(Layout, CounterCaptionsDoNotRunIntoTheirCounters) {
  // Label6 starts at x 160 in Panel1 and LabelPuntos at 304, and right() is left + width − 1, so
  // the caption's text may be at most 144 pixels wide.
  EXPECT_LT(toolkit::Bounds(window.Label6).right(), toolkit::Left(window.LabelPuntos));
  EXPECT_LT(toolkit::Bounds(window.Label7).right(), toolkit::Left(window.LabelErrores));
  // Panel1 is 577 wide with a 2-pixel frame, so LabelErrores, starting at 544, must end by x 575:
  // a text at most 32 pixels wide.
  EXPECT_LE(toolkit::Bounds(window.LabelErrores).right(), window.Panel1->width() - 2);
}

TEST_F(Layout, PanelsHaveTheirColoursAndBevels) {
  for (const Colour& c : kPanelColours) {
    auto* panel = qobject_cast<toolkit::Panel*>(Find(c.name));
    ASSERT_NE(panel, nullptr) << c.name;
    EXPECT_EQ(toolkit::ToBgr(panel->Color()), c.colour) << c.name;
    // No panel shows a caption of its own.
    EXPECT_TRUE(panel->Caption().isEmpty());
  }
  for (toolkit::Panel* framed : {window.PanelJuego, window.Panel1}) {
    EXPECT_EQ(framed->BevelOuter(), toolkit::BevelCut::Raised);
    EXPECT_EQ(framed->BevelInner(), toolkit::BevelCut::Lowered);
    EXPECT_EQ(framed->FrameWidth(), 2);
  }
  for (toolkit::Panel* flat : {window.PanelAgua, window.Panel2, window.Panel3, window.PanelConLetras})
    EXPECT_EQ(flat->FrameWidth(), 0) << flat->objectName().toStdString();
}

TEST_F(Layout, PicturesAreInPlace) {
  struct Picture {
    toolkit::Image* image;
    QSize size;
    bool stretch;
  };
  const Picture pictures[]{
      {window.ImageMarmol, {128, 128}, false},   {window.ImgCabecera, {481, 59}, true},
      {window.imgCheck, {100, 100}, false},      {window.ImgJuegoTerminado, {150, 60}, false},
      {window.imgcenefa, {600, 14}, false},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.image->objectName().toStdString());
    // This is the picture's own pixel size, not the control's: ImageMarmol holds a 128×128 tile in
    // a 41×33 control.
    EXPECT_EQ(QSize(p.image->PictureWidth(), p.image->PictureHeight()), p.size);
    // Only the banner stretches, and its picture already matches its 481×59 control.
    EXPECT_EQ(p.image->Stretch(), p.stretch);
  }
  EXPECT_FALSE(window.SpeedBtnPausa->Glyph().isNull());
  EXPECT_FALSE(window.SpeedBtnPlay->Glyph().isNull());
  EXPECT_FALSE(window.BitBtnAcerca->Glyph().isNull());
  EXPECT_EQ(window.BitBtnAcerca->Spacing(), 12);
}

TEST_F(Layout, OnlyFourControlsShowTheirHints) {
  const std::map<std::string, QString> hints{
      {"ImgCabecera", QStringLiteral("Visita nuestro sitio WEB")},
      {"SpeedBtnPausa", QStringLiteral("Pausa")},
      {"SpeedBtnPlay", QStringLiteral("Play")},
      {"BitBtnAcerca", QStringLiteral("Autor, web...")},
  };
  // The window itself shows no hints; only the four named children do.
  EXPECT_FALSE(toolkit::ShowsHint(&window));
  // findChildren recurses through every descendant, including those absent from kTree, and each of
  // them must carry no hint unless it is listed above.
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const std::string name = w->objectName().toStdString();
    const auto it = hints.find(name);
    EXPECT_EQ(toolkit::ShowsHint(w), it != hints.end()) << name;
    EXPECT_EQ(toolkit::HintOf(w), it != hints.end() ? it->second : QString()) << name;
    // Hints are not stored as Qt tool tips, which stay empty for every child.
    EXPECT_TRUE(w->toolTip().isEmpty()) << name;
  }
}

TEST_F(Layout, ButtonsHaveTheirRolesGroupsAndFocusPolicies) {
  EXPECT_TRUE(window.BtnComenzar->Default());
  EXPECT_FALSE(window.BtnComenzar->Cancel());
  EXPECT_TRUE(window.BtnTerminar->Cancel());
  EXPECT_FALSE(window.BtnTerminar->Default());
  EXPECT_FALSE(window.BitBtnAcerca->Default() || window.BitBtnAcerca->Cancel());
  for (toolkit::SpeedButton* b : {window.SpeedBtnPausa, window.SpeedBtnPlay}) {
    // Both speed buttons share group index 1, and neither starts pressed.
    EXPECT_EQ(b->GroupIndex(), 1);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
  }
  for (toolkit::BitBtn* b : {window.BtnComenzar, window.BtnTerminar, window.BitBtnAcerca})
    EXPECT_EQ(b->focusPolicy(), Qt::TabFocus);
  // The banner's help cursor from the layout gives way to the pointing hand at
  // creation, like the buttons'.
  for (QWidget* w : std::initializer_list<QWidget*>{window.ImgCabecera, window.BtnComenzar,
                                                    window.BtnTerminar, window.BitBtnAcerca,
                                                    window.SpeedBtnPausa, window.SpeedBtnPlay})
    EXPECT_EQ(toolkit::CursorIdOf(w), 100) << w->objectName().toStdString();
}

TEST_F(Layout, RadioGroupsHoldTheSettings) {
  struct Group {
    toolkit::RadioGroup* group;
    const char* caption;
    QStringList items;
    int index;
  };
  const Group groups[]{
      {window.RadioGroupCuenta, "Cuentas ", {"Todo", "Sum.", "Rest.", "Mult.", "Div."}, 0},
      {window.RadioGroupModalidad, "Niveles del juego ", {"Novato", "Normal", "Experto"}, 1},
      {window.RadioGroupMax, "Valores máximos (operandos)", {"10", "20", "30", "40"}, 0},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.caption);
    EXPECT_EQ(g.group->Caption(), QString::fromUtf8(g.caption));
    EXPECT_EQ(g.group->Items(), g.items);
    // There is one column per item, so each group lays its items out in a single row.
    EXPECT_EQ(g.group->Columns(), g.items.size());
    EXPECT_EQ(g.group->ItemIndex(), g.index);
    EXPECT_EQ(g.group->font().family(), toolkit::InstalledFamily(QStringLiteral("MS Sans Serif")));
  }
  // The selected item's text parses to 10, the operand ceiling at start.
  EXPECT_EQ(window.RadioGroupMax->ItemText(window.RadioGroupMax->ItemIndex()).toInt(), 10);
}

TEST_F(Layout, TimersHaveTheirPeriodsAndAreAllStopped) {
  const std::pair<toolkit::Timer*, int> timers[]{
      {window.Timer1, 350}, {window.Timer2, 300},    {window.Timer3, 360},     {window.Timer4, 330},
      {window.Timer5, 350}, {window.TimerAgua, 50}, {window.TimerCheck, 500},
  };
  for (const auto& [timer, period] : timers) {
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), period) << timer->objectName().toStdString();
    // Every timer starts stopped, so nothing falls or moves until a game starts.
    EXPECT_FALSE(timer->Enabled());
    // The timers are parented to the window, so they are destroyed with it.
    EXPECT_EQ(timer->parent(), &window);
  }
}

TEST_F(Layout, PicturesAndLabelsLieBeneathThePanelsOfTheirParent) {
  // Beneath the water: the five labels and the check-mark template.
  for (QWidget* w : {static_cast<QWidget*>(window.Label1), static_cast<QWidget*>(window.Label5),
                     static_cast<QWidget*>(window.imgCheck)})
    EXPECT_LT(IndexAmongSiblings(w), IndexAmongSiblings(window.PanelAgua));
  // Behind the playfield: the marble tile; the banner over the instructions.
  EXPECT_LT(IndexAmongSiblings(window.ImageMarmol), IndexAmongSiblings(window.PanelJuego));
  // Label8 (rows 64 to 88) overlaps the banner (rows 8 to 66) at rows 64 to 66, where it lies
  // beneath the banner.
  EXPECT_LT(IndexAmongSiblings(window.Label8), IndexAmongSiblings(window.ImgCabecera));
  // As the first child, PaintBox1 sits under every other control of the window.
  EXPECT_EQ(IndexAmongSiblings(window.PaintBox1), 0);
  // The speed buttons are graphic too: beneath the bit-map buttons of Panel1.
  EXPECT_LT(IndexAmongSiblings(window.SpeedBtnPlay), IndexAmongSiblings(window.BtnComenzar));
}

TEST_F(Layout, WaterHeightKeepsTheWaterAtTheBottomOfThePlayfield) {
  struct Case {
    int height;
    QRect water, body;
  };
  // The water's top is 287 minus its height. For example, height 35 gives top 252 and a body 35 −
  // 17 = 18 tall, and 303 lifts the top to −16, above the playfield.
  const Case cases[]{
      {25, {2, 262, 573, 25}, {0, 17, 573, 8}},
      {35, {2, 252, 573, 35}, {0, 17, 573, 18}},
      {303, {2, -16, 573, 303}, {0, 17, 573, 286}},
      {175, {2, 112, 573, 175}, {0, 17, 573, 158}},
  };
  // All cases run on the same window in order, and the last one restores the layout as built, 175
  // high.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    window.SetWaterHeight(c.height);
    EXPECT_EQ(window.WaterHeight(), c.height);
    EXPECT_EQ(toolkit::Bounds(window.PanelAgua), c.water);
    EXPECT_EQ(toolkit::Bounds(window.Panel2), c.body);
    // Only PanelAgua and Panel2 change. The wave strip and the pictures inside the water keep
    // their bounds.
    EXPECT_EQ(toolkit::Bounds(window.Panel3), QRect(0, 0, 573, 17));
    EXPECT_EQ(toolkit::Bounds(window.ImgJuegoTerminado), QRect(212, 101, 150, 60));
    EXPECT_EQ(toolkit::Bounds(window.imgcenefa), QRect(-25, 0, 600, 14));
  }
}

TEST_F(Layout, LooksLikeTheGame) {
  const QImage shot = Shot();
  // Marble: light greys, and not one flat colour.
  std::vector<QColor> marble;
  // These points lie outside every panel. PanelJuego and Panel1 span x 8 to 584, so x 2 to 4 and x
  // 590 and over fall on the bare background.
  for (QPoint p : {QPoint(2, 2), QPoint(3, 150), QPoint(4, 300), QPoint(590, 30), QPoint(592, 470)})
    marble.push_back(shot.pixelColor(p));
  for (const QColor& c : marble) {
    EXPECT_GE(c.lightness(), 150);
    EXPECT_LE(std::abs(c.red() - c.blue()), 24);
  }
  // At least one sample differs from the first, so the background is a tiled picture rather than a
  // single fill.
  EXPECT_TRUE(std::any_of(marble.begin(), marble.end(), [&](const QColor& c) { return c != marble[0]; }));
  // The aqua playfield inside its bevel.
  EXPECT_EQ(shot.pixelColor(300, 170), QColor(0, 255, 255));
  // Column 8 is PanelJuego's outer raised bevel highlight, and column 9 the shadow of its inner
  // lowered bevel.
  EXPECT_EQ(shot.pixelColor(8, 170), QColor(255, 255, 255));
  EXPECT_EQ(shot.pixelColor(9, 170), QColor(128, 128, 128));
  // The water: the wave strip (aqua crests over blue), its blue bottom row,
  // three plain blue rows of its panel, then the blue body.
  const int strip = 92 + 112;
  bool aqua = false, blue = false;
  for (int x = 10; x < 583; ++x) {
    // x runs from 10 to 582, the width of the water: PanelJuego's 8 plus PanelAgua's 2, for 573
    // pixels.
    aqua |= shot.pixelColor(x, strip + 2) == QColor(0, 255, 255);
    blue |= shot.pixelColor(x, strip + 2) == QColor(0, 0, 255);
  }
  EXPECT_TRUE(aqua && blue);
  // Row 13 is the last row of the 14-pixel wave picture, rows 14 to 16 belong to Panel3, and strip
  // + 100 lands in Panel2, which begins at row 17 of the water.
  for (int y : {strip + 13, strip + 14, strip + 16, strip + 17, strip + 100})
    EXPECT_EQ(shot.pixelColor(300, y), QColor(0, 0, 255)) << y;
  // The silver control panel.
  EXPECT_EQ(shot.pixelColor(150, 390), QColor(192, 192, 192));
  // As with PanelJuego, column 8 is Panel1's outer bevel highlight.
  EXPECT_EQ(shot.pixelColor(8, 430), QColor(255, 255, 255));
}

TEST_F(Layout, CaptionsAreDrawn) {
  const QImage shot = Shot();
  struct Caption {
    const char* what;
    QRect area;  // window coordinates
    QColor colour;
  };
  // Each area adds the parents' offsets to the control's own. For example, column 1 is PanelJuego
  // (8, 92) plus Label1 (0, 8), and the solved counter is Panel1 (8, 384) plus (304, 4). The
  // colours are the kTexts font colours in RGB order.
  const Caption captions[]{
      {"instructions", {0, 70, 597, 19}, QColor(0, 0, 128)},
      {"column 1", {8, 100, 114, 45}, QColor(0, 0, 255)},
      {"column 5", {466, 100, 114, 45}, QColor(0, 0, 255)},
      {"solved counter", {312, 388, 20, 23}, QColor(0, 0, 128)},
      {"lost counter", {552, 388, 20, 23}, QColor(255, 0, 0)},
      {"solved caption", {168, 392, 100, 16}, QColor(0, 0, 128)},
      {"lost caption", {408, 392, 100, 16}, QColor(255, 0, 0)},
      {"start button", {20, 404, 110, 25}, QColor(0, 0, 128)},
      {"settings captions", {170, 408, 200, 10}, QColor(0, 0, 0)},
  };
  // One exact pixel of the colour in the area is enough, so anti-aliased glyph edges need not
  // match.
  for (const Caption& c : captions) EXPECT_TRUE(HasColourIn(shot, c.area, c.colour)) << c.what;
  // The banner is a picture, not a blank: many colours, blue and red among them.
  std::set<QRgb> colours;
  bool blueish = false, reddish = false;
  // The loop covers ImgCabecera's rect in window coordinates, (64, 8) with size 481×59.
  for (int y = 8; y < 8 + 59; ++y)
    for (int x = 64; x < 64 + 481; ++x) {
      const QColor c = shot.pixelColor(x, y);
      colours.insert(c.rgb());
      blueish |= c.blue() > 150 && c.red() < 80;
      reddish |= c.red() > 150 && c.green() < 80 && c.blue() < 80;
    }
  EXPECT_GT(colours.size(), 30u);
  EXPECT_TRUE(blueish && reddish);
}

TEST_F(Layout, ALabelInTheWaterIsHiddenEvenOverTheWaveStrip) {
  // Height 25 puts PanelAgua's top at row 262 of PanelJuego, row 354 of the window.
  window.SetWaterHeight(25);
  window.Label1->SetCaption(QStringLiteral("88888"));
  // The x of 10 is PanelJuego's 8 plus PanelAgua's 2, and the area is the whole water below column
  // 1.
  const QRect water(8 + 2, 92 + 262, 114, 25);  // below column 1, window coordinates
  const QImage before = Shot().copy(water);
  // The 45-pixel label then spans rows 242 to 286, so its rows from 262 down lie behind the
  // 25-pixel water.
  window.Label1->move(window.Label1->x(), 262 - 20);  // half of it under the water line
  const QImage after = Shot().copy(water);
  // Equal pictures mean that no pixel of the label shows through the water, wave strip included,
  // because Label1 is stacked beneath PanelAgua.
  EXPECT_EQ(before, after);
  // While the part above the water shows.
  EXPECT_TRUE(HasColourIn(Shot(), QRect(10, 92 + 242, 114, 20), QColor(0, 0, 255)));
}
