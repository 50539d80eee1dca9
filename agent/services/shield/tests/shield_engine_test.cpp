#include "agent/services/shield/shield_engine.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "agent/services/shield/tests/plain_shield_cover.hpp"
#include "agent/services/shield/tests/shield_fixtures.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_key_input.hpp"
#include "platform/desktop/testing/fake_screen_capture.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacAIShield {
namespace {

using namespace MacAIShield::testing;
namespace desktop = platform::desktop;

constexpr std::uint32_t kWindow = 42;
constexpr std::int32_t kOwner = 4242;
const desktop::Rect kWindowFrame{100, 80, 300, 240};

// An engine on fakes of the desktop, with a real model that flags red, every queue run by hand.
class ShieldEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveModelMaker()) GTEST_SKIP() << "no ONNX module for Python (python3-onnx)";
    base = fs::temp_directory_path() /
           ("shield-engine-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "shared");
    files = ShieldModelFiles::under(base / "shared");
    ASSERT_FALSE(installRedModel(files, signer, base / "scratch").version.empty());

    desktop.setScreens({{7, "screen", {0, 0, 640, 480}, {0, 0, 640, 480}, true}});
    setClientWindow(kWindowFrame, true);
    paint(false);
  }
  void TearDown() override {
    engine.reset();
    covers.reset();
    fs::remove_all(base);
  }

  void setClientWindow(desktop::Rect frame, bool onScreen) {
    desktop.setWindows(
        {{kWindow, desktop::WindowOwner{kOwner, desktop::WindowOwner::Source::server}, "client",
          "client", "client", frame, desktop::WindowLayer::normal, 1.0, onScreen}});
  }
  void paint(bool red) {
    auto image = solid(640, 480, 120, 120, 120);
    if (red)
      paintRed(image, kWindowFrame.x, kWindowFrame.y, kWindowFrame.width, kWindowFrame.height);
    pictures.setPictures({{{7, "screen", {0, 0, 640, 480}, {0, 0, 640, 480}, true}, image}});
  }

  void build(std::function<ShieldEngine::LoadResult()> load = nullptr) {
    if (!load) load = [this] { return loadInstalled(); };
    covers = std::make_unique<ShieldCovers>(host, desktop, keys, main, clock, log,
                                            testing::plainShieldCoverSeams());
    engine = std::make_unique<ShieldEngine>(ShieldEngine::Seams{
        .main = main,
        .vision = main,
        .loads = main,
        .clock = clock,
        .log = log,
        .capturer = capturer,
        .classifier = vision,
        .covers = *covers,
        .watchdog = watchdog,
        .loadModels = std::move(load),
        .isOn = [this] { return on; },
        .frontApp = [this] { return front; },
        .constrained = [] { return false; },
        .status = {.sharedFolder = base / "shared",
                   .pid = 99,
                   .build = "5",
                   .post = [this](const char* name) { posted.push_back(name); }},
        .settings = {.exemptFronts = {"xscreensaver"}, .skipFronts = {"lightdm-gtk-greeter"}}});
  }
  ShieldEngine::LoadResult loadInstalled() const {
    return testStore(files, base / "work", signer).load();
  }
  // Lets `seconds` pass in steps of a tenth, running every task and timer that falls due.
  void pass(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) main.advance(0.1);
  }
  std::optional<ShieldStatusNote> note() const {
    const auto bytes = platform::fs::readFile(base / "shared" / ShieldStatusNote::fileName);
    return bytes ? ShieldStatusNote::decode(*bytes) : std::nullopt;
  }
  std::vector<ui::WindowId> panels() const {
    std::vector<ui::WindowId> out;
    for (ui::WindowId id : host.stackingOrder()) out.push_back(id);
    return out;
  }
  bool logged(const std::string& text) const {
    for (const auto& line : sink->texts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  fs::path base;
  ShieldModelFiles files;
  MacPolicy::testing::TestSigner signer;
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger log{sink, "in.corvella.marvane.agent", "aishield"};
  desktop::FakeWindows desktop;
  desktop::FakeKeyInput keys{desktop};
  desktop::FakeScreenCapture pictures;
  ui::testkit::Fixture ui;
  ui::testkit::FakeWindowHost host{ui.options({0, 0}),
                                   {{0, {0, 0, 640, 480}, {0, 0, 640, 480}, 7}}};
  ShieldCapturer capturer{
      pictures, desktop, {.isSystemProcess = [](std::int32_t) { return false; }}};
  ShieldVision vision{main};
  ShieldWatchdog watchdog{main, clock, log, {.end = [](int) {}}};
  std::unique_ptr<ShieldCovers> covers;
  std::unique_ptr<ShieldEngine> engine;
  bool on = true;
  std::optional<FrontApp> front;
  std::vector<std::string> posted;
};

TEST_F(ShieldEngineTest, AWindowShowingWhatTheModelFlagsIsCoveredThenLifted) {
  build();
  engine->start();
  pass(0.5);
  ASSERT_TRUE(engine->hasModel());
  EXPECT_EQ(note()->model, ShieldStatusNote::Model::ready);
  EXPECT_EQ(note()->version, "v1");

  paint(true);
  pass(3);  // the first look a second after start, then at most the cadence's gap
  ASSERT_EQ(covers->targets(), (std::set<ShieldTarget>{ShieldTarget::window(kWindow)}));
  EXPECT_TRUE(logged("covered window(42)"));
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(host.frame(panels()[0]), (ui::Rect(100, 80, 300, 240)));
  EXPECT_TRUE(covers->anyUp());
  // The pictures leave the cover out by its window id.
  EXPECT_FALSE(pictures.requests().back().leaveOut.empty());

  // The window moves: the cover follows at the next look.
  setClientWindow({150, 100, 300, 240}, true);
  pass(2);
  EXPECT_EQ(host.frame(panels()[0]), (ui::Rect(150, 100, 300, 240)));

  // Clean again: lifted after two clean looks and three seconds of quiet.
  paint(false);
  pass(2);
  EXPECT_FALSE(covers->targets().empty());
  pass(4);
  EXPECT_TRUE(covers->targets().empty());
  EXPECT_TRUE(logged("lifted window(42)"));
}

// The print is grey: a window turning red at the same grey level leaves it unchanged, yet it is
// looked at within a few looks and covered.
TEST_F(ShieldEngineTest, AChangeThePrintCannotTellIsLookedAtWithinAFewLooks) {
  build();
  engine->start();
  pass(4);  // clean looks: the print is kept as safe
  ASSERT_TRUE(covers->targets().empty());
  auto image = solid(640, 480, 120, 120, 120);
  for (int row = kWindowFrame.y; row < kWindowFrame.y + kWindowFrame.height; ++row) {
    for (int col = kWindowFrame.x; col < kWindowFrame.x + kWindowFrame.width; ++col) {
      std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(row) * 640 + col) * 4];
      px[0] = 62, px[1] = 62, px[2] = 255;  // grey 0.299 R + 0.587 G + 0.114 B = 120
    }
  }
  pictures.setPictures({{{7, "screen", {0, 0, 640, 480}, {0, 0, 640, 480}, true}, image}});
  pass(20);  // three looks at the quiet cadence, the third a full one
  EXPECT_EQ(covers->targets(), (std::set<ShieldTarget>{ShieldTarget::window(kWindow)}));
}

