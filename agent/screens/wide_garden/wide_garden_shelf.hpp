#pragma once

// The desktop garden's shelf: the user's pots as potted plants in a grid of columns, each on
// a plank with its day count, dates and an optional mark. The planks of a row join into one
// shelf, all at the height of the tallest plant. A click reports the pot's id; the caller
// keeps the selection and passes it back. Without pots: three dashed outlines on a plank and
// the caller's two lines.
//
//   MVWideGardenShelf{.pots = {{.id = "p1", .stage = MVPlantStage::bloom, .days = "42 days",
//                               .dates = "Mar 2 – Apr 13", .mark = MVWideGardenMark::best("Best"),
//                               .description = "42 days, best stretch"}},
//                     .selected = chosenPot,
//                     .empty = {.title = "No pots yet", .line = "Each stretch becomes a pot"},
//                     .action = [&](const std::string& id) { choose(id); }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

// A pot's mark: the best stretch (shown beside a crown) or a new one.
struct MVWideGardenMark {
  enum class Kind { best, new_ };
  Kind kind = Kind::best;
  std::string caption;
  static MVWideGardenMark best(std::string caption) { return {Kind::best, std::move(caption)}; }
  static MVWideGardenMark new_(std::string caption) { return {Kind::new_, std::move(caption)}; }
  friend bool operator==(const MVWideGardenMark&, const MVWideGardenMark&) = default;
};

struct MVWideGardenShelfPot {
  std::string id;  // unique among the shelf's pots: the column's identity
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::string days;   // shown as given
  std::string dates;  // one line, shrinking to 80 % before it is cut
  std::optional<MVWideGardenMark> mark{};
  bool gold = false;  // a gold pot instead of clay
  std::string description;
  friend bool operator==(const MVWideGardenShelfPot&, const MVWideGardenShelfPot&) = default;
};

// The height every column gives its plant, so that all planks stand under the tallest plant:
// that plant's height with its pot at the shelf's plant width, in whole points. No pots: a
// seed's.
double wideGardenShelfRoom(const std::vector<MVWideGardenShelfPot>& pots);

struct MVWideGardenShelf {
  struct Empty {
    std::string title;
    std::string line;
  };

  std::vector<MVWideGardenShelfPot> pots{};
  std::optional<std::string> selected{};  // the id of the chosen pot; one naming none picks none
  Empty empty;
  std::function<void(const std::string&)> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
