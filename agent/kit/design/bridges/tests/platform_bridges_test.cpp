// The bridges: settings pages through the workspace, the share picker over the key
// window, the navigation subtitle, the placements by side, and full-screen covers shown
// as sheets.

#include "agent/kit/design/bridges/platform_bridges.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/recording_workspace.hpp"

namespace MarvaneDesign {
namespace {

// The workspace records each request and gives a settable answer, so the test covers both the
// address sent and the result handed back.
TEST(PlatformBridges, PagesOpenThroughTheWorkspaceWhichAnswers) {
  ui::testkit::RecordingWorkspace workspace;
  MVSystemPages::openNotificationSettings(workspace);
  MVSystemPages::openAppSettings(workspace);
  EXPECT_TRUE(MVSystemPages::open(workspace, "https://example.com"));
  // From here the workspace refuses, and open must pass that refusal on instead of reporting
  // success.
  workspace.answer = false;
  EXPECT_FALSE(MVSystemPages::open(workspace, "https://example.com"));
  // Two settings pages and two plain opens make four: the refused request is recorded too.
  ASSERT_EQ(workspace.opened.size(), 4u);
  EXPECT_EQ(workspace.opened[0].url,
            "x-apple.systempreferences:com.apple.Notifications-Settings.extension");
  EXPECT_EQ(workspace.opened[1].url,
            "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension");
  EXPECT_FALSE(workspace.opened[2].options.prefersInApp);
}

TEST(PlatformBridges, SharingOffersAddressesThenTextFromTheKeyWindowsCentre) {
  ui::testkit::Fixture f;
  // One screen of 1440 by 900 and no windows yet, so the first call below has no key window to
  // anchor to.
  ui::testkit::FakeWindowHost windows(f.options({0, 0}),
                                      {{0, {0, 0, 1440, 900}, {0, 0, 1440, 900}}});
  ui::testkit::RecordingSharePicker picker;

  MVShareSheet::present(windows, picker, "3 days", {"https://a.example"});
  EXPECT_TRUE(picker.shown.empty());  // no key window: nothing

  // Opening a window with default options makes it key, which is what lets the two calls after it
  // reach the picker.
  const ui::WindowId id = windows.open(ui::Text("page"), {.size = {400, 300}});
  MVShareSheet::present(windows, picker, "3 days", {"https://a.example", "https://b.example"});
  MVShareSheet::present(windows, picker, "alone", {});
  ASSERT_EQ(picker.shown.size(), 2u);
  // The addresses keep the caller's order and the text comes last, though it is passed first.
  EXPECT_EQ(picker.shown[0].items,
            (std::vector<std::string>{"https://a.example", "https://b.example", "3 days"}));
  EXPECT_EQ(picker.shown[0].window, id);
  // The anchor is a one-point square at the window's centre, in the window's own coordinates: 400
  // / 2 = 200 and 300 / 2 = 150.
  EXPECT_EQ(picker.shown[0].rect, (ui::Rect{200, 150, 1, 1}));
  EXPECT_EQ(picker.shown[0].preferredEdge, ui::Edge::bottom);
  // With no addresses the text is still offered, as the only item.
  EXPECT_EQ(picker.shown[1].items, (std::vector<std::string>{"alone"}));
}

TEST(PlatformBridges, SubtitleAndPlacements) {
  ui::testkit::Fixture f;
  ui::Harness given(mvNavigationSubtitle(ui::Text("x"), "3 rules"), f.options({100, 100}));
  // No subtitle reads back from the host as empty text, not as a missing value.
  ui::Harness none(mvNavigationSubtitle(ui::Text("x"), std::nullopt), f.options({100, 100}));
  EXPECT_EQ(given.host().navigationSubtitle(), "3 rules");
  EXPECT_EQ(none.host().navigationSubtitle(), "");
  EXPECT_EQ(mvLeading, ui::ToolbarItemPlacement::navigation);
  EXPECT_EQ(mvTrailing, ui::ToolbarItemPlacement::primaryAction);
  EXPECT_EQ(mvFarEnd, ui::ToolbarItemPlacement::automatic);
}

// The value behind the item-driven cover; its id appears in the cover's text, so the test can tell
// which value was presented.
struct Intro {
  std::string id{};
  friend bool operator==(const Intro&, const Intro&) = default;
};

TEST(PlatformBridges, FullScreenCoversAreSheetsAndDismissLikeThem) {
  ui::testkit::Fixture f;
  // The slots are shared pointers so that the test and the page inside the harness reach the same
  // objects. The state slots stay empty until body fills them.
  auto flag = std::make_shared<std::optional<ui::State<bool>>>();
  auto item = std::make_shared<std::optional<ui::State<std::optional<Intro>>>>();
  auto dismissed = std::make_shared<std::vector<std::string>>();
  struct Page {
    std::shared_ptr<std::optional<ui::State<bool>>> flag;
    std::shared_ptr<std::optional<ui::State<std::optional<Intro>>>> item;
    std::shared_ptr<std::vector<std::string>> dismissed;
    ui::View body(ui::Context& ctx) const {
      static constexpr ui::StateKey<bool> kShown{"shown"};
      auto shown = ctx.state(kShown, false);
      static constexpr ui::StateKey<std::optional<Intro>> kIntro{"intro"};
      auto intro = ctx.state(kIntro, std::nullopt);
      *flag = shown;
      *item = intro;
      // The two covers are nested on one page, the item's around the flag's. Each has its own
      // binding and its own dismiss callback, whose word in the shared list tells which of them
      // ran.
      ui::View v = mvFullScreenCover(
          ui::Text("page"), shown.binding(), [d = dismissed] { d->push_back("flag"); },
          ui::Text("cover"));
      return mvFullScreenCover<Intro>(
          v, intro.binding(), [d = dismissed] { d->push_back("item"); },
          [](const Intro& i) { return ui::Text("intro " + i.id); });
    }
  };
  // Building the harness has to run body once, because the next line dereferences the slot that
  // body fills.
  ui::Harness h(Page{flag, item, dismissed}, f.options({600, 400}));
  (*flag)->set(true);
  ASSERT_EQ(h.sheets().count(), 1u);
  EXPECT_EQ(h.sheets().at(0).views().count(ui::Query::text("cover")), 1u);
  (*flag)->set(false);  // the binding turns false after presentation
  EXPECT_EQ(h.sheets().count(), 0u);
  // Closing through the binding runs the dismiss callback once, and only the one belonging to the
  // flag's cover.
  EXPECT_EQ(*dismissed, std::vector<std::string>{"flag"});

  (*item)->set(Intro{"a"});
  ASSERT_EQ(h.sheets().count(), 1u);
  EXPECT_EQ(h.sheets().at(0).views().count(ui::Query::text("intro a")), 1u);
  // This time the sheet itself is dismissed, and the change has to travel back: the binding must
  // end up without a value.
  h.sheets().at(0).dismiss();
  h.update();
  EXPECT_FALSE((*item)->get().has_value());
  // The list still holds the first entry, so this also shows that the flag's callback did not run
  // a second time.
  EXPECT_EQ(*dismissed, (std::vector<std::string>{"flag", "item"}));
}

}  // namespace
}  // namespace MarvaneDesign
