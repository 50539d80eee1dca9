#pragma once

// The full-window page of one set-up step: an optional notice, a heading with a short text
// beside the mascot, a picture (handed the page scale through mvWideScale), small notes,
// and at the foot the page's buttons with a status line. The page scale follows the
// window: min(h / 640, w / 760) within 1 … 1.35; from 1.12 the page is roomy, with larger
// text, floating in the window's middle.
//
//   ui::View(MVWideSetupPage{
//       .heading = "Turn on the filter", .text = "It keeps **every** browser covered.",
//       .primary = MVWideAction{"Open Settings", false, open},
//       .secondary = MVWideAction{"Not now", true, later},
//       .status = MVWideStatus{"Waiting for you…", true, std::nullopt, std::nullopt},
//       .ember = mascot, .picture = ui::View(MVWideSettingsPicture{...})})
//
// Return presses the primary button; Escape the secondary one when it cancels. With
// mvDrawsStill the page is laid out at mvWideScale as it is, without scroll view.

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/wide/wide_action.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideStatus {
  std::string text;
  bool busy = false;
  std::optional<std::string> hint{};
  std::optional<MVWideAction> hintAction{};
};

struct MVWideSetupPage {
  std::optional<std::string> notice{};
  std::string heading;
  std::string text;  // inline emphasis allowed; empty shows no line
  std::vector<std::string> notes;
  std::optional<MVWideAction> primary{};
  std::optional<MVWideAction> secondary{};
  std::optional<MVWideStatus> status{};
  ui::View ember;
  ui::View picture{};  // empty: takes no space

  // The page scale for a window (1 for an empty one).
  static double pageScale(ui::Size window);
  static bool isRoomy(double scale) { return scale >= 1.12; }
  // The widest the padded column gets at a scale: 800 × min(s, 1.15).
  static double columnWidth(double scale);

  ui::View body(ui::Context& ctx) const;

 private:
  ui::View column(double s) const;
  ui::View bottomBlock(bool roomy) const;
};

}  // namespace MarvaneDesign
