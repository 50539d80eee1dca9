// The fact burst: facts from markdown and their tidied labels, and the reveal's timing on
// the manual clock.

#include "agent/kit/sheets/fact_burst.hpp"

#include <gtest/gtest.h>

#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(Fact, ValuesAndLabelsFromMarkdown) {
  struct Case {
    const char* markdown;
    const char *value, *label;
  };
  // The strong parts are joined into the value, so **1**と**2** gives 12, and the rest becomes the
  // label. Leading spaces, a colon, a middle dot or a の are dropped from it, but the の inside 日の連続
  // stays, and a Latin label gets a capital. With no strong part the whole text is the value and
  // the label is empty.
  const Case cases[] = {
      {"**12** days clean", "12", "Days clean"}, {"**7**: streak", "7", "Streak"},
      {"**3** · *best* run", "3", "Best run"},   {"**1**と**2**", "12", "と"},
      {"**5**日の連続", "5", "日の連続"},        {"**5**の連続", "5", "連続"},
      {"no strong part", "no strong part", ""},  {"**%@ %lld %%** days", "%@ %lld %%", "Days"},
  };
  for (const auto& c : cases) {
    const MVFact f = MVFact::fromMarkdown("flame", c.markdown, std::nullopt, "en");
    EXPECT_EQ(f.value, c.value) << c.markdown;
    EXPECT_EQ(f.label, c.label) << c.markdown;
  }
  // Progress is held between 0 and 1, while an absent one stays absent and does not turn into 0.
  EXPECT_EQ(MVFact("a", "1", "", 1.4).progress, 1.0);
  EXPECT_EQ(MVFact("a", "1", "", -0.2).progress, 0.0);
  EXPECT_FALSE(MVFact("a", "1", "", std::nullopt).progress.has_value());
}

TEST(FactBurst, AtMostFourFactsAndTheColumnsDistance) {
  std::vector<MVFact> five(5, MVFact("flame", "1", "", std::nullopt));
  const MVFactBurst b(five, 1, 100, 10, 120);
  EXPECT_EQ(b.facts.size(), 4u);
  EXPECT_DOUBLE_EQ(b.inner, 48);
  EXPECT_EQ(MVFactBurst::pose(0, {}).dx, 70);
  EXPECT_EQ(MVFactBurst::pose(1, {}).dx, -70);
  EXPECT_EQ(MVFactBurst::pose(2, {}).dy, -6);
  EXPECT_EQ(MVFactBurst::pose(3, {.reduceMotion = true}).dx, 0);
}

struct Stage {
  // The body puts its state handle here, so the test can change the trigger from outside. The
  // pointer is shared because the harness gets its own copy of the stage.
  std::shared_ptr<std::optional<ui::State<int>>> trigger;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kTrigger{"trigger"};
    auto t = ctx.state(kTrigger, 1);
    *trigger = t;
    std::vector<MVFact> facts;
    for (int i = 0; i < 4; ++i) facts.emplace_back("flame", std::to_string(i + 1), "days", 0.5);
    return ui::View(MVFactBurst(facts, t.get(), 100, 10, 120));
  }
};

TEST(FactBurst, TagsAppearInTurnAndFoldTogether) {
  ui::testkit::Fixture f;
  auto trigger = std::make_shared<std::optional<ui::State<int>>>();
  ui::Harness h(Stage{trigger}, f.options({500, 300}));
  auto shown = [&](int i) {
    return h.get(Query::testId("fact-" + std::to_string(i))).opacity() > 0.5;
  };
  // Times are absolute on the clock, so calls must go forwards.
  auto at = [&](double s) {
    f.clock.advance(s - f.clock.now());
    h.update();
  };
  at(0.37);
  EXPECT_FALSE(shown(0));
  at(0.38);
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  // The tags follow 0.09 s apart, and stopping at each time lets one wait end before the next
  // begins.
  at(0.47);
  at(0.56);
  at(0.65);
  EXPECT_TRUE(shown(3));
  at(0.74);  // the last tag's wait
  // The tags stay for 4 s after the last wait, 0.74 + 4 = 4.74, so this is just before the fold
  // and the next step just after it.
  at(4.73);
  EXPECT_TRUE(shown(0));
  at(4.75);
  at(6);
  EXPECT_FALSE(shown(0));
  EXPECT_FALSE(shown(3));
  // A new trigger hides everything and starts again.
  (*trigger)->set(2);
  h.update();
  // The trigger changed at 6 s, so the first tag is due about 0.38 s later: not yet at 6.2, but
  // there at 6.39.
  at(6.2);
  EXPECT_FALSE(shown(0));
  at(6.39);
  EXPECT_TRUE(shown(0));
}

}  // namespace
}  // namespace MarvaneDesign
