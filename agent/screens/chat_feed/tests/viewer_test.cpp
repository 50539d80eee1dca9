// The media viewer: its header by the number of items, steps by the buttons and the arrows
// with their spoken positions, share and save told the item that is current (also after the
// list shrank), an empty list, Escape, pictures fitted on the stage, and videos made paused,
// released when stepped away from and made afresh when stepped back to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat_feed/media_viewer.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

using MarvaneDesign::MVChatMedia;
namespace MVColor = MarvaneDesign::MVColor;

// A player that writes down what it was asked to do.
struct VideoLog {
  std::vector<std::string> calls;
};

class RecordingVideo final : public MarvaneMedia::VideoPlayer {
 public:
  explicit RecordingVideo(std::shared_ptr<VideoLog> log) : log_(std::move(log)) {}
  void setOnEvent(EventHandler) override {}
  void load(const std::string& location, float, double start) override {
    log_->calls.push_back("load " + location + " at " + std::to_string(static_cast<int>(start)));
  }
  void play() override { log_->calls.push_back("play"); }
  void pause() override { log_->calls.push_back("pause"); }
  void seek(double) override {}
  void setRate(float) override {}
  double position() const override { return 0; }
  void release() override { log_->calls.push_back("release"); }
  GtkWidget* widget() const override { return nullptr; }

 private:
  std::shared_ptr<VideoLog> log_;
};

MVChatMedia viewerPicture(const std::string& url, std::optional<double> aspect = std::nullopt,
                          std::optional<std::string> alt = std::nullopt) {
  return {.url = url, .aspect = aspect, .alt = alt};
}

struct ViewerFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::string> said;
  std::shared_ptr<VideoLog> videos = std::make_shared<VideoLog>();
  bool saves = true;

  MVWideMediaViewer viewer(std::vector<MVChatMedia> items, int start = 0) {
    return {.items = std::move(items),
            .start = start,
            .title = "Mira",
            .words = {.done = "Done",
                      .previous = "Previous",
                      .next = "Next",
                      .share = "Share",
                      .save = "Save",
                      .play = "Play",
                      .pause = "Pause",
                      .counter =
                          [](int at, int of) {
                            return std::to_string(at) + " of " + std::to_string(of);
                          }},
            .onShare = [this](std::size_t i) { said.push_back("share " + std::to_string(i)); },
            .onSave = saves ? std::function<void(std::size_t)>([this](std::size_t i) {
              said.push_back("save " + std::to_string(i));
            })
                            : nullptr,
            .onClose = [this] { said.push_back("close"); },
            .makeVideo = [log = videos] { return std::make_unique<RecordingVideo>(log); }};
  }
  ui::Harness show(MVWideMediaViewer v) {
    ui::Harness h = f.show(v, {.size = {1000, 900}});
    h.update();
    return h;
  }
  static bool press(ui::Harness& h, const std::string& key) {
    const bool taken = h.key({.key = key});
    h.update();
    return taken;
  }
};

