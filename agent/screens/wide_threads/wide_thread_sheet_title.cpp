/*
 * Lays a wrapping heading and an optional tag in one row aligned on the first text baseline. The
 * tag replaces its own baseline guide so that its middle, not its lettering, meets the title's
 * first line, however many lines the title takes.
 */
#include "agent/screens/wide_threads/wide_thread_sheet_title.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/accessibility.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kSheetTitleSpacing = 10;

}  // namespace

ui::View MVWideThreadSheetTitle::body(ui::Context&) const {
  std::vector<ui::View> parts{threadType(ui::Text(title), MVThreadType::sheetTitle)
                                  .foregroundStyle(MVColor::text)
                                  .fixedSize({.horizontal = false, .vertical = true})
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (tag) {
    const double lift =
        MVThreadMetrics::baselineShare * threadTypeSpec(MVThreadType::sheetTitle).size;
    // The guide counts from the tag's top, and the row sets it on the title's baseline. With a tag
    // 20 high and a lift of 7 the guide is 17, so the middle, at 10, stands 7 above the baseline.
    parts.push_back(
        ui::View(MVAuthorTag{*tag})
            .alignmentGuide(ui::VerticalAlignment::firstTextBaseline(),
                            [lift](const ui::ViewDimensions& d) { return d.height() / 2 + lift; })
            .transition(ui::Transition::opacity()));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                     .spacing = kSheetTitleSpacing},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneWideThreads
