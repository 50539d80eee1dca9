#pragma once

// A card of how a crowd of plants divides into a few groups: a headline whose number stands
// out, a thin bar split in proportion to the groups, a row per group with its name and count,
// and an optional foot line under a clock. Every word and number comes formatted.
//
//   MVWideCrowd{.title = "1,204 plants today", .number = "1,204",
//               .parts = {{.word = "Standing", .count = "1,100", .value = 1100,
//                          .look = MVWideCrowd::Part::Look::standing}, ...},
//               .foot = "Counted at noon"}

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideCrowd {
  struct Part {
    enum class Look { standing, seed, quiet };
    std::string word;
    std::string count;       // as shown
    std::int64_t value = 0;  // the bar's proportions only
    Look look = Look::standing;
    friend bool operator==(const Part&, const Part&) = default;
  };

  std::string title;
  std::string number;  // its first occurrence in `title` stands out; empty: nothing does
  std::vector<Part> parts;
  std::optional<std::string> foot{};

  ui::View body(ui::Context& ctx) const;
};

// The bar's segments for a bar `width` wide: the width of each part whose value is above 0,
// in order, 3 points apart, in proportion to the total of the values (summed without
// overflow), none narrower than 6 points.
std::vector<double> wideCrowdSegmentWidths(const std::vector<MVWideCrowd::Part>& parts,
                                           double width);

// The headline split around the first occurrence of `number`: none when `number` is empty or
// absent. Both are compared in their composed (NFC) forms, so the same words typed either way
// match.
struct MVWideCrowdEmphasis {
  std::string before, number, after;
};
std::optional<MVWideCrowdEmphasis> wideCrowdEmphasis(const std::string& title,
                                                     const std::string& number);

}  // namespace MarvaneWideGarden
