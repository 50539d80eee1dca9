#pragma once

// The faults the gallery refuses in a sample's drawing, each said in words that name what is
// wrong, so that a failing case shows which words of which sample run over:
//
//   for (const std::string& fault : ui_look::sampleFaults(sample, scheme, tools))
//     ADD_FAILURE() << sample.name << ": " << fault;
//
// A drawing that holds nothing to paint is refused; so are words drawn wider than the frame
// their layout gave them, and words drawn outside the sample's frame, unless the sample says its
// words may overflow. Words cut away by a clip, or in a group faded out entirely, are not drawn
// and pass.

#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/samples/sample_view.hpp"
#include "agent/ui/text_measurer.hpp"

namespace ui_look {

// What the gallery draws a sample with: a text measurer (the fixed one in tests, so frames are
// the same on every machine) and a renderer.
struct GalleryTools {
  const ui::TextMeasurer& text;
  ui::backends::CairoRenderer& renderer;
};

// Every fault of `sample` drawn at its own size in `scheme`: a throw while it is made, laid out
// or rendered, and the faults below.
std::vector<std::string> sampleFaults(const ui::samples::SampleView& sample, ui::ColorScheme scheme,
                                      const GalleryTools& tools);

std::vector<std::string> drawingFaults(const ui::samples::SampleView& sample,
                                       const ui::DisplayList& list);

// A rendered sample whose every pixel is transparent shows nothing (drawn without a
// background, so that only the sample's own ink counts).
std::vector<std::string> imageFaults(const ui::backends::RenderedImage& image);

}  // namespace ui_look
