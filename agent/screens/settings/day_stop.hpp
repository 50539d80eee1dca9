#pragma once

// One stop of a vertical day path of reminders: a node on the rail, the time with a chevron,
// the title and summary, a switch, an optional note and the detail while open. The stops of
// a path join their rail lines into one; every word is the caller's.
//
//   MVDayStop{.time = "07:30", .title = "Morning lines", .line = "Every day", .note = std::nullopt,
//             .systemImage = "sun.max.fill", .place = MVPathPlace::first, .isOn = on,
//             .isOpen = open, .marked = false, .label = "Morning lines at 07:30",
//             .hint = "Shows the days", .onTap = toggleOpen, .mark = {}, .detail = days}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

enum class MVPathPlace { first, middle, last, only };

struct MVDayStop {
  std::string time;
  std::string title;  // also the switch's spoken name
  std::string line;
  std::optional<std::string> note;
  std::string systemImage;
  MVPathPlace place = MVPathPlace::only;
  ui::Binding<bool> isOn;
  bool isOpen = false;
  bool marked = false;  // the node shows `mark` instead of the symbol
  std::string label;
  std::string hint;
  std::function<void()> onTap;
  ui::View mark{};
  ui::View detail{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
