// SPDX-License-Identifier: GPL-3.0-or-later

// A small helper for the whole-program tests: reads the real screen of the X server
// the game runs on, as a player's eyes would.
//   calculo-probe pixel X Y            prints "R G B" of one screen pixel
//   calculo-probe grab X Y W H FILE    saves a screen rectangle as PNG
//   calculo-probe count X Y W H R G B [TOL]
//                                      prints how many pixels of the rectangle have
//                                      that colour (each channel within TOL, default 0)
//   calculo-probe diff A.png B.png TOL  compares two pictures of one size: prints the
//                                      pixels that differ by more than TOL in any
//                                      channel, then each patch of them (pixels at most
//                                      8 apart) as "X Y W H PIXELS", largest first
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int Arg(char** argv, int i) { return std::atoi(argv[i]); }

QImage Grab(int x, int y, int w, int h) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0, x, y, w, h).toImage().convertToFormat(QImage::Format_RGB32);
}

struct Patch {
    QRect box;
    long pixels = 0;
};

// Patches of differing pixels: those within 8 pixels of each other belong together.
std::vector<Patch> Patches(const QImage& a, const QImage& b, int tol) {
    const int w = a.width(), h = a.height();
    std::vector<char> differs(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differs[std::size_t(y) * w + x] = std::abs(qRed(p) - qRed(q)) > tol ||
                                              std::abs(qGreen(p) - qGreen(q)) > tol ||
                                              std::abs(qBlue(p) - qBlue(q)) > tol;
        }
    std::vector<char> seen(differs.size(), 0);
    std::vector<Patch> patches;
    for (int i = 0; i < w * h; ++i) {
        if (!differs[std::size_t(i)] || seen[std::size_t(i)]) continue;
        Patch patch{QRect(i % w, i / w, 1, 1), 0};
        std::vector<int> todo{i};
        seen[std::size_t(i)] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % w, y = at / w;
            ++patch.pixels;
            patch.box = patch.box.united(QRect(x, y, 1, 1));
            for (int ny = std::max(0, y - 8); ny <= std::min(h - 1, y + 8); ++ny)
                for (int nx = std::max(0, x - 8); nx <= std::min(w - 1, x + 8); ++nx) {
                    const std::size_t n = std::size_t(ny) * w + nx;
                    if (differs[n] && !seen[n]) {
                        seen[n] = 1;
                        todo.push_back(ny * w + nx);
                    }
                }
        }
        patches.push_back(patch);
    }
    std::sort(patches.begin(), patches.end(),
              [](const Patch& l, const Patch& r) { return l.pixels > r.pixels; });
    return patches;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: calculo-probe pixel X Y | grab X Y W H FILE | count X Y W H R G B [TOL] | "
                 "diff A B TOL\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return Usage();
    const QByteArray cmd = argv[1];
    if (cmd == "pixel" && argc == 4) {
        const QImage img = Grab(Arg(argv, 2), Arg(argv, 3), 1, 1);
        if (img.isNull()) return 1;
        const QRgb c = img.pixel(0, 0);
        std::printf("%d %d %d\n", qRed(c), qGreen(c), qBlue(c));
        return 0;
    }
    if (cmd == "grab" && argc == 7) {
        const QImage img = Grab(Arg(argv, 2), Arg(argv, 3), Arg(argv, 4), Arg(argv, 5));
        return (!img.isNull() && img.save(QString::fromLocal8Bit(argv[6]))) ? 0 : 1;
    }
    if (cmd == "count" && (argc == 9 || argc == 10)) {
        const QImage img = Grab(Arg(argv, 2), Arg(argv, 3), Arg(argv, 4), Arg(argv, 5));
        if (img.isNull()) return 1;
        const int r = Arg(argv, 6), g = Arg(argv, 7), b = Arg(argv, 8);
        const int tol = argc == 10 ? Arg(argv, 9) : 0;
        long n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (std::abs(qRed(c) - r) <= tol && std::abs(qGreen(c) - g) <= tol &&
                    std::abs(qBlue(c) - b) <= tol)
                    ++n;
            }
        std::printf("%ld\n", n);
        return 0;
    }
    if (cmd == "diff" && argc == 5) {
        const QImage a = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || a.size() != b.size()) return 1;
        const std::vector<Patch> patches = Patches(a, b, Arg(argv, 4));
        long total = 0;
        for (const Patch& p : patches) total += p.pixels;
        std::printf("%ld\n", total);
        for (const Patch& p : patches)
            std::printf("%d %d %d %d %ld\n", p.box.x(), p.box.y(), p.box.width(), p.box.height(), p.pixels);
        return 0;
    }
    return Usage();
}
