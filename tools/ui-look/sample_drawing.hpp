#pragma once

// What a sample shows, as ui-look renders it and the gallery test checks it: its views laid
// out at the host's size, worked by its `settle`, part way through its `change`, with the
// sheets they present drawn over them.
//
//   const ui::DisplayList list = ui_look::drawSample(sample, {.size = sample.size,
//                                                             .text = &measurer});

#include "agent/ui/display_list.hpp"
#include "agent/ui/samples/sample_view.hpp"
#include "agent/ui/view_host.hpp"

namespace ui_look {

ui::DisplayList drawSample(const ui::samples::SampleView& sample, const ui::HostOptions& options);

}  // namespace ui_look
