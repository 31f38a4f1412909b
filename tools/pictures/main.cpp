// SPDX-License-Identifier: GPL-3.0-or-later

// make-pictures: draws every picture, the pointing cursor and the icon of the game.
//
//   cmake --build <build> --target make-pictures
//   QT_QPA_PLATFORM=offscreen <build>/bin/make-pictures resources/pictures
//   QT_QPA_PLATFORM=offscreen <build>/bin/make-pictures --check resources/pictures
//
// Writes all files into the given folder (created if missing), reads each one back and
// checks it: exact size, palette where one is required, the wave strip's crests, the
// cursor's three values, outline and hot spot, the marble's seamless wrap, the glyphs'
// transparent ground, the check mark's flat edge, and that every @2x picture is drawn
// at its size rather than enlarged from its 1x twin. With --check it writes nothing and
// only checks the files already there. Exit code 0 when every file passes, 1 otherwise,
// 2 on bad usage. The drawing uses no clock and no unseeded randomness, so a rerun with
// the same fonts gives the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <vector>

#include "checks.h"
#include "pictures.h"

namespace {

using pictures::CheckBorder;
using pictures::CheckGlyphGround;
using pictures::CheckOneBitAlpha;
using pictures::CheckPalette;

using Check = std::function<QStringList(const QImage&)>;
using ScaledCheck = std::function<QStringList(const QImage&, int scale)>;

struct Output {
  QString file;
  std::function<QImage()> draw;
  QSize size;
  Check check = [](const QImage&) { return QStringList(); };
  QString oneX = {};  // for a 2x picture, its 1x twin, written before it
};

// The 1x picture and its 2x twin share a painter, and a check told the scale.
void AddWithDouble(
    std::vector<Output>& list, const QString& name, std::function<QImage(int)> draw, QSize size,
    ScaledCheck check = [](const QImage&, int) { return QStringList(); }) {
  list.push_back({name + ".png", [draw] { return draw(1); }, size,
                  [check](const QImage& i) { return check(i, 1); }});
  list.push_back({name + "@2x.png", [draw] { return draw(2); }, size * 2,
                  [check](const QImage& i) { return check(i, 2); }, name + ".png"});
}

std::vector<Output> AllOutputs() {
  using namespace pictures;
  std::vector<Output> list;
  AddWithDouble(list, "marmol", Marble, {128, 128},
                [](const QImage& i, int) { return CheckPalette(i, 16) + CheckSeamless(i); });
  AddWithDouble(list, "cabecera", Banner, {481, 59},
                [](const QImage& i, int) { return CheckPalette(i, 256); });
  AddWithDouble(list, "check", CheckMark, {100, 100},
                [](const QImage& i, int) { return CheckBorder(i, kCheckGround); });
  AddWithDouble(list, "juegoterminado", GameOver, {150, 60},
                [](const QImage& i, int) { return CheckPalette(i, 256); });
  AddWithDouble(list, "cenefa", WaveStrip, {600, 14}, [](const QImage& i, int scale) {
    return CheckPalette(i, 16) + CheckWaveStrip(i, scale);
  });
  AddWithDouble(list, "pausa", PauseGlyph, {29, 29},
                [](const QImage& i, int) { return CheckGlyphGround(i, kPauseGround); });
  AddWithDouble(list, "play", PlayGlyph, {29, 29}, [](const QImage& i, int) {
    return CheckPalette(i, 256) + CheckGlyphGround(i, kPlayGround);
  });
  AddWithDouble(list, "casa", HouseGlyph, {24, 24},
                [](const QImage& i, int) { return CheckGlyphGround(i, kHouseGround); });
  AddWithDouble(list, "acerca_fondo", AboutBackground, {384, 288},
                [](const QImage& i, int) { return CheckPalette(i, 16); });
  AddWithDouble(list, "logo", Logo, {49, 49});
  AddWithDouble(list, "aceptar", [](int scale) { return AcceptButton(false, scale); }, {106, 39});
  AddWithDouble(list, "aceptar_lit", [](int scale) { return AcceptButton(true, scale); },
                {106, 39});
  AddWithDouble(list, "apuntando", PointingCursor, {32, 32}, CheckCursor);
  list.push_back({"mainicon.png", [] { return AppIcon(32); }, {32, 32}, CheckOneBitAlpha});
  list.push_back({"mainicon@2x.png", [] { return AppIcon(64); }, {64, 64}});
  for (int size : {48, 64, 128, 256}) {
    list.push_back({QStringLiteral("mainicon-%1.png").arg(size), [size] { return AppIcon(size); }, {size, size}});
  }
  return list;
}

// Writes one picture (unless only checking), reads it back and checks it; returns its
// problems.
QStringList WriteAndCheck(const QDir& folder, const Output& out, bool write) {
  const QString path = folder.filePath(out.file);
  if (write) {
    QImageWriter writer(path, "png");
    if (!writer.write(out.draw())) return {QStringLiteral("cannot be written: %1").arg(writer.errorString())};
  }
  QImage back(path, "png");
  back.setDevicePixelRatio(1);  // a name ending in @2x makes Qt report a ratio of 2
  QStringList problems = pictures::CheckSize(back, out.size);
  if (problems.isEmpty()) problems += out.check(back);
  if (problems.isEmpty() && !out.oneX.isEmpty()) {
    problems += pictures::CheckNotEnlarged(back, QImage(folder.filePath(out.oneX), "png"));
  }
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const bool checkOnly = args.size() == 3 && args[1] == QStringLiteral("--check");
  if (args.size() != 2 && !checkOnly) {
    std::fprintf(stderr, "usage: make-pictures [--check] <folder>\n");
    return 2;
  }
  QDir folder(args.last());
  if (!checkOnly && !folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(args.last()));
    return 1;
  }
  int failures = 0;
  for (const Output& out : AllOutputs()) {
    const QStringList problems = WriteAndCheck(folder, out, !checkOnly);
    std::fflush(stdout);  // keep each file's problems next to its line
    for (const QString& p : problems.mid(0, 10)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(out.file), qPrintable(p));
    }
    if (problems.size() > 10) std::fprintf(stderr, "%s: ... %d more\n", qPrintable(out.file), int(problems.size()) - 10);
    failures += !problems.isEmpty();
    std::printf("%-24s %s\n", qPrintable(out.file), problems.isEmpty() ? "ok" : "FAILED");
  }
  return failures == 0 ? 0 : 1;
}
