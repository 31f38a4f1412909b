// SPDX-License-Identifier: GPL-3.0-or-later

// The two links: hover colours with capture and strict edges, the press and
// release colours that act on the web link, what a click opens and the cues.

#include "AboutBoxRig.h"
#include "toolkit/Image.h"
#include "toolkit/Timer.h"

namespace calculo::test {
namespace {

class LinksTest : public AcercaRig {
 protected:
  // Each test starts with the box already shown and the log emptied.
  void SetUp() override {
    AcercaRig::SetUp();
    Show();
    // Clearing after Show drops the about cue that every showing records, so the log checks below
    // see only what the links and the logo do.
    log.clear();
  }
  // A point over the title, away from both links.
  void MoveAway() { MoveTo(form->Titulo, QPoint(4, 4)); }
  // Short names for the web link and the mail link, used throughout the tests.
  toolkit::Label* Web() const { return form->LabelMiWeb; }
  toolkit::Label* Mail() const { return form->LabelCorreo; }
};

// Walks each link along a path that alternates inner points with points on column 0 or row 0. Only
// points strictly inside light the link white and give it the mouse grab. Points on the top or
// left edge turn it back to red and let the pointer go. The last column and the last row still
// count as inside.
TEST_F(LinksTest, HoverLightsALinkOnlyStrictlyInsideAndCapturesThePointer) {
  for (toolkit::Label* link : {form->LabelMiWeb, form->LabelCorreo}) {
    SCOPED_TRACE(link->Caption().toStdString());
    // The path is built from the link's own size, so it fits any layout; with w 80 and h 14 the
    // middle is (40, 7).
    const int w = link->width(), h = link->height();
    const struct {
      const char* where;
      QPoint at;
      bool lit;
    } path[] = {
        {"middle", QPoint(w / 2, h / 2), true},
        {"column 0", QPoint(0, h / 2), false},
        {"column 1, row 1", QPoint(1, 1), true},
        {"row 0", QPoint(w / 2, 0), false},
        {"last column and row", QPoint(w - 1, h - 1), true},
        {"column 0 again", QPoint(0, 1), false},
        {"middle again", QPoint(w / 2, h / 2), true},
    };
    // Each step checks both colour and grabber, so a step that drops the grab without turning red
    // would fail.
    for (const auto& step : path) {
      SCOPED_TRACE(step.where);
      MoveTo(link, step.at);
      EXPECT_EQ(Colour(link), step.lit ? kWhite : kRed);
      EXPECT_EQ(QWidget::mouseGrabber(), step.lit ? link : nullptr);
    }
    // The capture makes the link hear the move that takes the pointer far away.
    MoveAway();
    EXPECT_EQ(Colour(link), kRed);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  }
  // Hovering alone neither opens anything nor asks for a cue.
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(log.empty());
}

// The press turns the web link purple and saves its white hover colour in SavedLinkColor. The
// release asks for the yes cue before the desktop is asked to open the address. Because cues and
// opened addresses share one log, that order is checked too.
TEST_F(LinksTest, WebLinkClickSaysSiThenOpensTheWebAddress) {
  MoveTo(Web(), Middle(Web()));
  Press(Web(), Middle(Web()));
  EXPECT_EQ(Colour(Web()), kPurple);
  EXPECT_EQ(SavedLinkColor, kWhite);
  Release(Web(), Middle(Web()));
  EXPECT_EQ(log, (std::vector<std::string>{"cue:SI", "open:https://www.pasitel.example"}));
  // ASSERT so that urls_.urls[0] below is never read from an empty vector.
  ASSERT_EQ(urls_.urls.size(), 1u);
  EXPECT_EQ(urls_.urls[0], QUrl(QString::fromUtf8(AuthorWebAddress)));
  EXPECT_EQ(Colour(Web()), kWhite) << "the colour it had at the press";
  EXPECT_EQ(Colour(Mail()), kRed);
}

// After a press the purple lasts only until the next move over the link, which restores white. The
// release still opens the link exactly once.
TEST_F(LinksTest, PressedWebLinkStaysPurpleOnlyUntilThePointerMoves) {
  MoveTo(Web(), Middle(Web()));
  Press(Web(), Middle(Web()));
  EXPECT_EQ(Colour(Web()), kPurple);
  // The 2-pixel shift is needed because the toolkit drops a move to the spot where the pointer
  // already is.
  MoveTo(Web(), Middle(Web()) + QPoint(2, 0));
  EXPECT_EQ(Colour(Web()), kWhite);
  Release(Web(), Middle(Web()) + QPoint(2, 0));
  EXPECT_EQ(Colour(Web()), kWhite);
  EXPECT_EQ(Opened().size(), 1u);
}

// Pressing the mail link paints the web link purple, not itself. The web link stays purple while
// the mail link follows the pointer. It gets back the colour it had at the press only when the
// mail link handles the release.
TEST_F(LinksTest, MailLinkPressTurnsTheWebLinkPurpleUntilTheMailLinkHearsTheRelease) {
  MoveTo(Mail(), Middle(Mail()));
  Press(Mail(), Middle(Mail()));
  EXPECT_EQ(Colour(Web()), kPurple);
  EXPECT_EQ(Colour(Mail()), kWhite);
  MoveTo(Mail(), Middle(Mail()) + QPoint(3, 0));
  EXPECT_EQ(Colour(Mail()), kWhite) << "the mail link follows the pointer";
  EXPECT_EQ(Colour(Web()), kPurple);
  Release(Mail(), Middle(Mail()) + QPoint(3, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"cue:SI", "open:mailto:quelvo@pasitel.example?Subject=Pasitel"}));
  EXPECT_EQ(Colour(Mail()), kRed) << "red after the click though the pointer rests on it";
  EXPECT_EQ(Colour(Web()), kRed) << "the web link's colour at the press";
  MoveTo(Mail(), Middle(Mail()));
  EXPECT_EQ(Colour(Mail()), kWhite) << "white again at the next move";
}

// Checks the URL's parts one by one: the path must hold the bare address and the query the
// subject, not one folded into the other.
TEST_F(LinksTest, MailAddressReachesTheMailHandlerWithItsSubject) {
  MoveTo(Mail(), Middle(Mail()));
  Press(Mail(), Middle(Mail()));
  Release(Mail(), Middle(Mail()));
  ASSERT_EQ(urls_.urls.size(), 1u);
  const QUrl url = urls_.urls[0];
  EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(url.path(), QString::fromUtf8(AuthorMailAddress));
  EXPECT_EQ(url.query(), QStringLiteral("Subject=Pasitel"));
}

// The captions are changed before clicking, so the opened addresses are read from the captions at
// click time. The mail one still gets the mailto scheme and the subject. Opened filters out the
// cues, so only the two addresses are compared.
TEST_F(LinksTest, LinksOpenWhateverTheirCaptionsHold) {
  Web()->SetCaption(QStringLiteral("https://otro.pasitel.example/juegos"));
  Mail()->SetCaption(QStringLiteral("otra@pasitel.example"));
  MoveTo(Web(), Middle(Web()));
  Press(Web(), Middle(Web()));
  Release(Web(), Middle(Web()));
  MoveTo(Mail(), Middle(Mail()));
  Press(Mail(), Middle(Mail()));
  Release(Mail(), Middle(Mail()));
  EXPECT_EQ(Opened(), (std::vector<std::string>{"open:https://otro.pasitel.example/juegos",
                                                "open:mailto:otra@pasitel.example?Subject=Pasitel"}));
}

// Dragging off the mail link turns it red and drops the grab, so the release over the title
// reaches neither link. Nothing opens, and the web link keeps the purple the press gave it until a
// move over the web link itself sets it white.
TEST_F(LinksTest, PressDraggedOffTheMailLinkAndReleasedElsewhereOpensNothing) {
  MoveTo(Mail(), Middle(Mail()));
  Press(Mail(), Middle(Mail()));
  MoveAway();
  EXPECT_EQ(Colour(Mail()), kRed) << "turned red as the pointer left it";
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  MoveTo(form->Titulo, QPoint(30, 8));
  Release(form->Titulo, QPoint(30, 8));
  EXPECT_TRUE(log.empty()) << "no cue, nothing opened";
  EXPECT_EQ(Colour(Web()), kPurple) << "the mail link heard no release";
  EXPECT_EQ(Colour(Mail()), kRed);
  MoveAway();
  EXPECT_EQ(Colour(Web()), kPurple) << "still purple until the pointer comes over the web link";
  MoveTo(Web(), Middle(Web()));
  EXPECT_EQ(Colour(Web()), kWhite);
}

// Coming back onto the link with the button still down relights it and retakes the grab, so a
// release at (2, 2), strictly inside, counts as a click.
TEST_F(LinksTest, PressDraggedOffAndBackOntoTheMailLinkStillClicks) {
  MoveTo(Mail(), Middle(Mail()));
  Press(Mail(), Middle(Mail()));
  MoveAway();
  EXPECT_EQ(Colour(Mail()), kRed);
  MoveTo(Mail(), QPoint(2, 2));
  EXPECT_EQ(Colour(Mail()), kWhite);
  EXPECT_EQ(QWidget::mouseGrabber(), Mail());
  Release(Mail(), QPoint(2, 2));
  EXPECT_EQ(log, (std::vector<std::string>{"cue:SI", "open:mailto:quelvo@pasitel.example?Subject=Pasitel"}));
  EXPECT_EQ(Colour(Web()), kRed);
}

// The web link takes the grab and hears the release, but the press was on the mail link, so no
// click happens. The web link still goes back to the colour saved at the mail press.
TEST_F(LinksTest, PressDraggedFromTheMailLinkOntoTheWebLinkOpensNothing) {
  MoveTo(Mail(), Middle(Mail()));
  Press(Mail(), Middle(Mail()));
  MoveAway();
  MoveTo(Web(), Middle(Web()));
  EXPECT_EQ(Colour(Web()), kWhite) << "the web link hears the pointer over it";
  EXPECT_EQ(QWidget::mouseGrabber(), Web());
  Release(Web(), Middle(Web()));
  EXPECT_TRUE(log.empty()) << "the press belonged to the mail link, the release to the web link";
  EXPECT_EQ(Colour(Web()), kRed) << "the colour it had when the mail link was pressed";
}

// The colours and SavedLinkColor are read after the hover move, so only the effect of the right or
// middle press and release is compared.
TEST_F(LinksTest, OtherButtonsOnALinkChangeNoColourAndOpenNothing) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    for (toolkit::Label* link : {Web(), Mail()}) {
      MoveTo(link, Middle(link));
      const std::uint32_t web = Colour(Web()), mail = Colour(Mail()), saved = SavedLinkColor;
      Press(link, Middle(link), button);
      Release(link, Middle(link), button);
      EXPECT_EQ(Colour(Web()), web);
      EXPECT_EQ(Colour(Mail()), mail);
      EXPECT_EQ(SavedLinkColor, saved);
    }
  }
  EXPECT_TRUE(log.empty());
}

// Clicking the logo asks only for the no cue; the log's single entry shows that nothing was
// opened.
TEST_F(LinksTest, LogoSaysNoAndOpensNothing) {
  Press(form->Image2, Middle(form->Image2));
  Release(form->Image2, Middle(form->Image2));
  EXPECT_EQ(log, std::vector<std::string>{"cue:NO"});
}

// Each showing after a close asks for the about cue once; the cue from the showing in SetUp was
// already cleared.
TEST_F(LinksTest, EveryShowingAsksForTheAboutCue) {
  form->close();
  Show();
  form->close();
  Show();
  EXPECT_EQ(log, (std::vector<std::string>{"cue:ACERCA", "cue:ACERCA"}));
}

// Closing releases the grab that the hover took, but the white hover colour stays and is seen at
// the next showing.
TEST_F(LinksTest, ClosingLetsThePointerGoAndKeepsTheLinkColours) {
  MoveTo(Web(), Middle(Web()));
  ASSERT_EQ(QWidget::mouseGrabber(), Web());
  form->close();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  Show();
  EXPECT_EQ(Colour(Web()), kWhite) << "link colours carry over to the next showing";
}

}  // namespace
}  // namespace calculo::test
