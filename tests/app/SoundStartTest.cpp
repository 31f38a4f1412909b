// SPDX-License-Identifier: GPL-3.0-or-later

// The sound's life in the background: start-up does not hold up the caller and
// the cue asked for meanwhile plays once the device is open; the device closes
// after a stretch of silence and the next cue reopens it; shut-down at any
// moment is clean; without SDL the game is silent.
//
// SDL's disk driver writes into a named pipe that the test reads. Opening the
// pipe for writing waits until the test opens it for reading, so the test
// decides when a device may finish opening: requests made before that are
// certain to be made while the device is not yet there.

#include "SoundSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CueOutput.h"

namespace calculo {
namespace {

using test::Bytes;
using test::CountWhole;
using test::Find;

constexpr std::chrono::seconds kLimit{30};

// One device opening's output, read from the pipe until the device closes it.
class PipeReader {
 public:
  explicit PipeReader(std::string path) : path_(std::move(path)) {}
  ~PipeReader() { Take(); }

  // From now on the device may open.
  void Start() {
    state_ = std::make_shared<State>();
    reader_ = std::thread([path = path_, state = state_] {
      const int fd = open(path.c_str(), O_RDONLY);
      if (fd < 0) return;
      std::uint8_t chunk[4096];
      for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;)
        state->bytes.insert(state->bytes.end(), chunk, chunk + got);
      close(fd);
      state->done = true;
    });
  }

  // Everything written until the device was closed. Call once it is closed.
  Bytes Take() {
    if (!reader_.joinable()) return {};
    if (!test::WaitFor([&] { return state_->done.load(); })) {
      ADD_FAILURE() << "the device never closed the pipe";
      // A reader still waiting for a writer is let go by one that opens and
      // closes at once; one stuck reading is left behind.
      const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
      reader_.detach();
      return {};
    }
    reader_.join();
    return std::move(state_->bytes);
  }

 private:
  struct State {
    Bytes bytes;
    std::atomic<bool> done{false};
  };
  std::string path_;
  std::shared_ptr<State> state_;
  std::thread reader_;
};

class SoundStart : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::string(SDL_getenv("SDL_AUDIODRIVER")), "disk");
    dir_ = std::filesystem::temp_directory_path() / ("calculo-sound-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    pipe_ = (dir_ / "device.pipe").string();
    file_ = (dir_ / "device.raw").string();
    ASSERT_EQ(mkfifo(pipe_.c_str(), 0600), 0);
    UsePipe();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Where the disk driver writes; changed only while no sound system exists.
  void UsePipe() { setenv("SDL_DISKAUDIOFILE", pipe_.c_str(), 1); }
  void UseFile() { setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1); }

  static SoundOptions Options(std::chrono::milliseconds closeAfterSilence) {
    SoundOptions options;
    options.closeAfterSilence = closeAfterSilence;
    return options;
  }

  std::filesystem::path dir_;
  std::string pipe_;
  std::string file_;
};

// The output holds the expected cue whole, once, and nothing else; or, for no
// cue, nothing but silence.
void ExpectOnly(const Bytes& out, const Bytes& cue) {
  if (cue.empty()) {
    EXPECT_TRUE(test::AllSilence(out, 0, out.size())) << "something sounded";
    return;
  }
  EXPECT_EQ(CountWhole(out, cue), 1);
  const std::ptrdiff_t at = Find(out, cue);
  ASSERT_GE(at, 0) << "the cue never reached the device whole";
  EXPECT_TRUE(test::AllSilence(out, 0, static_cast<std::size_t>(at)))
      << "something sounded before the cue";
  EXPECT_TRUE(test::AllSilence(out, static_cast<std::size_t>(at) + cue.size(), out.size()))
      << "something sounded after the cue";
}

