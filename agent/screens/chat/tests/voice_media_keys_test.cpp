// The voice player behind the desktop's media controls for real: MPRIS on a private session
// bus, driven by playerctl as a shell's media keys drive it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/media_controls/mpris_controls.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/testing/private_bus.hpp"
#include "platform/tools/tool_runner.hpp"

namespace MarvaneChat {
namespace {

using platform::audio::ControlChanged;
using platform::audio::LengthKnown;
using platform::audio::PlaybackEnded;
using platform::audio::TimeControl;
using platform::fixtures::eventually;
using platform::fixtures::PrivateBus;
using Scripted = platform::audio::testing::ScriptedAudioPlayer;

// Members are destroyed in reverse order, which the setup relies on: the player goes before the
// controls it was given, those before the executor they post to, and the private bus last.
class VoiceMediaKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Missing tools skip the test instead of failing it. This comes before anything is built, so
    // controls_ and player_ are still empty when the fixture is torn down.
    if (!PrivateBus::installed() || ::access("/usr/bin/playerctl", X_OK) != 0) {
      GTEST_SKIP() << "dbus-daemon or playerctl is not installed";
    }
    ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start";
    // Built here and not with the members, because the address comes from the bus that was just
    // checked to be running.
    controls_.emplace(platform::media_controls::MprisOptions{
        .main = main_,
        .bus = {.bus = platform::dbus::Bus::session, .address = bus_.address()},
        .title = "Voice note",
        .artist = "Marvane team",
        .album = "Community chat",
        .artwork = [] { return std::optional<std::string>(); }});
    // Must follow the controls, since *controls_ needs a value.
    player_.emplace(
        MVVoicePlayerParts{.makeBackend = Scripted::factory(log_), .system = *controls_});
  }

  std::string playerctl(std::vector<std::string> arguments) {
    // env takes the leading NAME=value as a setting for the child alone, then runs playerctl with
    // the remaining arguments. The tool thus talks to the private bus while this process's own
    // environment stays unchanged.
    arguments.insert(arguments.begin(),
                     {"DBUS_SESSION_BUS_ADDRESS=" + bus_.address(), "/usr/bin/playerctl"});
    return platform::tools::SpawnToolRunner()
        .run({"/usr/bin/env", arguments}, {.timeoutSeconds = 10})
        .output;
  }
  // Runs the interface thread until the backend's last call is `call`.
  bool backendHeard(const std::string& call) {
    // playerctl can return before its command has reached the player, so the executor is run again
    // on each try. The list may be empty and its last entry null once a backend is released, hence
    // the checks before the calls are read.
    return eventually([&] {
      main_.runPending();
      return !log_->players.empty() && log_->players.back() &&
             !log_->players.back()->calls.empty() && log_->players.back()->calls.back() == call;
    });
  }
  // Looked up on each use, and valid only while the newest backend is alive.
  Scripted& backend() { return *log_->players.back(); }

  PrivateBus bus_;
  platform::ManualClock clock_;
  platform::ManualExecutor main_{clock_};
  std::shared_ptr<Scripted::Log> log_ = std::make_shared<Scripted::Log>();
  std::optional<platform::media_controls::MprisControls> controls_;
  std::optional<MVVoicePlayer> player_;
};

TEST_F(VoiceMediaKeysTest, ThePlayingNoteIsShownAndTheKeysReachThePlayer) {
  player_->toggle("https://media.example/a.m4a", std::nullopt);
  backend().emit(ControlChanged{TimeControl::playing});
  // MPRIS gives lengths in microseconds, so these 12 seconds appear as 12000000 in the metadata
  // below.
  backend().emit(LengthKnown{12});
  EXPECT_EQ(playerctl({"-p", "marvane", "status"}), "Playing\n");
  const std::string metadata = playerctl({"-p", "marvane", "metadata"});
  EXPECT_NE(metadata.find("Voice note"), std::string::npos) << metadata;
  EXPECT_NE(metadata.find("12000000"), std::string::npos) << metadata;

  playerctl({"-p", "marvane", "play-pause"});
  ASSERT_TRUE(backendHeard("pause"));
  // The scripted engine reports nothing by itself. The pause call alone leaves the phase at
  // playing, and this event is what turns the status to Paused.
  backend().emit(ControlChanged{TimeControl::paused});
  EXPECT_EQ(playerctl({"-p", "marvane", "status"}), "Paused\n");

  // playerctl takes a plain number as an absolute position in seconds, so the backend hears
  // exactly that and the place follows it.
  playerctl({"-p", "marvane", "position", "3"});
  ASSERT_TRUE(backendHeard("seek 3"));
  EXPECT_EQ(player_->place("https://media.example/a.m4a"), 3.0);

  backend().emit(PlaybackEnded{});
  // Asks the bus for its list of players until this one is gone, since the name may take a moment
  // to leave after the note ends.
  EXPECT_TRUE(eventually([&] {
    return playerctl({"-l"}).find("marvane.instance") == std::string::npos;
  })) << "the controls are given back when the note ends";
}

}  // namespace
}  // namespace MarvaneChat
