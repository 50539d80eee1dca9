#pragma once

// A person who chose the user as their partner: face, name, since when, their streak (or a
// phrase when they have none), when they were last seen and a line of counts. The head is one
// large button that asks the caller to open or close the card; the caller keeps `expanded`.
//
//   MVWardCard{.face = {.letter = "J", .hue = 4, .size = 44}, .name = "Jo", .days = 12,
//              .dayWord = "days", .noStreak = "No streak yet", .seen = "Seen today",
//              .seenTone = MVSeenTone::fresh, .expanded = open, .onToggle = toggle,
//              .open = details}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/design/controls/person_face.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

// Whether the last-seen phrase is recent or old: old greys the count and warms the phrase.
enum class MVSeenTone { fresh, stale };

struct MVWardCard {
  MarvaneDesign::MVPersonFace face{};
  std::string name{};  // one line
  std::optional<std::string> since{};
  std::optional<int> days{};  // none: `noStreak` instead, and no last-seen phrase
  std::string dayWord{};
  std::string noStreak{};
  std::optional<std::string> seen{};
  MVSeenTone seenTone = MVSeenTone::fresh;
  std::optional<std::string> counts{};
  bool expanded = false;
  std::function<void()> onToggle{};
  ui::View open = ui::EmptyView();  // under the head while expanded

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
