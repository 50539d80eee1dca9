#include "agent/screens/wide_garden/samples/wide_garden_samples.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/wide_garden/everyone_field.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneWideGarden {
namespace {

using MarvaneDesign::MVPlantStage;

MVWideEveryoneField::Words sampleFieldWords() {
  return {.eyebrow = "Everyone's garden",
          .total = "8,100",
          .unit = "plants",
          .line = "growing together today",
          .note = "+214 this week",
          .trailing = "Nine stages",
          .hint = "Point at the field to look closer",
          .you = "You",
          .description = "8,100 plants growing together today"};
}

std::vector<MVWideEveryoneField::Bed> sampleFieldBeds() {
  const char* names[] = {"Seed",   "Sprout", "Leafy", "Bud", "Bloom",
                         "Double", "Tree",   "Fruit", "Star"};
  const std::int64_t counts[] = {120, 340, 800, 1500, 2200, 1700, 900, 400, 140};
  std::vector<MVWideEveryoneField::Bed> beds;
  for (std::size_t i = 0; i < 9; ++i) {
    const std::string count = std::to_string(counts[i]);
    beds.push_back({.stage = MarvaneDesign::kPlantStages[i],
                    .count = counts[i],
                    .name = names[i],
                    .countText = count,
                    .description = std::string(names[i]) + ", " + count + " members",
                    .mine = i == 4});
  }
  return beds;
}

// Shown settled: the plants without their fade-in.
ui::View sampleField() {
  return ui::View(MVWideEveryoneField{.words = sampleFieldWords(), .beds = sampleFieldBeds()})
      .environment(&ui::EnvironmentValues::reduceMotion, true);
}

// The pointer over the bloom bed, near the front rows.
void pointAtTheField(ui::ViewHost& host) {
  host.update();
  ui::InputRouter(host).pointerMove({470, 360}, 0);
  host.update();
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  return {
      {.name = "wide-everyone-field", .size = {900, 500}, .make = sampleField},
      {.name = "wide-everyone-field-lens",
       .size = {900, 500},
       .make = sampleField,
       .settle = pointAtTheField},
      {.name = "wide-everyone-field-waiting",
       .size = {900, 500},
       .make =
           [] { return ui::View(MVWideEveryoneField{.waiting = "Loading everyone's garden"}); }},
  };
}

}  // namespace MarvaneWideGarden
