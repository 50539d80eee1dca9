#pragma once

// Reminders: one stop of a vertical day path (a node on the rail, the time with a chevron,
// the title and summary, a switch, an optional note and the detail while open), the time
// choices (preset chips and a stepper by quarter hours), and the preview of a reminder as it
// arrives.
//
//   MVDayStop{.time = "07:30", .title = "Morning lines", .line = "Every day", .note = std::nullopt,
//             .systemImage = "sun.max.fill", .place = MVPathPlace::first, .isOn = on,
//             .isOpen = open, .marked = false, .label = "Morning lines at 07:30",
//             .hint = "Shows the days", .onTap = toggleOpen, .mark = {}, .detail = days}
//   MVTimeChoices{.presets = {15, 30, 60}, .range = {5, 120}, .minute = minutes,
//                 .otherLabel = "Other", .label = [](int m) { return std::to_string(m) + " min"; }}
//   MVReminderBubble{.source = "Marvane", .title = "Time to wind down", .line = "Bedtime in 30
//   minutes",
//                    .footnote = "Sent only on this Mac"}
//
// The stops of a path join their rail lines into one; every word is the caller's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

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

// A selectable chip at least 44 points high, the title after an optional symbol.
struct MVSelectChip {
  std::string title;
  std::optional<std::string> systemImage;
  bool selected = false;
  bool fillWidth = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

struct MVTimeChoices {
  static constexpr int step = 15;

  std::vector<int> presets;   // each chip is known by its value
  std::pair<int, int> range;  // the bounds the stepper keeps to, both included
  ui::Binding<int> minute;
  std::string otherLabel;
  std::function<std::string(int)> label;

  ui::View body(ui::Context& ctx) const;

  // The grid's columns for n presets.
  static int columns(std::size_t n);
  // The stepper's rules: down to the quarter hour below, up to the quarter hour above,
  // kept within the range.
  int less(int value) const;
  int more(int value) const;
};

struct MVReminderBubble {
  std::string source;
  std::string title;
  std::string line;
  std::optional<std::string> footnote;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
