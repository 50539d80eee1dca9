#pragma once

// Shows a view the way most view tests look at one: at the top-leading corner of a window
// of a fixed size, with the fixed text metrics, the recorders and the manual clock of a
// Fixture, in the appearance, text size, direction and motion a test names:
//
//   ui::testkit::ViewFixture f;
//   ui::Harness h = f.show(Badge{.count = 3}, {.size = {200, 100},
//                                              .appearance = ui::ColorScheme::dark,
//                                              .textScale = 1.5});
//   EXPECT_EQ(h.get(ui::Query::text("3")).frame(), ui::Rect(0, 0, 12, 30));
//
// The view's frame takes the whole window, so a view smaller than the window keeps its own
// size and sits at (0, 0), on the right under a right-to-left direction.

#include <optional>
#include <utility>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace ui::testkit {

// What the window shows around the view. An option left out keeps what `environment`
// says, which is the layer's default unless a test gives one.
struct ShowOptions {
  Size size{320, 480};
  std::optional<ColorScheme> appearance{};
  std::optional<double> textScale{};
  std::optional<LayoutDirection> direction{};
  std::optional<bool> reduceMotion{};
  EnvironmentValues environment{};
};

struct ViewFixture : Fixture {
  Harness show(const View& view, ShowOptions shown = {}) {
    EnvironmentValues env = std::move(shown.environment);
    if (shown.appearance) env.colorScheme = *shown.appearance;
    if (shown.textScale) env.textScale = *shown.textScale;
    if (shown.direction) env.layoutDirection = *shown.direction;
    if (shown.reduceMotion) env.reduceMotion = *shown.reduceMotion;
    return Harness(placed(view), options(shown.size, std::move(env)));
  }
  // The view as show() puts it in the window, for a test that puts another in its place
  // (harness.host().setRoot(f.placed(next))).
  static View placed(const View& view) {
    return view.frame(
        {.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
  }
};

}  // namespace ui::testkit
