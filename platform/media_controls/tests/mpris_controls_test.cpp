// The controls on a private session bus, driven by playerctl as a shell's media keys drive them.

#include "platform/media_controls/mpris_controls.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/testing/private_bus.hpp"
#include "platform/tools/tool_runner.hpp"

namespace platform::media_controls {
namespace {

using fixtures::eventually;
using fixtures::PrivateBus;

// Runs real controls on a bus of their own while main_ holds posted commands until a test runs
// them. controls_ is declared after bus_ and main_, so it is destroyed while both still exist.
class MprisControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing tool skips the test, whereas an installed daemon that doesn't start fails it.
    if (!PrivateBus::installed() || ::access("/usr/bin/playerctl", X_OK) != 0) {
      GTEST_SKIP() << "dbus-daemon or playerctl is not installed";
    }
    ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start";
  }

  MprisControls& controls(bool publishes = true) {
    // emplace destroys the previous controls first, so a reference from an earlier call is dead
    // after this one.
    controls_.emplace(MprisOptions{.main = main_,
                                   .bus = {.bus = dbus::Bus::session, .address = bus_.address()},
                                   .publishes = publishes,
                                   .title = "Voice note",
                                   .artist = "Marvane team",
                                   .album = "Community chat",
                                   .artwork = [this]() -> std::optional<std::string> {
                                     ++artworkMade_;
                                     return "/tmp/marvane-art.png";
                                   }});
    // Filled from main_.runPending, hence on the test's own thread.
    controls_->setOnRemote([this](const Remote& remote) { remotes_.push_back(remote); });
    return *controls_;
  }

  // A tool run against the private bus, with what it printed.
  std::string run(const std::string& program, std::vector<std::string> arguments) {
    // env sets the bus address for the child alone. A status query becomes env, the address,
    // /usr/bin/playerctl, -p, marvane, status.
    arguments.insert(arguments.begin(), {"DBUS_SESSION_BUS_ADDRESS=" + bus_.address(), program});
    const auto result =
        tools::SpawnToolRunner().run({"/usr/bin/env", arguments}, {.timeoutSeconds = 10});
    return result.output;
  }
  std::string playerctl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-p", "marvane"});
    return run("/usr/bin/playerctl", std::move(arguments));
  }
  bool listed() {
    // Goes through run, not playerctl, so the listing isn't narrowed to one player.
    return run("/usr/bin/playerctl", {"-l"}).find("marvane.instance") != std::string::npos;
  }

  // Commands are posted from the bus's thread, so this polls and runs what is queued. The count
  // covers the whole test, not the commands since the last call.
  bool remoteArrives(std::size_t count) {
    return eventually([&] {
      main_.runPending();
      return remotes_.size() >= count;
    });
  }

  PrivateBus bus_;
  ManualClock clock_;
  ManualExecutor main_{clock_};
  std::optional<MprisControls> controls_;
  std::vector<Remote> remotes_;
  int artworkMade_ = 0;
};

TEST_F(MprisControlsTest, OwnsTheNameOnlyBetweenActivateAndDeactivate) {
  MprisControls& mpris = controls();
  EXPECT_FALSE(listed());
  mpris.activate();
  EXPECT_TRUE(listed());
  EXPECT_EQ(mpris.busName(),
            "org.mpris.MediaPlayer2.marvane.instance" + std::to_string(::getpid()));
  mpris.deactivate();
  EXPECT_FALSE(listed());
  mpris.activate();
  EXPECT_TRUE(listed()) << "claimed again";

  MprisControls& quiet = controls(false);  // the first controls go, and their name with them
  quiet.activate();
  // With publishing off no connection was opened, so this stores the state and signals nothing.
  quiet.nowPlaying(NowPlaying{.length = 4, .elapsed = 1, .rate = 1, .defaultRate = 1});
  EXPECT_FALSE(listed()) << "publishing turned off";
}

