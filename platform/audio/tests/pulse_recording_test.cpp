// The player on a real sound server: a private PulseAudio with a null sink, recorded with
// parec, hears the 440 Hz tone at 440 Hz at the normal rate and at one and a half times, where
// a rate without pitch keeping would sound a fifth higher (660 Hz).

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/gst_audio_player.hpp"
#include "platform/audio/tests/audio_fixtures.hpp"
#include "platform/testing/child_process.hpp"

namespace platform::audio {
namespace {

namespace fs = std::filesystem;
using fixtures::ChildProcess;

constexpr int kRecordedRate = 44100;

// The tone's pitch in a recording: rising zero crossings over the samples louder than a tenth
// of full scale (the part where the tone sounds), per second.
double pitchOf(const std::vector<std::int16_t>& samples) {
  std::size_t first = samples.size(), last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] > 3276 || samples[i] < -3276) {
      first = std::min(first, i);
      last = i;
    }
  }
  if (last <= first + kRecordedRate / 10) return 0;
  int rising = 0;
  std::size_t from = 0, to = 0;
  for (std::size_t i = first + 1; i <= last; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      if (rising == 0) from = i;
      to = i;
      ++rising;
    }
  }
  return rising > 1
             ? (rising - 1) * static_cast<double>(kRecordedRate) / static_cast<double>(to - from)
             : 0;
}

class PulseRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access("/usr/bin/pulseaudio", X_OK) != 0 || ::access("/usr/bin/parec", X_OK) != 0) {
      GTEST_SKIP() << "pulseaudio or parec is not installed (tools/install-deps.sh installs both)";
    }
    folder_ = fs::temp_directory_path() / ("mv-pulse-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    socket_ = (folder_ / "native").string();
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--load=module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1",
            "--load=module-null-sink sink_name=marvane_test"},
        ChildProcess::Options{
            .environment = {{"PULSE_RUNTIME_PATH", folder_.string()}, {"HOME", folder_.string()}},
            .quiet = true});
    for (int i = 0; i < 500 && !fs::exists(socket_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(socket_)) << "pulseaudio did not start";
    context_ = g_main_context_new();
    testing::writeToneWav(folder_ / "tone.wav", 2.0, 440);
  }
  void TearDown() override {
    if (context_ != nullptr) g_main_context_unref(context_);
    server_.reset();
    fs::remove_all(folder_);
  }

  // Plays the tone at a rate into the null sink while parec records its monitor; the samples.
  std::vector<std::int16_t> recordAt(float rate) {
    const fs::path recording = folder_ / "recording.raw";
    fs::remove(recording);
    ChildProcess parec(
        {"parec", "--server=unix:" + socket_, "-d", "marvane_test.monitor", "--format=s16le",
         "--rate=" + std::to_string(kRecordedRate), "--channels=1", "--raw", recording.string()},
        {.quiet = true});
    GstAudioPlayer player({.sink = "pulsesink server=unix:" + socket_ + " device=marvane_test",
                           .cacheFolder = folder_,
                           .context = context_});
    bool done = false;
    player.setOnEvent([&](const AudioEvent& event) {
      done = done || std::holds_alternative<PlaybackEnded>(event) ||
             std::holds_alternative<PlaybackFailed>(event);
    });
    player.load((folder_ / "tone.wav").string(), rate, 0);
    player.play();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done && std::chrono::steady_clock::now() < end) {
      if (!g_main_context_iteration(context_, FALSE)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    EXPECT_TRUE(done) << "the tone did not end";
    player.release();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the sink's last buffer
    parec.stop();
    std::ifstream in(recording, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                             (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    }
    return samples;
  }

  fs::path folder_;
  std::string socket_;
  std::unique_ptr<ChildProcess> server_;
  GMainContext* context_ = nullptr;
};

TEST_F(PulseRecordingTest, TheToneKeepsItsPitchAtOneAndAtOneAndAHalfTimes) {
  for (const float rate : {1.0f, 1.5f}) {
    SCOPED_TRACE(rate);
    const auto samples = recordAt(rate);
    ASSERT_GT(samples.size(), static_cast<std::size_t>(kRecordedRate)) << "nothing was recorded";
    EXPECT_NEAR(pitchOf(samples), 440.0, 5.0);
  }
}

}  // namespace
}  // namespace platform::audio
