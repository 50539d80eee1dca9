#include "agent/ui/backends/symbols.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ui::backends {
namespace {

TEST(SymbolsTest, TheNamesViewsUseHaveDrawings) {
  for (const char* name : {"checkmark",
                           "xmark",
                           "chevron.down",
                           "chevron.up",
                           "chevron.forward",
                           "chevron.backward",
                           "arrow.right",
                           "arrow.left",
                           "arrow.clockwise",
                           "shield",
                           "shield.fill",
                           "lock",
                           "lock.fill",
                           "moon.fill",
                           "flame.fill",
                           "play.fill",
                           "pause.fill",
                           "checkmark.circle.fill",
                           "exclamationmark.triangle",
                           "sun.max.fill",
                           "crown.fill",
                           "lock.open",
                           "wifi.slash",
                           "network.slash",
                           "eye.slash.fill",
                           "person.badge.plus",
                           "square.and.arrow.up",
                           "questionmark.circle",
                           "info.circle",
                           "hand.raised",
                           "heart.fill",
                           "moon.stars.fill",
                           "arrow.uturn.backward",
                           "puzzlepiece.extension.fill"})
    EXPECT_NE(findSymbol(name), nullptr) << name;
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

}  // namespace
}  // namespace ui::backends