TEST_F(MprisControlsTest, ShowsWhatPlaysAndWithoutALengthWhenNoneIsKnown) {
  MprisControls& mpris = controls();
  mpris.activate();
  mpris.nowPlaying(NowPlaying{.length = 12, .elapsed = 3, .rate = 1.5, .defaultRate = 1.5});
  EXPECT_EQ(playerctl({"status"}), "Playing\n");
  const std::string metadata = playerctl({"metadata"});
  EXPECT_NE(metadata.find("mpris:length"), std::string::npos) << metadata;
  // The 12 seconds, in microseconds.
  EXPECT_NE(metadata.find("12000000"), std::string::npos) << metadata;
  EXPECT_NE(metadata.find("Voice note"), std::string::npos) << metadata;
  EXPECT_NE(metadata.find("Marvane team"), std::string::npos) << metadata;
  EXPECT_NE(metadata.find("file:///tmp/marvane-art.png"), std::string::npos) << metadata;
  // The position moves on while the tools run: 2 seconds at rate 1.5 turn 3 into 6. So the test
  // checks a range, from the stored position up to the length.
  const double position = std::stod(playerctl({"position"}));
  EXPECT_GE(position, 3.0);
  EXPECT_LE(position, 12.0);

  // Rate 0 with a state present means paused, and the missing length must drop its key rather than
  // show 0.
  mpris.nowPlaying(NowPlaying{.length = std::nullopt, .elapsed = 0, .rate = 0, .defaultRate = 1});
  EXPECT_EQ(playerctl({"status"}), "Paused\n");
  const std::string unknown = playerctl({"metadata"});
  EXPECT_EQ(unknown.find("mpris:length"), std::string::npos) << unknown;
  // Two states have been shown by now, and the second reused the first one's path.
  EXPECT_EQ(artworkMade_, 1) << "the artwork is made once";

  mpris.nowPlaying(std::nullopt);
  EXPECT_EQ(playerctl({"status"}), "Stopped\n");
}

TEST_F(MprisControlsTest, MediaKeysBecomeCommandsAndAStaleTrackIsIgnored) {
  MprisControls& mpris = controls();
  mpris.activate();
  mpris.nowPlaying(NowPlaying{.length = 10, .elapsed = 1, .rate = 1, .defaultRate = 1});
  // Waiting after each command fixes the order that the comparison below relies on.
  playerctl({"play-pause"});
  ASSERT_TRUE(remoteArrives(1));
  playerctl({"pause"});
  ASSERT_TRUE(remoteArrives(2));
  playerctl({"play"});
  ASSERT_TRUE(remoteArrives(3));
  playerctl({"position", "3"});  // SetPosition with the playing track
  ASSERT_TRUE(remoteArrives(4));
  EXPECT_EQ(remotes_, (std::vector<Remote>{{Remote::Kind::toggle},
                                           {Remote::Kind::pause},
                                           {Remote::Kind::play},
                                           {Remote::Kind::seek, 3.0}}));

  // The track of an earlier claim, a position past the end, next and previous: nothing.
  mpris.deactivate();
  // The second claim moves the track id on to 2, which leaves 1 stale.
  mpris.activate();
  mpris.nowPlaying(NowPlaying{.length = 10, .elapsed = 1, .rate = 1, .defaultRate = 1});
  const std::string name = mpris.busName();
  // Each call breaks one rule: track 1 is stale but its 2 seconds are in range, and track 2 is
  // current but its 99 seconds exceed the length of 10.
  for (const char* track : {"/in/corvella/marvane/track/1", "/in/corvella/marvane/track/2"}) {
    run("/usr/bin/busctl", {"--address=" + bus_.address(), "call", name, "/org/mpris/MediaPlayer2",
                            "org.mpris.MediaPlayer2.Player", "SetPosition", "ox", track,
                            std::string(track).back() == '1' ? "2000000" : "99000000"});
  }
  playerctl({"next"});
  playerctl({"previous"});
  playerctl({"play"});  // a last command, to know the others were handled before it
  ASSERT_TRUE(remoteArrives(5));
  // Runs whatever is still queued, so a command that should have been ignored would push the count
  // past the four earlier ones and this play.
  main_.runPending();
  ASSERT_EQ(remotes_.size(), 5U);
  EXPECT_EQ(remotes_.back(), Remote{Remote::Kind::play});
}

}  // namespace
}  // namespace platform::media_controls
