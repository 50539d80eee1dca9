#pragma once

// A sample page of the stage flames, for tools/ui-look: all nine stages at two sizes, on the
// page and on the chapter hues' faces.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

ui::View stageFlames();

}  // namespace MarvaneDesign::look
