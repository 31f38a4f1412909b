// SPDX-License-Identifier: GPL-3.0-or-later

// A small helper for the whole-program tests: reads the real screen of the X server
// the game runs on, as a player's eyes would.
//   calculo-probe pixel X Y            prints "R G B" of one screen pixel
//   calculo-probe grab X Y W H FILE    saves a screen rectangle as PNG
//   calculo-probe count X Y W H R G B [TOL]
//                                      prints how many pixels of the rectangle have
//                                      that colour (each channel within TOL, default 0)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

int Arg(char** argv, int i) { return std::atoi(argv[i]); }

QImage Grab(int x, int y, int w, int h) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0, x, y, w, h).toImage().convertToFormat(QImage::Format_RGB32);
}

int Usage() {
    std::fprintf(stderr, "usage: calculo-probe pixel X Y | grab X Y W H FILE | count X Y W H R G B [TOL]\n");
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
    return Usage();
}
