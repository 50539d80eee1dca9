// A custom flow layout with per-child values: groups glued by their values never split,
// lines wrap greedily and share a bottom edge.

#include <gtest/gtest.h>

#include "agent/ui/layout.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// Runs a wrapping line layout through real frames and pins down where its words land. The layout
// measures children at their ideal size, joins a child to the one before it when its per-child
// value is false, and packs the resulting groups into lines. Sizing and placing share one
// line-breaking helper, so they agree as long as both are given the same width. A child that sets
// no value counts as having a space before it, so gluing has to be asked for.
struct SpaceBefore {
  using Value = bool;
  static Value defaultValue() { return true; }
};

struct Flow final : Layout {
  double space = 8;
  double lineGap = 4;

  struct Run {
    std::vector<std::size_t> indices;
    double width = 0, height = 0;
  };

  std::vector<Run> lines(const LayoutSubviews& subs, double maxWidth) const {
    std::vector<Run> groups;
    for (std::size_t i = 0; i < subs.size(); ++i) {
      Size s = subs[i].sizeThatFits(ProposedSize::unspecified());
      // The first child opens a group whatever its value says, because back() needs a non-empty
      // vector.
      if (i == 0 || subs[i].value<SpaceBefore>()) groups.push_back({});
      groups.back().indices.push_back(i);
      groups.back().width += s.width;
      groups.back().height = std::max(groups.back().height, s.height);
    }
    std::vector<Run> out;
    for (const auto& g : groups) {
      // An exact fit stays: with 120 used, 8 of space and a 40-wide group, a limit of 168 keeps
      // the line and 167 wraps. A group wider than the limit still gets a line to itself rather
      // than being broken.
      if (!out.empty() && maxWidth >= out.back().width + space + g.width) {
        Run& l = out.back();
        l.indices.insert(l.indices.end(), g.indices.begin(), g.indices.end());
        l.width += space + g.width;
        l.height = std::max(l.height, g.height);
      } else {
        out.push_back(g);
      }
    }
    return out;
  }
  Size sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const override {
    double maxWidth = p.width.value_or(infinity);
    Size s;
    auto ls = lines(subs, maxWidth);
    for (const auto& l : ls) {
      s.width = std::max(s.width, l.width);
      s.height += l.height;
    }
    if (p.width) s.width = std::min(s.width, *p.width);
    // The empty check keeps the unsigned size from wrapping round when there are no children.
    s.height += lineGap * static_cast<double>(ls.empty() ? 0 : ls.size() - 1);
    return s;
  }
  void placeSubviews(Rect b, ProposedSize, const LayoutSubviews& subs) const override {
    double y = b.y;
    for (const auto& l : lines(subs, b.width)) {
      double x = b.x, bottom = y + l.height;
      for (std::size_t k = 0; k < l.indices.size(); ++k) {
        const LayoutSubview& s = subs[l.indices[k]];
        Size sz = s.sizeThatFits(ProposedSize::unspecified());
        // A space at the head of a line would indent it, so the value of a line's first child is
        // ignored.
        if (k > 0 && s.value<SpaceBefore>()) x += space;
        s.place({x, bottom}, UnitPoint::bottomLeading());
        x += sz.width;
      }
      y += l.height + lineGap;
    }
  }
};

View word(std::string w, double size = 16) {
  return Text(std::move(w)).font(Font::system(size)).fixedSize();
}

View sentence() {
  return LayoutView(Flow{},
                    {word("Block"), word("sites"), word("for"), word("30", 32),
                     word(",").layoutValue<SpaceBefore>(false), word("then"), word("rest.")});
}

TEST(CustomLayout, FlowWrapsGreedilyWithoutSplittingGluedGroups) {
  testkit::ViewFixture f;
  // Widths: Block 40, sites 40, for 24, "30," 32 + 8, then 32, rest. 40; space 8.
  Harness h = f.show(sentence(), {.size = {160, 200}});
  // Line 1: Block sites for 30, = 40+8+40+8+24+8+40 = 168 > 160, so "30," wraps.
  EXPECT_EQ(h.get(Query::text("Block")).frame(), Rect(0, 0, 40, 20));
  EXPECT_EQ(h.get(Query::text("for")).frame(), Rect(96, 0, 24, 20));
  // Line 2 starts at y 24 and is 40 high (the large value); words sit on its bottom.
  EXPECT_EQ(h.get(Query::text("30")).frame(), Rect(0, 24, 32, 40));
  EXPECT_EQ(h.get(Query::text(",")).frame(), Rect(32, 44, 8, 20));
  EXPECT_EQ(h.get(Query::text("then")).frame(), Rect(48, 44, 32, 20));
  EXPECT_EQ(h.get(Query::text("rest.")).frame(), Rect(88, 44, 40, 20));
}

TEST(CustomLayout, AnExactFitStaysOnTheLineAndIdealSizeIsOneLine) {
  testkit::ViewFixture f;
  Harness exact = f.show(sentence(), {.size = {168, 200}});
  EXPECT_EQ(exact.get(Query::text(",")).frame().y, 0 + 20);
  // No width is proposed here, so the limit is infinity. Placement then gets the ideal 256 and
  // relies on the inclusive comparison to stay on one line.
  Harness ideal(sentence().fixedSize(), f.options({1000, 200}));
  EXPECT_EQ(
      ideal.get(Query::text("rest.")).frame().maxX() - ideal.get(Query::text("Block")).frame().x,
      40 + 8 + 40 + 8 + 24 + 8 + 40 + 8 + 32 + 8 + 40);
}

TEST(CustomLayout, RightToLeftMirrorsTheFlow) {
  testkit::ViewFixture f;
  Harness h = f.show(sentence(), {.size = {160, 200}, .direction = LayoutDirection::rightToLeft});
  // The layout itself works left to right; mirroring the span 0 to 40 within 160 gives 120 to 160.
  EXPECT_EQ(h.get(Query::text("Block")).frame(), Rect(120, 0, 40, 20));
}

}  // namespace
