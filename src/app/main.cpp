// Cálculo mental: start-up and shut-down.
//
// The main window is created first (which makes it the application's main
// window), the about box second, hidden; then the main window is shown, centred,
// and the message loop runs until it is closed. A game in progress is simply
// abandoned, and the process exits with code 0.
//
// Start-up is arranged so that the window appears as soon as it can: fontconfig
// reads its files beside the connection to the display, and what nobody can
// reach before the main window is on the screen waits for its first paint: the
// sound then starts on its own thread (loading its library would otherwise
// hold up Qt's own loading of plugins), and the about box is built (or on the
// first click on "Acerca de...", should that come sooner).

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "CuePlayer.h"
#include "FrmAcerca.h"
#include "UJuegoAgua.h"
#include "toolkit/Fonts.h"
#include "toolkit/hints/HintApplication.h"

// The two windows, set once at start-up.
calculo::TFJuegoAgua* FJuegoAgua = nullptr;
calculo::TFAcerca* FAcerca = nullptr;

namespace {

// Without a display Qt gives up with a fatal message and an abort; the player
// gets one clear sentence and a plain failure code instead of a crash dump.
QtMessageHandler previousHandler = nullptr;
void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "calculo: no se puede abrir la ventana del juego (no hay pantalla disponible).\n"
                     "calculo: cannot open the game window (no display available).\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler) previousHandler(type, context, message);
}

// The application's title is the executable's file name cut at its first dot,
// every letter after the first in lower case (CALCULO.EXE gives "Calculo").
QString TitleFromExecutable(const char* argv0) {
    QString name = QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
    name = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

// The title bar and the task bar want small sizes only; the desktop's menu takes
// the large ones from the installed icon files, so they are not decoded here.
// With their sizes given, the pictures are decoded only when the window system
// asks for them, once.
QIcon MainIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/mainicon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/pictures/mainicon-64.png"), QSize(64, 64));
    return icon;
}

// Runs `then` once, after the repaint pass that first paints something of
// `window` (and its flush to the display) has returned and after whatever else
// that pass left waiting for it has run.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != window_)
            return false;
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(this, [this] { Later(then_); }, Qt::QueuedConnection);
        return false;
    }

private:
    // Queued behind the calls posted meanwhile.
    void Later(const std::function<void()>& what) {
        QMetaObject::invokeMethod(this, what, Qt::QueuedConnection);
    }

    QWidget* window_;
    std::function<void()> then_;
};

}  // namespace

int main(int argc, char** argv) {
    toolkit::FontConfigWarmUp fonts;
    previousHandler = qInstallMessageHandler(StartUpMessages);
    QApplication::setApplicationName(TitleFromExecutable(argc > 0 ? argv[0] : "calculo"));
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);

    std::unique_ptr<calculo::SoundSystem> sound;  // outlives both windows

    QApplication::setWindowIcon(MainIcon());
    QApplication::setDesktopFileName(QStringLiteral("calculo"));
    toolkit::InstallFontSubstitutions();
    toolkit::HintApplication::Instance();  // hints on, as the toolkit starts them
    fonts.Wait();

    calculo::TFJuegoAgua mainWindow(calculo::PlayCue);
    FJuegoAgua = &mainWindow;
    std::unique_ptr<calculo::TFAcerca> about;
    const auto aboutBox = [&about]() -> toolkit::Form* {
        if (!about) {
            about = std::make_unique<calculo::TFAcerca>(calculo::PlayCue);
            FAcerca = about.get();
        }
        return about.get();
    };
    mainWindow.SetAboutBox(aboutBox);
    new AfterFirstPaint(&mainWindow, [&sound, aboutBox] {
        sound = std::make_unique<calculo::SoundSystem>();
        aboutBox();
    });

    mainWindow.show();
    const int exitCode = app.exec();
    FAcerca = nullptr;
    return exitCode;
}
