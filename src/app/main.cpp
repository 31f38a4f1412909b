// SPDX-License-Identifier: GPL-3.0-or-later

// Cálculo mental: start-up and shut-down.
//
// The main window is created first (which makes it the application's main
// window), the about box after it (see below); the main window is shown,
// centred, and the message loop runs until it is closed. A game in progress is
// simply abandoned, and the process exits with code 0.
//
// Start-up is arranged so that the window appears as soon as it can and the
// game stays light while it waits: fontconfig reads its files beside the
// connection to the display; the sound starts, on its own thread, with the
// first cue, and the drum roll of the window's first showing is held until
// the window is on the screen, so that starting the sound does not compete
// with that first paint; and the about box is built the first time
// "Acerca de..." asks for it, its marquee put where the ticks since start-up
// would have left it.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "AboutBox.h"
#include "MainWindow.h"
#include "Session.h"
#include "SoundSystem.h"
#include "Version.h"
#include "platform/Platform.h"
#include "toolkit/Fonts.h"
#include "toolkit/Timer.h"
#include "toolkit/hints/HintApplication.h"

// The two windows, set once at start-up.
calculo::MainWindow* FJuegoAgua = nullptr;
calculo::AboutBox* FAcerca = nullptr;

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

// A game without sound plays on; the player is told why, in the same style.
void SaySoundIsOff(calculo::Silence why, const char* detail) noexcept {
  if (why == calculo::Silence::NoLibrary) {
    std::fprintf(stderr,
                 "calculo: sin sonido: no se puede cargar %s (paquete libsdl2-2.0-0).\n"
                 "calculo: no sound: cannot load %s (package libsdl2-2.0-0).\n",
                 calculo::kSdlLibrary, calculo::kSdlLibrary);
  } else {
    const char* open = *detail != '\0' ? " (SDL: " : "";
    const char* close = *detail != '\0' ? ")" : "";
    std::fprintf(stderr,
                 "calculo: sin sonido: no se abre ninguna salida de audio%s%s%s.\n"
                 "calculo: no sound: no audio output would open%s%s%s.\n",
                 open, detail, close, open, detail, close);
  }
  std::fflush(stderr);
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

// Passes cues on to the sound, except that those asked for before the
// window's first paint wait for it: the latest of them is asked for once the
// repaint pass that first paints the window (and its flush to the display)
// has returned. Other work that the first paint need not wait for can be
// handed over too; it runs at the same moment, before the cue.
class CuesAfterFirstPaint : public QObject {
 public:
  // From now on, the first paint of `window` is the one waited for.
  void Watch(QWidget* window, std::function<void()> afterwards = {}) {
    window_ = window;
    afterwards_ = std::move(afterwards);
    qApp->installEventFilter(this);
  }

  void Play(std::string_view name) {
    if (painted_) {
      calculo::PlayCue(name);
    } else {
      waiting_ = std::string(name);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (window_ == nullptr || event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window_)
      return false;
    qApp->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
          painted_ = true;
          if (afterwards_) afterwards_();
          if (waiting_) calculo::PlayCue(*waiting_);
          waiting_.reset();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* window_ = nullptr;
  bool painted_ = false;
  std::optional<std::string> waiting_;
  std::function<void()> afterwards_;
};

// `calculo --version` and `calculo --help` answer on standard output and end
// the program before anything of the window system starts, so they work
// without a display; every other argument is ignored, as it always was. The
// exit code is 1 only if the answer could not be written.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") {
      std::fputs("calculo (Cálculo mental) " CALCULO_VERSION "\n", stdout);
    } else if (argument == "--help") {
      std::fputs(
          "Cálculo mental: resuelve las cuentas antes de que lleguen al agua. Uso: calculo (sin "
          "opciones).\n"
          "Mental arithmetic game: solve the sums before they reach the water. Usage: calculo (no "
          "options).\n",
          stdout);
    } else {
      continue;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = AnswerCommandLine(argc, argv)) return *answered;
  // The sound server's mixer shows the game with its icon. Before any thread
  // starts: changing the environment beside threads that read it is not safe.
  platform::ShowIconInSoundMixer(CALCULO_APP_ID);
  toolkit::FontConfigWarmUp fonts;
  previousHandler = qInstallMessageHandler(StartUpMessages);
  QApplication::setApplicationName(TitleFromExecutable(argc > 0 ? argv[0] : "calculo"));
  calculo::CommandLineWithPlatform commandLine(argc, argv, calculo::CurrentSessionEnvironment());
  QApplication app(commandLine.argc(), commandLine.argv());
  platform::UseUtf8CharacterLocale();
  qInstallMessageHandler(previousHandler);

  calculo::SoundOptions soundOptions;
  soundOptions.startOnFirstCue = true;
  soundOptions.reportSilence = SaySoundIsOff;
  calculo::SoundSystem sound(soundOptions);  // outlives both windows

  QApplication::setDesktopFileName(QStringLiteral(CALCULO_APP_ID));
  toolkit::HintApplication::Instance();      // hints on, as the toolkit starts them
  toolkit::InstallFontSubstitutions(fonts);  // waits for fontconfig

  CuesAfterFirstPaint cues;
  calculo::MainWindow mainWindow([&cues](std::string_view name) { cues.Play(name); });
  // The window manager takes the icon just as well once the window is up;
  // decoding it is no reason to keep the window waiting.
  cues.Watch(&mainWindow, [] { QApplication::setWindowIcon(MainIcon()); });
  FJuegoAgua = &mainWindow;
  std::unique_ptr<calculo::AboutBox> about;
  QElapsedTimer sinceStartUp;
  mainWindow.SetAboutBox([&about, &sinceStartUp]() -> toolkit::Form* {
    if (!about) {
      about = std::make_unique<calculo::AboutBox>(calculo::PlayCue);
      about->CatchUpMarquee(sinceStartUp.elapsed() / std::max(1, about->MarqueeInterval()));
      FAcerca = about.get();
    }
    return about.get();
  });

  sinceStartUp.start();
  mainWindow.show();
  const int exitCode = app.exec();
  FAcerca = nullptr;
  return exitCode;
}
