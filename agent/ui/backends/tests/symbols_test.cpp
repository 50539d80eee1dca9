#include "agent/ui/backends/symbols.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

// Every symbol name the kit and the screens ask for.
constexpr const char* kSymbolNamesInUse[] = {
    "arrow.clockwise",
    "arrow.down",
    "arrow.down.to.line",
    "arrow.forward",
    "arrow.left",
    "arrow.left.and.right",
    "arrow.right",
    "arrow.up",
    "arrow.up.right.square",
    "arrow.uturn.backward",
    "at",
    "bag",
    "bell",
    "book",
    "book.fill",
    "brain",
    "bubble.left",
    "calendar",
    "camera",
    "camera.macro",
    "chart.line.uptrend.xyaxis",
    "checkmark",
    "checkmark.circle",
    "checkmark.circle.fill",
    "checkmark.shield.fill",
    "chevron.backward",
    "chevron.down",
    "chevron.forward",
    "chevron.left",
    "chevron.right",
    "chevron.up",
    "chevron.up.chevron.down",
    "circle",
    "circle.fill",
    "clock",
    "cloud.sun",
    "command",
    "crown",
    "crown.fill",
    "ellipsis",
    "envelope",
    "exclamationmark",
    "exclamationmark.circle",
    "exclamationmark.triangle",
    "exclamationmark.triangle.fill",
    "eye",
    "eye.slash.fill",
    "face.smiling",
    "flag",
    "flag.fill",
    "flame",
    "flame.fill",
    "folder",
    "gearshape",
    "gift",
    "globe",
    "hand.raised",
    "heart",
    "heart.fill",
    "hourglass",
    "info.circle",
    "iphone",
    "key.fill",
    "laptopcomputer",
    "laptopcomputer.and.iphone",
    "largecircle.fill.circle",
    "leaf",
    "location.north.circle",
    "lock",
    "lock.fill",
    "lock.open",
    "macwindow.badge.plus",
    "magnifyingglass",
    "map",
    "medal",
    "message",
    "message.fill",
    "mic",
    "mic.fill",
    "minus",
    "moon",
    "moon.fill",
    "moon.stars.fill",
    "music.note",
    "network.slash",
    "nosign",
    "note.text",
    "paperplane.fill",
    "pause.fill",
    "pencil",
    "person",
    "person.2",
    "person.3.fill",
    "person.badge.key",
    "person.badge.plus",
    "person.crop.circle",
    "phone",
    "phone.fill",
    "photo",
    "pin",
    "pin.fill",
    "play.fill",
    "plus",
    "plus.app",
    "point.topleft.down.to.point.bottomright.curvepath",
    "power",
    "puzzlepiece.extension.fill",
    "questionmark",
    "questionmark.circle",
    "quote.opening",
    "return",
    "shield",
    "shield.fill",
    "shield.slash",
    "sparkle",
    "sparkles",
    "square.and.arrow.down",
    "square.and.arrow.up",
    "square.on.square",
    "star",
    "star.fill",
    "stop.fill",
    "sun.max",
    "sun.max.fill",
    "target",
    "timer",
    "trash",
    "trophy",
    "waveform",
    "wifi.slash",
    "xmark",
    "xmark.circle.fill",
};

TEST(SymbolsTest, TheNamesViewsUseHaveDrawings) {
  for (const char* name : kSymbolNamesInUse) EXPECT_NE(findSymbol(name), nullptr) << name;
  EXPECT_EQ(findSymbol("no.such.symbol"), nullptr);
  EXPECT_EQ(findSymbol("checkmark."), nullptr);
}

TEST(SymbolsTest, EveryDrawingStaysInsideItsSquare) {
  for (std::string_view name : symbolNames()) {
    const SymbolDrawing* drawing = findSymbol(name);
    ASSERT_NE(drawing, nullptr);
    ASSERT_FALSE(drawing->layers.empty()) << name;
    bool draws = false;
    for (const auto& layer : drawing->layers) {
      EXPECT_FALSE(layer.path.empty()) << name;
      // Erasing layers may reach past the square; what draws may not.
      if (layer.mode == SymbolLayer::Mode::eraseFill) continue;
      draws = draws || layer.mode != SymbolLayer::Mode::eraseStroke;
      const double pad = layer.mode == SymbolLayer::Mode::fill ? 0 : layer.lineWidth / 2;
      for (const auto& line : layer.path.flattened(0.01))
        for (const Point& p : line) {
          EXPECT_GE(p.x - pad, -0.01) << name;
          EXPECT_LE(p.x + pad, 1.01) << name;
          EXPECT_GE(p.y - pad, -0.01) << name;
          EXPECT_LE(p.y + pad, 1.01) << name;
        }
    }
    EXPECT_TRUE(draws) << name;
  }
}

// Symbols drawn for real, as a window shows them.
class SymbolRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  // `name` drawn in blue in a square of `side` points, 8 points in from the corner.
  RenderedImage draw(const std::string& name, double side, double scale,
                     FontWeight weight = FontWeight::regular) {
    const DisplayItem symbol{
        SymbolItem{name, {kMargin, kMargin, side, side}, Font::system(side, weight), {0, 0, 1, 1}},
        {},
        nullptr};
    return renderer_.render({symbol},
                            {.size = {side + 2 * kMargin, side + 2 * kMargin}, .scale = scale});
  }

  static constexpr double kMargin = 8;
  static std::unique_ptr<FontLibrary> fonts_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  CairoRenderer renderer_{*fonts_, platform::Logger(sink_, "test", "render")};
};
std::unique_ptr<FontLibrary> SymbolRenderTest::fonts_;

