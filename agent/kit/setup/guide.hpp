#pragma once

// The step-by-step guide: a card telling the user how to do one thing outside the product
// (install a profile, switch an extension on) in numbered steps, with a status line saying
// whether the system has seen the result. Its companions: one numbered step, a waiting line,
// a foot with a back link, and a list of clicks that tick off one by one once done.
//
//   ui::View(MVWideGuide{
//       .title = "Turn on the filter",
//       .status = MVWideGuideStatus::waiting("Waiting for System Settings…"),
//       .lead = ui::Symbol("gearshape"),
//       .steps = ui::Group({ui::View(MVWideGuideStep{.number = 1, .title = "Open Settings",
//                                                    .mark = MVWideStepMark::current,
//                                                    .actions = openButton})}),
//       .footer = ui::View(MVWideGuideFoot{.back = "Back", .onBack = back})})
//
// Every string is shown as given; the only output is the foot's back action.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/setup/step_marks.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The guide's fixed sizes.
struct MVWideGuideMetrics {
  static constexpr double panelWidth = 340;  // the floating panel that hosts a guide
  static constexpr double cardRadius = 18;
  static constexpr double discSize = 48;
  static constexpr double figureWidth = 64;
  static constexpr double figureHeight = 66;
  static constexpr double stepDiscSize = 24;
};

// The status line: still waiting for the system, or done; each with its sentence.
struct MVWideGuideStatus {
  enum class Kind { waiting, done };
  Kind kind = Kind::waiting;
  std::string text;

  static MVWideGuideStatus waiting(std::string text) { return {Kind::waiting, std::move(text)}; }
  static MVWideGuideStatus done(std::string text) { return {Kind::done, std::move(text)}; }
  friend bool operator==(const MVWideGuideStatus&, const MVWideGuideStatus&) = default;
};

// Whether a click list's clicks are still to be made or have been made.
enum class MVWideGuidePhase { waiting, done };

struct MVWideGuide {
  // The lead in a tinted 48-point disc, or as a 64 × 66 figure without one.
  enum class LeadStyle { disc, figure };

  std::optional<std::string> eyebrow{};
  std::string title;
  std::optional<std::string> subtitle{};
  LeadStyle leadStyle = LeadStyle::disc;
  std::optional<MVWideGuideStatus> status{};
  ui::View lead;
  ui::View steps;
  ui::View footer;

  ui::View body(ui::Context& ctx) const;
};

// One numbered step. Active marks (current, working, denied) are tinted and open: their
// detail at full width and their actions; the others are plain.
struct MVWideGuideStep {
  int number = 0;
  std::string title;
  std::optional<std::string> detail{};
  MVWideStepMark mark = MVWideStepMark::later;
  std::optional<std::string> spoken{};
  ui::View actions;

  ui::View body(ui::Context& ctx) const;
};

// What the system is still waiting for, after busy dots.
struct MVWideGuideWaiting {
  std::string text;
  ui::View body(ui::Context& ctx) const;
};

// A back link at the leading edge and an optional note at the trailing edge.
struct MVWideGuideFoot {
  std::string back;
  std::optional<std::string> note{};
  std::function<void()> onBack;

  ui::View body(ui::Context& ctx) const;
};

// The clicks to make, each a numbered row (inline emphasis allowed). Once the phase turns to
// done, the rows tick off 0.15 s apart (all at once with Reduce Motion); back to waiting
// resets them at once.
struct MVWideGuideClicks {
  std::vector<std::string> clicks;
  MVWideGuidePhase phase = MVWideGuidePhase::waiting;

  static constexpr double tickInterval = 0.15;

  ui::View body(ui::Context& ctx) const;
};

// The mark of click row `index` when `ticked` rows show as done.
MVWideStepMark clickMark(int index, int ticked, MVWideGuidePhase phase);

}  // namespace MarvaneDesign
