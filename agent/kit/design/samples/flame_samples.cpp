/*
 * Builds one sample page of three stacked rows of flames: the stages at 40, the same stages at 24,
 * and flames of size 30 on rounded faces coloured by chapter hue.
 */
#include "agent/kit/design/samples/flame_samples.hpp"

#include <vector>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"

namespace MarvaneDesign::look {

ui::View stageFlames() {
  std::vector<ui::View> large, small, onFaces;
  for (const MarvaneCore::EmberStage stage : MarvaneCore::kAllEmberStages) {
    large.push_back(ui::View(MVStageFlame{.stage = stage, .size = 40}));
    small.push_back(ui::View(MVStageFlame{.stage = stage, .size = 24}));
  }
  // The hue's raw value is cast to a stage unchecked, so the two enums' numbers must correspond;
  // renumbering either would put a different flame on the face.
  for (const MVChapterHue hue : kAllChapterHues)
    onFaces.push_back(
        ui::View(
            MVStageFlame{.stage = static_cast<MarvaneCore::EmberStage>(rawValue(hue)), .size = 30})
            .padding(6)
            .background(ui::fill(ui::RoundedRectangle(10), face(hue))));
  return onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
      {ui::HStack({.spacing = 6}, std::move(large)), ui::HStack({.spacing = 6}, std::move(small)),
       ui::HStack({.spacing = 6}, std::move(onFaces))}));
}

}  // namespace MarvaneDesign::look
