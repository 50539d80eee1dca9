#pragma once

// The placeholder of a usage page while its data loads.
//
//   MVUsageSkeleton(5, SettingsWords::loading(table))

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

class MVUsageSkeleton {
 public:
  // More rows than a tall window holds are never drawn: a placeholder stands in for what a
  // screen shows while it loads.
  static constexpr int kMaxRows = 30;

  // Fewer than one row gives one, more than kMaxRows gives kMaxRows; the whole reads as
  // `loadingLabel`.
  MVUsageSkeleton(int rows, std::string loadingLabel);
  int rows() const { return rows_; }

  ui::View body(ui::Context& ctx) const;

  // The share of the width the name bar of row i takes.
  static double nameFraction(int i);

 private:
  int rows_;
  std::string loadingLabel_;
};

}  // namespace MarvaneSettings
