// SPDX-License-Identifier: GPL-3.0-or-later

// The header banner across the top of the main window: the maker's download banner.
// Left to right: a glossy globe over a "DESCARGAS" caption, the brand name in blue
// script, the green slogan with a curved arrow sweeping under it towards a small user
// figure wearing a rosette, and a round red price tag that says GRATIS.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include "canvas.h"
#include "pictures.h"
#include "quantise.h"

namespace pictures {

namespace {

// These are the banner's logical size. Banner multiplies the canvas by `scale` and paints through
// p.scale, so every coordinate below is in these units.
constexpr int kWidth = 481;
constexpr int kHeight = 59;

// Frame must run first: it switches antialiasing off so its two one-pixel rectangles, dark outside
// and light inside, sit on whole pixel rows at half-pixel centres. It then switches antialiasing
// on for every later part.
void Frame(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 150, 155), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
  p.setPen(QPen(QColor(225, 225, 230), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3));
  p.setRenderHint(QPainter::Antialiasing);
}

// Text with a white halo and a soft outline, so it stands clear of anything behind it.
void HaloText(QPainter& p, const QPainterPath& text, const QBrush& fill, QColor edge, qreal halo) {
  // The wide white stroke goes down first. The fill and its thin edge are drawn over it, so only
  // the outer half of the halo stays visible around the letters.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(text);
  p.setPen(QPen(edge, 0.9));
  p.setBrush(fill);
  p.drawPath(text);
}

void Globe(QPainter& p, QPointF c, qreal r) {
  // The ground shadow is a round radial gradient squashed to 0.18 of its height about its own
  // centre, one pixel below the globe. The translate, scale, translate steps keep that centre
  // fixed while it is flattened.
  QRadialGradient floor(c + QPointF(0, r + 1), r * 0.9);
  floor.setColorAt(0.0, QColor(0, 0, 0, 60));
  floor.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.save();
  p.translate(c + QPointF(0, r + 1));
  p.scale(1, 0.18);
  p.translate(-(c + QPointF(0, r + 1)));
  p.setPen(Qt::NoPen);
  p.setBrush(floor);
  p.drawEllipse(c + QPointF(0, r + 1), r * 0.9, r * 0.9);
  p.restore();

  // The focal point up and to the left of centre puts the bright spot off-centre, as on a lit
  // sphere.
  QRadialGradient sea(c, r, c + QPointF(-r * 0.35, -r * 0.4));
  sea.setColorAt(0.0, QColor(170, 220, 255));
  sea.setColorAt(0.55, QColor(40, 120, 230));
  sea.setColorAt(1.0, QColor(10, 45, 150));
  p.setPen(QPen(QColor(10, 40, 120), 1.0));
  p.setBrush(sea);
  p.drawEllipse(c, r, r);

  // Meridians and parallels, faint, inside the globe only.
  QPainterPath ball;
  // The clip sits half a pixel inside the globe so the grid lines never paint over its dark
  // outline.
  ball.addEllipse(c, r - 0.5, r - 0.5);
  p.save();
  p.setClipPath(ball);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 110), 0.9));
  // Meridians are full-height ellipses of narrower widths. Parallels are curves bowing downward
  // with their ends lifted by 0.2 r k. For k = 0.55 and r = 20 the middle row is y = 36, the ends
  // are at 33.8 and the control point is at 41.
  for (qreal k : {0.25, 0.6, 0.9}) p.drawEllipse(c, r * k, r);
  p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
  for (qreal k : {-0.55, 0.0, 0.55}) {
    const qreal y = c.y() + k * r;
    QPainterPath parallel;
    parallel.moveTo(c.x() - r, y - 0.2 * r * k);
    parallel.quadTo(c.x(), y + 0.25 * r, c.x() + r, y - 0.2 * r * k);
    p.drawPath(parallel);
  }
  p.restore();

  QLinearGradient shine(0, c.y() - r, 0, c.y());
  shine.setColorAt(0.0, QColor(255, 255, 255, 220));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  // The gloss ellipse reaches nearly to the globe's top and stops just below its centre line.
  p.drawEllipse(QRectF(c.x() - r * 0.7, c.y() - r * 0.93, r * 1.4, r * 0.95));

  // A download arrow on the globe's face.
  QPainterPath arrow;
  const qreal x = c.x(), y = c.y();
  // The shaft is 6 units wide, running from 8 above the centre to 1 below it, and the head is 14
  // wide with its tip 9 below. It is drawn twice, first as a wide white outline and then as the
  // green fill with a dark edge, so it reads against the blue.
  arrow.addPolygon(QPolygonF({{x - 3, y - 8}, {x + 3, y - 8}, {x + 3, y + 1}, {x + 7, y + 1},
                              {x, y + 9}, {x - 7, y + 1}, {x - 3, y + 1}}));
  arrow.closeSubpath();
  QLinearGradient green(0, y - 8, 0, y + 9);
  green.setColorAt(0.0, QColor(170, 250, 120));
  green.setColorAt(1.0, QColor(30, 160, 30));
  p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arrow);
  p.setPen(QPen(QColor(10, 100, 20), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(green);
  p.drawPath(arrow);
}

void Caption(QPainter& p, QPointF centre) {
  QFont font = PixelFont(QStringLiteral("Liberation Sans"), 9, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  const QPainterPath text = CentredText(QStringLiteral("DESCARGAS"), font, centre);
  p.setPen(Qt::NoPen);
  p.fillPath(text, QColor(20, 60, 160));
}

// The swash is turned into an outline and united with the word, so the shadow, halo and gradient
// treat the brand as one shape.
void Brand(QPainter& p) {
  const QFont font = PixelFont(QStringLiteral("Liberation Serif"), 42, true, true);
  const QPainterPath word = CentredText(QStringLiteral("Pasitel"), font, {128, 26});
  // A swash from the foot of the P under the whole word, as a pen would end it.
  QPainterPath swash;
  swash.moveTo(72, 47);
  swash.cubicTo(110, 53, 160, 49, 190, 40);
  QPainterPathStroker stroker;
  stroker.setWidth(2.6);
  stroker.setCapStyle(Qt::RoundCap);
  QPainterPath brand = word.united(stroker.createStroke(swash));
  p.setPen(Qt::NoPen);
  // The offset shadow is painted before the halo, so the white halo hides the part of it that
  // touches the letters.
  p.fillPath(brand.translated(1.2, 1.5), QColor(0, 20, 80, 70));
  QLinearGradient ink(0, 8, 0, 48);
  ink.setColorAt(0.0, QColor(90, 160, 255));
  ink.setColorAt(0.5, QColor(20, 80, 220));
  ink.setColorAt(1.0, QColor(5, 40, 150));
  HaloText(p, brand, ink, QColor(0, 30, 110), 2.5);
}

void Slogan(QPainter& p) {
  const QFont font = PixelFont(QStringLiteral("Liberation Sans"), 16, true, true);
  const QPainterPath text = CentredText(QStringLiteral("¡Gratis para tu PC!"), font, {287, 18});
  QLinearGradient green(0, 10, 0, 26);
  green.setColorAt(0.0, QColor(60, 190, 40));
  green.setColorAt(1.0, QColor(0, 120, 20));
  HaloText(p, text, green, QColor(0, 90, 10), 2.0);
}

// A fat green arrow curving from under the slogan up to the user figure.
void CurvedArrow(QPainter& p) {
  // The shaft is the outline of a 5-wide stroke along the spine. The head is then added as a
  // triangle whose axis runs from `back` to `tip`.
  QPainterPath spine;
  spine.moveTo(228, 33);
  spine.cubicTo(252, 56, 330, 58, 365, 41);
  QPainterPathStroker stroker;
  stroker.setWidth(5);
  stroker.setCapStyle(Qt::RoundCap);
  QPainterPath shaft = stroker.createStroke(spine);
  // Head: a triangle on the end of the spine, pointing along it.
  const QPointF tip(376, 34);
  const QPointF back(362, 42.5);
  // Here tip - back = (14, -8.5) with length about 16.38, giving along ≈ (0.855, -0.519) and
  // across ≈ (0.519, 0.855). The triangle's base is therefore 14 units wide, perpendicular to the
  // arrow's direction.
  const QPointF along = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
  const QPointF across(-along.y(), along.x());
  QPainterPath head;
  head.addPolygon(QPolygonF({tip, back + across * 7, back - across * 7}));
  head.closeSubpath();
  // Uniting and simplifying merge shaft and head into one outline, so the edge pen does not trace
  // the seam where they overlap.
  const QPainterPath arrow = shaft.united(head).simplified();
  QLinearGradient green(0, 32, 0, 54);
  green.setColorAt(0.0, QColor(150, 230, 90));
  green.setColorAt(1.0, QColor(20, 140, 30));
  p.setPen(QPen(QColor(10, 100, 20), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(green);
  p.drawPath(arrow);
}

// A small person, head and shoulders, with a prize rosette pinned on the chest.
void User(QPainter& p, QPointF at) {
  // `at` is the figure's top centre: the head is centred 13 below it and the shoulders run from 22
  // to 44 below it.
  const qreal x = at.x(), y = at.y();
  QPainterPath body;
  body.moveTo(x - 13, y + 44);
  body.cubicTo(x - 13, y + 28, x - 8, y + 22, x, y + 22);
  body.cubicTo(x + 8, y + 22, x + 13, y + 28, x + 13, y + 44);
  body.closeSubpath();
  QLinearGradient cloth(x - 13, 0, x + 13, 0);
  cloth.setColorAt(0.0, QColor(70, 110, 200));
  cloth.setColorAt(0.4, QColor(120, 160, 240));
  cloth.setColorAt(1.0, QColor(30, 60, 150));
  p.setPen(QPen(QColor(20, 40, 110), 0.9));
  p.setBrush(cloth);
  p.drawPath(body);
  QRadialGradient skin(QPointF(x, y + 13), 8, QPointF(x - 2.5, y + 10));
  skin.setColorAt(0.0, QColor(255, 230, 200));
  skin.setColorAt(1.0, QColor(225, 160, 115));
  p.setPen(QPen(QColor(140, 80, 40), 0.9));
  p.setBrush(skin);
  p.drawEllipse(QPointF(x, y + 13), 7, 7.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 55, 25));
  QPainterPath hair;
  hair.moveTo(x - 7, y + 12);
  hair.cubicTo(x - 7, y + 3, x + 7, y + 3, x + 7, y + 12);
  hair.cubicTo(x + 4, y + 8, x - 3, y + 8, x - 7, y + 12);
  p.drawPath(hair);

  // Rosette: two ribbon tails under a pleated gold disc with a red heart.
  const QPointF r(x + 5, y + 32);
  // The two red tails mirror each other about the rosette's centre, each with a notched end.
  p.setBrush(QColor(200, 20, 30));
  p.drawPolygon(QPolygonF({r + QPointF(-3, 0), r + QPointF(-5, 10), r + QPointF(-2.5, 8), r + QPointF(-0.5, 10.5), r}));
  p.drawPolygon(QPolygonF({r + QPointF(3, 0), r + QPointF(5, 10), r + QPointF(2.5, 8), r + QPointF(0.5, 10.5), r}));
  QPainterPath pleats;
  // The 24 points are 15 degrees apart, alternating between radii 5.0 and 4.1, which gives twelve
  // outer points and twelve inner ones as a crimped edge.
  for (int i = 0; i < 24; ++i) {
    const qreal angle = i * 3.14159265358979 / 12;
    const qreal radius = i % 2 ? 4.1 : 5.0;
    const QPointF pt = r + QPointF(std::cos(angle), std::sin(angle)) * radius;
    if (i == 0) pleats.moveTo(pt); else pleats.lineTo(pt);
  }
  pleats.closeSubpath();
  QRadialGradient gold(r, 5, r + QPointF(-1.5, -1.5));
  gold.setColorAt(0.0, QColor(255, 245, 170));
  gold.setColorAt(1.0, QColor(220, 160, 10));
  p.setPen(QPen(QColor(150, 100, 0), 0.6));
  p.setBrush(gold);
  p.drawPath(pleats);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 30));
  p.drawEllipse(r, 2.1, 2.1);
}

// The tag is built up in layers: an offset translucent shadow, the red disc, a dashed ring 3
// inside the edge and a white hole 6.5 below the top. With the centre at (450, 29.5) and r = 25,
// the hole is centred at y = 8.
void PriceTag(QPainter& p, QPointF c, qreal r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawEllipse(c + QPointF(1.5, 2), r, r);
  QRadialGradient red(c, r, c + QPointF(-r * 0.35, -r * 0.4));
  red.setColorAt(0.0, QColor(255, 140, 120));
  red.setColorAt(0.5, QColor(225, 25, 20));
  red.setColorAt(1.0, QColor(150, 0, 0));
  p.setPen(QPen(QColor(110, 0, 0), 1.0));
  p.setBrush(red);
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 230), 1.0, Qt::DashLine));
  p.drawEllipse(c, r - 3, r - 3);
  // The hole of the tag, at the top.
  p.setPen(QPen(QColor(110, 0, 0), 0.8));
  p.setBrush(Qt::white);
  p.drawEllipse(c + QPointF(0, -r + 6.5), 2, 2);

  p.save();
  // The word is centred on the origin before rotating, so it turns by -14 degrees about its own
  // middle, 2 units below the tag's centre.
  p.translate(c + QPointF(0, 2));
  p.rotate(-14);
  QFont font = PixelFont(QStringLiteral("Liberation Sans"), 10, true);
  const QPainterPath word = CentredText(QStringLiteral("GRATIS"), font, {0, 0});
  p.setPen(Qt::NoPen);
  p.fillPath(word.translated(0.8, 0.8), QColor(90, 0, 0, 160));
  p.fillPath(word, Qt::white);
  p.restore();

  QLinearGradient shine(0, c.y() - r, 0, c.y());
  shine.setColorAt(0.0, QColor(255, 255, 255, 150));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  QPainterPath disc;
  disc.addEllipse(c, r - 1, r - 1);
  QPainterPath upper;
  upper.addEllipse(QRectF(c.x() - r * 0.8, c.y() - r * 0.98, r * 1.6, r * 0.9));
  QPainterPath hole;
  hole.addEllipse(c + QPointF(0, -r + 6.5), 3, 3);
  // The gloss is limited to the upper part of the disc. A circle of radius 3, larger than the
  // drawn hole of radius 2, is cut out of it, so the hole and its outline stay unglossed.
  p.drawPath(disc.intersected(upper).subtracted(hole));
}

}  // namespace

// The parts are painted in order over a white canvas: frame, globe and caption, brand, slogan,
// then the arrow before the figure and the tag, so later parts cover earlier ones where they
// overlap.
QImage Banner(int scale) {
  QImage image = NewCanvas(kWidth * scale, kHeight * scale, Qt::white);
  QPainter p(&image);
  p.scale(scale, scale);
  Frame(p);
  Globe(p, {32, 25}, 20);
  Caption(p, {32, 52});
  Brand(p);
  Slogan(p);
  CurvedArrow(p);
  User(p, {397, 6});
  PriceTag(p, {450, 29.5}, 25);
  p.end();
  return ToIndexedOwnPalette(image, 256);
}

}  // namespace pictures