// A display that changes elsewhere (a clock in a corner) is looked at again, but the window that
// did not change keeps its last reading for two looks at most; red appearing in it is read.
TEST_F(ShieldEngineTest, OnlyRegionsThatChangedAreClassifiedAgain) {
  build();
  engine->start();
  int tick = 0;
  const auto withClock = [&](bool red) {
    auto image = solid(640, 480, 120, 120, 120);
    if (red)
      paintRed(image, kWindowFrame.x, kWindowFrame.y, kWindowFrame.width, kWindowFrame.height);
    // A clock far from the window, different at every look.
    const auto shade = static_cast<std::uint8_t>(40 * (++tick % 6));
    for (int row = 420; row < 470; ++row)
      for (int col = 540; col < 630; ++col)
        for (int channel = 0; channel < 3; ++channel)
          image.bgra[(static_cast<std::size_t>(row) * 640 + col) * 4 + channel] = shade;
    pictures.setPictures({{{7, "screen", {0, 0, 640, 480}, {0, 0, 640, 480}, true}, image}});
  };
  const auto reusedLooks = [&] {
    int count = 0;
    for (const auto& line : sink->texts())
      if (line.find("look: clean") != std::string::npos &&
          line.find("(0 unchanged)") == std::string::npos)
        ++count;
    return count;
  };
  for (int look = 0; look < 6; ++look) {
    withClock(false);
    pass(2);
  }
  EXPECT_GT(reusedLooks(), 0) << "the unchanged window was read at every look";
  EXPECT_TRUE(covers->targets().empty());
  withClock(true);
  pass(10);
  EXPECT_EQ(covers->targets(), (std::set<ShieldTarget>{ShieldTarget::window(kWindow)}));
}

