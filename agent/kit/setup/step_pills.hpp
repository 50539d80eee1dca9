#pragma once

// A compact progress row for a short sequence of named steps: one capsule per step, done
// (leaf), now (brand) or upcoming (quiet), read as a container of labelled pills.
//
//   ui::View(MVWideStepPills{.steps = {"Filter", "Browsers", "Partner"}, .current = 1,
//                            .doneWord = "done", .nowWord = "current step"})

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideStepPills {
  enum class State { done, now, upcoming };

  std::vector<std::string> steps;
  std::optional<int> current{};
  std::string doneWord;
  std::string nowWord;

  static State state(int index, std::optional<int> current);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
