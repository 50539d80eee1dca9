#include "agent/ui/backends/cairo_renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/samples/sample_card.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

const RGBA kRed{1, 0, 0, 1};
const RGBA kBlue{0, 0, 1, 1};
const RGBA kWhite{1, 1, 1, 1};

DisplayItem item(decltype(DisplayItem::content) content, Transform t = {}) {
  return {std::move(content), t, nullptr};
}

Path rect(double x, double y, double w, double h) {
  Path p;
  p.addRect({x, y, w, h});
  return p;
}

// A colour as "#RRGGBB" when opaque, so that failures read as colours.
std::string hexAt(const RenderedImage& image, int x, int y) { return image.pixel(x, y).hex(); }

class CairoRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  RenderedImage render(const DisplayList& list, Size size = {100, 100}, double scale = 1) {
    return renderer_.render(list, {.size = size, .scale = scale});
  }

  static std::unique_ptr<FontLibrary> fonts_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  CairoRenderer renderer_{*fonts_, platform::Logger(sink_, "test", "render")};
};
std::unique_ptr<FontLibrary> CairoRendererTest::fonts_;

TEST_F(CairoRendererTest, FillsAndStrokesLandWhereTheirPathsAre) {
  StrokeStyle border;
  border.lineWidth = 4;
  const auto image = render({
      item(FillItem{rect(10, 10, 30, 30), kRed}),
      item(StrokeItem{rect(50, 10, 40, 40), kBlue, border}),
  });
  EXPECT_EQ(hexAt(image, 25, 25), "#FF0000");
  EXPECT_EQ(image.pixel(5, 5).alpha, 0);
  EXPECT_EQ(hexAt(image, 50, 30), "#0000FF");  // the border is there
  EXPECT_EQ(image.pixel(70, 30).alpha, 0);     // and only the border
}

TEST_F(CairoRendererTest, ScaleAndTransformMovePixels) {
  const auto image = render(
      {item(FillItem{rect(0, 0, 10, 10), kRed}, Transform::translation(20, 0))}, {50, 50}, 2);
  EXPECT_EQ(image.width(), 100);
  EXPECT_EQ(hexAt(image, 45, 10), "#FF0000");  // point 22.5 at two pixels a point
  EXPECT_EQ(image.pixel(35, 10).alpha, 0);
}

TEST_F(CairoRendererTest, ContinuousCornersLeaveTheCornerEmpty) {
  const Path card =
      roundedRectPath({0, 0, 100, 100}, CornerRadii::all(30), RoundedCornerStyle::continuous);
  const auto image = render({item(FillItem{card, kRed})});
  EXPECT_EQ(image.pixel(2, 2).alpha, 0);
  EXPECT_EQ(hexAt(image, 50, 1), "#FF0000");
  EXPECT_EQ(hexAt(image, 20, 20), "#FF0000");
}

TEST_F(CairoRendererTest, GradientsRunBetweenTheirPoints) {
  const ResolvedLinear gradient{{{kRed, 0}, {kBlue, 1}}, {0, 0}, {0, 100}};
  const auto image = render({item(FillItem{rect(0, 0, 100, 100), gradient})});
  EXPECT_GT(image.pixel(50, 2).red, 0.9);
  EXPECT_GT(image.pixel(50, 97).blue, 0.9);
  EXPECT_NEAR(image.pixel(50, 50).red, 0.5, 0.05);
}

TEST_F(CairoRendererTest, GroupsCompositeBeforeTheyFade) {
  // Two overlapping fills in a half-opaque group: the overlap shows the top fill only.
  const auto image = render({
      item(BeginGroup{.opacity = 0.5, .clip = std::nullopt, .shadow = std::nullopt}),
      item(FillItem{rect(0, 0, 60, 60), kRed}),
      item(FillItem{rect(30, 30, 60, 60), kBlue}),
      item(EndGroup{}),
  });
  const RGBA overlap = image.pixel(45, 45);
  EXPECT_NEAR(overlap.alpha, 0.5, 0.01);
  EXPECT_NEAR(overlap.red, 0, 0.02);
  EXPECT_NEAR(overlap.blue, 1, 0.02);
}

