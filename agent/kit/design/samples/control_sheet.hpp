#pragma once

#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

// Every base control of the kit in its states, on the page colour.
ui::View controlSheet();
// The page bar, rows in a card, the offline banner, emphasis text and the month picker.
ui::View pageSheet();

}  // namespace MarvaneDesign::look
