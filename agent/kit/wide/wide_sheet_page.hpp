#pragma once

// A page shown in a wide sheet: a head row with an optional back key, title and close
// key; the content; and for pages that size to their content an optional foot row. With
// its parts: a paragraph of page text, an action row with an icon tile, a sunken well and
// a card of rows with inset dividers.
//
//   ui::View(MVWideSheetPage{.title = "Language", .width = MVWideSheetPageMetrics::width,
//                            .onClose = close, .closeLabel = "Close", .content = list})
//   ui::View(MVWideActionCard{.rows = {MVWideActionRow{…}, MVWideActionRow{…}}})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideSheetPageMetrics {
inline constexpr double width = 520;
inline constexpr double wideWidth = 540;
}  // namespace MVWideSheetPageMetrics

struct MVWideSheetPage {
  std::optional<std::string> title{};
  double titleSize = 24;
  double width = MVWideSheetPageMetrics::width;
  std::optional<double> height{};  // absent: sized to the content, which scrolls
  std::function<void()> onBack{};
  std::string backLabel{};
  std::function<void()> onClose{};
  std::string closeLabel{};
  ui::View content{};
  std::optional<ui::View> leading{};
  std::optional<ui::View> trailing{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideSheetText {
  std::string text;
  bool quiet = false;
  bool centred = false;
  ui::View body(ui::Context& ctx) const;
};

struct MVWideActionRow {
  enum class Tone { plain, brand, danger };
  std::string glyph;  // the tile's symbol
  std::string title;
  std::string line;
  Tone tone = Tone::plain;
  ui::View body(ui::Context& ctx) const;
};

struct MVWideWell {
  ui::View content;
  ui::View body(ui::Context& ctx) const;
};

// Its rows under each other on a card, a divider before each but the first that starts
// where the rows' texts start.
struct MVWideActionCard {
  std::vector<ui::View> rows;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