TEST_F(CairoRendererTest, ClipsCutTheGroupToTheirPath) {
  Path circle;
  circle.addEllipse({0, 0, 100, 100});
  const auto image = render({
      item(BeginGroup{.opacity = 1, .clip = circle, .shadow = std::nullopt}),
      item(FillItem{rect(0, 0, 100, 100), kRed}),
      item(EndGroup{}),
  });
  EXPECT_EQ(image.pixel(3, 3).alpha, 0);
  EXPECT_EQ(hexAt(image, 50, 50), "#FF0000");
}

TEST_F(CairoRendererTest, RectangleClipsCutOnAndBetweenPixelEdgesAndEndWithTheirGroup) {
  // A clip on pixel edges, one between them, and one that turns with its group.
  struct Case {
    Rect clip;
    Transform transform;
    int insideX, outsideX, edgeX;  // pixels at y = 30, the image at 2x
    double edgeAlpha;
  };
  for (const Case& c :
       {Case{{10, 10, 30, 20}, {}, 40, 18, 20, 1}, Case{{10.25, 10, 30, 20}, {}, 40, 19, 20, 0.5},
        Case{{10, 10, 30, 20}, Transform::translation(0.25, 0), 40, 19, 20, 0.5}}) {
    SCOPED_TRACE(testing::Message() << "clip x " << c.clip.x << ", moved " << c.transform.tx);
    const auto image = render(
        {
            item(FillItem{rect(0, 0, 100, 100), kBlue}),
            item(BeginGroup{.opacity = 1,
                            .clip = rect(c.clip.x, c.clip.y, c.clip.width, c.clip.height),
                            .shadow = std::nullopt},
                 c.transform),
            item(FillItem{rect(0, 0, 100, 100), kRed}), item(EndGroup{}),
            item(FillItem{rect(60, 0, 40, 100), kWhite}),  // after the group: not clipped
        },
        {100, 100}, 2);
    EXPECT_EQ(hexAt(image, c.insideX, 30), "#FF0000");
    EXPECT_EQ(hexAt(image, c.outsideX, 30), "#0000FF");
    EXPECT_NEAR(image.pixel(c.edgeX, 30).red, c.edgeAlpha, 0.02);
    EXPECT_EQ(hexAt(image, 40, 70), "#0000FF");   // below the clip
    EXPECT_EQ(hexAt(image, 150, 30), "#FFFFFF");  // the later fill
  }
}

TEST_F(CairoRendererTest, ShadowsFallOutsideAtTheirOffset) {
  const Shadow shadow{.color = {0, 0, 0, 0.8}, .radius = 4, .x = 0, .y = 10};
  const auto image = render({
      item(BeginGroup{.opacity = 1, .clip = std::nullopt, .shadow = shadow}),
      item(FillItem{rect(30, 20, 40, 40), kWhite}),
      item(EndGroup{}),
  });
  EXPECT_EQ(hexAt(image, 50, 40), "#FFFFFF");
  EXPECT_GT(image.pixel(50, 64).alpha, 0.3);   // below: the shadow
  EXPECT_LT(image.pixel(50, 16).alpha, 0.05);  // above: none
}

// A group holding one fill casts its shadow from the fill's kept, blurred outline; one
// holding more draws into a layer and blurs that. Rows of one shape at different places
// within a pixel, drawn twice (the second frame with the outlines kept), cast the same
// shadow both ways, within a few steps of opacity (an eighth of a pixel).
TEST_F(CairoRendererTest, KeptShadowOutlinesMatchTheLayersShadows) {
  const Shadow shadow{.color = {0, 0, 0, 0.6}, .radius = 4, .x = 1, .y = 3};
  Path rounded;
  rounded.addPath(
      roundedRectPath({0, 0, 60, 14}, CornerRadii::all(5), RoundedCornerStyle::continuous));
  const auto rows = [&](bool layered) {
    DisplayList list;
    for (int i = 0; i < 5; ++i) {
      const Transform at = Transform::translation(12.3 + 0.17 * i, 8 + 19.37 * i);
      list.push_back(item(BeginGroup{.opacity = 1, .clip = std::nullopt, .shadow = shadow}));
      list.push_back(item(FillItem{rounded, kWhite}, at));
      // Nothing to see, but a second item: the group gets a layer of its own.
      if (layered) list.push_back(item(FillItem{rect(20, 4, 1, 1), RGBA{0, 0, 0, 0}}, at));
      list.push_back(item(EndGroup{}));
    }
    return list;
  };
  const auto layered = render(rows(true), {100, 110}, 2);
  for (int frame = 0; frame < 2; ++frame) {
    const auto kept = render(rows(false), {100, 110}, 2);
    double worst = 0;
    for (int y = 0; y < kept.height(); ++y)
      for (int x = 0; x < kept.width(); ++x)
        worst = std::max(worst, std::abs(kept.pixel(x, y).alpha - layered.pixel(x, y).alpha));
    EXPECT_LT(worst, 0.02) << "frame " << frame;
    EXPECT_GT(kept.pixel(60, 124).alpha, 0.3);  // just under the third row
  }
}

