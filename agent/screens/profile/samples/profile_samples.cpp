#include "agent/screens/profile/samples/profile_samples.hpp"

namespace MarvaneProfile {

std::vector<ui::samples::SampleView> samples() { return {}; }

}  // namespace MarvaneProfile
