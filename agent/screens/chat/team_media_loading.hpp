#pragma once

// What stands in for the team media grid while its first page loads: nine empty cells in the
// grid's own three columns, read out once as loading.
//
//   MVTeamMediaGridLoading{.label = ChatWords::loading(table)}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVTeamMediaGridLoading {
  std::string label;  // "Loading", in the interface language

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
