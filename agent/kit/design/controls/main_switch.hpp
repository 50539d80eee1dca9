#pragma once

// The three-position switch for the level of protection: Off, On and Strict side by side
// in one rounded bar, a coloured thumb behind the chosen one. It shows the level its
// caller passes and reports taps; the thumb moves only when the caller passes a new
// level.
//
//   MVMainSwitch(level, /*alert=*/false, std::nullopt, std::nullopt,
//                [&](MVMainSwitch::Mode m) { model.setLevel(m); })
//
// Every tap ticks, also on the position already chosen. Up to 300 points wide, 46 high.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMainSwitch {
  enum class Mode { off, on, strict };
  static constexpr std::array<Mode, 3> allCases{Mode::off, Mode::on, Mode::strict};
  static constexpr double maxWidth = 300;
  static constexpr double height = 46;

  Mode mode = Mode::off;
  bool alert = false;
  // Replacements for the titles, by position; shorter lists replace the first ones.
  std::optional<std::vector<std::string>> titles{};
  // The control's spoken name, verbatim; "Protection" when absent.
  std::optional<std::string> label{};
  std::function<void(Mode)> onSelect{};

  MVMainSwitch(Mode mode, bool alert, const std::optional<std::vector<std::string>>& titles,
               const std::optional<std::string>& label, std::function<void(Mode)> onSelect)
      : mode(mode), alert(alert), titles(titles), label(label), onSelect(std::move(onSelect)) {}

  // The place of a position: 0, 1 or 2.
  static int index(Mode mode) { return static_cast<int>(mode); }
  // The glide of the thumb and the titles' colours to a new level.
  static ui::Animation glide();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
