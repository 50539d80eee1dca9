// The growth day chip: its height and padding, its hue's text and tint per appearance, the
// digits without separators in the number face, read as one element, and the roll of a change.

#include "agent/screens/trail/growth_day_chip.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using MarvaneDesign::MVChapterHue;
using ui::Query;

// Shows the chip in a new view fixture and checks the result by querying the harness for texts,
// labels and test ids. Two tests show a fixed chip per case; the last shows Counting, whose body
// hands its state handle out through a pointer, so that a change made by the test reaches the
// chip. That test depends on its order: show, so that body has run, then the change, then one
// clock stop midway and one past the end.
TEST(GrowthDayChipTest, TheHuesTextOnItsTintInBothAppearances) {
  struct Case {
    MVChapterHue hue;
    ui::ColorScheme scheme;
    const char *ink, *tint;
  };
  // Sun's tint: 16 % of #FFC53D over #FCFCFE in the light, 22 % over #262529 in the dark.
  for (const Case& c : {Case{MVChapterHue::sun, ui::ColorScheme::light, "#7A5000", "#FCF3DF"},
                        Case{MVChapterHue::sun, ui::ColorScheme::dark, "#FFDC7A", "#56482D"},
                        Case{MVChapterHue::night, ui::ColorScheme::light, "#33297A", nullptr}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVGrowthDayChip{.label = "DAY", .day = 12345, .hue = c.hue},
                           {.appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("12345")).textColor()->hex(), c.ink);
    EXPECT_EQ(h.get(Query::text("DAY")).textColor()->hex(), c.ink);
    // The night case has a null tint, so only its two inks are compared.
    if (c.tint) {
      EXPECT_EQ(h.get(Query::testId("growth.capsule")).fillColor()->hex(), c.tint);
    }
  }
}

TEST(GrowthDayChipTest, ThirtyTwoTallAndReadAsTheLabelAndTheDigits) {
  for (double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    // 1000 is the smallest day that a thousands separator would split: "1,000" would miss both
    // queries below.
    ui::Harness h = f.show(MVGrowthDayChip{.label = "Day", .day = 1000, .hue = MVChapterHue::sky},
                           {.textScale = scale});
    const ui::Found chip = h.get(Query::label("Day 1000"));
    EXPECT_EQ(chip.frame().height, 32);
    EXPECT_TRUE(chip.element().children.empty());
    const ui::Font digits = *h.get(Query::text("1000")).font();
    EXPECT_EQ(digits.face, "Fredoka-SemiBold");
    EXPECT_EQ(digits.relativeTo, ui::TextStyle::title3);
  }
}

// A chip whose day the test changes.
struct Counting {
  ui::State<int>* out;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kGrowthDay{"growth-day"};
    auto day = ctx.state(kGrowthDay, 9);
    *out = day;
    return MVGrowthDayChip{.label = "Day", .day = day.get(), .hue = MVChapterHue::leaf};
  }
};

TEST(GrowthDayChipTest, ADayChangedInAnAnimationRollsItsDigitsAndWidensTheChip) {
  ui::testkit::ViewFixture f;
  // Holds a box of its own until show runs body, which assigns the shown chip's handle over it; a
  // set before that would not reach the chip.
  ui::State<int> day(std::make_shared<ui::detail::StateBox<int>>());
  ui::Harness h = f.show(Counting{&day});
  const double narrow = h.get(Query::label("Day 9")).frame().width;
  h.host().withAnimation(ui::Animation::linear(1), [&] { day.set(10); });
  h.update();
  // Halfway through the linear 1 the old digits are still leaving, which a text item tells by its
  // outgoing value. The later step brings the clock to 1.5, past the end, before the width is
  // measured.
  f.clock.advance(0.5);
  bool rolling = false;
  for (const auto& item : h.host().presentedList(f.clock.now()))
    if (const auto* text = std::get_if<ui::TextItem>(&item.content))
      rolling = rolling || text->outgoing.has_value();
  EXPECT_TRUE(rolling);
  f.clock.advance(1);
  h.update();
  EXPECT_GT(h.get(Query::label("Day 10")).frame().width, narrow);
}

}  // namespace
}  // namespace MarvaneTrail
