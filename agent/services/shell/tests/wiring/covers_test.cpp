// The wide kit's cover screen in the places the block window and the shield's covers leave for
// it: every word and button of the cover reaches the screen, the main button answers Return,
// and the mascot stands in its stage. Each cover is also drawn to a PNG beside the test, in the
// real faces, to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/services/shell/service_wiring.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneShell {
namespace {

namespace fs = std::filesystem;
using ui::Query;

MarvaneRest::BlockCover restCover(int& main, int& second) {
  return {
      .tag = MarvaneRest::BlockCover::Tag{.label = "Sleep mode", .systemImage = "moon.stars.fill"},
      .title = "Time to rest",
      .line = "Your apps are resting until 7:00.",
      .caption = "Clock and Music stay open.",
      .mood = MarvaneRest::BlockCover::Mood::sleepy,
      .mainTitle = "Close the app",
      .main = [&main] { ++main; },
      .secondTitle = "I need help",
      .second = [&second] { ++second; }};
}

// The cover drawn in the real faces, with the mascot's pictures, as a PNG beside the test.
void draw(ui::View view, const std::string& name, ui::Size size) {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer measurer(fonts);
  ui::EnvironmentValues environment;
  const MarvaneEmber::EmberBundle ember{MARVANE_EMBER_BUNDLE};
  environment.set<MarvaneEmber::emberRuntime>(std::make_shared<MarvaneEmber::EmberRuntime>(ember));
  environment.set<MarvaneEmber::emberPictures>(MarvaneEmber::picturesIn(ember.folder));
  ui::ViewHost host(std::move(view), {.size = size, .environment = environment, .text = &measurer});
  host.update();
  platform::Logger log(std::make_shared<platform::MemorySink>(), "test", "render");
  ui::backends::CairoRenderer renderer(fonts, log);
  renderer.render(host.displayList(), {.size = size, .scale = 1})
      .writePng((fs::path(MARVANE_LOOK_FOLDER) / name).string());
}

// What a cover shows a person: the elements its accessibility tree reads out, which hold only
// the layout the window has room for.
void collectShown(const ui::AccessibilityElement& element,
                  std::vector<const ui::AccessibilityElement*>& out) {
  if (!element.label.empty()) out.push_back(&element);
  for (const auto& child : element.children) collectShown(child, out);
}
std::vector<const ui::AccessibilityElement*> shownIn(ui::Harness& h) {
  std::vector<const ui::AccessibilityElement*> out;
  collectShown(h.accessibilityTree(), out);
  return out;
}
std::size_t countShown(ui::Harness& h, const std::string& text) {
  std::size_t n = 0;
  for (const auto* element : shownIn(h)) n += element->label == text;
  return n;
}
std::size_t buttonsShown(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto* element : shownIn(h)) n += element->hasTrait(ui::AccessibilityTrait::button);
  return n;
}

struct CoversTest : ::testing::Test {
  ui::testkit::Fixture f;
  const MarvaneCore::StringTable english;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {1000, 760}) {
    auto h = std::make_unique<ui::Harness>(std::move(v), f.options(window, {}));
    h->update();
    return h;
  }
};

TEST_F(CoversTest, TheBlockCoverShowsEveryWordAndReturnClosesTheApp) {
  int main = 0, second = 0;
  auto h = show(wideBlockCover(restCover(main, second)));
  for (const char* text : {"Sleep mode", "Time to rest", "Your apps are resting until 7:00.",
                           "Clock and Music stay open.", "Close the app", "I need help"}) {
    EXPECT_EQ(countShown(*h, text), 1u) << text;
  }
  EXPECT_TRUE(h->key(ui::defaultActionKey()));
  EXPECT_EQ(main, 1);
  h->tap(Query::kind("button", 1));
  EXPECT_EQ(second, 1);
  EXPECT_EQ(main, 1);

  // Without a tag or a caption, only the words that are given.
  MarvaneRest::BlockCover bare = restCover(main, second);
  bare.tag.reset();
  bare.caption.reset();
  auto plain = show(wideBlockCover(bare));
  EXPECT_EQ(countShown(*plain, "Sleep mode"), 0u);
  EXPECT_EQ(countShown(*plain, "Clock and Music stay open."), 0u);
  EXPECT_EQ(buttonsShown(*plain), 2u);

  draw(wideBlockCover(restCover(main, second)), "block-cover.png", {1000, 760});
}

