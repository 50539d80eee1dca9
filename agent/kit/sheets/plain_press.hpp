#pragma once

// The plain button style, under the name the sheets' pieces know it by.

#include "agent/kit/design/controls/plain_press.hpp"

namespace MarvaneDesign::sheets {

using MarvaneDesign::plainPress;

}  // namespace MarvaneDesign::sheets