TEST_F(ViewerFixture, StartsWithinTheItemsAndStepsWithoutWrapping) {
  const std::vector<MVChatMedia> five{viewerPicture("a"), viewerPicture("b"), viewerPicture("c"),
                                      viewerPicture("d"), viewerPicture("e")};
  for (const auto& [start, shown] :
       std::vector<std::pair<int, std::string>>{{-3, "1 of 5"}, {9, "5 of 5"}, {2, "3 of 5"}}) {
    ui::Harness h = show(viewer(five, start));
    EXPECT_EQ(h.count(ui::Query::text(shown)), 1u);
  }
  ui::Harness h = show(viewer(five));
  EXPECT_TRUE(
      h.get(ui::Query::label("Previous")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
  EXPECT_FALSE(press(h, "ArrowLeft"));  // nothing before the first
  EXPECT_TRUE(press(h, "ArrowRight"));
  h.click(ui::Query::label("Next"));
  h.update();
  EXPECT_EQ(h.count(ui::Query::text("3 of 5")), 1u);
  ASSERT_EQ(f.announcer.announced.size(), 2u);
  EXPECT_EQ(f.announcer.announced[1].first, "3 of 5");
  press(h, "ArrowRight");
  press(h, "ArrowRight");
  EXPECT_FALSE(press(h, "ArrowRight"));  // nothing after the last
  EXPECT_TRUE(
      h.get(ui::Query::label("Next")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
  h.click(ui::Query::label("Share"));
  h.click(ui::Query::label("Save"));
  press(h, "Escape");
  EXPECT_EQ(said, (std::vector<std::string>{"share 4", "save 4", "close"}));
}

TEST_F(ViewerFixture, OneItemHasNoCounterNorStepsAndNoSaveWithoutItsAction) {
  saves = false;
  ui::Harness h = show(viewer({viewerPicture("a")}));
  EXPECT_EQ(h.count(ui::Query::label("Previous")), 0u);
  EXPECT_EQ(h.count(ui::Query::label("Next")), 0u);
  EXPECT_EQ(h.count(ui::Query::label("Save")), 0u);
  EXPECT_EQ(h.count(ui::Query::text("1 of 1")), 0u);
  EXPECT_FALSE(press(h, "ArrowRight"));
}

TEST_F(ViewerFixture, AShorterListKeepsTheIndexInsideIt) {
  std::vector<MVChatMedia> eight;
  for (int i = 0; i < 8; ++i) eight.push_back(viewerPicture("p" + std::to_string(i)));
  ui::Harness h = show(viewer(eight, 7));
  // The caller's list shrinks to five while the viewer shows the eighth.
  h.host().setRoot(f.placed(viewer({eight.begin(), eight.begin() + 5}, 7)));
  h.update();
  EXPECT_EQ(h.count(ui::Query::text("5 of 5")), 1u);
  h.click(ui::Query::label("Share"));
  h.click(ui::Query::label("Save"));
  EXPECT_TRUE(press(h, "ArrowLeft"));
  EXPECT_EQ(h.count(ui::Query::text("4 of 5")), 1u);
  // Emptied: an empty stage, and share and save have nothing to be told.
  h.host().setRoot(f.placed(viewer({})));
  h.update();
  h.click(ui::Query::label("Share"));
  h.click(ui::Query::label("Save"));
  EXPECT_EQ(said, (std::vector<std::string>{"share 4", "save 4"}));
}

bool viewerNamedImage(ui::Harness& h, const std::string& label) {
  for (std::size_t i = 0; i < h.count(ui::Query::label(label)); ++i)
    if (h.get(ui::Query::label(label, i)).element().hasTrait(ui::AccessibilityTrait::image))
      return true;
  return false;
}

TEST_F(ViewerFixture, APictureIsFittedOnTheStageAndNamed) {
  ui::Harness h = show(viewer({viewerPicture("a", 2.0, "A boat at the lake"), viewerPicture("b")}));
  // Wider than the stage: the full width less 16 on each side, half as tall.
  const ui::Found a = h.get(ui::Query::label("A boat at the lake"));
  EXPECT_TRUE(a.element().hasTrait(ui::AccessibilityTrait::image));
  EXPECT_EQ(a.frame().size(), (ui::Size{968, 484}));
  EXPECT_EQ(h.get(ui::Query::text("A boat at the lake")).textColor(), MVColor::text3.resolve({}));
  // The next picture has no words: no caption, and it is named by the title.
  press(h, "ArrowRight");
  EXPECT_EQ(h.count(ui::Query::text("A boat at the lake")), 0u);
  EXPECT_TRUE(viewerNamedImage(h, "Mira"));
}

TEST_F(ViewerFixture, AVideoStartsPausedAndSteppingAwayReleasesIt) {
  const std::vector<MVChatMedia> items{
      {.kind = MVChatMedia::Kind::video, .url = "https://media.example/v.webm", .aspect = 1.6},
      viewerPicture("b")};
  ui::Harness h = show(viewer(items));
  EXPECT_EQ(videos->calls, std::vector<std::string>{"load https://media.example/v.webm at 0"});
  h.click(ui::Query::label("Play"));
  h.update();
  EXPECT_EQ(h.count(ui::Query::label("Pause")), 1u);
  press(h, "ArrowRight");
  press(h, "ArrowLeft");
  EXPECT_EQ(videos->calls,
            (std::vector<std::string>{"load https://media.example/v.webm at 0", "play", "pause",
                                      "release", "load https://media.example/v.webm at 0"}));
  // The fresh player waits to be started.
  EXPECT_EQ(h.count(ui::Query::label("Play")), 1u);
  // A video without words of its own is named by the title.
  bool named = false;
  for (std::size_t i = 0; i < h.count(ui::Query::label("Mira")); ++i)
    named = named || h.get(ui::Query::label("Mira", i)).frame().width == 968;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace MarvaneChatFeed