TEST_F(SoundStart, CuesAskedForBeforeTheDeviceOpensPlayTheLatestOnceItIs) {
  struct Case {
    std::vector<std::string_view> requests;
    std::string_view heard;  // empty: nothing
  };
  const std::vector<Case> cases = {
      {{"FALLO"}, "FALLO"},
      {{"REDOBLE"}, "REDOBLE"},
      {{"JUBILO", "PAUSA", "acerca"}, "ACERCA"},
      {{"SI", "ACIERTOJUEGO"}, "ACIERTOJUEGO"},
      {{"FALLO", "SI"}, ""},
      {{"NO"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "last asked: " << c.requests.back());
    PipeReader device(pipe_);
    Bytes expected;
    {
      SoundSystem sound(Options(kKeepOpen));
      for (const std::string_view name : c.requests) PlayCue(name);
      // The device cannot finish opening until the pipe has a reader.
      EXPECT_FALSE(sound.Started());
      EXPECT_FALSE(sound.HasDevice());
      EXPECT_EQ(sound.Sounding(), !c.heard.empty());
      device.Start();
      ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
      ASSERT_TRUE(sound.Audible());
      EXPECT_EQ(sound.Openings(), 1u);
      if (!c.heard.empty()) expected = test::OnDevice(sound, c.heard);
      ASSERT_TRUE(test::WaitUntilQuiet(sound));
    }
    ExpectOnly(device.Take(), expected);
  }
}

// The game's own set-up: nothing at all starts before the first cue, which is
// then played once everything is ready. Silence before it starts nothing.
TEST_F(SoundStart, ADormantSystemStartsOnlyWithTheFirstCueAndPlaysIt) {
  SoundOptions options = Options(kKeepOpen);
  options.startOnFirstCue = true;
  {
    SoundSystem unused(options);  // never asked for a cue: nothing to undo
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  PipeReader device(pipe_);
  Bytes expected;
  {
    SoundSystem sound(options);
    PlayCue("SI");
    PlayCue("no");
    EXPECT_FALSE(sound.Sounding());
    EXPECT_FALSE(sound.WaitUntilStarted(std::chrono::milliseconds(50)))
        << "silence started the sound";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(sound.Bank().Cues().empty());

    PlayCue("JEJEJE");
    EXPECT_TRUE(sound.Sounding());
    PlayCue("fallo");  // the latest wish wins here too
    // The device cannot finish opening until the pipe has a reader.
    EXPECT_FALSE(sound.Started());
    device.Start();
    ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
    ASSERT_TRUE(sound.Audible());
    EXPECT_EQ(sound.Openings(), 1u);
    expected = test::OnDevice(sound, "FALLO");
    ASSERT_TRUE(test::WaitUntilQuiet(sound));
  }
  ExpectOnly(device.Take(), expected);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SoundStart, DeviceClosesAfterSilenceAndTheNextCueReopensIt) {
  PipeReader device(pipe_);
  SoundSystem sound(Options(std::chrono::milliseconds(100)));
  // Asked for before the device can open, so that the device cannot close in
  // its first stretch of silence before the cue, however late the test runs.
  PlayCue("FALLO");
  device.Start();
  ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
  const Bytes fallo = test::OnDevice(sound, "FALLO");
  ASSERT_TRUE(test::WaitFor([&] { return sound.Openings() == 1 && !sound.HasDevice(); }))
      << "the device stayed open after the cue";
  ExpectOnly(device.Take(), fallo);
  EXPECT_TRUE(sound.Audible());

  // Closed: silence asks for nothing; a cue asks for the device, and the
  // latest request while it reopens is the one heard.
  PlayCue("SI");
  EXPECT_FALSE(sound.Sounding());
  PlayCue("ACIERTOJUEGO");
  EXPECT_TRUE(sound.Sounding());
  EXPECT_FALSE(sound.HasDevice());
  PlayCue("NO");
  EXPECT_FALSE(sound.Sounding());
  PlayCue("JEJEJE");
  device.Start();
  ASSERT_TRUE(test::WaitFor([&] { return sound.Openings() == 2; }));
  const Bytes jejeje = test::OnDevice(sound, "JEJEJE");
  ASSERT_TRUE(test::WaitFor([&] { return !sound.HasDevice(); }))
      << "the device stayed open after the cue";
  ExpectOnly(device.Take(), jejeje);
  EXPECT_EQ(sound.Openings(), 2u);
}

TEST_F(SoundStart, CuesAroundTheMomentTheDeviceClosesAreAllPlayed) {
  // With no stretch at all the device closes as each cue ends, so the cues
  // below meet it open, closing, closed or reopening; each must be played.
  UseFile();
  SoundSystem sound(Options(std::chrono::milliseconds(0)));
  ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    PlayCue(i % 2 == 0 ? "FALLO" : "SONIDOSI");
    ASSERT_TRUE(test::WaitFor([&] { return !sound.Sounding(); })) << "a cue was never played";
    // Once at least, the next cue meets the device closed, however the
    // others fall on a busy machine.
    if (i == 9) {
      ASSERT_TRUE(test::WaitFor([&] { return !sound.HasDevice(); }));
    }
  }
  ASSERT_TRUE(test::WaitFor([&] { return !sound.HasDevice(); })) << "the device stayed open";
  EXPECT_GE(sound.Openings(), 2u);
  EXPECT_TRUE(sound.Audible());
  // The disk driver starts its file afresh at each opening: the last one
  // holds the last cue.
  std::ifstream in(file_, std::ios::binary);
  const Bytes out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_GE(CountWhole(out, test::OnDevice(sound, "SONIDOSI")), 1);
}

TEST_F(SoundStart, ShutDownAtAnyMomentIsClean) {
  UseFile();
  using Step = std::function<void(SoundSystem&)>;
  const std::vector<std::pair<std::string, Step>> cases = {
      {"at once", [](SoundSystem&) {}},
      {"with a cue waiting for the device", [](SoundSystem&) { PlayCue("JUBILO"); }},
      {"just started", [](SoundSystem& s) { ASSERT_TRUE(s.WaitUntilStarted(kLimit)); }},
      {"while a cue sounds",
       [](SoundSystem& s) {
         ASSERT_TRUE(s.WaitUntilStarted(kLimit));
         PlayCue("JUBILO");
         const auto until = s.BuffersServed() + 3;
         ASSERT_TRUE(test::WaitFor([&] { return s.BuffersServed() >= until; }));
         EXPECT_TRUE(s.Sounding());
       }},
      {"while reopening",
       [](SoundSystem& s) {
         ASSERT_TRUE(s.WaitUntilStarted(kLimit));
         ASSERT_TRUE(test::WaitFor([&] { return !s.HasDevice(); }));
         PlayCue("FALLO");
       }},
  };
  for (const auto& [what, step] : cases) {
    SCOPED_TRACE(what);
    for (int round = 0; round < 5; ++round) {
      {
        SoundSystem sound(Options(std::chrono::milliseconds(20)));
        step(sound);
      }
      EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio was left running";
      PlayCue("FALLO");  // harmless once it is gone
    }
  }
}

TEST_F(SoundStart, WithoutSdlTheGameIsSilentAndPlayCueReturns) {
  UseFile();
  for (const char* library : {"libSDL2-that-is-not-there.so.0", "libc.so.6", ""}) {
    SCOPED_TRACE(library);
    SoundOptions options;
    options.library = library;
    SoundSystem sound(options);
    PlayCue("JUBILO");
    ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
    EXPECT_FALSE(sound.Audible());
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_FALSE(sound.Sounding()) << "the early cue is still waiting for a device";
    PlayCue("FALLO");
    PlayCue("SI");
    EXPECT_FALSE(sound.Sounding());
    EXPECT_EQ(sound.Openings(), 0u);
    EXPECT_EQ(sound.BuffersServed(), 0u);
    EXPECT_TRUE(sound.Bank().Cues().empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

TEST(SdlLibrary, LoadsOnlyACompleteSdl) {
  EXPECT_TRUE(LoadSdlAudio().has_value());
  EXPECT_TRUE(LoadSdlAudio(kSdlLibrary).has_value());
  for (const char* library :
       {"libSDL2-that-is-not-there.so.0", "libc.so.6", "", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(library == nullptr ? "null" : library);
    EXPECT_FALSE(LoadSdlAudio(library).has_value());
  }
}

}  // namespace
}  // namespace calculo
