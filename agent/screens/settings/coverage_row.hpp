#pragma once

// How far protection reaches for one item: a title, a second line on the featured row, and
// a mark that says covered, unavailable or where it opens. Every word comes from the caller.
//
//   MVCoverageRow{.title = "Private windows", .line = std::nullopt,
//                 .mark = MVCoverageRow::Covered{.on = true}, .spoken = "Covered",
//                 .opens = false, .featured = false, .last = false}

#include <optional>
#include <string>
#include <variant>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVCoverageRow {
  // The item is covered; `on` tells whether its protection is switched on.
  struct Covered {
    bool on = false;
    friend bool operator==(const Covered&, const Covered&) = default;
  };
  // The item cannot be covered; the short reason shown at the right.
  struct Unavailable {
    std::string reason;
    friend bool operator==(const Unavailable&, const Unavailable&) = default;
  };
  // The item leads elsewhere; the short action word shown at the right.
  struct Opens {
    std::string word;
    friend bool operator==(const Opens&, const Opens&) = default;
  };
  using Mark = std::variant<Covered, Unavailable, Opens>;

  std::string title;
  std::optional<std::string> line;  // shown only on the featured row
  Mark mark;
  std::string spoken;  // read after the title
  bool opens = false;  // the trailing chevron
  bool featured = false;
  bool last = false;  // no divider under it

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
