// The SVG path reader and the platform marks drawn from it.

#include "agent/kit/design/art/platform_mark.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneDesign {
namespace {

using ui::Path;
using ui::Point;

std::vector<Path::Op> ops(const Path& p) {
  std::vector<Path::Op> out;
  for (const auto& e : p.elements()) out.push_back(e.op);
  return out;
}

Point endOf(const Path::Element& e) {
  switch (e.op) {
    case Path::Op::quad:
      return e.p[1];
    case Path::Op::cubic:
      return e.p[2];
    default:
      return e.p[0];
  }
}

TEST(SVGPath, CommandsRelativeAndImplicit) {
  // After a move, further pairs are lines; "l" is relative; "5.9.9" is two numbers.
  const Path p = svgPath("M7.5 10.3 5.2 6.3M16.5 10.3l2.3-4");
  EXPECT_EQ(ops(p), (std::vector{Path::Op::move, Path::Op::line, Path::Op::move, Path::Op::line}));
  EXPECT_EQ(p.elements()[1].p[0], (Point{5.2, 6.3}));
  EXPECT_NEAR(p.elements()[3].p[0].x, 18.8, 1e-12);
  EXPECT_NEAR(p.elements()[3].p[0].y, 6.3, 1e-12);

  const Path h = svgPath("M12 7.3h11v2H1e1V-.5e1z");
  EXPECT_EQ(h.elements()[1].p[0], (Point{23, 7.3}));
  EXPECT_EQ(h.elements()[2].p[0], (Point{23, 9.3}));
  EXPECT_EQ(h.elements()[3].p[0], (Point{10, 9.3}));
  EXPECT_EQ(h.elements()[4].p[0], (Point{10, -5}));
  EXPECT_EQ(h.elements().back().op, Path::Op::close);

  const Path c = svgPath("M12.9 2.5c-.1 3 .2 5.9.9 8.6q1 1 2 0");
  ASSERT_EQ(ops(c), (std::vector{Path::Op::move, Path::Op::cubic, Path::Op::quad}));
  EXPECT_NEAR(c.elements()[1].p[1].x, 13.1, 1e-12);  // .2 relative to 12.9
  EXPECT_NEAR(c.elements()[1].p[2].x, 13.8, 1e-12);  // 5.9 then .9: the end is .9 across
  EXPECT_NEAR(c.elements()[1].p[2].y, 11.1, 1e-12);
  EXPECT_NEAR(endOf(c.elements()[2]).x, 15.8, 1e-12);

  // A smooth cubic mirrors the last cubic's second control point (the opera mark uses it).
  const Path smooth = svgPath("M0 0C1 0 2 1 3 3s2 3 3 3");
  ASSERT_EQ(ops(smooth), (std::vector{Path::Op::move, Path::Op::cubic, Path::Op::cubic}));
  EXPECT_EQ(smooth.elements()[2].p[0], (Point{4, 5}));
  EXPECT_EQ(smooth.elements()[2].p[2], (Point{6, 6}));
}

TEST(SVGPath, ArcsFollowTheirCircle) {
  // The top half of a circle of radius 10 about (12, 17.5), clockwise on screen.
  const Path p = svgPath("M2 17.5a10 10 0 0 1 20 0z");
  ASSERT_GE(p.elements().size(), 3u);
  for (std::size_t i = 1; i + 1 < p.elements().size(); ++i) {
    const Point end = endOf(p.elements()[i]);
    EXPECT_NEAR(std::hypot(end.x - 12, end.y - 17.5), 10, 1e-9);
  }
  EXPECT_EQ(endOf(p.elements()[p.elements().size() - 2]), (Point{22, 17.5}));
  EXPECT_LT(p.bounds().y, 7.6);  // it passes over the top, not the bottom
  // Two half arcs with compact flags make a whole circle of radius 1.25.
  const Path circle = svgPath("M7.6 12.4a1.25 1.25 0 1 0 0 2.5 1.25 1.25 0 1 0 0-2.5z");
  EXPECT_NEAR(circle.bounds().width, 2.5, 0.01);
  // Flags are numbers like any other: "010" reads as ten, so these five numbers fill no arc.
  const Path flags = svgPath("M0 0a5 5 0 010 10");
  EXPECT_EQ(ops(flags), (std::vector{Path::Op::move}));
}

TEST(SVGPath, DataItCannotUseIsSkipped) {
  // Unknown letters drop their numbers, numbers before any command are dropped, a close takes
  // none, a lone minus is no number and a flag of 2 counts as set.
  struct Case {
    const char* data;
    std::vector<Path::Op> ops;
  };
  const Case cases[] = {
      {"M1 2X3 4", {Path::Op::move}},
      {"1 2", {}},
      {"M1 2z 3 4", {Path::Op::move, Path::Op::close}},
      {"M1", {}},
      {"M1 2a3 3 0 2 0 4 4", {Path::Op::move, Path::Op::cubic, Path::Op::cubic, Path::Op::cubic}},
      {"M1 2L-", {Path::Op::move}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ops(svgPath(c.data)), c.ops) << c.data;
}

TEST(PlatformMark, ArtTableHoldsTheEightMarksExactly) {
  for (const char* key : {"android", "ios", "mac", "windows", "chrome", "edge", "firefox", "opera"})
    EXPECT_TRUE(MVPlatformMark::has(key)) << key;
  for (const char* key : {"Android", "linux", ""}) EXPECT_FALSE(MVPlatformMark::has(key)) << key;
  EXPECT_EQ(MVPlatformMarkArt::marks().size(), 8u);
}

TEST(PlatformMark, CutsEraseWithoutACutColourAndPaintWithOne) {
  using Paint = MarkDrawing::Paint;
  auto paints = [](const std::vector<MarkDrawing>& ds) {
    std::vector<Paint> out;
    for (const auto& d : ds) out.push_back(d.paint);
    return out;
  };
  EXPECT_EQ(paints(markDrawings("chrome", 24, false)),
            (std::vector{Paint::foreground, Paint::erase, Paint::erase, Paint::foreground}));
  EXPECT_EQ(paints(markDrawings("mac", 24, true)),
            (std::vector{Paint::foreground, Paint::cutColor, Paint::cutColor, Paint::cutColor}));
  // The antennas are no cut: always the foreground.
  EXPECT_EQ(paints(markDrawings("android", 24, true)),
            (std::vector{Paint::foreground, Paint::foreground}));
  EXPECT_TRUE(markDrawings("Android", 24, false).empty());
  EXPECT_TRUE(markDrawings("opera", 0, false).empty());
}

TEST(PlatformMark, DrawingsScaleWithTheSquareAndGroups) {
  const auto windows = markDrawings("windows", 48, false);
  ASSERT_EQ(windows.size(), 4u);
  EXPECT_NEAR(windows[3].path.bounds().x, 24.8, 1e-9);
  EXPECT_NEAR(windows[3].path.bounds().width, 17.2, 1e-9);
  const auto android = markDrawings("android", 48, false);
  ASSERT_TRUE(android[1].stroke);
  EXPECT_DOUBLE_EQ(android[1].stroke->lineWidth, 3.2);
  EXPECT_EQ(android[1].stroke->lineCap, ui::LineCap::round);
  EXPECT_TRUE(android[0].path.evenOdd);
  const auto chrome = markDrawings("chrome", 24, false);
  EXPECT_EQ(chrome[1].stroke->lineCap, ui::LineCap::butt);
  EXPECT_EQ(chrome[1].stroke->lineJoin, ui::LineJoin::miter);
  // The firefox art sits in a group moved by 2 and scaled by 0.8333: it stays in the
  // inner square from 2 to 22.
  const auto firefox = markDrawings("firefox", 24, false);
  EXPECT_GE(firefox[0].path.bounds().x, 2 - 1e-9);
  EXPECT_LE(firefox[0].path.bounds().x + firefox[0].path.bounds().width, 22.01);
}

TEST(PlatformMark, ViewFillsItsSquareAndIsHidden) {
  ui::testkit::Fixture f;
  ui::Harness h(
      ui::HStack(
          {ui::View(MVPlatformMark{.key = "windows", .size = 20})
               .foregroundStyle(ui::Color::hex(0x2CA6F4))
               .accessibilityIdentifier("mark"),
           ui::View(MVPlatformMark{.key = "nothing", .size = 30}).accessibilityIdentifier("none"),
           ui::Text("Windows")}),
      f.options({300, 100}));
  EXPECT_EQ(h.get(ui::Query::testId("mark")).frame().width, 20);
  EXPECT_EQ(h.get(ui::Query::testId("mark")).fillColor()->hex(), "#2CA6F4");
  EXPECT_EQ(h.get(ui::Query::testId("none")).frame().width, 30);
  EXPECT_TRUE(h.get(ui::Query::testId("none")).drawn().empty());
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);  // only the text
}

// A 96-point mark (4 points a unit of its art) in blue on a white page, one pixel a point.
ui::backends::RenderedImage renderMark(const ui::backends::FontLibrary& fonts,
                                       MVPlatformMark mark) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(std::move(mark)).foregroundStyle(ui::Color::hex(0x2CA6F4)),
                         {.size = {96, 96}});
  ui::backends::CairoRenderer renderer(
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "kit", "mark"));
  return renderer.render(h.displayList(),
                         {.size = {96, 96}, .scale = 1, .background = ui::RGBA{1, 1, 1, 1}});
}

