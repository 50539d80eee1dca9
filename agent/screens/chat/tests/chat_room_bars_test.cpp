// The pieces round the message list: the pinned bar's count bars and trailing piece, the jump
// button's badge following its count, the skeleton's placeholders and breathing, the toast, and
// the thumbnails' badges by the reader's settings.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/chat/chat_jump.hpp"
#include "agent/screens/chat/chat_pinned.hpp"
#include "agent/screens/chat/chat_skeleton.hpp"
#include "agent/screens/chat/chat_thumb_view.hpp"
#include "agent/screens/chat/chat_toast.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// Exercises the small views round the message list, some through plain functions that give numbers
// and some through a shown window. Views that follow a count are driven by a host that hands its
// state's binding to the test. Where something moves, the test updates, advances the fixture's
// clock and updates again before it looks. Haptics and actions share one list where their order
// matters.
TEST(ChatPinnedTest, CountBarsAndTheTrailingPiece) {
  struct Case {
    std::int64_t count;
    bool thumb;
    int bars;
    const char* badge;  // none: nullptr
  };
  // The bars follow the count but stay between 1 and 3: 0 still gives one, and 5 gives three. The
  // badge counts the messages beyond the one shown, so 5 gives "+4", and a thumbnail takes its
  // place.
  const Case cases[] = {{0, false, 1, nullptr},
                        {1, false, 1, nullptr},
                        {2, false, 2, "+1"},
                        {5, false, 3, "+4"},
                        {5, true, 3, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(MVChatPinned::bars(c.count), c.bars);
    MVChatPinned pinned{.count = c.count, .title = "Pinned message", .line = "Welcome"};
    if (c.thumb) pinned.thumb = MVChatThumb::Voice{};
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(pinned), {.size = {360, 100}});
    // Both badge texts are looked for in each case, so a wrong number fails as well as a missing
    // one.
    for (const char* other : {"+1", "+4"}) {
      // The null test comes first because a std::string cannot be made from a null pointer.
      EXPECT_EQ(h.find(Query::text(other)).has_value(), c.badge && std::string(c.badge) == other);
    }
  }
}

TEST(ChatPinnedTest, APressPlaysTheMenuKindThenOpensReadAsOneElement) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> events;
  auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
  // Just the menu kind is logged; the list says nothing of other feedback.
  haptics->recorder = [&](MVHaptic k) {
    if (k == MVHaptic::menuOpen) events.push_back("menuOpen");
  };
  ui::testkit::ShowOptions shown{.size = {360, 100}};
  shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
  ui::Harness h = f.show(ui::View(MVChatPinned{.count = 3,
                                               .title = "Pinned message",
                                               .line = "Welcome",
                                               .hint = "Open pinned messages",
                                               .action = [&] { events.push_back("open"); }})
                             .accessibilityIdentifier("pinned"),
                         std::move(shown));
  const auto& element = h.get(Query::testId("pinned")).element();
  // The badge is part of the label: a count of 3 is read as "+2" after the title and the line.
  EXPECT_EQ(element.label, "Pinned message, Welcome, +2");
  EXPECT_EQ(element.hint, "Open pinned messages");
  h.tap(Query::testId("pinned"));
  EXPECT_EQ(events, (std::vector<std::string>{"menuOpen", "open"}));
}

// The jump button's caller, whose count the test sets through the binding it hands out.
struct JumpHost {
  // The test's optional, filled when body runs; it is empty before the view is shown.
  std::optional<ui::Binding<std::int64_t>>* count;
  bool rolls;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::int64_t> kJumpHostCount{"count"};
    // The count starts at 0, so the test begins without a badge and sees it arrive.
    const auto n = ctx.state(kJumpHostCount, 0);
    *count = n.binding();
    return ui::View(MVChatJump{.count = n.get(), .label = "Jump to newest", .rolls = rolls})
        .accessibilityIdentifier("jump");
  }
};

TEST(ChatJumpTest, TheBadgeFollowsTheCountAndGoesAtZero) {
  // The outcome has to be the same whether or not the number rolls; the clock steps below serve
  // both rounds.
  for (const bool rolls : {true, false}) {
    SCOPED_TRACE(rolls);
    ui::testkit::ViewFixture f;
    std::optional<ui::Binding<std::int64_t>> count;
    ui::Harness h = f.show(ui::View(JumpHost{&count, rolls}), {.size = {100, 100}});
    h.update();
    EXPECT_FALSE(h.find(Query::text("0")).has_value());
    EXPECT_EQ(h.get(Query::testId("jump")).element().value, "");
    EXPECT_EQ(h.get(Query::testId("jump")).frame().size(), (ui::Size{48, 52}));
    // Goes up from 3 to 5 and down to 2, so a change in either direction is followed.
    for (const std::int64_t next : {3, 5, 2}) {
      count->set(next);
      h.update();
      // A second passes between the two updates, giving a rolling number time to settle before it
      // is read.
      f.clock.advance(1);
      h.update();
      EXPECT_TRUE(h.find(Query::text(std::to_string(next))).has_value());
      EXPECT_EQ(h.get(Query::testId("jump")).element().value, std::to_string(next));
    }
    count->set(0);
    h.update();
    f.clock.advance(1);
    h.update();
    // Looks for the last number shown, since a badge on its way out could still be drawing "2".
    EXPECT_FALSE(h.find(Query::text("2")).has_value());
  }
}

