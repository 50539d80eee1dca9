// The follow button's states, sizes, press and disabled look, its skeleton, and the person
// row skeleton's bars for every seed, negative ones too.

#include "agent/screens/profile/follow_button.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/follow_skeleton.hpp"
#include "agent/screens/profile/row_more_glyph.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using Size = MVFollowButton::Size;
using ui::Query;

// The words stand in the order follow, follow back, following, friends, the same as the cases
// below; swapping two would put the wrong word on a state.
const MVFollowButton::Labels kWords{"Follow", "Follow back", "Following", "Friends"};

struct FollowButtonTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int taps = 0;
  MVFollowButton button(MVFollowState s, Size size = Size::large) {
    // The action captures the fixture, so a button made here must not be used after its test ends.
    return {.state = s, .labels = kWords, .size = size, .action = [this] { ++taps; }};
  }
};

TEST_F(FollowButtonTest, EachStateHasItsSymbolAndColours) {
  struct Case {
    MVFollowState state;
    const char* word;
    const char* symbol;
    ui::Color face;
    ui::Color label;
  } cases[] = {
      {MVFollowState::follow, "Follow", "person.badge.plus", MVColor::brand, MVColor::onBrand},
      {MVFollowState::followBack, "Follow back", "person.badge.plus", MVColor::brand,
       MVColor::onBrand},
      {MVFollowState::following, "Following", "checkmark", MVColor::surface, MVColor::ink},
      {MVFollowState::friends, "Friends", "person.2", MVColor::leafTint, MVColor::leafInk},
  };
  // The colours are resolved for each scheme, so every state is shown twice, eight views in all,
  // and a colour fixed to its light value would fail in the dark pass.
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const Case& c : cases) {
      ui::Harness h = f.show(button(c.state), {.size = {300, 100}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("follow-face")).fillColor()->hex(),
                c.face.resolve(scheme).hex());
      EXPECT_EQ(h.get(Query::text(c.word)).textColor()->hex(), c.label.resolve(scheme).hex());
      // The symbol is asked of the type itself and needs no view.
      EXPECT_STREQ(MVFollowButton::symbol(c.state), c.symbol);
    }
  }
}

TEST_F(FollowButtonTest, ALargeButtonSpansAndSinksOntoItsLip) {
  ui::Harness h = f.show(button(MVFollowState::follow), {.size = {300, 100}});
  // The large size takes all of the 300 points offered but only 48 of the 100 in height.
  EXPECT_EQ(h.get(Query::testId("follow-face")).frame(), (ui::Rect{0, 0, 300, 48}));
  // The lip is drawn 4 points lower than its place, and a press moves the face by the same 4, so
  // the face comes to rest exactly over it. The two distances have to change together.
  EXPECT_EQ(h.get(Query::testId("follow-lip")).drawTransform().ty, 4);
  h.press(Query::text("Follow"));
  EXPECT_EQ(h.get(Query::testId("follow-face")).drawTransform().ty, 4);
  // Going down takes 0.09 s and coming back 0.13 s, so press and release each need their own check
  // of the animation.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.09)});
  h.release(Query::text("Follow"));
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.13)});
  // Read after the release, the list still has one entry: a whole press ticks once, not once each
  // way.
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

TEST_F(FollowButtonTest, ASmallButtonHugsItsWordWithinATallHitArea) {
  // The identifier goes on a wrapper around the whole button, so its frame can be measured apart
  // from the visible face inside it.
  ui::Harness h = f.show(
      ui::View(button(MVFollowState::following, Size::small)).accessibilityIdentifier("button"),
      {.size = {300, 100}});
  const ui::Rect face = h.get(Query::testId("follow-face")).frame();
  EXPECT_LT(face.width, 300);
  EXPECT_EQ(face.height, 32);
  // The face is 32 tall, yet the button's own frame is at least 44, which leaves 12 or more points
  // of touch area that are not painted.
  EXPECT_GE(h.get(Query::testId("button")).frame().height, 44);
  EXPECT_TRUE(h.tap(Query::testId("button")));
  EXPECT_EQ(taps, 1);
}

TEST_F(FollowButtonTest, ADisabledButtonIsNeutralFlatAndSilent) {
  ui::Harness h = f.show(ui::View(button(MVFollowState::follow)).disabled(), {.size = {300, 100}});
  EXPECT_EQ(h.get(Query::testId("follow-face")).fillColor()->hex(),
            MVColor::well.resolve(ui::ColorScheme::light).hex());
  // Without a lip there is nothing to sink onto, which is why the press below has to leave the
  // face's transform at identity.
  EXPECT_FALSE(h.find(Query::testId("follow-lip")));
  // The press is made on purpose while disabled; no movement, haptic or action may come from it.
  h.press(Query::text("Follow"));
  EXPECT_EQ(h.get(Query::testId("follow-face")).drawTransform(), ui::Transform{});
  EXPECT_TRUE(f.haptics.played.empty());
  EXPECT_EQ(taps, 0);
}

// There are four pairs of bars and the seed picks one by its remainder, brought into 0 to 3. In
// C++ -5 % 4 is -1, which has to become 3, giving 84 and 60. LLONG_MIN divides evenly by 4 and
// gives the first pair; it is in the list because negating it would overflow.
TEST(FollowSkeletons, BarsCycleBySeedAndNegativeSeedsStayInTheList) {
  struct Case {
    long long seed;
    double name, line;
  } cases[] = {{0, 120, 76}, {1, 96, 64},   {2, 140, 84}, {3, 84, 60},         {4, 120, 76},
               {-1, 84, 60}, {-4, 120, 76}, {-5, 84, 60}, {LLONG_MIN, 120, 76}};
  for (const Case& c : cases) {
    const MVSkeletonBars bars = skeletonBars(c.seed);
    EXPECT_EQ(bars.name, c.name) << c.seed;
    EXPECT_EQ(bars.line, c.line) << c.seed;
  }
  ui::testkit::ViewFixture f;
  // Seed -1 lands on the last pair, so the name bar in the built row is 84 wide, the same as from
  // skeletonBars.
  ui::Harness row = f.show(mvPersonRowSkeleton(-1), {.size = {300, 100}});
  EXPECT_EQ(row.get(Query::testId("skeleton-name")).frame().width, 84);
  EXPECT_TRUE(row.find(Query::label("Loading")));
  ui::Harness small = f.show(MVFollowButtonSkeleton{.size = Size::small}, {.size = {300, 100}});
  // The small skeleton has a fixed width of 92, since it has no word to hug.
  EXPECT_EQ(small.get(Query::testId("follow-skeleton")).frame().width, 92);
  ui::Harness large = f.show(MVFollowButtonSkeleton{.size = Size::large}, {.size = {300, 100}});
  // This is the same frame the large button has, so the layout does not jump when the real button
  // takes the skeleton's place.
  EXPECT_EQ(large.get(Query::testId("follow-skeleton")).frame(), (ui::Rect{0, 0, 300, 48}));
  ui::Harness more = f.show(ui::View(MVRowMoreGlyph{}).accessibilityIdentifier("more"));
  // The glyph is narrow but 44 tall, the least height the small follow button is held to as well.
  EXPECT_EQ(more.get(Query::testId("more")).frame().size(), (ui::Size{28, 44}));
}

}  // namespace
}  // namespace MarvaneProfile
