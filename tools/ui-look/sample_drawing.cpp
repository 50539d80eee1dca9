#include "tools/ui-look/sample_drawing.hpp"

#include "agent/ui/sheet.hpp"

namespace ui_look {

ui::DisplayList drawSample(const ui::samples::SampleView& sample, const ui::HostOptions& options) {
  ui::ViewHost host(sample.make(), options);
  host.update();
  if (sample.settle) {
    sample.settle(host);
    host.update();
  }
  // A sample of a change is shown part way through the animation it starts.
  if (sample.change) {
    sample.change();
    host.update();
  }
  // Sheets the view presents are drawn over it, as a window shows them.
  ui::PresentedSheets sheets(options);
  sheets.sync(host);
  sheets.update();
  return ui::composeSheets(sample.change ? host.presentedList(sample.at) : host.displayList(),
                           options.size, sheets, options.environment.colorScheme, 0);
}

}  // namespace ui_look
