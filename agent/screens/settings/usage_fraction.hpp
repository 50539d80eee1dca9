#pragma once

// How the usage views turn a fraction into a bar's length.

namespace MarvaneSettings {

// A number for drawing: a fraction that is not a number is 0, the rest clamped to 0…1.
double usageBarValue(double fraction);

}  // namespace MarvaneSettings