TEST_F(CairoRendererTest, UnbalancedGroupsStillDraw) {
  const auto image = render({
      item(EndGroup{}),
      item(BeginGroup{.opacity = 1, .clip = std::nullopt, .shadow = std::nullopt}),
      item(FillItem{rect(0, 0, 10, 10), kRed}),
  });
  EXPECT_EQ(hexAt(image, 5, 5), "#FF0000");
}

// The lowest inked row in a column range: where a glyph such as "H" stands.
int inkBottom(const RenderedImage& image, int fromX, int toX) {
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = fromX; x < toX; ++x)
      if (image.pixel(x, y).alpha > 0.5) bottom = y;
  return bottom;
}

TEST_F(CairoRendererTest, TextOfDifferentFacesSharesTheBaselineItIsGiven) {
  const TextLine line{"H", 20, 40};
  DisplayList list;
  double x = 5;
  for (const char* face : {"Nunito-Black", "Fredoka-SemiBold", "DMSans-Regular"}) {
    list.push_back(item(TextItem{.font = Font::custom(face, 30),
                                 .color = kBlue,
                                 .origin = {x, 0},
                                 .lines = {line},
                                 .width = 30}));
    x += 40;
  }
  const auto image = render(list, {130, 60}, 2);
  const int nunito = inkBottom(image, 10, 80), fredoka = inkBottom(image, 90, 160),
            dmSans = inkBottom(image, 170, 250);
  EXPECT_NEAR(nunito, 80, 1);
  EXPECT_NEAR(fredoka, nunito, 1);
  EXPECT_NEAR(dmSans, nunito, 1);
}

// Pixels that differ between two images of one size.
int differingPixels(const RenderedImage& a, const RenderedImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
  return n;
}

TEST_F(CairoRendererTest, KeptTextDrawsAsANewRendererDrawsIt) {
  // A renderer keeps its shaped lines, and its text context while the drawing's scale, turn
  // and surface stay the same: frame after frame, moved, turned, scaled and in layers of
  // their own, texts come out as a renderer drawing them for the first time draws them.
  const TextLine line{"Kept 42", 52, 15};
  const auto text = [&](Transform t, const char* face) {
    return item(TextItem{.font = Font::custom(face, 14),
                         .color = kBlue,
                         .origin = {0, 0},
                         .lines = {line},
                         .width = 60},
                t);
  };
  const auto frame = [&](double shift) {
    DisplayList list;
    list.push_back(text(Transform::translation(4 + shift, 2), "Nunito-Black"));
    list.push_back(text(Transform::rotation(0.3).concatenating(Transform::translation(12, 24)),
                        "Nunito-Black"));
    list.push_back(text(Transform::scale(1.5, 1.5).concatenating(Transform::translation(4, 54)),
                        "DMSans-Regular"));
    list.push_back(item(BeginGroup{.opacity = 0.5, .clip = std::nullopt, .shadow = std::nullopt}));
    list.push_back(text(Transform::translation(8 + shift, 84), "Nunito-Black"));
    list.push_back(text(Transform::translation(8, 100), "DMSans-Regular"));
    list.push_back(item(EndGroup{}));
    list.push_back(text(Transform::translation(60 + shift, 2), "Nunito-Black"));
    return list;
  };
  const std::pair<double, double> frames[] = {{0, 2}, {0.25, 1}, {0, 2}, {3.5, 2}, {0.25, 1}};
  for (const auto& [shift, scale] : frames) {
    CairoRenderer fresh(*fonts_, platform::Logger(sink_, "test", "render"));
    const auto kept = render(frame(shift), {130, 120}, scale);
    const auto anew = fresh.render(frame(shift), {.size = {130, 120}, .scale = scale});
    EXPECT_EQ(differingPixels(kept, anew), 0) << "moved by " << shift << " at " << scale << "x";
    int inked = 0;
    for (int y = 0; y < kept.height(); ++y)
      for (int x = 0; x < kept.width(); ++x) inked += kept.pixel(x, y).alpha > 0.5 ? 1 : 0;
    EXPECT_GT(inked, 150 * scale * scale);  // all six texts drew
  }
}

