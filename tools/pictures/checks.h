// SPDX-License-Identifier: GPL-3.0-or-later

// Checks run on the files as written, read back from disk. Each returns the problems
// it found, empty when the picture is right.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QStringList>

namespace pictures {

QStringList CheckSize(const QImage& image, QSize expected);
QStringList CheckPalette(const QImage& image, int maxColours);
QStringList CheckWaveStrip(const QImage& image);
QStringList CheckCursor(const QImage& image);
QStringList CheckOneBitAlpha(const QImage& image);
// Button glyphs: the bottom-left pixel is `ground`, and every pixel of that colour is
// reachable from the picture's edge through ground, so no hole opens inside the shape.
QStringList CheckGlyphGround(const QImage& image, QRgb ground);
// The whole outer row and column of pixels show the flat ground `colour`, so the
// picture's square edge cannot be seen against a ground of that colour.
QStringList CheckBorder(const QImage& image, QRgb colour);

}  // namespace pictures
