#pragma once

// The cropper's geometry lives with the kit's pictures, where the desktop chat's crop keys use
// it too; the profile room reads it under its own names.

#include "agent/kit/pictures/crop_math.hpp"

namespace MarvaneProfile {

using MarvaneDesign::CropBox;
using MarvaneDesign::Placement;
namespace CropMath = MarvaneDesign::CropMath;

}  // namespace MarvaneProfile
