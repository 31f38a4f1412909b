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
// The wave strip drawn at `scale`: two colours, blue from its surface down to the bottom
// row, and a crest apex at scale times each x of WaveApexes(), and nowhere else.
QStringList CheckWaveStrip(const QImage& image, int scale);
// The pointing cursor drawn at `scale`: only opaque black, opaque white and transparent,
// the fingertip at the hot spot (6 * scale, 0) on its top row, and an outline at least
// `scale` pixels thick between the white hand and the transparent ground.
QStringList CheckCursor(const QImage& image, int scale);
// A tile that repeats: the step from its last column to its first (and last row to first)
// is no rougher than the roughest step between two neighbouring columns (rows) inside it.
QStringList CheckSeamless(const QImage& image);
// A 2x picture is drawn at its size, not enlarged from the 1x one: it differs from the 1x
// picture enlarged pixel by pixel and from it enlarged smoothly.
QStringList CheckNotEnlarged(const QImage& twoX, const QImage& oneX);
QStringList CheckOneBitAlpha(const QImage& image);
// Button glyphs: the bottom-left pixel is `ground`, and every pixel of that colour is
// reachable from the picture's edge through ground, so no hole opens inside the shape.
QStringList CheckGlyphGround(const QImage& image, QRgb ground);
// The whole outer row and column of pixels show the flat ground `colour`, so the
// picture's square edge cannot be seen against a ground of that colour.
QStringList CheckBorder(const QImage& image, QRgb colour);

}  // namespace pictures
