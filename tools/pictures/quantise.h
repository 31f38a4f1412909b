// SPDX-License-Identifier: GPL-3.0-or-later

// Reducing a drawn picture to a palette, for the pictures stored with one.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace pictures {

// Up to `count` colours that represent `image` well (median cut, weighted by how often
// each colour occurs). When the image has no more colours than that, they are its own
// colours exactly. The result depends only on the pixels, never on hashing order.
QList<QRgb> MedianCutPalette(const QImage& image, int count);

// `image` as an 8-bit indexed picture over `palette`, every pixel taking the nearest
// palette colour. The palette is kept as given, so unused entries stay in it.
QImage ToIndexed(const QImage& image, const QList<QRgb>& palette);

// ToIndexed over the image's own median-cut palette of at most `count` colours.
QImage ToIndexedOwnPalette(const QImage& image, int count);

}  // namespace pictures
