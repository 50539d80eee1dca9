#pragma once

// The controls with which protection settings are changed or followed: a stepper row with
// minus and plus keys, one answer of a single-choice list, a numbered step with its action
// view, and a capsule-shaped choice.
//
//   MVStepperRow("Minutes a day", "30", canLess, canMore, resting, "Fewer", "More", less, more)
//   MVOptionRow{.title = "Strict", .line = "No way around it", .glyph = "lock.fill",
//               .selected = strict, .action = [&] { pick(strict); }}
//   MVStepRow{.number = 1, .title = "Open settings", .line = std::nullopt, .done = false,
//             .action = ui::Button("Open", open)}
//   MVChip{.title = "30 min", .selected = true, .enabled = true, .fillWidth = false,
//          .action = [&] { set(30); }}
//
// Bounds, steps and what a choice means are the screen's; the stepper knows only whether each
// key may be used, and a resting stepper offers neither.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

class MVStepperRow {
 public:
  MVStepperRow(std::string title, std::string value, bool canLess, bool canMore, bool rests,
               std::string lessLabel, std::string moreLabel, std::function<void()> onLess,
               std::function<void()> onMore);

  ui::View body(ui::Context& ctx) const;

  bool canLess() const { return canLess_; }
  bool canMore() const { return canMore_; }

 private:
  std::string title_;
  std::string value_;
  bool canLess_;
  bool canMore_;
  bool rests_;
  std::string lessLabel_;
  std::string moreLabel_;
  std::function<void()> onLess_;
  std::function<void()> onMore_;
};

struct MVOptionRow {
  std::string title;
  std::string line;
  std::string glyph;
  bool selected = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

struct MVStepRow {
  int number = 0;
  std::string title;
  std::optional<std::string> line;
  bool done = false;
  ui::View action;

  ui::View body(ui::Context& ctx) const;
};

struct MVChip {
  std::string title;
  bool selected = false;
  bool enabled = true;  // only the look: a chip that is neither still runs its action
  bool fillWidth = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
