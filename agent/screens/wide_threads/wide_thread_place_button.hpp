#pragma once

// The full-width button of the desktop new-thread sheet that shows where the thread will go
// and opens the caller's place picker: a tile (a plus while nothing is picked), the place's
// name (the prompt in ink while nothing is picked, a pulsing bar while the places load) and an
// up-down chevron; its edge turns brand while the picker is open.
//
//   MVWideThreadPlaceButton{.icon = MVThreadIcon::moon,
//                           .shown = MVWideThreadPlaceButton::Shown::named("Sleep"),
//                           .label = "Community", .open = picking, .action = pick}

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPlaceButton {
  // Nothing picked (its prompt), a place's name, or the places still loading.
  struct Shown {
    enum class Kind { none, named, loading };
    Kind kind = Kind::loading;
    std::string words{};  // the prompt or the name

    static Shown none(std::string prompt) { return {Kind::none, std::move(prompt)}; }
    static Shown named(std::string name) { return {Kind::named, std::move(name)}; }
    static Shown loading() { return {}; }
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  std::optional<MarvaneDesign::MVThreadIcon> icon{};
  Shown shown{};
  std::string label;
  bool open = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
