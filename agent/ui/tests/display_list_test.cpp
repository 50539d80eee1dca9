// What a frame draws: shapes with their styles per appearance, strokes along the inside
// of an edge, groups for opacity, clips and shadows, and the geometry of paths.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// Builds small views at fixed sizes and inspects what they would draw, either through queries on a
// tagged view or by walking the flat display list. List items are variants, so a test checks or
// assumes the kind of content before reading it, and group begin and end markers carry the effects
// that wrap other items. The path tests need no view: they build outlines directly and compare
// bounds, end points and transformed points.
const Color kLeaf = Color::hex(0x7DB82F);
// The first colour is used in the light scheme and the second in the dark one.
const Color kFill = Color::dynamic(Color::hex(0xE8E6F0), Color::hex(0x202023));

TEST(DisplayList, DynamicColoursResolveAtDrawTime) {
  testkit::Fixture f;
  View v = fill(Capsule(), kFill).frame(52, 32).accessibilityIdentifier("track");
  Harness light(v, f.options({52, 32}));
  EnvironmentValues dark;
  dark.colorScheme = ColorScheme::dark;
  // The same view value is hosted again with another environment, so a difference in colour can
  // come only from resolving it late.
  Harness night(v, f.options({52, 32}, dark));
  EXPECT_EQ(light.get(Query::testId("track")).fillColor()->hex(), "#E8E6F0");
  EXPECT_EQ(night.get(Query::testId("track")).fillColor()->hex(), "#202023");
}

TEST(DisplayList, StrokeBorderStaysInsideTheFrame) {
  testkit::Fixture f;
  View v =
      strokeBorder(RoundedRectangle(16), kLeaf, 2).frame(100, 40).accessibilityIdentifier("border");
  Harness h(v, f.options({100, 40}));
  auto s = h.get(Query::testId("border")).stroke();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->style.lineWidth, 2);
  // A stroke straddles its path, so a 2-wide line needs the path inset by 1 on each side: 100 x 40
  // becomes 98 x 38 at (1, 1), and the paint ends at the frame's edge.
  EXPECT_EQ(s->path.bounds(), Rect(1, 1, 98, 38));
}

TEST(DisplayList, OpacityClipAndShadowWrapTheirContentInGroups) {
  testkit::Fixture f;
  View v = VStack({fill(Circle(), kLeaf)
                       .frame(28, 28)
                       .shadow(Color::black().opacity(0.18), 1.5, 0, 1)
                       .accessibilityIdentifier("thumb"),
                   Text("dim").opacity(0.5).opacity(0.8)})
               .clipShape(RoundedRectangle(8));
  Harness h(v, f.options({100, 100}));
  // Nested opacities multiply: 0.5 * 0.8 = 0.4.
  EXPECT_DOUBLE_EQ(h.get(Query::text("dim")).opacity(), 0.4);
  // The shadow colour's 0.18 belongs to the shadow and does not count towards the view's own
  // opacity.
  EXPECT_DOUBLE_EQ(h.get(Query::testId("thumb")).opacity(), 1);
  const auto& list = h.displayList();
  // The clip is the outermost modifier, so its group has to open before anything else is drawn.
  ASSERT_TRUE(std::holds_alternative<BeginGroup>(list.front().content));
  EXPECT_TRUE(std::get<BeginGroup>(list.front().content).clip);
  std::optional<Shadow> shadow;
  for (const auto& i : list)
    if (auto* g = std::get_if<BeginGroup>(&i.content); g && g->shadow) shadow = g->shadow;
  ASSERT_TRUE(shadow);
  // The list holds resolved colours, so the expected shadow is resolved for the light scheme
  // before comparing.
  EXPECT_EQ(*shadow, (Shadow{Color::black().opacity(0.18).resolve(ColorScheme::light), 1.5, 0, 1}));
  std::size_t begins = 0, ends = 0;
  for (const auto& i : list) {
    begins += std::holds_alternative<BeginGroup>(i.content);
    ends += std::holds_alternative<EndGroup>(i.content);
  }
  EXPECT_EQ(begins, ends);
}

TEST(DisplayList, GradientsResolveToTheirRectangle) {
  testkit::Fixture f;
  auto wash = LinearGradient::of({Color::hex(0xE4DEFA), Color::hex(0xFCFCFE)},
                                 UnitPoint::topLeading(), UnitPoint::bottomTrailing());
  Harness h(fill(Rectangle(), wash).frame(100, 50).accessibilityIdentifier("wash"),
            f.options({100, 50}));
  auto paint = h.get(Query::testId("wash")).fill();
  ASSERT_TRUE(paint);
  const auto& g = std::get<ResolvedLinear>(*paint);
  // Unit points scale with the filled rectangle, so the two corners of 100 x 50 become (0, 0) and
  // (100, 50).
  EXPECT_EQ(g.start, Point(0, 0));
  EXPECT_EQ(g.end, Point(100, 50));
  EXPECT_EQ(g.stops.at(1).color.hex(), "#FCFCFE");
  EXPECT_EQ(materialFill(Material::regular, ColorScheme::light).alpha, 0.65);
}

