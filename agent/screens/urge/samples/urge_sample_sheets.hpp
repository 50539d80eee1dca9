#pragma once

// How the urge room's samples lay out a sheet of pieces: titled rows on the night sky.

#include <string>
#include <utility>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge::sample_sheets {

struct Row {
  std::string title;
  ui::View content;
};

ui::View nightSheet(std::vector<Row> rows);

}  // namespace MarvaneUrge::sample_sheets
