#pragma once

// The desktop card of everyone's plants: a header with the total, a field of beds (one per
// stage) full of plants in perspective, a label under each bed, a glow and a tag over the
// viewer's own plant, a 3.5x lens that follows the pointer, and a click on a bed that opens it.
// Without its words or beds it shows a shimmering placeholder.
//
//   MVWideEveryoneField{.words = words, .beds = beds, .action = [](std::int64_t bed) { ... }}
//   MVWideEveryoneField{.waiting = "Loading everyone's garden"}
//
// The caller owns every word and number; the field lays out, draws and reports clicks. It is
// as wide as offered and at least 400 points high.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/wide_garden/everyone_bed_label.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideEveryoneField {
  struct Words {
    std::string eyebrow;
    std::string total;  // the big number, formatted
    std::string unit;
    std::string line;
    std::optional<std::string> note{};  // the green note beside `line`
    std::string trailing;               // top right
    std::string hint;                   // under it, with a magnifying glass
    std::string you;                    // the viewer's tag and pill
    std::string description;            // the header's spoken name
    friend bool operator==(const Words&, const Words&) = default;
  };
  using Bed = MVWideEveryoneBed;

  std::optional<Words> words{};
  std::optional<std::vector<Bed>> beds{};      // in display order
  std::optional<std::string> waiting{};        // spoken while the words or beds are missing
  std::function<void(std::int64_t)> action{};  // a bed with members was clicked

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
