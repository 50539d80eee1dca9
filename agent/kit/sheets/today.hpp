#pragma once

// Pieces of the today page that speak about the protection: a wash of colour over the top
// of a page by the protection stage, a coloured notice with an icon tile, two lines and up
// to two buttons in one of four tones, and two small capsule buttons, one to turn
// something on and one to reset it. Every word comes from the caller.
//
//   mvStageWash(MVStageWash::paused, 280)
//   MVBanner{.tone = MVBanner::Tone::lost, .systemImage = "wifi.slash", .title = "Offline",
//            .line = "Protection keeps working", .action = "Retry", .onAction = retry}

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVStageWash { on, off, paused, strict };

// The stage's two colours, top first.
std::array<ui::Color, 2> stageWashColors(MVStageWash stage);
// The stage's vertical gradient, `height` tall, fading out at its bottom edge.
ui::View mvStageWash(MVStageWash stage, double height);

struct MVBanner {
  enum class Tone { lost, night, info, look };
  Tone tone = Tone::info;
  std::string systemImage;
  std::string title;
  std::string line;
  std::optional<std::string> action{};
  bool busy = false;
  std::function<void()> onAction{};
  std::optional<std::string> secondary{};
  std::function<void()> onSecondary{};

  ui::View body(ui::Context& ctx) const;
};

struct MVTurnOnPill {
  std::string title;
  std::function<void()> action{};
  ui::View body(ui::Context& ctx) const;
};

struct MVResetPill {
  std::string title;
  std::function<void()> action{};
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
