#include "agent/kit/inbox/samples/inbox_samples.hpp"

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/inbox/undo_face.hpp"

namespace MarvaneDesign::look {

namespace {

ui::View undoStrips() {
  return onSamplePage(ui::VStack(
      {.spacing = 16}, {MVInboxUndoFace{.text = "Reminder deleted", .undo = "Undo", .still = 0.6},
                        MVInboxUndoFace{.text = "Three notes from this week were moved to the bin",
                                        .undo = "Undo",
                                        .still = 0.25}}));
}

}  // namespace

std::vector<ui::samples::SampleView> inboxSamples() {
  return {{"kit-inbox-undo-strip", {380, 220}, undoStrips}};
}

}  // namespace MarvaneDesign::look