TEST_F(CairoRendererTest, ABackgroundCoversWhatAnEarlierImageLeftInMemory) {
  // An image on an opaque background is drawn on memory that is not cleared first; one on a
  // translucent background is. Either way none of a red image let go just before shows.
  const RGBA backgrounds[] = {{0.2, 0.4, 0.6, 1}, {0, 0, 1, 0.5}};
  for (const RGBA& background : backgrounds) {
    for (int frame = 0; frame < 2; ++frame) {
      render({item(FillItem{rect(0, 0, 100, 100), kRed})});
      const auto image = renderer_.render({}, {.size = {100, 100}, .background = background});
      int off = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const RGBA p = image.pixel(x, y);
          off += std::abs(p.red - background.red) > 0.01 ||
                         std::abs(p.green - background.green) > 0.01 ||
                         std::abs(p.blue - background.blue) > 0.01 ||
                         std::abs(p.alpha - background.alpha) > 0.01
                     ? 1
                     : 0;
        }
      EXPECT_EQ(off, 0) << "alpha " << background.alpha << ", frame " << frame;
    }
  }
}

TEST_F(CairoRendererTest, KnownSymbolsDrawUnknownOnesShowAPlaceholderLoggedOnce) {
  const auto drawn = render(
      {item(SymbolItem{"checkmark.circle.fill", {0, 0, 100, 100}, Font::system(13), kBlue})});
  EXPECT_EQ(hexAt(drawn, 50, 12), "#0000FF");
  EXPECT_EQ(drawn.pixel(2, 2).alpha, 0);
  EXPECT_TRUE(sink_->entries().empty());

  const SymbolItem unknown{"no.such.symbol", {0, 0, 100, 100}, Font::system(13), kRed};
  const auto placeholder = render({item(unknown), item(unknown)});
  EXPECT_EQ(hexAt(placeholder, 10, 50), "#FF0000");  // the box's edge
  render({item(unknown)});
  ASSERT_EQ(sink_->texts().size(), 1u);
  EXPECT_NE(sink_->texts()[0].find("no.such.symbol"), std::string::npos);
}

class SampleCardLookTest : public CairoRendererTest,
                           public ::testing::WithParamInterface<ColorScheme> {};

TEST_P(SampleCardLookTest, TheCardShowsItsColoursInEachAppearance) {
  const bool dark = GetParam() == ColorScheme::dark;
  PangoTextMeasurer measurer(*fonts_);
  EnvironmentValues env;
  env.colorScheme = GetParam();
  ViewHost host(samples::SampleCard{}, {.size = {332, 400}, .environment = env, .text = &measurer});
  host.update();
  const auto image = renderer_.render(host.displayList(), {.size = {332, 400}, .scale = 2});
  // The card's surface beside the title, the switch's track, the button's face and lip.
  EXPECT_EQ(hexAt(image, 2 * 300, 2 * 140), dark ? "#262529" : "#FCFCFE");
  EXPECT_EQ(hexAt(image, 2 * 40, 2 * 200), dark ? "#262529" : "#FCFCFE");
  EXPECT_EQ(hexAt(image, 2 * 40, 2 * 240), "#A08CF3");
  EXPECT_EQ(hexAt(image, 2 * 100, 2 * 267), dark ? "#5640C2" : "#5957BC");
  EXPECT_EQ(hexAt(image, 2 * 270, 2 * 183), "#7DB82F");
  // Text was drawn: the title's ink is dark on light, light on dark.
  bool inked = false;
  for (int x = 40; x < 200 && !inked; ++x) {
    const RGBA p = image.pixel(x, 2 * 143);
    inked = dark ? p.red > 0.7 : p.red < 0.3;
  }
  EXPECT_TRUE(inked);
}