// Red on the desktop itself, where no window stands: a display is never covered, its own
// picture is made plain instead; red in the window alone never touches the desktop's picture.
TEST_F(ShieldEngineTest, AFlaggedDesktopPictureIsMadePlain) {
  const auto plainRequests = [&] {
    const auto requests = desktop.requests();
    return std::count_if(requests.begin(), requests.end(), [](const auto& r) {
      return r.kind == desktop::FakeWindows::Request::Kind::plainBackground;
    });
  };
  build();
  engine->start();
  paint(true);
  pass(3);
  ASSERT_EQ(covers->targets(), (std::set<ShieldTarget>{ShieldTarget::window(kWindow)}));
  EXPECT_EQ(plainRequests(), 0);

  auto image = solid(640, 480, 120, 120, 120);
  paintRed(image, 400, 300, 240, 180);  // the corner no window reaches
  pictures.setPictures({{{7, "screen", {0, 0, 640, 480}, {0, 0, 640, 480}, true}, image}});
  pass(6);
  EXPECT_GE(plainRequests(), 1);
  EXPECT_TRUE(logged("the desktop's own picture was flagged: made plain black"));
  EXPECT_EQ(covers->targets().count(ShieldTarget::display(7)), 0u) << "no cover over the display";
}

TEST_F(ShieldEngineTest, NoModelInstalledKeepsTheLoopIdle) {
  fs::remove(files.currentFile());
  build();
  engine->start();
  pass(0.2);
  EXPECT_EQ(note()->model, ShieldStatusNote::Model::none);
  EXPECT_TRUE(logged("no model yet"));
  EXPECT_DOUBLE_EQ(engine->nextGap(), 5);
  pass(10);
  EXPECT_TRUE(pictures.requests().empty());
  EXPECT_FALSE(posted.empty());
}

TEST_F(ShieldEngineTest, AModelCopyLeftInTheWorkFolderIsLogged) {
  fs::create_directories(base / "work" / "v1-0123456789ab.model");
  build();
  engine->loadModel();
  main.runUntilIdle();
  EXPECT_TRUE(engine->hasModel());
  EXPECT_TRUE(logged("removed a model copy from the work folder unread: v1-0123456789ab.model"));
  EXPECT_FALSE(fs::exists(base / "work" / "v1-0123456789ab.model"));
}

TEST_F(ShieldEngineTest, OnlyTheLatestLoadDecides) {
  int calls = 0;
  build([&]() -> ShieldEngine::LoadResult {
    ++calls;
    if (calls == 1) {
      return loadInstalled();
    }
    return ShieldModelStore::Failure{ShieldModelStore::Failure::Kind::refused, "version"};
  });
  // Two loads before either finished: the older success is not used.
  engine->loadModel();
  engine->loadModel();
  main.runUntilIdle();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(engine->hasModel());
  EXPECT_EQ(note()->model, ShieldStatusNote::Model::refused);
}

TEST_F(ShieldEngineTest, AFailedReloadKeepsTheModelInUse) {
  int calls = 0;
  build([&]() -> ShieldEngine::LoadResult {
    if (++calls > 1)
      return ShieldModelStore::Failure{ShieldModelStore::Failure::Kind::couldntLoad, "load: x"};
    return loadInstalled();
  });
  engine->loadModel();
  main.runUntilIdle();
  engine->loadModel();
  main.runUntilIdle();
  EXPECT_TRUE(engine->hasModel());
  EXPECT_EQ(note()->model, ShieldStatusNote::Model::ready);
  EXPECT_EQ(note()->version, "v1");
  EXPECT_TRUE(logged("model refused: couldntLoad(\"load: x\")"));
}

TEST_F(ShieldEngineTest, SwitchedOffTheCoversComeDown) {
  build();
  engine->start();
  paint(true);
  pass(3);
  ASSERT_FALSE(covers->targets().empty());
  on = false;
  pass(3);
  EXPECT_TRUE(covers->targets().empty());
  EXPECT_TRUE(logged("lifted window(42)"));
  EXPECT_DOUBLE_EQ(engine->nextGap(), 5);
}

TEST_F(ShieldEngineTest, ExemptFrontsByVerifiedIdentityOnly) {
  build();
  front = FrontApp{"xscreensaver", false};  // only claimed: covering goes on
  engine->start();
  paint(true);
  pass(3);
  EXPECT_FALSE(covers->targets().empty());
  covers->liftAll();

  ShieldEngineTest::TearDown();
  SetUp();
  build();
  front = FrontApp{"xscreensaver", true};
  engine->start();
  paint(true);
  pass(4);
  EXPECT_TRUE(covers->targets().empty());
}

TEST_F(ShieldEngineTest, PausesHoldLooksUntilEveryReasonIsResumed) {
  build();
  engine->start();
  pass(2);
  const auto before = pictures.requests().size();
  engine->pause("locked");
  engine->pause("screen saver");
  EXPECT_TRUE(logged("paused: locked"));
  pass(5);
  EXPECT_EQ(pictures.requests().size(), before);
  engine->resume("locked");
  pass(2);
  EXPECT_EQ(pictures.requests().size(), before);
  engine->resume("screen saver");
  pass(0.2);
  EXPECT_EQ(pictures.requests().size(), before + 1);
}