TEST_F(CoversTest, TheShieldCoverOffersTheWaysOutItHas) {
  int closed = 0, hidden = 0, helped = 0;
  const auto help = [&helped] { ++helped; };
  // The owner known and running: close the window (on Return), hide the app, or ask for help.
  MacAIShield::ShieldCoverContent full{.page = {720, 540},
                                       .close = [&closed] { ++closed; },
                                       .hide = [&hidden] { ++hidden; },
                                       .appName = "Firefox",
                                       .help = help};
  auto h = show(wideShieldCover(full, english), {720, 540});
  EXPECT_EQ(buttonsShown(*h), 3u);
  EXPECT_EQ(countShown(*h, "Hide Firefox"), 1u);
  EXPECT_TRUE(h->key(ui::defaultActionKey()));
  EXPECT_EQ(closed, 1);
  h->tap(Query::kind("button", 1));
  EXPECT_EQ(hidden, 1);
  h->tap(Query::kind("button", 2));
  EXPECT_EQ(helped, 1);

  // An owner unknown: help alone, and Return does nothing.
  MacAIShield::ShieldCoverContent bare{
      .page = {720, 540}, .close = {}, .hide = {}, .appName = std::nullopt, .help = help};
  auto alone = show(wideShieldCover(bare, english), {720, 540});
  EXPECT_EQ(buttonsShown(*alone), 1u);
  EXPECT_FALSE(alone->key(ui::defaultActionKey()));
  alone->tap(Query::kind("button"));
  EXPECT_EQ(helped, 2);

  draw(wideShieldCover(full, english), "shield-cover.png", {720, 540});
}

// Over a small window, a large one and a whole screen, in the real faces, every word that
// matters and every button of a cover lies inside the window: nothing is cut off or scrolled
// away.
TEST_F(CoversTest, ACoverShowsItsWholeContentOverAnyWindow) {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer measurer(fonts);
  int main = 0, second = 0;
  const auto help = [] {};
  struct Cover {
    std::string name;
    std::function<ui::View(ui::Size)> view;
    std::vector<std::string> words;
  };
  const std::vector<Cover> covers{
      {"shield",
       [&](ui::Size page) {
         return wideShieldCover(
             {.page = page, .close = help, .hide = help, .appName = "Firefox", .help = help},
             english);
       },
       {"Duvaz covered this", "Close it  Ctrl+W", "Hide Firefox", "I need help"}},
      {"block",
       [&](ui::Size) { return wideBlockCover(restCover(main, second)); },
       {"Time to rest", "Your apps are resting until 7:00.", "Close the app", "I need help"}},
  };
  for (const auto& cover : covers) {
    for (const ui::Size size : {ui::Size{400, 300}, ui::Size{562, 405}, ui::Size{1440, 900}}) {
      SCOPED_TRACE(cover.name + " over " + std::to_string(int(size.width)) + " x " +
                   std::to_string(int(size.height)));
      auto options = f.options(size, {});
      options.text = &measurer;
      ui::Harness h(cover.view(size), options);
      h.update();
      const auto shown = shownIn(h);
      for (const auto& text : cover.words) {
        const auto found = std::find_if(shown.begin(), shown.end(), [&](const auto* element) {
          return element->label == text;
        });
        ASSERT_NE(found, shown.end()) << text;
        const auto frame = (*found)->frame;
        EXPECT_GE(frame.minY(), 0) << text;
        EXPECT_LE(frame.maxY(), size.height) << text;
        EXPECT_GE(frame.minX(), 0) << text;
        EXPECT_LE(frame.maxX(), size.width) << text;
      }
    }
    draw(cover.view({562, 405}), cover.name + "-cover-562x405.png", {562, 405});
    draw(cover.view({400, 300}), cover.name + "-cover-400x300.png", {400, 300});
  }
}

}  // namespace
}  // namespace MarvaneShell
