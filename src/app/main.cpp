// Cálculo mental: start-up and shut-down.
//
// The main window is created first (which makes it the application's main
// window), the about box second, hidden; then the main window is shown, centred,
// and the message loop runs until it is closed. A game in progress is simply
// abandoned, and the process exits with code 0.

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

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
QIcon MainIcon() {
    QIcon icon;
    for (const char* file : {":/pictures/mainicon.png", ":/pictures/mainicon-64.png"})
        icon.addFile(QString::fromLatin1(file));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(StartUpMessages);
    QApplication::setApplicationName(TitleFromExecutable(argc > 0 ? argv[0] : "calculo"));
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);

    QApplication::setWindowIcon(MainIcon());
    QApplication::setDesktopFileName(QStringLiteral("calculo"));
    toolkit::InstallFontSubstitutions();
    toolkit::HintApplication::Instance();  // hints on, as the toolkit starts them

    calculo::SoundSystem sound;

    calculo::TFJuegoAgua mainWindow(calculo::PlayCue);
    FJuegoAgua = &mainWindow;
    calculo::TFAcerca about(calculo::PlayCue);
    FAcerca = &about;
    mainWindow.SetAboutBox(&about);

    mainWindow.show();
    return app.exec();
}