TEST_F(SymbolRenderTest, EveryNameInUseInksItsBoxAndNothingBeyondAtSmallAndLargeSizes) {
  const double scale = 2;
  for (double side : {12.0, 40.0})
    for (const char* name : kSymbolNamesInUse) {
      const RenderedImage image = draw(name, side, scale);
      // The box in pixels, one pixel wider on each side for anti-aliasing.
      const int lo = static_cast<int>(kMargin * scale) - 1;
      const int hi = static_cast<int>((kMargin + side) * scale) + 1;
      int inside = 0, outside = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          if (image.pixel(x, y).alpha < 0.1) continue;
          const bool in = x >= lo && x < hi && y >= lo && y < hi;
          (in ? inside : outside) += 1;
        }
      // At least a fiftieth of the box is inked: a drawing, not a speck.
      EXPECT_GT(inside, side * scale * side * scale / 50) << name << " at " << side;
      EXPECT_EQ(outside, 0) << name << " at " << side;
    }
  // None of them fell back to the placeholder.
  EXPECT_TRUE(sink_->texts().empty());
}

TEST_F(SymbolRenderTest, UnknownNamesDrawThePlaceholderAndAreLoggedOncePerName) {
  // Names are matched exactly: a capital or a trailing space is another name.
  const std::string unknown[] = {"no.such.symbol", "Checkmark", "checkmark "};
  for (int round = 0; round < 2; ++round)
    for (const std::string& name : unknown) {
      const RenderedImage image = draw(name, 40, 1);
      // The placeholder's box: its left edge is a tenth of the way in, halfway down.
      EXPECT_GT(image.pixel(8 + 4, 8 + 20).alpha, 0.5) << name;
      EXPECT_LT(image.pixel(8 + 20, 8 + 30).alpha, 0.1) << name;  // open below the cross
    }
  const auto texts = sink_->texts();
  ASSERT_EQ(texts.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NE(texts[i].find("\"" + unknown[i] + "\""), std::string::npos) << texts[i];
}

// The coverage down column `x` (in pixels, partly covered ones counting in part) and over
// the whole image.
std::pair<double, double> inkOf(const RenderedImage& image, int x) {
  double column = 0, all = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int i = 0; i < image.width(); ++i) {
      const double alpha = image.pixel(i, y).alpha;
      all += alpha;
      column += i == x ? alpha : 0;
    }
  return {column, all};
}

TEST_F(SymbolRenderTest, StrokesFollowTheFontWeightAndFillsKeepTheirShape) {
  const FontWeight weights[] = {FontWeight::ultraLight, FontWeight::light, FontWeight::regular,
                                FontWeight::semibold,   FontWeight::bold,  FontWeight::black};
  double lastBar = 0;
  const double filled = inkOf(draw("circle.fill", 40, 2), 48).second;
  for (FontWeight weight : weights) {
    // The minus sign's bar, measured across its middle.
    const double bar = inkOf(draw("minus", 40, 2, weight), 48).first;
    EXPECT_GT(bar, lastBar + 0.5) << static_cast<int>(weight);
    lastBar = bar;
    EXPECT_NEAR(inkOf(draw("circle.fill", 40, 2, weight), 48).second, filled, 1e-6)
        << static_cast<int>(weight);
  }
  // At the regular weight the bar is 0.11 of the square: 8.8 pixels here.
  EXPECT_NEAR(inkOf(draw("minus", 40, 2), 48).first, 8.8, 0.2);
}

TEST_F(SymbolRenderTest, ADashedStrokeDrawnBeforeLeavesTheSymbolsLinesWhole) {
  // A dotted line along the top margin, then the minus sign: the sign's bar is solid as when
  // drawn alone.
  const double side = 40;
  Path dots;
  dots.moveTo({0, 2});
  dots.lineTo({side + 2 * kMargin, 2});
  StrokeStyle dotted;
  dotted.lineWidth = 2;
  dotted.lineCap = LineCap::round;
  dotted.dash = {0.1, 8};
  const DisplayItem line{StrokeItem{dots, RGBA{1, 0, 0, 1}, dotted}, {}, nullptr};
  const DisplayItem minus{SymbolItem{"minus",
                                     {kMargin, kMargin, side, side},
                                     Font::system(side, FontWeight::regular),
                                     {0, 0, 1, 1}},
                          {},
                          nullptr};
  const RenderedImage alone = draw("minus", side, 2);
  const RenderedImage after = renderer_.render(
      {line, minus}, {.size = {side + 2 * kMargin, side + 2 * kMargin}, .scale = 2});
  // Across the bar's middle row, from the bar's left end to its right.
  const int y = static_cast<int>((kMargin + side / 2) * 2);
  for (int x = static_cast<int>((kMargin + 0.25 * side) * 2);
       x < static_cast<int>((kMargin + 0.75 * side) * 2); ++x)
    EXPECT_NEAR(after.pixel(x, y).alpha, alone.pixel(x, y).alpha, 1e-3) << x;
}

}  // namespace
}  // namespace ui::backends
