// A replacing symbol: the old name leaves and the new one comes under an animation, shrinking
// and growing in the down-up replacement and only fading with `fade` or under reduce motion.

#include "agent/ui/symbol_replace.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// These tests swap the name held in a shared string and check which symbols the host presents, and
// how wide, as the clock moves. The view reads the string inside a GeometryReader closure, so a
// new name shows only once that closure runs again. Each test therefore changes the string, calls
// setSize, then updates. The fixture's clock is moved by hand, which fixes the moment at which the
// presented list is read.
struct ShownSymbol {
  std::string name;
  double width = 0;
};

// Maps both corners of each symbol's rect through the item's transform, so the width includes any
// scaling: a 40-point symbol drawn at half scale reports 20. Items of other kinds are skipped, and
// list order is kept.
std::vector<ShownSymbol> shownSymbols(const DisplayList& list) {
  std::vector<ShownSymbol> out;
  for (const auto& item : list) {
    if (const auto* s = std::get_if<SymbolItem>(&item.content)) {
      const Point o = item.transform.apply({s->rect.x, s->rect.y});
      const Point e = item.transform.apply({s->rect.maxX(), s->rect.maxY()});
      out.push_back({s->name, e.x - o.x});
    }
  }
  return out;
}

TEST(SymbolReplace, TheOldSymbolGoesAsTheNewOneComes) {
  struct Case {
    const char* what;
    SymbolReplacement replacement;
    bool reduceMotion;
    bool scales;
  };
  const Case cases[] = {
      {"down-up", SymbolReplacement::downUp, false, true},
      {"fade", SymbolReplacement::fade, false, false},
      {"down-up under reduce motion", SymbolReplacement::downUp, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::Fixture f;
    auto name = std::make_shared<std::string>("play.fill");
    EnvironmentValues env;
    env.reduceMotion = c.reduceMotion;
    Harness h(GeometryReader([name, c](const GeometryProxy&) {
                return ReplacingSymbol(*name, c.replacement).frame(40, 40);
              }),
              f.options({100, 100}, env));
    h.update();
    const auto before = shownSymbols(h.displayList());
    ASSERT_EQ(before.size(), 1u);
    const double fullWidth = before[0].width;

    h.host().withAnimation(Animation::linear(1), [&] { *name = "pause.fill"; });
    h.host().setSize({100, 100});
    h.update();
    // Half of the one-second linear animation, when neither symbol is at an end of its change.
    f.clock.advance(0.5);
    const auto mid = shownSymbols(h.host().presentedList(f.clock.now()));
    ASSERT_EQ(mid.size(), 2u) << "both are shown half way";
    for (const auto& s : mid) {
      if (c.scales) {
        EXPECT_LT(s.width, fullWidth) << s.name;
        // The tolerance lets a width at the smallest scale pass despite rounding.
        EXPECT_GT(s.width, fullWidth * kSymbolReplacedScale - 1e-9) << s.name;
      } else {
        EXPECT_DOUBLE_EQ(s.width, fullWidth) << s.name;
      }
    }
    // Now 1.5 seconds in, past the animation's end, so only the new symbol may remain.
    f.clock.advance(1);
    h.update();
    const auto after = shownSymbols(h.host().presentedList(f.clock.now()));
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].name, "pause.fill");
  }
}

TEST(SymbolReplace, AChangeWithoutAnAnimationSwapsAtOnce) {
  testkit::Fixture f;
  auto name = std::make_shared<std::string>("play.fill");
  Harness h(GeometryReader([name](const GeometryProxy&) { return ReplacingSymbol(*name); }),
            f.options({100, 100}));
  h.update();
  *name = "arrow.clockwise";
  h.host().setSize({100, 100});
  h.update();
  // The clock has not moved since the change, so a transition still running would show here as a
  // second symbol.
  const auto shown = shownSymbols(h.host().presentedList(f.clock.now()));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].name, "arrow.clockwise");
}

}  // namespace
