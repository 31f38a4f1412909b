// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pictures that travel inside the executable, at ":/pictures/<file>".

#include <QImage>
#include <QPixmap>
#include <QString>

namespace toolkit {

// Loads ":/pictures/<file>". On a screen of device pixel ratio 2 or more it
// takes "<name>@2x.<ext>" when there is one, at the same logical size. A
// missing picture gives a null pixmap.
QPixmap LoadPicture(const QString& file);
QPixmap LoadPicture(const QString& file, qreal devicePixelRatio);

// A button glyph: the colour of the picture's bottom-left pixel becomes
// transparent wherever it occurs. The device pixel ratio is kept.
QPixmap TransparentGlyph(const QPixmap& picture);

// The logical (1x) size of a picture.
QSize LogicalSize(const QPixmap& picture);

// The logical size of ":/pictures/<file>", read from the file's header without
// decoding it; empty for a missing picture.
QSize PictureFileSize(const QString& file);

}  // namespace toolkit
