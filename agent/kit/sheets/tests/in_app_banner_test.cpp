// The in-app banner and its host: the banner's frames, words and press; the host's timing
// with the manual clock, pulls, replacement and dismissal.

#include "agent/kit/sheets/in_app_banner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/in_app_banner_host.hpp"
#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::scheme;
using testing::topLeft;
using ui::Query;
using ui::Rect;

// `taps` may be null for tests that look only at words or timing. Otherwise the counter must
// outlive the banner, whose action keeps the pointer.
MVInAppBanner banner(std::string title, std::optional<std::string> line, int* taps = nullptr) {
  return MVInAppBanner(MVInboxLead::tile(MVInboxGlyph::reply, MVInboxAccent::community),
                       std::move(title), std::move(line), std::nullopt, [taps] {
                         if (taps) ++*taps;
                       });
}

TEST(InAppBanner, BlankLinesAreAbsentAndTheLabelJoinsWhatIsThere) {
  // A line of nothing but spaces, tabs and line breaks is stored as absent, so the label does not
  // end in a stray full stop.
  EXPECT_FALSE(banner("Sam replied", " \n\t ").line.has_value());
  EXPECT_EQ(banner("Sam replied", " \n ").accessibilityText(), "Sam replied");
  // A line with words is kept as given, spaces included: the ". " that joins the parts and the
  // line's own two spaces make three in a row.
  EXPECT_EQ(banner("Sam replied", "  nice  ").accessibilityText(), "Sam replied.   nice  ");
  // An empty title drops out together with the separator.
  EXPECT_EQ(banner("", "Only the line").accessibilityText(), "Only the line");
  EXPECT_EQ(banner("Sam replied", std::nullopt).accessibilityText(), "Sam replied");
}

TEST(InAppBanner, LayoutPressAndWhatIsReadAndAnnounced) {
  ui::testkit::Fixture f;
  int taps = 0;
  ui::Harness h(
      topLeft(ui::View(banner("Sam replied", "Nice work today", &taps)).frame(360, std::nullopt)),
      f.options({400, 300}, scheme(ui::ColorScheme::dark)));
  // 12 + 44 + 12 high, the lip band adds 4 below.
  EXPECT_EQ(h.get(Query::testId("banner-face")).frame(), Rect(0, 0, 360, 68));
  EXPECT_EQ(h.get(Query::testId("banner-face")).fillColor()->hex(), "#2E2D32");
  EXPECT_EQ(h.get(Query::testId("banner-lip")).drawTransform(), ui::Transform::translation(0, 4));
  // The title starts after the 14-point inset, the 44-point lead and a gap of 12, at 70.
  EXPECT_EQ(h.get(Query::text("Sam replied")).frame().x, 14 + 44 + 12);
  EXPECT_EQ(h.get(Query::text("Nice work today")).linesShown().size(), 1u);
  const auto& e = h.get(Query::label("Sam replied. Nice work today")).element();
  EXPECT_TRUE(e.hasTrait(ui::AccessibilityTrait::button));
  // This stops the test if the list is empty, because the next line reads its first entry.
  ASSERT_EQ(f.announcer.announced.size(), 1u);
  // The announcement is the title alone, although the button's label also has the line.
  EXPECT_EQ(f.announcer.announced[0].first, "Sam replied");
  h.press(Query::text("Sam replied"));
  // While held, the face is drawn 4 points lower, the same offset as the lip, so it sits on it.
  EXPECT_EQ(h.get(Query::testId("banner-face")).drawTransform(), ui::Transform::translation(0, 4));
  h.release(Query::text("Sam replied"));
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  h.activate(Query::label("Sam replied. Nice work today"));
  EXPECT_EQ(taps, 1);
  h.update();
  EXPECT_EQ(f.announcer.announced.size(), 1u);  // once per appearance, not per build
}

struct Notice {
  int id = 0;
  std::string title;
  // Equality covers the title as well as the id, so a reworded notice is a new value for the state
  // while its id still names the same banner.
  friend bool operator==(const Notice&, const Notice&) = default;
};

// A page that shows banners for the notice a test sets.
struct Page {
  // Filled by the body, so it is empty until the first build. The harness keeps a copy of the
  // page, and sharing the pointer lets the test reach the state that the copy made.
  std::shared_ptr<std::optional<ui::State<std::optional<Notice>>>> handle;
  double seconds = 4;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::optional<Notice>> kNotice{"notice"};
    auto notice = ctx.state(kNotice, std::nullopt);
    *handle = notice;
    // The clear colour grows to the whole window, so the banner has a full page to lie over.
    return ui::View(ui::Color::clear())
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .modifier(mvInAppBanner<Notice>(notice.binding(), seconds, [](const Notice& n) {
          // The notices carry no line, so a banner's label is just its title. The identifier is
          // the one that `shown` looks for.
          return ui::View(banner(n.title, std::nullopt)).accessibilityIdentifier("banner");
        }));
  }
};

class BannerHostTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  std::shared_ptr<std::optional<ui::State<std::optional<Notice>>>> handle =
      std::make_shared<std::optional<ui::State<std::optional<Notice>>>>();
  ui::Harness make(double seconds, bool screenReader = false) {
    ui::EnvironmentValues env;
    env.screenReaderRunning = screenReader;
    ui::Harness h(Page{handle, seconds}, f.options({400, 600}, env));
    return h;
  }
  // The harness must be made first, since its first build fills the handle. The update then builds
  // the banner and starts its time.
  void show(ui::Harness& h, Notice n) {
    (*handle)->set(std::move(n));
    h.update();
  }
  bool shown(ui::Harness& h) { return h.find(Query::testId("banner")).has_value(); }
  void wait(ui::Harness& h, double s) {
    f.clock.advance(s);
    h.update();
  }
};

TEST_F(BannerHostTest, TimesShownByTheSecondsAndTheScreenReader) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double seconds;
    bool reader;
    double shownFor;
  };
  // With a screen reader the time is doubled and is at least 10 s: 4 gives 10, since 8 is too
  // short, and 6 gives 12. Zero, negative and NaN times count as 0, so with a reader they still
  // give 10.
  const Case cases[] = {{4, false, 4},  {4, true, 10},  {6, true, 12},   {0, false, 0},
                        {-3, false, 0}, {-3, true, 10}, {nan, false, 0}, {nan, true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(banner_host::timeShown(c.seconds, c.reader), c.shownFor);
  }
  ui::Harness h = make(4);
  show(h, {1, "First"});
  EXPECT_TRUE(shown(h));
  EXPECT_EQ(h.get(Query::testId("banner")).frame().y, 4);
  wait(h, 3.9);
  EXPECT_TRUE(shown(h));
  wait(h, 0.2);
  // The notice itself is checked, because the host ends a banner by clearing the caller's value
  // and not just by hiding the view.
  EXPECT_FALSE((*handle)->get().has_value());
}

TEST_F(BannerHostTest, ABadTimeDismissesAtOnceRatherThanFailing) {
  ui::Harness h = make(std::numeric_limits<double>::quiet_NaN());
  show(h, {1, "First"});
  // NaN counts as no time at all, so the smallest step of the clock is enough for the notice to
  // go.
  wait(h, 0.01);
  EXPECT_FALSE((*handle)->get().has_value());
}

TEST_F(BannerHostTest, ANewIdReplacesTheBannerAndRestartsTheTime) {
  ui::Harness h = make(4);
  show(h, {1, "First"});
  wait(h, 3);
  show(h, {2, "Second"});
  // The clock is at 6 s: the first banner's end at 4 has passed, and the second, shown at 3, runs
  // until 7.
  wait(h, 3);  // past the first banner's time
  ASSERT_TRUE((*handle)->get().has_value());
  EXPECT_EQ((*handle)->get()->id, 2);
  show(h, {2, "Second, reworded"});  // the same id keeps the running time
  // At 7.1 s the second banner's time is over. Had the new wording restarted it at 6, the notice
  // would last until 10.
  wait(h, 1.1);
  EXPECT_FALSE((*handle)->get().has_value());
}

TEST_F(BannerHostTest, ClearingFromOutsideLeavesTheOldTimerHarmless) {
  ui::Harness h = make(4);
  show(h, {1, "First"});
  wait(h, 1);
  (*handle)->set(std::nullopt);
  h.update();
  wait(h, 1);
  // Shown again at 2 s, the banner is due to end at 6. The old timer was set for 4, and the id
  // cannot tell the two showings apart, so at 4.5 s the notice must still be there.
  show(h, {1, "Again"});  // the same id, shown anew
  wait(h, 2.5);           // the first timer would have fired by now
  EXPECT_TRUE((*handle)->get().has_value());
}

TEST_F(BannerHostTest, PullsFollowUpwardsResistDownwardsAndDismissPastTheThreshold) {
  EXPECT_EQ(banner_host::offsetFor(-30), -30);
  // A downward pull moves the banner by a fifth of the distance, 50 / 5 = 10, while an upward one
  // is followed point for point.
  EXPECT_EQ(banner_host::offsetFor(50), 10);
  struct Case {
    double translation, predicted;
    bool dismisses;
  };
  // Upwards is negative. A pull of exactly 24 points is not enough but 30 is, and a short pull of
  // 20 still dismisses when its predicted end is far enough, as with -90. Pulling down by 50 keeps
  // the banner.
  const Case cases[] = {
      {-30, -30, true}, {-20, -20, false}, {-24, -24, false}, {-20, -90, true}, {50, 50, false}};
  for (const auto& c : cases)
    EXPECT_EQ(banner_host::dismissesOnRelease(c.translation, c.predicted), c.dismisses)
        << c.translation;
}

TEST_F(BannerHostTest, TheEscapeActionDismisses) {
  ui::Harness h = make(4);
  show(h, {1, "First"});
  // The action is called by name on the banner's own element, and it clears the notice at once,
  // without waiting for the time to run out.
  h.activate(Query::label("First"), "escape");
  EXPECT_FALSE((*handle)->get().has_value());
}

}  // namespace
}  // namespace MarvaneDesign
