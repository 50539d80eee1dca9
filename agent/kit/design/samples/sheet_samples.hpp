#pragma once

// Sample pages of the kit's presentation pieces, for tools/ui-look: a page presenting the
// bottom sheet, and a page under a toolbar.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

// A page presenting the bottom sheet with sort choices.
ui::View bottomSheetPage();
// A page under a toolbar: a back key, a prominent action and a share key after a spacer.
ui::View toolbarPage();

}  // namespace MarvaneDesign::look
