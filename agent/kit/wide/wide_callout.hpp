#pragma once

// Small blocks of wide pages: the callout, a tinted strip with an optional symbol, a
// remark and optionally one small button at its end; and the group, a section of rows on a
// card with an optional heading above and footnote below.
//
//   ui::View(MVWideCallout{.text = "Safari needs its extension.", .hue = MVWideHue::sun,
//                          .systemImage = "exclamationmark.triangle.fill",
//                          .action = MVWideCallout::Action{"Turn on", turnOn}})
//   ui::View(MVWideGroup{.title = "Browsers", .rows = ui::Group({row1, row2})})

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/wide/wide_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideCallout {
  using Hue = MVWideHue;
  struct Action {
    std::string title;
    std::function<void()> run;
  };

  std::string text;
  Hue hue = Hue::brand;
  std::optional<std::string> systemImage{};
  std::optional<Action> action{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideGroup {
  std::optional<std::string> title{};
  std::optional<std::string> footnote{};
  ui::View rows;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
