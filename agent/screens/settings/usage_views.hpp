#pragma once

// The views of a usage page: the meter that sums usage up (a heading, a big figure, an
// optional bar and line), one used item's row, and the placeholder of both while data loads.
//
//   MVUsageMeter{.overline = "Today", .value = "1 h 20 min", .line = "40 min left",
//                .fraction = 0.66}
//   MVUsageRow{.time = "34 min", .fraction = 0.4, .icon = appIcon, .name = ui::Text("Mail")}
//   MVUsageSkeleton(5)
//
// Every text and fraction comes formatted from the caller; fractions are only clamped for
// the bars (a fraction that is not a number draws as 0).

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVUsageMeter {
  std::string overline;
  std::string value;
  std::optional<std::string> line;
  std::optional<double> fraction;  // 1 or more: the allowance is spent

  ui::View body(ui::Context& ctx) const;
};

struct MVUsageRow {
  std::string time;
  double fraction = 0;
  ui::View icon;
  ui::View name;

  ui::View body(ui::Context& ctx) const;
};

class MVUsageSkeleton {
 public:
  // More rows than a tall window holds are never drawn: a placeholder stands in for what a
  // screen shows while it loads.
  static constexpr int kMaxRows = 30;

  // Fewer than one row gives one, more than kMaxRows gives kMaxRows.
  explicit MVUsageSkeleton(int rows);
  int rows() const { return rows_; }

  ui::View body(ui::Context& ctx) const;

  // The share of the width the name bar of row i takes.
  static double nameFraction(int i);

 private:
  int rows_;
};

// Makes a placeholder breathe: its opacity swings between 1 and 0.45 once shown (held at 0.7
// with reduce motion); it reads as one element, "Loading".
ui::View mvLoadingPulse(ui::View placeholder);

// A number for drawing: a fraction that is not a number is 0, the rest clamped to 0…1.
double usageBarValue(double fraction);

}  // namespace MarvaneDesign