TEST(PlatformMark, CutsAreHolesToThePageOrPaintedInTheCutColour) {
  struct Probe {
    const char* what;
    const char* key;
    std::optional<ui::Color> cut;
    int x, y;  // pixels: 4 a unit of the art
    const char* want;
  };
  const auto green = ui::Color::hex(0x7DB82F);
  const Probe probes[] = {
      {"mac face", "mac", std::nullopt, 72, 24, "#2CA6F4"},
      {"mac profile line", "mac", std::nullopt, 48, 51, "#FFFFFF"},
      {"mac eye", "mac", std::nullopt, 31, 37, "#FFFFFF"},
      {"mac profile line, cut colour", "mac", green, 48, 51, "#7DB82F"},
      {"chrome ring", "chrome", std::nullopt, 72, 24, "#2CA6F4"},
      {"chrome centre", "chrome", std::nullopt, 48, 48, "#2CA6F4"},
      {"chrome gap about the centre", "chrome", std::nullopt, 64, 48, "#FFFFFF"},
      {"chrome spoke", "chrome", std::nullopt, 53, 76, "#FFFFFF"},
      {"chrome spoke, cut colour", "chrome", green, 53, 76, "#7DB82F"},
      {"outside the chrome disc", "chrome", std::nullopt, 2, 2, "#FFFFFF"},
  };
  const ui::backends::FontLibrary fonts;
  for (const auto& p : probes) {
    const auto image = renderMark(fonts, {.key = p.key, .size = 96, .cut = p.cut});
    EXPECT_EQ(image.pixel(p.x, p.y).hex(), p.want) << p.what;
  }
}

}  // namespace
}  // namespace MarvaneDesign
