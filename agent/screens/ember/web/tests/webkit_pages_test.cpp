// The celebration player with real web views: the bundle's page loads in a WebKit web view
// shown in a window of the GTK host under a private X server and openbox, posts "ready",
// is told to warm and to play, and its messages come back to the player; the page shows in
// the view's frame and clicks on it reach the button behind. WebKit's sandbox is off here:
// a container cannot start it.

#include "agent/screens/ember/web/webkit_pages.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/ember/ember_celebration_view.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace MarvaneEmber {
namespace {

using ui::backends::xtest::Person;

// What this thread allocates between the two is not counted by the leak checker.
void stopCountingLeaks() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
}
void countLeaksAgain() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

struct RecordingFeel final : CelebrationFeel {
  std::vector<std::string> log;
  void prepare(const std::string& scene, const std::optional<std::string>& tier,
               const std::vector<EmberBeat>& beats) override {
    log.push_back("prepare " + scene + " " + tier.value_or("-") + " " +
                  std::to_string(beats.size()));
  }
  bool hasBeats() const override { return true; }
  void playCue(std::int64_t i) override { log.push_back("cue " + std::to_string(i)); }
  void playHitClick() override { log.push_back("click"); }
  void stop() override { log.push_back("stop"); }
};

// The kit's faces under the names the font script looks for, from the fetched fonts.
class FontsFolder {
 public:
  FontsFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("ember-web-fonts-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    const std::filesystem::path fetched = MARVANE_FONT_DIR;
    for (const char* face :
         {"fredoka_500", "fredoka_600", "fredoka_700", "nunito_700", "nunito_800", "nunito_900"}) {
      std::string family(face);
      const auto weight = family.substr(family.find('_') + 1);
      family = family.substr(0, family.find('_'));
      const auto file = fetched / (family + "-latin-" + weight + "-normal.ttf");
      std::error_code ec;
      if (std::filesystem::exists(file))
        std::filesystem::create_symlink(file, path_ / (std::string(face) + ".ttf"), ec);
    }
  }
  ~FontsFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class WebKitPagesTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {
 protected:
  void SetUp() override {
    GtkHostWithWindowManagerTest::SetUp();
    if (IsSkipped()) return;
    // WebKit keeps pointers to what it allocates in heaps of its own, which the leak checker
    // does not read, so its web views look leaked at exit. The player's own code is checked
    // for leaks by the module's other tests, with pages of their own.
    stopCountingLeaks();
    leakChecksOff_ = true;
    // WebKit's web processes draw on the display they find in the environment.
    setenv("DISPLAY", server_->display().c_str(), 1);
    pages_ = makeWebKitPages({.sandboxed = false});
    stage_ = std::make_shared<EmberCelebration>(EmberCelebration::Environment{
        .pages = *pages_,
        .page = EmberBundle{MARVANE_EMBER_BUNDLE}.player(),
        .fontScript = celebrationFontScript(fonts_.path()),
        .labels =
            [](std::optional<long long> day) {
              return std::map<std::string, std::string>{
                  {"day streak", "day streak"},
                  {"Day " + std::to_string(day.value_or(0)), "Well done"}};
            },
        .weekdays = [] { return std::vector<std::string>{"M", "T", "W", "T", "F", "S", "S"}; },
        .language = [] { return std::string("en"); },
        .log = platform::Logger(sink_, "in.corvella.marvane", "ember")});
  }
  void TearDown() override {
    stage_.reset();
    pages_.reset();
    GtkHostWithWindowManagerTest::TearDown();
    if (leakChecksOff_) countLeaksAgain();
  }
  // A web process starts slowly on a loaded machine under the sanitizers: up to 60 seconds.
  template <class Done>
  bool waitFor(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < end) windows_->pump(0.02);
    return done();
  }
  bool logged(const std::string& start) const {
    for (const auto& t : sink_->texts())
      if (t.starts_with(start)) return true;
    return false;
  }
  // A button under the celebration, both filling a 320 by 440 window (the screen is 640 by 480).
  ui::WindowId openStage(int& taps) {
    return windows_->open(
        ui::ZStack({ui::Button(ui::Text("Behind").frame(320, 440), [&taps] { ++taps; }),
                    EmberCelebrationView{stage_, false}}),
        {.title = "celebration", .size = {320, 440}});
  }

