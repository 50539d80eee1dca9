#pragma once

// The chosen partner: their face, name and address, since when, a note line and a slot for
// the caller's content, on a card.
//
//   MVPartnerCard{.face = {.letter = "S", .hue = 2, .size = 52}, .name = "Sam",
//                 .email = "sam@example.com", .since = "Partners since March",
//                 .noteGlyph = "bell", .note = "Sam hears when you log a slip.", .key = unlock}

#include <optional>
#include <string>

#include "agent/kit/design/controls/person_face.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVPartnerCard {
  MarvaneDesign::MVPersonFace face{};
  std::string name{};                  // two lines at most
  std::optional<std::string> email{};  // an empty one is left out; cut in the middle
  std::optional<std::string> since{};  // an empty one still takes its line
  std::string noteGlyph{};
  std::string note{};
  ui::View key = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
