#include <gtest/gtest.h>

#include "toolkit/Pictures.h"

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
      {"cenefa.png", 2.0, {600, 14}, 1.0},  // no sharp twin: the plain one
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