TEST_F(ShieldEngineTest, ACoverNotRenewedComesDownAfterTenSeconds) {
  build();
  engine->start();
  paint(true);
  pass(3);
  ASSERT_TRUE(covers->anyUp());
  engine->stop();  // the loop stalls; nothing renews the cover
  pass(10);
  EXPECT_TRUE(covers->anyUp());
  pass(1.5);
  EXPECT_FALSE(covers->anyUp());
  EXPECT_TRUE(logged("cover over window(42) wasn't renewed: taken down"));
}

TEST_F(ShieldEngineTest, ASleepingMachineOrASetClockDoesNotDisturbTheCovers) {
  build();
  engine->start();
  paint(true);
  pass(3);
  ASSERT_TRUE(covers->anyUp());
  clock.jumpWall(-86400);  // the wall clock set back a day
  pass(3);
  EXPECT_TRUE(covers->anyUp());
  clock.jumpWall(86400 * 2);
  pass(3);
  EXPECT_TRUE(covers->anyUp());
}

TEST_F(ShieldEngineTest, TheSecondModelMustAgree) {
  struct Row {
    const char* flags;
    bool covered;
  };
  for (const Row& row : {Row{"--flagged none", false}, Row{"--flagged yes", true}}) {
    SCOPED_TRACE(row.flags);
    engine.reset();
    covers.reset();
    sink->clear();
    const std::string version = row.covered ? "agree" : "disagree";
    ASSERT_FALSE(
        installRedModel(files, signer, base / "scratch", version, 64, row.flags).version.empty());
    build();
    engine->start();
    paint(true);
    pass(4);
    EXPECT_EQ(!covers->targets().empty(), row.covered);
    EXPECT_EQ(logged("the second model didn't agree: 0.50"), !row.covered);
    paint(false);
  }
}

TEST_F(ShieldEngineTest, NoLookWhileTheGreeterIsInFront) {
  build();
  front = FrontApp{"lightdm-gtk-greeter", true};
  engine->start();
  pass(5);
  EXPECT_TRUE(pictures.requests().empty());
  front = FrontApp{"lightdm-gtk-greeter", false};  // only claimed
  pass(6);
  EXPECT_FALSE(pictures.requests().empty());
}

TEST_F(ShieldEngineTest, CoversComingTooFastTripTheBreaker) {
  // A model of 224 x 224 input: windows of 300 x 240 are not cut into tiles, so thirteen red
  // windows make thirteen cover actions in one look.
  ASSERT_FALSE(installRedModel(files, signer, base / "scratch", "v2", 224).version.empty());
  std::vector<desktop::WindowInfo> many;
  for (std::uint32_t i = 0; i < 13; ++i) {
    many.push_back({100 + i, desktop::WindowOwner{kOwner, desktop::WindowOwner::Source::server},
                    "w", "w", "w",
                    desktop::Rect{std::int32_t(20 * i), std::int32_t(10 * i), 300, 240},
                    desktop::WindowLayer::normal, 1.0, true});
  }
  desktop.setWindows(many);
  auto image = solid(640, 480, 120, 120, 120);
  paintRed(image, 0, 0, 640, 480);
  pictures.setPictures({{{7, "screen", {0, 0, 640, 480}, {0, 0, 640, 480}, true}, image}});
  build();
  engine->start();
  pass(1.5);
  EXPECT_TRUE(logged("covers kept coming: covering pauses for 120 s"));
  // The covers that stand stay up; only the one that tripped the breaker is refused.
  EXPECT_EQ(covers->targets().size(), 12u);
  EXPECT_EQ(engine->judge().covered.size(), 12u);
  EXPECT_FALSE(covers->targets().contains(ShieldTarget::window(112)));
  // One of them stays: its cover stands through the pause and after it (the others are
  // hidden with their windows), and nothing trips the breaker again.
  desktop.setWindows({many[0]});
  pass(60);
  EXPECT_TRUE(covers->targets().contains(ShieldTarget::window(100)));
  EXPECT_TRUE(covers->anyUp());
  pass(70);
  EXPECT_TRUE(covers->targets().contains(ShieldTarget::window(100)));
  EXPECT_TRUE(covers->anyUp());
  std::size_t trips = 0;
  for (const auto& line : sink->texts())
    if (line.find("covers kept coming") != std::string::npos) ++trips;
  EXPECT_EQ(trips, 1u);
}

}  // namespace
}  // namespace MacAIShield
