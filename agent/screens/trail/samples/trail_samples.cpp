#include "agent/screens/trail/samples/trail_samples.hpp"

#include "agent/screens/trail/samples/trail_column_sample.hpp"

namespace MarvaneTrail {

std::vector<ui::samples::SampleView> samples() {
  return {{"trail-column",
           {trailSamples::kTrailColumnWidth, trailSamples::trailColumnHeight()},
           trailSamples::trailColumn}};
}

}  // namespace MarvaneTrail