TEST(ChatSkeletonTest, EightPlaceholdersAtTheFootOfTheSpace) {
  // For a bubble limit of 300 the two widths are 0.94 × 300 = 282 and 0.62 × 300 = 186. These four
  // rows pair either width with either value of the flag, and the height goes with the flag.
  EXPECT_EQ(MVChatSkeleton::row(0, 300), (MVChatSkeleton::Row{true, 282, 76}));
  EXPECT_EQ(MVChatSkeleton::row(1, 300), (MVChatSkeleton::Row{false, 186, 96}));
  EXPECT_EQ(MVChatSkeleton::row(4, 300), (MVChatSkeleton::Row{false, 282, 96}));
  EXPECT_EQ(MVChatSkeleton::row(6, 300), (MVChatSkeleton::Row{true, 186, 76}));
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVChatSkeleton{.maxBubble = 300, .label = "Loading"})
                               .accessibilityIdentifier("skeleton"),
                           {.size = {360, 1000}, .reduceMotion = still});
    EXPECT_EQ(h.get(Query::testId("skeleton")).frame().height, 1000);
    // The placeholders are no elements of their own; assistive technologies get the one label.
    EXPECT_EQ(h.get(Query::label("Loading")).element().children.size(), 0u);
    // Comes before the clock moves, so that the breathing has its start before the three seconds
    // pass.
    h.update();
    f.clock.advance(3);
    h.update();
    // With reduced motion the opacity rests at 0.7 exactly. Otherwise it is read off a moving
    // curve, hence the tolerance round 0.9.
    const double opacity = h.get(Query::label("Loading")).opacity();
    if (still) {
      EXPECT_DOUBLE_EQ(opacity, 0.7);
    } else {
      EXPECT_NEAR(opacity, 0.9, 0.02);
    }
  }
}

TEST(ChatToastTest, CentredLinesOnTheBrandTint) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVToast{.text = "Copied"}).accessibilityIdentifier("toast"),
                         {.size = {300, 100}});
  // "Copied" at 14 points under the fixed measurer: 42 × 17.5, in 16 and 12 of padding.
  EXPECT_EQ(h.get(Query::testId("toast")).frame().size(), (ui::Size{42 + 32, 17.5 + 24}));
  EXPECT_EQ(*h.get(Query::text("Copied")).textColor(),
            MarvaneDesign::MVColor::text.resolve(ui::ColorScheme::light));
}

TEST(ChatThumbViewTest, BadgesFollowTheReadersSettings) {
  struct Case {
    bool solid;
    bool contrast;
    double badge;
    double edge;
  };
  // Reduced transparency decides the badge first, giving 0.78 with or without more contrast;
  // contrast alone gives 0.70. The edge looks at contrast only.
  const Case cases[] = {{true, true, 0.78, 0.2},
                        {false, true, 0.70, 0.2},
                        {false, false, 0.56, 0.1},
                        {true, false, 0.78, 0.1}};
  for (const auto& c : cases) {
    ui::EnvironmentValues env;
    env.reduceTransparency = c.solid;
    env.increasedContrast = c.contrast;
    EXPECT_NEAR(MVChatThumbView::backdrop(env).resolve(ui::ColorScheme::light).alpha, c.badge,
                1e-9);
    EXPECT_NEAR(MVChatThumbView::edge(env).resolve(ui::ColorScheme::light).alpha, c.edge, 1e-9);
  }
  // The play sign is 0.22 of the side but at least 8: a side of 24 would give 5.28 and is raised
  // to 8, while 44 gives 9.68.
  EXPECT_EQ(MVChatThumbView::playSize(24), 8);
  EXPECT_NEAR(MVChatThumbView::playSize(44), 9.68, 1e-12);
  EXPECT_EQ(MVChatThumb::Value(MVChatThumb::Video{}), MVChatThumb::Value(MVChatThumb::Video{}));
  // An album's count in the locale's digits, its thumbnail hidden from assistive technologies.
  ui::testkit::ViewFixture f;
  ui::testkit::ShowOptions shown{.size = {100, 100}};
  // Fixes the language, so the comma in "1,234" does not hang on the machine's own settings.
  shown.environment.set<MarvaneDesign::appLanguage>("en_US");
  ui::Harness h = f.show(ui::View(MVChatThumbView{
                             .thumb = MVChatThumb::Album{.count = 1234}, .side = 44, .radius = 10}),
                         std::move(shown));
  EXPECT_TRUE(h.find(Query::text("1,234")).has_value());
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  // Puts a second album into the same harness; the update has to follow before its text is looked
  // for.
  h.host().setRoot(ui::testkit::ViewFixture::placed(ui::View(
      MVChatThumbView{.thumb = MVChatThumb::Album{.count = -5}, .side = 44, .radius = 10})));
  h.update();
  EXPECT_TRUE(h.find(Query::text("0")).has_value()) << "a negative count shows as none";
}

}  // namespace
}  // namespace MarvaneChat
