// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A test bench for the about box: one box per test, its cues and opened
// addresses recorded in one log (so their order shows), the hidden message's
// wait recorded instead of slept, and the pointer driven through the window so
// that mouse capture routes events as it does for a player.

#include <QApplication>
#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AboutBoxView.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"

namespace calculo::test {

// Receives what the box asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<QUrl> urls;
 public slots:
  void open(const QUrl& url) {
    urls.push_back(url);
    if (log) log->push_back("open:" + url.toString().toStdString());
  }
};

// The offscreen platform warns that it cannot grab the mouse or raise a
// window; the toolkit's own capture works all the same. Other messages pass.
inline void QuietOffscreenWarnings() {
  static const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
        if (previous) previous(type, context, message);
      });
}

class AcercaRig : public ::testing::Test {
 protected:
  void SetUp() override {
    QuietOffscreenWarnings();
    toolkit::InstallFontSubstitutions();
    QApplication::setQuitOnLastWindowClosed(false);
    urls_.log = &log;
    for (const char* scheme : {"https", "http", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls_, "open");
    form = std::make_unique<AboutBoxView>(
        [this](std::string_view cue) { log.push_back("cue:" + std::string(cue)); },
        [this](int ms) {
          sleeps.push_back(ms);
          if (duringSleep) duringSleep();
        });
  }

  void TearDown() override {
    form.reset();
    for (const char* scheme : {"https", "http", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  // Shows the box and rests the pointer on its outer bevel, over no control
  // with a handler. (The toolkit drops a move to where the pointer already is,
  // so each test's first move must not start from the last test's spot.)
  void Show() {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseMove(Window(), QPoint(1, 1));
  }

  QWindow* Window() const { return form->windowHandle(); }
  QPoint InWindow(const QWidget* w, QPoint p) const { return w->mapTo(form.get(), p); }

  // The pointer, as a player moves it: positions are relative to `w`.
  void MoveTo(const QWidget* w, QPoint p) { QTest::mouseMove(Window(), InWindow(w, p)); }
  void Press(const QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mousePress(Window(), b, m, InWindow(w, p));
  }
  void Release(const QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseRelease(Window(), b, m, InWindow(w, p));
  }
  static QPoint Middle(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

  static std::uint32_t Colour(const toolkit::Label* label) { return toolkit::ToBgr(label->FontColor()); }

  std::vector<std::string> Opened() const {
    std::vector<std::string> out;
    for (const std::string& entry : log)
      if (entry.rfind("open:", 0) == 0) out.push_back(entry);
    return out;
  }

  static constexpr std::uint32_t kRed = 0x0000FF;
  static constexpr std::uint32_t kWhite = 0xFFFFFF;
  static constexpr std::uint32_t kPurple = 0x800080;

  std::unique_ptr<AboutBoxView> form;
  std::vector<std::string> log;  // "cue:NAME" and "open:URL", in order
  std::vector<int> sleeps;       // every wait the box asked for, in ms
  std::function<void()> duringSleep;
  UrlRecorder urls_;
};

}  // namespace calculo::test
