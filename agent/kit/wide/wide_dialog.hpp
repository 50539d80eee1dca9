#pragma once

// The wide layout's dialog: the content of a sheet window of a fixed width with an
// optional eyebrow, a title, an optional line, lead art above or beside the title, the
// caller's content, and a row of buttons pinned at the bottom while the body scrolls.
// And the standard answers of that row: a primary answer bound to Return and Escape, and
// an optional second one.
//
//   ui::View(MVWideDialog{
//       .title = "Leave the room?", .line = "You can come back later.", .width = 440,
//       .lead = art,
//       .buttons = MVWideAnswers{.primary = "Stay", .onPrimary = stay,
//                                .secondary = "Leave", .onSecondary = leave, .danger = true}})
//
// While `busy` nothing answers: not a click, not Return, not Escape (the sheet is not
// dismissed by Escape mid-action either), and the second answer shows a spinner.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideAnswers {
  std::string primary;
  std::function<void()> onPrimary;
  std::optional<std::string> secondary{};
  std::function<void()> onSecondary{};
  bool danger = false;
  bool busy = false;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideDialog {
  enum class LeadPlacement { above, beside };
  static constexpr double leadSide = 84;  // the square beside the title

  std::string title;
  std::optional<std::string> line{};
  std::optional<std::string> eyebrow{};
  double width = 0;
  LeadPlacement placement = LeadPlacement::beside;
  ui::View lead{};
  ui::View content{};
  ui::View buttons{};

  // The answers form: art beside the title, no eyebrow, the answers as the buttons.
  static MVWideDialog answers(std::string title, std::optional<std::string> line, double width,
                              MVWideAnswers answers, ui::View lead, ui::View content);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
