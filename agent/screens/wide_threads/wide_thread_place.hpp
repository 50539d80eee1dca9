#pragma once

// Where a desktop thread was posted: the place's glyph and the name shown for it (or, while the
// name has not come, a pulsing placeholder read as "Loading"), the words a link says and shows
// as its tooltip, and what a click on it does (none: the place is a plain label).
//
//   MVWideThreadPlace{.icon = MVThreadIcon::moon, .shown =
//   MVWideThreadPlace::Shown::named("Sleep"),
//                     .label = "Open the Sleep community", .action = openSleep}

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "agent/kit/threads/thread_icon.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPlace {
  // The place's name, or none while it loads.
  struct Shown {
    std::optional<std::string> name{};

    static Shown named(std::string name) { return {std::move(name)}; }
    static Shown loading() { return {}; }
    bool isLoading() const { return !name; }
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::people;
  Shown shown{};
  std::string label;
  std::function<void()> action{};  // none: a plain label
};

}  // namespace MarvaneWideThreads
