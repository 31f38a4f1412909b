// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "toolkit/Pictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include "toolkit/Image.h"

using toolkit::LoadPicture;
using toolkit::LogicalSize;

TEST(Pictures, AMissingPictureIsNullNotACrash) {
  EXPECT_TRUE(LoadPicture(QStringLiteral("no-such-picture.png")).isNull());
  EXPECT_TRUE(LoadPicture(QStringLiteral("no-such-picture.png"), 2.0).isNull());
}

TEST(Pictures, SharpScreensGetTheDoubleSizePictureAtTheSameLogicalSize) {
  struct Case {
    const char* file;
    qreal screenRatio;
    QSize logical;
    qreal pictureRatio;
  };
  const Case cases[]{
      {"check.png", 1.0, {100, 100}, 1.0},
      {"check.png", 2.0, {100, 100}, 2.0},
      {"play.png", 2.0, {29, 29}, 2.0},
      {"casa.png", 3.0, {24, 24}, 2.0},
      {"mainicon-64.png", 2.0, {64, 64}, 1.0},  // no sharp twin: the plain one
      {"marmol.png", 1.0, {128, 128}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.screenRatio));
    const QPixmap picture = LoadPicture(QString::fromLatin1(c.file), c.screenRatio);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(LogicalSize(picture), c.logical);
    EXPECT_EQ(picture.devicePixelRatio(), c.pictureRatio);
  }
}

// On a screen scaled 2x every picture a window shows is drawn from its @2x twin, which
// must be exactly twice its size: a missing twin leaves the picture pixel-doubled, a
// twin of another size lays it out wrongly. Only the icon's fixed sizes (mainicon-NN.png),
// handed to the desktop as they are, have none.
TEST(Pictures, EveryPictureHasATwinAtTwiceItsSize) {
  const QRegularExpression iconSize(QStringLiteral("^mainicon-[0-9]+\\.png$"));
  QStringList walked;
  QDirIterator catalogue(QStringLiteral(":/pictures"));
  while (catalogue.hasNext()) {
    const QFileInfo file(catalogue.next());
    const QString name = file.fileName();
    if (name.contains(QStringLiteral("@2x.")) || iconSize.match(name).hasMatch()) continue;
    SCOPED_TRACE(name.toStdString());
    walked << name;
    const QImage plain(file.filePath());
    const QImage sharp(file.path() + u'/' + file.completeBaseName() + QStringLiteral("@2x.") +
                       file.suffix());
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(sharp.isNull()) << "has no @2x twin";
    EXPECT_EQ(sharp.size(), plain.size() * 2);
  }
  // The walk saw every picture the windows load, so it cannot pass by finding none.
  for (const char* shown :
       {"marmol.png", "cabecera.png", "check.png", "juegoterminado.png", "cenefa.png", "pausa.png",
        "play.png", "casa.png", "acerca_fondo.png", "logo.png", "aceptar.png", "aceptar_lit.png",
        "apuntando.png", "mainicon.png"}) {
    EXPECT_TRUE(walked.contains(QString::fromLatin1(shown))) << shown;
  }
}

// An image claims to paint every pixel itself only when it truly does: its
// picture has no transparency and covers the control (or is stretched over
// it). Otherwise Qt must keep painting the parent beneath it.
TEST(Pictures, AnImageIsOpaqueOnlyWhenItsPictureCoversItWithoutTransparency) {
  struct Case {
    const char* what;
    bool alpha;
    QSize picture;
    QSize control;
    bool stretch;
    bool opaque;
  };
  const Case cases[] = {
      {"solid, same size", false, {600, 14}, {600, 14}, false, true},
      {"solid, larger than the control (clipped)", false, {600, 14}, {100, 10}, false, true},
      {"solid, narrower than the control", false, {50, 14}, {600, 14}, false, false},
      {"solid, shorter than the control", false, {600, 10}, {600, 14}, false, false},
      {"solid, small but stretched", false, {50, 5}, {600, 14}, true, true},
      {"with transparency, same size", true, {600, 14}, {600, 14}, false, false},
      {"with transparency, stretched", true, {50, 5}, {600, 14}, true, false},
      {"no picture", false, {0, 0}, {600, 14}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toolkit::Image image;
    image.resize(c.control);
    image.SetStretch(c.stretch);
    if (!c.picture.isEmpty()) {
      QImage picture(c.picture, c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
      picture.fill(c.alpha ? Qt::transparent : Qt::blue);
      image.SetPicture(picture);
    }
    EXPECT_EQ(image.testAttribute(Qt::WA_OpaquePaintEvent), c.opaque);
  }
}

// Growing the control past its picture takes the claim back.
TEST(Pictures, AnImageResizedBeyondItsPictureStopsBeingOpaque) {
  toolkit::Image image;
  image.resize(600, 14);
  QImage picture(600, 14, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  image.SetPicture(picture);
  image.show();
  ASSERT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
  image.resize(700, 14);
  EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
  image.resize(600, 14);
  EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
}
