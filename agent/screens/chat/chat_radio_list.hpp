#pragma once

// A single choice among a few options, as rows of a ring and a label: the row whose value
// the selection holds is marked (every such row, when two share a value). A press chooses its
// row; the list never clears a choice.
//
//   MVChatRadioList{.options = {{"spam", "Spam"}, {"abuse", "Abuse"}}, .selection = reason}

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatRadioList {
  struct Option {
    std::string value{};
    std::string label{};
  };
  std::vector<Option> options{};
  ui::Binding<std::optional<std::string>> selection =
      ui::Binding<std::optional<std::string>>::constant(std::nullopt);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
