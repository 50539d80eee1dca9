// The shared view fixture: where it puts a view and what each option sets.

#include "agent/ui/testing/view_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/ui/testing/printers.hpp"

namespace {

using namespace ui;

// A block that writes down the environment it was built in.
struct Probe {
  // Shared with the test, so the values can still be read once the harness holding the view is
  // gone; each build overwrites them.
  std::shared_ptr<EnvironmentValues> seen;
  View body(Context& ctx) const {
    *seen = ctx.environment();
    return View(Color::black()).frame(30, 20).accessibilityIdentifier("probe");
  }
};

TEST(ViewFixture, TheViewSitsAtTheTopLeadingCornerOfTheWindow) {
  testkit::ViewFixture f;
  auto seen = std::make_shared<EnvironmentValues>();
  Harness h = f.show(Probe{seen}, {.size = {200, 100}});
  EXPECT_EQ(h.get(Query::testId("probe")).frame(), Rect(0, 0, 30, 20));
  EXPECT_EQ(h.host().size(), Size(200, 100));

  Harness mirrored =
      f.show(Probe{seen}, {.size = {200, 100}, .direction = LayoutDirection::rightToLeft});
  // Leading is the right edge here, so x is 200 - 30 = 170.
  EXPECT_EQ(mirrored.get(Query::testId("probe")).frame(), Rect(170, 0, 30, 20));
}

TEST(ViewFixture, EachOptionReachesTheEnvironment) {
  testkit::ViewFixture f;
  auto seen = std::make_shared<EnvironmentValues>();
  // The harness is a temporary that ends with this statement; what it built stays readable through
  // seen.
  f.show(Probe{seen}).update();
  // A default environment is the yardstick: with no options given, these four values must come out
  // unchanged.
  const EnvironmentValues defaults;
  EXPECT_EQ(seen->colorScheme, defaults.colorScheme);
  EXPECT_EQ(seen->textScale, defaults.textScale);
  EXPECT_EQ(seen->layoutDirection, defaults.layoutDirection);
  EXPECT_EQ(seen->reduceMotion, defaults.reduceMotion);

  f.show(Probe{seen}, {.appearance = ColorScheme::dark,
                       .textScale = 1.5,
                       .direction = LayoutDirection::rightToLeft,
                       .reduceMotion = true})
      .update();
  EXPECT_EQ(seen->colorScheme, ColorScheme::dark);
  EXPECT_EQ(seen->textScale, 1.5);
  EXPECT_EQ(seen->layoutDirection, LayoutDirection::rightToLeft);
  EXPECT_TRUE(seen->reduceMotion);
}

TEST(ViewFixture, AGivenEnvironmentKeepsWhatNoOptionNames) {
  testkit::ViewFixture f;
  auto seen = std::make_shared<EnvironmentValues>();
  EnvironmentValues given;
  // Dark comes from the given environment alone in the first show, with no appearance option to
  // override it.
  given.colorScheme = ColorScheme::dark;
  given.displayScale = 3;
  f.show(Probe{seen}, {.environment = given}).update();
  EXPECT_EQ(seen->colorScheme, ColorScheme::dark);
  EXPECT_EQ(seen->displayScale, 3);

  // An explicit option wins over the environment given beside it: dark becomes light, while the
  // display scale of 3, which no option here names, passes through.
  f.show(Probe{seen}, {.appearance = ColorScheme::light, .environment = given}).update();
  EXPECT_EQ(seen->colorScheme, ColorScheme::light);
  EXPECT_EQ(seen->displayScale, 3);
}

}  // namespace
