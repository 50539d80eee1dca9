#pragma once

// What the browsers page reads of Safari's set-up checklist: its head, the
// look it asks for and its mark. The checklist itself, built from what is
// known of Safari and its extension, belongs to the Safari handling; the
// page's owner hands in these three values, worked out with private windows
// mattering exactly when the policy switches them off.

#include <optional>

#include "lib/browsers/board_mark.hpp"

namespace MacBrowsers {

struct SafariSteps {
  enum class Head { checking, notFound, off, lost, partly, on, silent };
  enum class Look { restart, checkSettings, support, anotherMarvane, profiles };

  Head head = Head::checking;
  std::optional<Look> look{};
  BoardMark mark = BoardMark::checking;  // never `none`

  bool operator==(const SafariSteps&) const = default;
};

}  // namespace MacBrowsers
