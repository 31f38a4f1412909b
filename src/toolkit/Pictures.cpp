// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace toolkit {

namespace {

QString DoubleName(const QString& file) {
  const QFileInfo info(file);
  const QString dir = info.path() == QStringLiteral(".") ? QString() : info.path() + u'/';
  return dir + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

}  // namespace

QPixmap LoadPicture(const QString& file) {
  // Without a QGuiApplication the ratio is taken as 1.
  return LoadPicture(file, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap LoadPicture(const QString& file, qreal devicePixelRatio) {
  const QString base = QStringLiteral(":/pictures/");
  // A double-size file is tried only at ratio 2 or above; when it is absent, the plain file is
  // loaded.
  if (devicePixelRatio >= 2.0) {
    QPixmap sharp(base + DoubleName(file));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return sharp;
    }
  }
  return QPixmap(base + file);
}

QPixmap TransparentGlyph(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel gives the key colour; every pixel of exactly that colour becomes fully
  // transparent.
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  QPixmap glyph = QPixmap::fromImage(image);
  // The ratio is carried over so that a @2x glyph keeps its logical size.
  glyph.setDevicePixelRatio(picture.devicePixelRatio());
  return glyph;
}

QSize LogicalSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

QSize PictureFileSize(const QString& file) {
  const QSize size = QImageReader(QStringLiteral(":/pictures/") + file).size();
  // A missing or unreadable file gives an empty size, which Image treats as no picture.
  return size.isValid() ? size : QSize();
}

}  // namespace toolkit
