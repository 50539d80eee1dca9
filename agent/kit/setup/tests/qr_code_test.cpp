// The QR code: its grid from the encoder, where the modules land on the plate, the round
// trip through the renderer and an independent reader at one and two pixels a point, and
// the plate left when no grid can be made.

#include "agent/kit/setup/qr_code.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/setup/tests/qr_reader.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

ui::View onPage(ui::View v) {
  return v.padding(16)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MVColor::page);
}

TEST(QRModules, ASquareGridWithItsMarginAndFinderPatterns) {
  const auto grid = MVQRModules::make("https://example.com/get");
  ASSERT_TRUE(grid.has_value());
  EXPECT_EQ(grid->bits.size(), static_cast<std::size_t>(grid->count * grid->count));
  EXPECT_EQ((grid->count - 2 * MVQRModules::kMargin - 17) % 4, 0);  // 17 + 4 × version
  const int m = MVQRModules::kMargin;
  for (int i = 0; i < grid->count; ++i) EXPECT_FALSE(grid->dark(0, i));  // the margin
  // The top left finder: a dark ring of 7, a light ring, a dark 3 × 3 core.
  EXPECT_TRUE(grid->dark(m, m));
  EXPECT_TRUE(grid->dark(m + 6, m + 6));
  EXPECT_FALSE(grid->dark(m + 1, m + 1));
  EXPECT_TRUE(grid->dark(m + 3, m + 3));
  // Too long for any symbol at level M.
  EXPECT_FALSE(MVQRModules::make(std::string(3000, 'a')).has_value());
}

TEST(QRPlacement, WholePointModulesCentredWithHalvesRoundedAwayFromZero) {
  struct Case {
    double side;
    int count;
    double cell, origin;
  };
  const Case cases[] = {
      {108, 29, 3, 11},   // a grid of 87: 10.5 rounds to 11
      {108, 1, 100, 4},   // a single module
      {108, 111, 1, -2},  // more modules than points: −1.5 rounds to −2
      {108, 100, 1, 4},   // exactly the side less 8
      {216, 29, 7, 7},    // 6.5 rounds to 7
  };
  for (const auto& c : cases) {
    const auto at = qrPlacement(c.side, c.count);
    EXPECT_EQ(at.cell, c.cell) << c.side << " " << c.count;
    EXPECT_EQ(at.origin, c.origin) << c.side << " " << c.count;
  }
}

TEST(QRCode, IsOneImageElementWithItsLabelAndAWhitePlate) {
  ui::testkit::Fixture f;
  ui::Harness h(onPage(MVQRCode("https://example.com/get", "Scan with your phone", 108)),
                f.options({140, 140}));
  const auto& e = h.get(Query::label("Scan with your phone")).element();
  EXPECT_TRUE(e.hasTrait(ui::AccessibilityTrait::image));
  EXPECT_TRUE(e.children.empty());
  EXPECT_EQ(e.frame.size(), (ui::Size{108, 108}));
}

struct QRRoundTrip : ::testing::Test {
  const ui::backends::FontLibrary fonts;
  std::string render(const MVQRCode& code, double scale, ui::ColorScheme scheme) {
    ui::testkit::Fixture f;
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    ui::ViewHost host(onPage(code), f.options({140, 140}, env));
    host.update();
    ui::backends::CairoRenderer renderer(
        fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "kit", "qr"));
    const auto image = renderer.render(host.displayList(), {.size = {140, 140}, .scale = scale});
    const auto path = std::filesystem::temp_directory_path() /
                      ("marvane-qr-" + std::to_string(::getpid()) + ".png");
    image.writePng(path.string());
    const std::string read = testing::readQRCodeFromPng(path.string());
    std::filesystem::remove(path);
    return read;
  }
};

TEST_F(QRRoundTrip, TheRenderedCodeReadsBackAtOneAndTwoPixelsAPoint) {
  const std::string addresses[] = {
      "https://example.com/apps",
      "https://example.com/get?from=desktop&platform=iphone",
      "https://example.com/café/télécharger",
  };
  for (const auto& address : addresses)
    for (double scale : {1.0, 2.0})
      for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
        EXPECT_EQ(render(MVQRCode(address, "Scan", 108), scale, scheme), address)
            << address << " at " << scale << "x";
}

TEST_F(QRRoundTrip, NoGridLeavesThePlateAndBorderOnly) {
  ui::testkit::Fixture f;
  ui::Harness h(onPage(MVQRCode(std::nullopt, "Scan", 108)), f.options({140, 140}));
  std::size_t inked = 0;
  for (const auto* item : h.get(Query::label("Scan")).drawn())
    if (const auto* fill = std::get_if<ui::FillItem>(&item->content))
      if (std::holds_alternative<ui::RGBA>(fill->paint) &&
          std::get<ui::RGBA>(fill->paint).hex() == "#19171F")
        ++inked;
  EXPECT_EQ(inked, 0u);
  EXPECT_EQ(render(MVQRCode(std::nullopt, "Scan", 108), 2, ui::ColorScheme::light), "");
}

}  // namespace
}  // namespace MarvaneDesign
