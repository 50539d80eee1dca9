#pragma once

// The full-window cover the agent puts over whatever it holds back: the figure in a
// glowing stage, an optional tag naming what holds it, a title, one line, the buttons and
// an optional quiet caption, laid out with the centred moment. Every word, symbol and
// action is the caller's; the cover keeps no state.
//
//   ui::View(MVWideCover{
//       .tone = MVWideCoverTone::dark,
//       .size = MVWideCoverSize::screen,
//       .title = "Time to rest",
//       .line = "Your apps are resting until 7:00.",
//       .stage = mascot,
//       .actions = ui::Group({
//           MVWideMomentButton{.title = "Okay", .returnKey = true, .action = close},
//           MVWideCoverButton{.title = "Ask for more time",
//                             .kind = MVWideCoverButton::Kind::secondary, .action = ask}})})
//
// A cover shorter than its content scrolls (unless mvDrawsStill is set); its background
// still covers the whole window. The cover is one modal accessibility container.

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/wide/wide_centred_moment.hpp"
#include "agent/kit/wide/wide_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// `dark` draws every token in its dark value whatever the appearance.
enum class MVWideCoverTone { dark, followsAppearance };
// `screen` over a whole screen or application, `page` over part of a window or a region.
enum class MVWideCoverSize { screen, page };

struct MVWideCoverTag {
  std::string label;
  std::string systemImage;
  MVWideHue hue = MVWideHue::brand;
};

// A secondary or quiet button of the cover, 320 points wide.
struct MVWideCoverButton {
  enum class Kind { secondary, ghost };
  std::string title;
  Kind kind = Kind::secondary;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

namespace MVWideCoverMetrics {
inline constexpr double screenEmber = 150;
inline constexpr double pageEmber = 116;
inline constexpr double stackGap = 10;
inline constexpr double captionWidth = 420;
}  // namespace MVWideCoverMetrics

// The figure in its halo, and with `rings` in two rings; hidden from accessibility.
struct MVWideCoverStage {
  MVWideCoverSize size = MVWideCoverSize::screen;
  bool rings = false;
  ui::View ember;

  // The figure's side, the halo's side and the stage's height.
  struct Measures {
    double figure = 0;
    double halo = 0;
    double height = 0;
  };
  static Measures measures(MVWideCoverSize size, bool rings);

  ui::View body(ui::Context& ctx) const;
};

struct MVWideCover {
  MVWideCoverTone tone = MVWideCoverTone::dark;
  MVWideCoverSize size = MVWideCoverSize::screen;
  std::optional<MVWideCoverTag> tag{};
  std::string title;
  std::string line;
  std::optional<std::string> caption{};
  bool rings = false;
  double windowCorner = 0;  // radius of the right-hand corners
  ui::View stage;
  ui::View actions;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