  FontsFolder fonts_;
  bool leakChecksOff_ = false;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::unique_ptr<CelebrationPages> pages_;
  std::shared_ptr<EmberCelebration> stage_;
};

TEST_F(WebKitPagesTest, ThePageLoadsWarmsPlaysAndIsAnsweredInItsWindow) {
  RecordingFeel feel;
  stage_->setFeel(&feel);
  int taps = 0;
  const ui::WindowId id = openStage(taps);
  waitUntilShown();
  ASSERT_TRUE(waitFor([&] { return stage_->ready() || stage_->failed(); }));
  ASSERT_FALSE(stage_->failed()) << sink_->texts().back();
  EXPECT_EQ(stage_->shownBy(), 1);
  ASSERT_TRUE(stage_->readyAfter());
  EXPECT_TRUE(logged("ember player ready after "));
  // Nothing was pending: the page was told to warm, and answers.
  EXPECT_TRUE(waitFor([&] { return logged("ember player warmed in "); }));

  stage_->play(CelebrationRequest::day(12, 3, "cozy", 1));
  ASSERT_TRUE(waitFor([&] { return stage_->sceneID().has_value(); }));
  EXPECT_EQ(stage_->sceneID(), "day.cozy");
  EXPECT_EQ(stage_->sceneName(), "Day");
  EXPECT_EQ(stage_->words(), (CelebrationWords{"Well done", "", "day"}));  // the words call's

  // The page's dark background fills the view, with the scene's count and words in light
  // text once the web process has drawn them.
  const auto lightPixels = [&] {
    const auto shown = windows_->capture(id);
    int light = 0;
    for (int y = 0; y < 440; y += 2)
      for (int x = 0; x < 320; x += 2)
        if (const auto p = shown.pixel(x, y); p.red + p.green + p.blue > 2.4) ++light;
    return light;
  };
  EXPECT_TRUE(waitFor([&] { return lightPixels() > 100; }));
  ui::backends::xtest::keepScreenShot(server_->display(), "ember-celebration");
  const auto shown = windows_->capture(id);
  EXPECT_EQ(shown.pixel(4, 4).hex(), "#100C24");
  EXPECT_EQ(shown.pixel(315, 435).hex(), "#100C24");

  ASSERT_TRUE(waitFor([&] { return stage_->resting(); }));
  EXPECT_EQ(stage_->hits(), 1);  // the one "boom" cue
  ASSERT_TRUE(stage_->smoothness());
  EXPECT_GT(stage_->smoothness()->frames, 0);
  EXPECT_EQ(feel.log,
            (std::vector<std::string>{"prepare day.cozy everyday 3", "cue 0", "cue 1", "cue 2"}));

  // The page lets every click through to the button behind it.
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 160, at.y + 220});
  EXPECT_TRUE(waitFor([&] { return taps > 0; }));

  // Closing the window detaches the view; the player keeps its page for the next one.
  windows_->close(id);
  windows_->runFor(0.1);
  EXPECT_EQ(stage_->shownBy(), 0);
  EXPECT_TRUE(stage_->hasPage());
  EXPECT_TRUE(stage_->ready());
  stage_->letGo();
  EXPECT_FALSE(stage_->hasPage());
}

TEST_F(WebKitPagesTest, AMissingPageFailsWithWebKitsReason) {
  EmberCelebration lost({.pages = *pages_,
                         .page = std::filesystem::path("/nonexistent/player/ember_player.html"),
                         .log = platform::Logger(sink_, "in.corvella.marvane", "ember")});
  lost.warm();
  ASSERT_TRUE(waitFor([&] { return lost.failed(); }));
  EXPECT_FALSE(lost.ready());
  EXPECT_TRUE(logged("ember player failed: "));
  lost.letGo();
}

}  // namespace
}  // namespace MarvaneEmber
