// The canvas's graphics context, the compositing modifiers and the gradients they paint
// with, as the display list records them.

#include "agent/ui/canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "agent/ui/compositing.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace ui {
namespace {

// Runs renderers against the canvas's graphics context and checks the display list that results.
// Drawing calls take the transform, opacity, blend and clips current at that moment; layers, clips
// and blends appear as begin and end items around what they hold. Several tests go through a
// helper that shows the canvas at an offset of (10, 20), so that offset is part of the transforms
// they expect. The rest put compositing modifiers on plain views, resolve gradients directly, or
// cap the height of a text.
Path square(double side) {
  Path p;
  p.addRect({0, 0, side, side});
  return p;
}

// What a canvas of 100 × 100 at (10, 20) of a 200 × 200 window records.
DisplayList drawnBy(std::function<void(GraphicsContext&, Size)> renderer,
                    EnvironmentValues env = {}) {
  testkit::ViewFixture f;
  Harness h = f.show(Canvas(std::move(renderer)).frame(100.0, 100.0).offset(10, 20),
                     {.size = {200, 200}, .environment = env});
  // Returned by value, so the list can still be read after the harness and fixture end here.
  return h.displayList();
}

void expectNear(const Transform& got, const Transform& want) {
  for (auto [g, w] : {std::pair{got.a, want.a},
                      {got.b, want.b},
                      {got.c, want.c},
                      {got.d, want.d},
                      {got.tx, want.tx},
                      {got.ty, want.ty}})
    EXPECT_NEAR(g, w, 1e-9);
}

TEST(Canvas, TransformsStackAndActOnWhatIsDrawnNext) {
  const auto list = drawnBy([](GraphicsContext& ctx, Size size) {
    // Checked while the canvas is recording: the renderer is told the size of its own frame, not
    // that of the window.
    EXPECT_EQ(size, (Size{100, 100}));
    ctx.save();
    ctx.translateBy(50, 0);
    ctx.rotate(std::numbers::pi / 2);
    ctx.scaleBy(2, 1);
    ctx.fill(square(1), Color::white());  // 0: scaled, then turned, then moved
    ctx.restore();
    ctx.restore();                        // one restore too many changes nothing
    ctx.fill(square(1), Color::white());  // 1: the canvas's own coordinates
  });
  // An assertion and not an expectation, because the items are indexed below and a shorter list
  // would be read past its end.
  ASSERT_EQ(list.size(), 2u);
  // (1, 0) → scaled (2, 0) → turned (0, 2) → moved (50, 2) → the canvas at (10, 20).
  EXPECT_NEAR(list[0].transform.apply({1, 0}).x, 60, 1e-9);
  EXPECT_NEAR(list[0].transform.apply({1, 0}).y, 22, 1e-9);
  // Only the canvas's offset is left, so the restore took back the move, the turn and the scale
  // together.
  expectNear(list[1].transform, Transform::translation(10, 20));
}

TEST(Canvas, OpacityFadesThePaintAndBlendingMakesAGroup) {
  const GradientStop stops[] = {{Color::black(), 0}, {Color::white(), 1}};
  StrokeStyle thick;
  thick.lineWidth = 3;
  const auto list = drawnBy([&](GraphicsContext& ctx, Size) {
    ctx.setOpacity(0.5);
    ctx.fill(square(10), Color::hex(0xFF0000));
    ctx.stroke(square(10), Shading::linearGradient({stops[0], stops[1]}, {0, 0}, {0, 10}), thick);
    ctx.setOpacity(0);
    ctx.fill(square(10), Color::black());  // draws nothing
    ctx.setOpacity(1);
    ctx.setBlendMode(BlendMode::destinationOut);
    ctx.fill(square(4), Color::black());
  });
  // A fill, a stroke, then begin, fill and end for the blended square. The fill at opacity 0
  // leaves no item.
  ASSERT_EQ(list.size(), 5u);
  // Half of full alpha is 127.5 of 255, rounded to 128, which is 80 in hex. The fade goes into the
  // paint, with no group around it.
  EXPECT_EQ(solidColor(std::get<FillItem>(list[0].content).paint)->hex(), "#FF000080");
  const auto& stroke = std::get<StrokeItem>(list[1].content);
  const auto& gradient = std::get<ResolvedLinear>(stroke.paint);
  // A gradient is faded stop by stop, so the opaque white end becomes half transparent.
  EXPECT_EQ(gradient.stops[1].color.alpha, 0.5);
  EXPECT_EQ(gradient.end, (Point{0, 10}));  // in the context's coordinates
  EXPECT_EQ(stroke.style.lineWidth, 3);
  // The erasing fill alone is composited with its blend.
  EXPECT_EQ(std::get<BeginGroup>(list[2].content).blendMode, BlendMode::destinationOut);
  EXPECT_EQ(std::get<FillItem>(list[3].content).path, square(4));
  EXPECT_TRUE(std::holds_alternative<EndGroup>(list[4].content));
}

TEST(Canvas, ALayerTakesTheOpacityAndBlendAndStartsAfresh) {
  const auto list = drawnBy([](GraphicsContext& ctx, Size) {
    ctx.translateBy(5, 5);
    ctx.setOpacity(0.25);
    ctx.setBlendMode(BlendMode::multiply);
    ctx.drawLayer([](GraphicsContext& layer) {
      // The layer's context starts at full opacity and normal blending, since the outer values are
      // applied to the layer as a whole.
      EXPECT_EQ(layer.opacity(), 1);
      EXPECT_EQ(layer.blendMode(), BlendMode::normal);
      layer.fill(square(2), Color::black());
    });
  });
  ASSERT_EQ(list.size(), 3u);
  const auto& group = std::get<BeginGroup>(list[0].content);
  EXPECT_EQ(group.opacity, 0.25);
  EXPECT_EQ(group.blendMode, BlendMode::multiply);
  // Still opaque: the 0.25 is on the group alone, and having it on the fill too would fade the
  // square twice.
  EXPECT_EQ(solidColor(std::get<FillItem>(list[1].content).paint)->hex(), "#000000");
  // The canvas at (10, 20) plus the move by (5, 5) made before the layer was opened.
  expectNear(list[1].transform, Transform::translation(15, 25));  // the layer keeps the move
  EXPECT_TRUE(std::holds_alternative<EndGroup>(list[2].content));
}

TEST(Canvas, ClipsGroupWhatFollowsUntilTheirStateIsRestored) {
  const auto list = drawnBy([](GraphicsContext& ctx, Size) {
    ctx.save();
    ctx.translateBy(5, 0);
    // The second argument turns antialiasing off for this clip; the inner clip leaves it out and
    // gets antialiased edges.
    ctx.clip(square(10), false);
    ctx.save();
    ctx.clip(square(4));
    ctx.fill(square(20), Color::black());  // inside both clips
    ctx.restore();                         // ends the inner clip
    ctx.fill(square(20), Color::black());  // inside the outer one
    ctx.restore();                         // ends the outer clip
    ctx.fill(square(20), Color::black());
    ctx.clip(square(8));  // left open: the canvas closes it
    ctx.fill(square(20), Color::black());
  });
  // Writes the list as text, one character an item; whatever neither begins nor ends a group
  // counts as a fill.
  const auto kinds = [&] {
    std::string out;
    for (const auto& item : list)
      out += std::holds_alternative<BeginGroup>(item.content) ? '('
             : std::holds_alternative<EndGroup>(item.content) ? ')'
                                                              : 'f';
    return out;
  };
  // The first two openings are the nested clips, each closed by its own restore. The third fill
  // stands outside them, and the last closing is added by the canvas for the clip that was never
  // restored.
  EXPECT_EQ(kinds(), "((f)f)f(f)");
  const auto& outer = std::get<BeginGroup>(list[0].content);
  EXPECT_EQ(outer.clip, square(10));
  EXPECT_FALSE(outer.clipAntialiased);
  // The clip's path stays as it was given, and the move by 5 is in the group's transform: 10 + 5
  // across, 20 down.
  expectNear(list[0].transform, Transform::translation(15, 20));  // the clip's own units
  EXPECT_TRUE(std::get<BeginGroup>(list[1].content).clipAntialiased);
}

TEST(Canvas, TextsLandByTheirAnchor) {
  // Filled in by the renderer, so the expected origins follow the measured size and do not depend
  // on a font's exact metrics.
  Size measured;
  EnvironmentValues larger;
  larger.textScale = 1.5;
  const auto list = drawnBy(
      [&](GraphicsContext& ctx, Size) {
        const ResolvedText day =
            ctx.resolve("12", Font::style(TextStyle::body), Color::white(), {.tracking = 0.6});
        measured = day.size();
        ctx.draw(day, {50, 50});
        ctx.setOpacity(0.5);
        ctx.draw(day, {0, 10}, UnitPoint::leading());
      },
      larger);
  // With a width of zero the horizontal check below would hold for other anchors too.
  ASSERT_GT(measured.width, 0);
  ASSERT_EQ(list.size(), 2u);
  const auto& centred = std::get<TextItem>(list[0].content);
  // Without an anchor the point is the middle of the text, so half the measured size is taken off
  // on both axes.
  EXPECT_EQ(centred.origin, (Point{50 - measured.width / 2, 50 - measured.height / 2}));
  EXPECT_EQ(centred.font, Font::style(TextStyle::body).scaled(1.5));  // the reader's size
  EXPECT_EQ(centred.styling.tracking, 0.6);
  EXPECT_EQ(centred.lines.at(0).text, "12");
  const auto& leading = std::get<TextItem>(list[1].content);
  // The leading anchor puts the left edge at x = 0 and centres the text vertically on y = 10.
  EXPECT_EQ(leading.origin, (Point{0, 10 - measured.height / 2}));
  // Opacity is read when the text is drawn, so one resolved text can be drawn both opaque and
  // faded.
  EXPECT_EQ(leading.color.alpha, 0.5);
}

TEST(Canvas, SymbolsAreViewsDrawnWhereAndAsOftenAsAsked) {
  testkit::ViewFixture f;
  std::optional<Size> first, missing;
  Harness h = f.show(Canvas(
                         [&](GraphicsContext& ctx, Size) {
                           // Symbols are addressed by their place in the list given to the canvas.
                           // It holds one view, so 0 has a size and 1 has none.
                           first = ctx.symbolSize(0);
                           missing = ctx.symbolSize(1);
                           ctx.drawSymbol(0, {50, 50});
                           ctx.setOpacity(0.5);
                           ctx.drawSymbol(0, {20, 20});
                           ctx.drawSymbol(1, {20, 20});  // none: nothing
                         },
                         {View(Color::hex(0xFF0000)).frame(10.0, 6.0)})
                         .frame(100.0, 100.0),
                     {.size = {200, 200}});
  const DisplayList& list = h.displayList();
  EXPECT_EQ(first, (Size{10, 6}));
  EXPECT_EQ(missing, std::nullopt);
  // The opaque symbol is a single fill, and the faded one is a fill between begin and end. Drawing
  // symbol 1 adds nothing.
  ASSERT_EQ(list.size(), 4u);
  const auto& sprout = std::get<FillItem>(list[0].content);
  // The symbol is centred on its point: 10 by 6 around (50, 50) starts at (45, 47).
  EXPECT_EQ(list[0].transform.apply(sprout.path.bounds().origin()), (Point{45, 47}));
  EXPECT_EQ(std::get<BeginGroup>(list[1].content).opacity, 0.5);
  // The path of the first drawing serves here too, as both come from the same view; around (20,
  // 20) it starts at (15, 17).
  EXPECT_EQ(list[2].transform.apply(sprout.path.bounds().origin()), (Point{15, 17}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST(Canvas, HundredsOfShapesAreOneViewAndItemsOnly) {
  testkit::Fixture f;
  Harness h(Canvas([](GraphicsContext& ctx, Size) {
              for (int i = 0; i < 180; ++i) {
                // Without the save and restore the moves would add up from one shape to the next.
                ctx.save();
                ctx.translateBy(i, i);
                ctx.fill(square(3), Color::white());
                ctx.restore();
              }
            }).accessibilityIdentifier("confetti"),
            f.options({300, 300}));
  EXPECT_EQ(h.count(Query::kind("canvas")), 1u);
  EXPECT_EQ(h.get(Query::testId("confetti")).drawn().size(), 180u);
  // No frame is set on this canvas, so it takes all of the 300 by 300 window.
  EXPECT_EQ(h.get(Query::testId("confetti")).frame(), (Rect{0, 0, 300, 300}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST(Canvas, ColoursFollowTheAppearance) {
  EnvironmentValues dark;
  dark.colorScheme = ColorScheme::dark;
  const auto list = drawnBy(
      [](GraphicsContext& ctx, Size) {
        // The pair of colours is settled when the canvas records: the list holds the dark value as
        // a plain colour.
        ctx.fill(square(1), Color::dynamic(Color::white(), Color::hex(0x123456)));
      },
      dark);
  EXPECT_EQ(solidColor(std::get<FillItem>(list.at(0).content).paint)->hex(), "#123456");
}

TEST(Compositing, MaskKeepsTheContentWhereTheMaskDraws) {
  testkit::ViewFixture f;
  Harness h =
      f.show(View(Color::hex(0xFF0000))
                 .frame(100.0, 60.0)
                 .modifier(mask(View(Color::black()).frame(40.0, 10.0).accessibilityIdentifier("m"),
                                Alignment::bottomTrailing()))
                 .accessibilityIdentifier("masked"),
             {.size = {200, 200}});
  // The mask sits in the content's frame by its alignment.
  EXPECT_EQ(h.get(Query::testId("m")).frame(), (Rect{60, 50, 40, 10}));
  // The mask does not change the layout: the content keeps its 100 by 60 and the mask, at 40 by
  // 10, is placed in the bottom trailing corner.
  EXPECT_EQ(h.get(Query::testId("masked")).frame(), (Rect{0, 0, 100, 60}));
  const DisplayList& list = h.displayList();
  // The outer group holds the content and the mask together. The mask's destinationIn group then
  // keeps the content where the mask has alpha, without cutting into what was drawn behind the
  // view.
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(std::get<BeginGroup>(list[0].content).blendMode, BlendMode::normal);
  EXPECT_EQ(solidColor(std::get<FillItem>(list[1].content).paint)->hex(), "#FF0000");
  EXPECT_EQ(std::get<BeginGroup>(list[2].content).blendMode, BlendMode::destinationIn);
  EXPECT_EQ(std::get<FillItem>(list[3].content).path.bounds(), (Rect{60, 50, 40, 10}));
  EXPECT_TRUE(std::holds_alternative<EndGroup>(list[4].content));
  EXPECT_TRUE(std::holds_alternative<EndGroup>(list[5].content));
  // Taps and assistive technologies pass the mask by.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST(Compositing, EffectModifiersRecordTheirGroup) {
  struct Case {
    const char* name;
    ViewModifier modifier;
    BeginGroup expected;
  };
  // Each expected group starts from the defaults and sets only what its modifier changes. Whole
  // groups are compared, so a modifier that touched another field would fail.
  BeginGroup gray, darker, soft, hard, erase;
  // The case below asks for a saturation of -1 and the group records 0: negative amounts stop at
  // grey. Brightness does keep its negative value.
  gray.adjust = ColorAdjust{.saturation = 0};
  darker.adjust = ColorAdjust{.brightness = -0.08};
  soft.blur = 1.2;
  hard.clipAntialiased = false;
  // The path is made for a 20 by 20 frame and has to match the size of the view shown in the loop.
  hard.clip = Circle().path({0, 0, 20, 20});
  erase.blendMode = BlendMode::destinationOut;
  const Case cases[] = {
      {"saturation", saturation(-1), gray},
      {"brightness", brightness(-0.08), darker},
      {"blur", blur(1.2), soft},
      {"aliased clip", clipShape(Circle(), false), hard},
      {"blend", blendMode(BlendMode::destinationOut), erase},
      {"group", compositingGroup(), {}},
  };
  for (const auto& c : cases) {
    testkit::ViewFixture f;
    Harness h =
        f.show(View(Color::white()).frame(20.0, 20.0).modifier(c.modifier), {.size = {100, 100}});
    const DisplayList& list = h.displayList();
    // The begin, the view's white fill and the end. Even the bare compositing group is recorded,
    // with all its defaults.
    ASSERT_EQ(list.size(), 3u) << c.name;
    EXPECT_EQ(std::get<BeginGroup>(list[0].content), c.expected) << c.name;
  }
}

TEST(Compositing, GlassIsATranslucentMaterialBehind) {
  testkit::Fixture f;
  Harness h(View(Color::clear()).frame(40.0, 20.0).modifier(glassEffect(Capsule(), true)),
            f.options({40, 20}));
  const DisplayList& list = h.displayList();
  ASSERT_FALSE(list.empty());
  // The material is the first item, so it is painted before the content and lies behind it. The
  // colour expected is that of the light appearance.
  EXPECT_EQ(solidColor(std::get<FillItem>(list[0].content).paint),
            materialFill(Material::regular, ColorScheme::light));
}

TEST(Gradients, EllipticalGradientsFollowTheFramesProportions) {
  const Paint p = resolve(
      EllipticalGradient{{{Color::black(), 0}, {Color::white(), 1}}, UnitPoint{0.5, 0.88}, 0, 0.5},
      ColorScheme::light, {10, 0, 300, 120});
  const auto& e = std::get<ResolvedElliptical>(p);
  // The centre is a fraction of the frame plus the frame's origin: 10 + 0.5 * 300 = 160 and 0 +
  // 0.88 * 120 = 105.6.
  EXPECT_EQ(e.center, (Point{160, 105.6}));
  // The frame's size becomes the scale while the radii stay fractions, which is what makes the
  // gradient an ellipse in a frame that is not square.
  EXPECT_EQ(e.scale, (Size{300, 120}));
  EXPECT_EQ(e.endFraction, 0.5);
}

TEST(Gradients, TextsTakeTheFirstColourOfAnyGradient) {
  const std::vector<GradientStop> stops{{Color::hex(0x7DB82F), 0}, {Color::hex(0x2CA6F4), 1}};
  for (const ShapeStyle& style :
       {ShapeStyle(EllipticalGradient{stops}), ShapeStyle(AngularGradient{stops})}) {
    testkit::Fixture f;
    Harness h(Text("Hi").foregroundStyle(style), f.options({100, 40}));
    EXPECT_EQ(h.get(Query::text("Hi")).textColor()->hex(), "#7DB82F");
  }
}

TEST(Gradients, AngularColoursSweepFromStartToEnd) {
  constexpr double pi = std::numbers::pi;
  const RGBA red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // Covers half a turn and leaves a gap from pi to 2 pi, whose middle at 1.5 pi is where blue
  // changes to red.
  const ResolvedAngular half{{{red, 0}, {blue, 1}}, {0, 0}, 0, pi};
  // Twice round: the colours are fitted to one full turn, so pi is half way through them and not a
  // quarter.
  const ResolvedAngular twoTurns{{{red, 0}, {blue, 1}}, {0, 0}, 0, 4 * pi};
  struct Case {
    const ResolvedAngular* g;
    double angle;
    RGBA want;
  };
  const Case cases[] = {
      {&half, 0, red},
      {&half, pi / 2, {0.5, 0, 0.5, 1}},
      {&half, pi, blue},
      {&half, 1.4 * pi, blue},  // the gap's first half holds the last colour
      {&half, 1.6 * pi, red},   // and its second half the first
      {&half, -0.1 * pi, red},  // the same angle a turn on
      {&twoTurns, 0, red},      // only the last turn shows
      {&twoTurns, pi, {0.5, 0, 0.5, 1}},
  };
  for (const auto& c : cases) {
    const RGBA got = angularColorAt(*c.g, c.angle);
    EXPECT_NEAR(got.red, c.want.red, 1e-9) << c.angle;
    EXPECT_NEAR(got.blue, c.want.blue, 1e-9) << c.angle;
  }
}

// A text given a height keeps the lines that fit in it, the last cut behind an ellipsis;
// one line always shows.
TEST(CanvasText, AHeightCapKeepsTheLinesThatFit) {
  testkit::Fixture f;
  // Wrapped at a width of 50, the text has three lines. A height of 26 holds two of them, and 3 is
  // less than one line but still shows one. The last line kept is filled from the text that
  // follows before it is cut, so "one two" becomes "one two t" and an ellipsis.
  const struct {
    double maxHeight;
    std::vector<std::string> lines;
  } cases[] = {
      {100, {"one two", "three four", "five"}},
      {26, {"one two", "three fou\u2026"}},
      {3, {"one two t\u2026"}},
  };
  for (const auto& c : cases) {
    // The renderer appends to this, so the comparison also fails if the canvas is recorded more
    // than once, the update below included.
    std::vector<std::string> shown;
    Harness h(Canvas([&](GraphicsContext& ctx, Size) {
                const ResolvedText t = ctx.resolve("one two three four five", Font::system(10),
                                                   Color::black(), {}, 50.0, c.maxHeight);
                for (const TextLine& line : t.layout.lines) shown.push_back(line.text);
              }).frame(100, 100),
              f.options({100, 100}));
    h.update();
    EXPECT_EQ(shown, c.lines) << c.maxHeight;
  }
}

}  // namespace
}  // namespace ui