INSTANTIATE_TEST_SUITE_P(Appearances, SampleCardLookTest,
                         ::testing::Values(ColorScheme::light, ColorScheme::dark));

}  // namespace
}  // namespace ui::backends

namespace ui::backends {
namespace {

// Renders a view laid out by the real measurer, on white.
RenderedImage renderView(const FontLibrary& fonts, CairoRenderer& renderer, View v, Size size,
                         EnvironmentValues env = {}) {
  PangoTextMeasurer measurer(fonts);
  ViewHost host(std::move(v), {.size = size, .environment = env, .text = &measurer});
  host.update();
  return renderer.render(host.displayList(), {.size = size, .scale = 1, .background = kWhite});
}

// The leftmost and rightmost columns holding a pixel close to `colour`.
std::pair<int, int> columnsOf(const RenderedImage& image, RGBA colour) {
  int lo = image.width(), hi = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const RGBA p = image.pixel(x, y);
      if (std::abs(p.red - colour.red) + std::abs(p.green - colour.green) +
              std::abs(p.blue - colour.blue) <
          0.25) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  return {lo, hi};
}

TEST_F(CairoRendererTest, AttributedRunsDrawInTheirOwnColourWhereTheyAre) {
  AttributedText text;
  text.append("Blocked ", {.color = Color::rgb(1, 0, 0)})
      .append("today", {.color = Color::rgb(0, 0, 1)});
  const auto image = renderView(
      *fonts_, renderer_,
      Text(text).font(Font::custom("Nunito-Black", 24)).frame(300, 40, Alignment::leading()),
      {300, 40});
  const auto [redFrom, redTo] = columnsOf(image, kRed);
  const auto [blueFrom, blueTo] = columnsOf(image, kBlue);
  ASSERT_GE(redTo, 0);
  ASSERT_GE(blueTo, 0);
  EXPECT_LT(redTo, blueFrom);  // red first, then blue
  EXPECT_GT(blueTo - blueFrom, 40);
}

TEST_F(CairoRendererTest, TrackingAndCaseWidenTheInkAndRightToLeftMovesIt) {
  const auto ink = [&](View v, EnvironmentValues env = {}) {
    return columnsOf(renderView(*fonts_, renderer_,
                                v.font(Font::custom("DMSans-Regular", 18))
                                    .foregroundStyle(Color::rgb(1, 0, 0))
                                    .frame(300, 30, Alignment::leading()),
                                {300, 30}, env),
                     kRed);
  };
  const auto plain = ink(Text("blocked"));
  const auto tracked = ink(Text("blocked").tracking(4));
  const auto upper = ink(Text("blocked").textCase(TextCase::uppercase));
  EXPECT_NEAR((tracked.second - tracked.first) - (plain.second - plain.first), 6 * 4, 5);
  EXPECT_GT(upper.second - upper.first, plain.second - plain.first);
  EnvironmentValues rtl;
  rtl.layoutDirection = LayoutDirection::rightToLeft;
  const auto turned = ink(Text("blocked"), rtl);
  EXPECT_GT(turned.first, 150);  // leading is on the right
  EXPECT_GE(turned.second, 290);
}

// The renderer draws texts in the fonts the display list gives, which the environment's
// text size has already scaled: the ink grows with the text size as the layout did, once.
TEST_F(CairoRendererTest, TextIsDrawnAtTheEnvironmentsTextSize) {
  const auto inkWidth = [&](Font font, double textScale) {
    EnvironmentValues env;
    env.textScale = textScale;
    const auto [from, to] = columnsOf(renderView(*fonts_, renderer_,
                                                 Text("blocked")
                                                     .font(font)
                                                     .foregroundStyle(Color::rgb(1, 0, 0))
                                                     .frame(400, 60, Alignment::leading()),
                                                 {400, 60}, env),
                                      kRed);
    return to - from;
  };
  const Font following = Font::custom("DMSans-Regular", 18);  // follows the body style
  const double standard = inkWidth(following, 1);
  ASSERT_GT(standard, 40);
  EXPECT_NEAR(inkWidth(following, 2) / standard, 2, 0.1);
  EXPECT_NEAR(inkWidth(following, 1.5) / standard, 1.5, 0.1);
  const Font fixed = Font::system(18);
  EXPECT_NEAR(inkWidth(fixed, 2), inkWidth(fixed, 1), 1);
}

}  // namespace
}  // namespace ui::backends
