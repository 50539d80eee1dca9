#pragma once

// The wide control for choosing one of a few options side by side, in two looks: quiet (a
// sunken capsule whose chosen segment is a raised surface pill, with optional counts) and
// stage (a framed bar whose chosen segment is a brand key with a lip, with optional
// symbols). It keeps no selection: the caller passes the chosen index and hears of a press
// on another segment through onSelect.
//
//   ui::View(MVWideSegmented{.options = {"All", "Sites", "Apps"}, .selected = 0,
//                            .label = "Show", .counts = {{"12", "9", "3"}},
//                            .onSelect = [&](int i) { filter = i; }})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideSegmentedMetrics {
inline constexpr double quietHeight = 34;  // 3 + 28 + 3
inline constexpr double stageHeight = 46;  // 4 + 38 + 4
}  // namespace MVWideSegmentedMetrics

struct MVWideSegmented {
  enum class Look { quiet, stage };

  std::vector<std::string> options;
  int selected = 0;  // an index outside the options (negative too) chooses none
  std::string label;
  bool fill = false;  // quiet look: the segments share the full width offered
  Look look = Look::quiet;
  std::optional<std::vector<std::string>> glyphs{};  // stage look, by index
  std::optional<std::vector<std::string>> counts{};  // quiet look, by index
  std::function<void(int)> onSelect{};

  // Whether segment `index` is the chosen one.
  bool isChosen(int index) const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
