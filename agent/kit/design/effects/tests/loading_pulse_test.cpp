// The loading pulse: its opacity once shown and with reduce motion, and the one element it
// reads as, in the interface language or the caller's words.

#include "agent/kit/design/effects/loading_pulse.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The identifier lets the tests find the block, and having no text it adds no words to the
// accessibility tree.
ui::View pulseBlock() {
  return ui::View(ui::Color::white()).frame(80, 12).accessibilityIdentifier("block");
}

TEST(LoadingPulseTest, DimsOnceShownAndRestsWithReduceMotion) {
  struct Case {
    bool reduceMotion;
    double settled;
  };
  for (const Case& c : {Case{false, 0.45}, Case{true, 0.7}}) {
    // A new fixture for each case, so the time advanced for one does not carry over to the next.
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(mvLoadingPulse(pulseBlock()), {.reduceMotion = c.reduceMotion});
    // The repeating swing is one 0.9-second half away from its far end.
    f.clock.advance(0.9);
    h.update();
    // The opacity is set on a view around the block, so the value read here takes in what the
    // block inherits. With reduce motion it is a constant 0.7 and the time passed makes no
    // difference.
    EXPECT_NEAR(h.get(Query::testId("block")).opacity(), c.settled, 1e-6) << c.reduceMotion;
  }
}

// The presented opacity of the block's group at `now`.
double pulseOpacity(ui::Harness& h, double now) {
  // Takes the first group in the list, which is enough for a page holding one pulse. Without any
  // group the content is drawn at full strength, hence the 1 below.
  for (const auto& item : h.host().presentedList(now))
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content)) return g->opacity;
  return 1;
}

TEST(LoadingPulseTest, SwingsWhileTheWindowIsInFrontAndRestsOutOfIt) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(mvLoadingPulse(pulseBlock()));
  // Half of the 0.9-second swing down. Its easing is not the matter here, so the test asks only
  // for a value strictly between the two ends.
  f.clock.advance(0.45);
  EXPECT_TRUE(h.host().isAnimating(f.clock.now()));
  const double halfWay = pulseOpacity(h, f.clock.now());
  EXPECT_GT(halfWay, 0.45);
  EXPECT_LT(halfWay, 1);
  h.setScenePhase(ui::ScenePhase::background);
  f.clock.advance(0.2);
  h.update();
  // Out of front the opacity is set without an animation, so the repeating swing must have ended
  // and the block be back at 1, not merely paused partway.
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));
  EXPECT_EQ(pulseOpacity(h, f.clock.now()), 1);
  // Coming back to the front is a change of phase as well, and has to start the swing again
  // without the view being shown anew.
  h.setScenePhase(ui::ScenePhase::active);
  h.update();
  f.clock.advance(0.3);
  EXPECT_TRUE(h.host().isAnimating(f.clock.now()));
}

TEST(LoadingPulseTest, ReadsAsOneElementInTheInterfaceLanguageOrTheCallersWords) {
  ui::EnvironmentValues german;
  // Stands in for the interface language: it translates one key and returns any other unchanged.
  german.set<mvWords>([](std::string_view key) {
    return key == "Loading" ? std::string("Wird geladen") : std::string(key);
  });
  struct Case {
    std::optional<std::string> label;
    ui::EnvironmentValues env;
    const char* read;
  };
  // The last case pairs the German words with a caller's label. The label must win and be read as
  // given.
  const Case cases[] = {{std::nullopt, {}, "Loading"},
                        {std::nullopt, german, "Wird geladen"},
                        {"Loading your week", german, "Loading your week"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    // The placeholder holds a text of its own, so the test shows that "Name" is neither read nor
    // left as a child once the pulse speaks for the whole.
    ui::Harness h = f.show(mvLoadingPulse(ui::HStack({ui::Text("Name"), pulseBlock()}), c.label),
                           {.environment = c.env});
    const auto& children = h.accessibilityTree().children;
    ASSERT_EQ(children.size(), 1u) << c.read;
    EXPECT_EQ(children[0].label, c.read);
    EXPECT_TRUE(children[0].children.empty());
  }
}

TEST(LoadingPulseTest, BreathingAloneKeepsTheContentsElements) {
  ui::testkit::ViewFixture f;
  // The same content as above without the pulse's label: "Name" is now read, and the block still
  // adds no element.
  ui::Harness h = f.show(mvBreathing(ui::HStack({ui::Text("Name"), pulseBlock()})));
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "Name");
}

}  // namespace
}  // namespace MarvaneDesign
