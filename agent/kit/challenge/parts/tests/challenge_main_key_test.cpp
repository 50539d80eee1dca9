// The challenge page's main key in its three faces, and the spinner.

#include "agent/kit/challenge/parts/challenge_main_key.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Searches depth first and tests an element before its children, so the outermost match wins. The
// result points into the tree passed in and must not be used after that tree is gone; null means
// that no label matched.
const ui::AccessibilityElement* elementLabelled(const ui::AccessibilityElement& e,
                                                const std::string& label) {
  if (e.label == label) return &e;
  for (const auto& child : e.children)
    if (const auto* found = elementLabelled(child, label)) return found;
  return nullptr;
}

// The ring's stroke as the frame draws it (its timeline rebuilds on every frame, so the
// display list is read whole rather than through a found view).
const ui::DisplayItem* ringStroke(ui::Harness& h) {
  // The ring is recognised by its round line cap alone, and the first such stroke wins. A view
  // drawing another round-capped stroke earlier would be taken for the ring.
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
      if (s->style.lineCap == ui::LineCap::round) return &item;
  return nullptr;
}

// The action holds a reference to the counter, so the counter must outlive the view and its
// harness.
ui::View mainKey(bool enabled, bool loading, int& presses) {
  return ui::View(MVChallengeMainKey{.title = "Join",
                                     .enabled = enabled,
                                     .loading = loading,
                                     .loadingLabel = "Joining",
                                     .action = [&presses] { ++presses; }})
      .accessibilityIdentifier("key");
}

// Being disabled wins over loading: the ring and its spoken value need both flags, a press counts
// only when enabled and not loading, and the title stays in all four cases.
TEST(ChallengeMainKeyTest, EachFaceShowsItsRingValueAndPressesAsItShould) {
  struct Case {
    bool enabled;
    bool loading;
    bool ring;
    const char* value;
    int presses;
  };
  for (const Case& c : {Case{true, false, false, "", 1}, Case{true, true, true, "Joining", 0},
                        Case{false, true, false, "", 0}, Case{false, false, false, "", 0}}) {
    // A failure is labelled with the two flags as digits, such as 10 for enabled and not loading.
    SCOPED_TRACE(std::to_string(c.enabled) + std::to_string(c.loading));
    ui::testkit::ViewFixture f;
    int presses = 0;
    ui::Harness h = f.show(mainKey(c.enabled, c.loading, presses), {.size = {320, 200}});
    EXPECT_EQ(h.count(Query::text("Join")), 1u);
    // The ring's timeline rebuilds on every frame, so the key is read from the tree itself.
    const ui::AccessibilityElement* key = elementLabelled(h.accessibilityTree(), "Join");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->value, c.value);
    EXPECT_EQ(ringStroke(h) != nullptr, c.ring);
    // The tap is sent in every case, so a count of 0 means that the key refused it.
    h.tap(Query::testId("key"));
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(h.get(Query::testId("key")).frame().width, 320);
  }
}

TEST(ChallengeMainKeyTest, TheGreyKeyIsFlatOnTheWellAndCutsItsTitleAfterTwoLines) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    int presses = 0;
    const std::string title(60, 'j');
    ui::Harness h = f.show(
        ui::View(MVChallengeMainKey{.title = title, .enabled = false, .action = [&] { ++presses; }})
            .accessibilityIdentifier("key"),
        {.size = {200, 200}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::text(title)).linesShown().size(), 2u);
    EXPECT_EQ(*h.get(Query::text(title)).textColor(), MVColor::textFaint.resolve(scheme));
    EXPECT_EQ(*h.get(Query::testId("key")).fillColor(), MVColor::well.resolve(scheme));
    // The height is checked with the title already on two lines, so a cut title still fits the
    // key's 54 points.
    EXPECT_EQ(h.get(Query::testId("key")).frame().height, 54);
    h.press(Query::testId("key"));
    h.release(Query::testId("key"));
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(f.haptics.played.empty());
  }
}

// A fifth of a second is a quarter turn, which takes −90° to 0. A full turn comes back to −90° and
// does not run on to 270°, a negative time wraps round to 180°, and a time that is no number gives
// 0.
TEST(ButtonSpinnerTest, TheRingTurnsOnceEvery800MsFromMinusAQuarter) {
  struct Case {
    double seconds;
    double degrees;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c :
       {Case{0, -90}, Case{0.2, 0}, Case{0.4, 90}, Case{0.8, -90}, Case{-0.2, 180}, Case{nan, 0}}) {
    EXPECT_NEAR(MVButtonSpinner::angle(c.seconds), c.degrees * std::numbers::pi / 180, 1e-9)
        << c.seconds;
  }
  for (const bool reduce : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVButtonSpinner{.color = MVColor::onBrand, .size = 20})
                               .accessibilityIdentifier("ring"),
                           {.reduceMotion = reduce});
    f.clock.advance(0.2);
    h.update();
    const ui::DisplayItem* ring = ringStroke(h);
    ASSERT_NE(ring, nullptr);
    // The line is a ninth of the size, and an inset of half that width keeps the stroke's outer
    // edge on the square's border.
    EXPECT_NEAR(std::get<ui::StrokeItem>(ring->content).style.lineWidth, 20.0 / 9, 1e-9);
    // Inset by 20 / 18 on each side of the 20-point square.
    const ui::Rect bounds = std::get<ui::StrokeItem>(ring->content).path.bounds();
    EXPECT_NEAR(bounds.maxX() - bounds.x, 20 - 2 * 20.0 / 18, 0.2);
    // At 200 ms the ring has turned a quarter from −90°: no rotation; still, it stays at 0.
    EXPECT_NEAR(ring->transform.b, 0, 1e-9);
    EXPECT_TRUE(h.accessibilityTree().children.empty());
    f.clock.advance(0.2);
    h.update();
    // After 400 ms in all the ring stands at 90°, whose sine is the 1 expected in the transform;
    // with reduced motion it has not moved. The stroke is looked up again because the timeline has
    // rebuilt the frame.
    EXPECT_NEAR(ringStroke(h)->transform.b, reduce ? 0 : 1, 1e-9);
  }
}

}  // namespace
}  // namespace MarvaneDesign
