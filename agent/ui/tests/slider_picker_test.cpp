// Sliders: values kept in range and on steps, a press and a drag on the track, the keys,
// and what assistive technologies read. Inline pickers: the check on the selected row, and
// a press that calls back without writing.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/ui/inline_picker.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/slider.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

TEST(Slider, ValuesStayInTheRangeAndOnItsSteps) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    SliderOptions options;
    double kept;
  } cases[] = {
      {0.5, {}, 0.5},
      {-3, {}, 0},
      {7, {}, 1},
      {12, {.minimum = 10, .maximum = 20, .step = 5}, 10},
      {13, {.minimum = 10, .maximum = 20, .step = 5}, 15},
      {19.9, {.minimum = 10, .maximum = 20, .step = 3}, 19},  // the last step inside
      {nan, {.minimum = 2, .maximum = 4}, 2},
      {3, {.minimum = 4, .maximum = 4}, 4},  // an empty range
  };
  for (const auto& c : cases) EXPECT_EQ(sliderValue(c.value, c.options), c.kept) << c.value;
}

struct Volume {
  std::shared_ptr<double> seen;
  View body(Context& ctx) const {
    static constexpr StateKey<double> kVolume{"volume"};
    auto volume = ctx.state(kVolume, 50.0);
    *seen = volume.get();
    return VStack({ui::Slider(volume.binding(),
                              {.minimum = 0, .maximum = 100, .step = 10, .label = "Volume"})
                       .frame(220, std::nullopt),
                   Spacer()})
        .frame(300, 200, Alignment::topLeading());
  }
};

TEST(Slider, APressOrADragPutsTheValueUnderThePointerAndKeysStep) {
  testkit::Fixture f;
  auto seen = std::make_shared<double>(0);
  Harness h(Volume{seen}, f.options({300, 200}));
  const Rect track = h.get(Query::label("Volume")).frame();
  EXPECT_EQ(track.width, 220);
  // The knob at the middle of the room left by its own width.
  const Rect knob = h.get(Query::testId("slider.knob")).frame();
  EXPECT_EQ(knob.x + h.get(Query::testId("slider.knob")).drawTransform().tx, track.x + 100);
  EXPECT_EQ(h.get(Query::label("Volume")).element().value, "50%");
  EXPECT_TRUE(h.get(Query::label("Volume")).element().hasTrait(AccessibilityTrait::adjustable));

  // Pressing at 30 % of the room, then dragging to its end and past it.
  const double y = track.midY();
  h.input().pointerDown({track.x + 10 + 0.3 * 200, y}, 0);
  h.input().pointerMove({track.x + 10 + 0.3 * 200 + 1, y}, 0.05);
  h.update();
  EXPECT_EQ(*seen, 30);
  h.input().pointerMove({track.x + 400, y}, 0.1);
  h.input().pointerUp({track.x + 400, y}, 0.15);
  h.update();
  EXPECT_EQ(*seen, 100);
  EXPECT_EQ(h.get(Query::label("Volume")).element().value, "100%");

  const struct {
    const char* key;
    double value;
  } keys[] = {{"ArrowLeft", 40}, {"ArrowDown", 30}, {"Home", 0}, {"ArrowUp", 10}, {"End", 100}};
  h.click(Query::label("Volume"));  // focus, and the value at the middle
  h.update();
  EXPECT_EQ(*seen, 50);
  for (const auto& k : keys) {
    EXPECT_TRUE(h.key({.key = k.key}));
    h.update();
    EXPECT_EQ(*seen, k.value) << k.key;
  }
}

TEST(InlinePicker, TheSelectedRowIsCheckedAndAPressCallsBackWithoutWriting) {
  testkit::Fixture f;
  std::vector<std::string> picked;
  const std::vector<PickerOption> options{
      {.id = "en", .title = "English", .subtitle = "English", .systemImage = "globe"},
      {.id = "fr", .title = "Fran\u00e7ais", .subtitle = "French"}};
  Harness h(
      VStack({InlinePicker(options, "en", [&](const std::string& id) { picked.push_back(id); }),
              Spacer()})
          .frame(300, 300, Alignment::topLeading()),
      f.options({300, 300}));
  // One check mark, on the English row, which reads as selected.
  const Rect english = h.get(Query::text("English")).frame();
  const Rect french = h.get(Query::text("Fran\u00e7ais")).frame();
  std::size_t checks = 0;
  for (std::size_t i = 0; i < h.count(Query::kind("symbol")); ++i) {
    const Rect s = h.get(Query::kind("symbol", i)).frame();
    if (s.x > 200) {
      ++checks;
      EXPECT_LT(s.y, french.y);
    }
  }
  EXPECT_EQ(checks, 1u);
  EXPECT_LT(english.y, french.y);
  EXPECT_TRUE(
      h.get(Query::label("English, English")).element().hasTrait(AccessibilityTrait::selected));

  h.tap(Query::text("Fran\u00e7ais"));
  EXPECT_EQ(picked, std::vector<std::string>{"fr"});
  // Nothing changed the selection: the check is still on English.
  EXPECT_TRUE(
      h.get(Query::label("English, English")).element().hasTrait(AccessibilityTrait::selected));
}

}  // namespace
