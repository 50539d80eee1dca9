#pragma once

// The label under one bed of the everyone field: the bed's name (with the viewer's pill on the
// viewer's own bed) and its member count. Hovering it tells the field to light the bed;
// clicking it opens the bed. It fills the column the field gives it, content at the top.
//
//   MVWideEveryoneBedLabel{.bed = bed, .lit = lit == i, .you = bed.mine ? you : none,
//                          .hover = [](bool inside) { ... }, .action = [] { open(i); }}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

// One bed of the field, as its caller counted and worded it.
struct MVWideEveryoneBed {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::int64_t count = 0;
  std::string name;
  std::string countText;    // the count as shown
  std::string description;  // the label's tooltip and spoken name
  bool mine = false;        // the viewer's plant stands here
  friend bool operator==(const MVWideEveryoneBed&, const MVWideEveryoneBed&) = default;
};

struct MVWideEveryoneBedLabel {
  MVWideEveryoneBed bed;
  bool lit = false;                  // this bed is lit in the field
  std::optional<std::string> you{};  // the pill's word, on the viewer's own bed only
  std::function<void(bool)> hover{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
