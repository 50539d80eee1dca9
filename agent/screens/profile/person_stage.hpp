#pragma once

// The head of a person's page: their mascot on a stage, and once their picture is at hand the
// picture comes in as a ringed portrait with the mascot shrunk into its corner, a glow under
// both and the held pill beneath. A picture already remembered shows in the first frame.
//
//   MVPersonStage{.photo = person.photo, .ring = emberStageRing(stage), .photoLabel = "Maya",
//                 .held = "Held 2 h", .cast = 1, .metrics = MVPersonStageMetrics::phone(),
//                 .washed = true, .ember = mascot}

#include <functional>
#include <optional>
#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPersonStageMetrics {
  double photoSize = 100;
  double cornerWidth = 86;
  double cornerAt = 62;
  double emberWidth = 156;
  double height = 176;
  static constexpr MVPersonStageMetrics phone() { return {100, 86, 62, 156, 176}; }
  static constexpr MVPersonStageMetrics wide() { return {128, 100, 80, 170, 214}; }
  // Where the portrait stands above the stage's foot: 0.05 × the corner width, plus 6.
  double portraitLift() const { return 0.05 * cornerWidth + 6; }
};

// The portrait ring of a mascot stage.
ui::Color emberStageRing(MarvaneCore::EmberStage stage);

struct MVPersonStage {
  // Whether the mascot stands alone even with the picture loaded.
  enum class Alone : bool { no, held };

  std::optional<std::string> photo{};
  ui::Color ring = ui::Color::clear();
  std::optional<std::string> photoLabel{};
  std::optional<std::string> held{};
  std::function<void()> onPhoto{};
  double cast = 1;  // the content's opacity, held to 0 ... 1
  Alone holdAlone = Alone::no;
  std::optional<ui::View> moment{};
  MVPersonStageMetrics metrics = MVPersonStageMetrics::phone();
  bool washed = false;
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
