/*
 * Gathers the layer's samples into one list, the composed card's own first and then each group's
 * in the order of the function table, which is the order callers receive.
 */
#include "agent/ui/samples/ui_samples.hpp"

#include <utility>

#include "agent/ui/samples/compositing_samples.hpp"
#include "agent/ui/samples/editing_samples.hpp"
#include "agent/ui/samples/geometry_samples.hpp"
#include "agent/ui/samples/image_samples.hpp"
#include "agent/ui/samples/input_samples.hpp"
#include "agent/ui/samples/long_samples.hpp"
#include "agent/ui/samples/sample_card.hpp"
#include "agent/ui/samples/text_samples.hpp"

namespace ui::samples {

std::vector<SampleView> uiSamples() {
  std::vector<SampleView> all = sampleViews();
  for (auto* more : {compositingSamples, textSamples, imageSamples, inputSamples, geometrySamples,
                     longSamples, editingSamples})
    for (auto& sample : more()) all.push_back(std::move(sample));
  return all;
}

}  // namespace ui::samples
