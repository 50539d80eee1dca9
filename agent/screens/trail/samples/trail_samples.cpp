#include "agent/screens/trail/samples/trail_samples.hpp"

namespace MarvaneTrail {

std::vector<ui::samples::SampleView> samples() { return {}; }

}  // namespace MarvaneTrail