TEST(DisplayList, TextRunsCarryFaceSizeColourAndLines) {
  testkit::Fixture f;
  View v = Text("Save changes")
               .font(Font::custom("Nunito-Black", 17))
               .foregroundStyle(Color::hex(0x1B1433));
  Harness h(v, f.options({300, 100}));
  const auto& item = std::get<TextItem>(h.displayList().at(0).content);
  EXPECT_EQ(item.font.face, "Nunito-Black");
  EXPECT_EQ(item.font.size, 17);
  EXPECT_EQ(item.color.hex(), "#1B1433");
  ASSERT_EQ(item.lines.size(), 1u);
  EXPECT_EQ(item.lines[0].baseline, 17);
}

TEST(Paths, ContinuousCornersSpreadFurtherThanCircularOnes) {
  Rect r{0, 0, 100, 60};
  Path continuous = roundedRectPath(r, CornerRadii::all(10), RoundedCornerStyle::continuous);
  Path circular = roundedRectPath(r, CornerRadii::all(10), RoundedCornerStyle::circular);
  EXPECT_EQ(continuous.bounds(), r);
  EXPECT_EQ(circular.bounds(), r);
  // Both start on the left edge; the continuous corner leaves it 1.52866 radii down.
  EXPECT_NEAR(continuous.elements().front().p[0].y, 15.2866, 1e-9);
  EXPECT_NEAR(circular.elements().front().p[0].y, 10, 1e-9);
  // Per-corner radii: a square top-left corner starts exactly at the corner.
  Path uneven = roundedRectPath(
      r, {.topLeading = 0, .bottomLeading = 8, .bottomTrailing = 8, .topTrailing = 8},
      RoundedCornerStyle::circular);
  EXPECT_EQ(uneven.elements().front().p[0], Point(0, 0));
}

TEST(Paths, ArcsCirclesAndTrimming) {
  Path circle = Circle().path({0, 0, 40, 20});  // fits the shorter side, centred
  // The diameter is the shorter side, 20, which leaves (40 - 20) / 2 = 10 on the left.
  EXPECT_EQ(circle.bounds(), Rect(10, 0, 20, 20));
  Path arc;
  arc.addArc({0, 0}, 10, 0, std::numbers::pi, true);  // a half circle through (0, 10)
  auto pts = arc.flattened(0.01).at(0);
  EXPECT_NEAR(pts.front().x, 10, 1e-9);
  EXPECT_NEAR(pts.back().x, -10, 1e-9);
  double maxY = 0;
  for (auto p : pts) maxY = std::max(maxY, p.y);
  // Flattening replaces the curve with chords, so the highest sampled point may miss 10 by the
  // tolerance of 0.01.
  EXPECT_NEAR(maxY, 10, 0.01);

  Path line;
  line.addLines({{0, 0}, {100, 0}});
  Path half = line.trimmed(0.25, 0.75);
  // The fractions run along the length: a quarter and three quarters of 100 leave 25 to 75.
  EXPECT_EQ(half.bounds(), Rect(25, 0, 50, 0));
  EXPECT_TRUE(line.trimmed(0.5, 0.5).empty());
  // A circle starts at its trailing point and runs clockwise: the first half is the bottom.
  Path ring = Circle().trim(0, 0.5).path({0, 0, 20, 20});
  // This half runs from (20, 10) through (10, 20) to (0, 10), so its bounds start at y 10 and span
  // the full width.
  EXPECT_NEAR(ring.bounds().y, 10, 0.05);
  EXPECT_NEAR(ring.bounds().width, 20, 0.05);
}

TEST(Paths, TransformsCompose) {
  Transform t = Transform::translation(10, 0).concatenating(Transform::scale(2, 2));
  // The translation applies first: (1 + 10) * 2 = 22. Scaling first would give 12.
  EXPECT_EQ(t.apply({1, 1}), Point(22, 2));
  Transform r = Transform::rotation(std::numbers::pi / 2);
  // Pi has no exact double, so the cosine of a quarter turn is only close to zero.
  EXPECT_NEAR(r.apply({1, 0}).x, 0, 1e-12);
  EXPECT_NEAR(r.apply({1, 0}).y, 1, 1e-12);
}

}  // namespace
