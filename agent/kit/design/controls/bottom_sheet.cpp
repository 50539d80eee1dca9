/*
 * Builds a panel to be placed in a layout, and separately a modifier that presents content in a
 * sheet window. The two do not use each other: mvBottomSheet hands its content to mvWideSheet
 * without the grabber or the rounded panel. Presentation hangs on the isPresented binding alone,
 * which the exit command clears.
 */
#include "agent/kit/design/controls/bottom_sheet.hpp"

#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

ui::View MVBottomSheetPanel::body(ui::Context&) const {
  const ui::Shape shape = ui::UnevenRoundedRectangle({.topLeading = 32, .topTrailing = 32});
  // With 12 points of padding above and below the 4-point bar, the grabber strip is 28 points
  // tall.
  ui::View grabber = ui::fill(ui::Capsule(), MVColor::line)
                         .frame(40, 4)
                         .accessibilityIdentifier("grabber")
                         .padding(ui::Edges::vertical(), 12)
                         .accessibilityHidden();
  // The content alone when it fits the height offered, else scrolling under the grabber.
  ui::View fitted = ui::ViewThatFits({content, ui::ScrollView(content)}, {.horizontal = false});
  // The bottom space is added before the background, so the surface reaches down behind it.
  return ui::VStack({.spacing = 0}, {grabber, fitted})
      .padding(ui::Edges::only(ui::Edge::bottom), bottom)
      .frame({.maxWidth = ui::infinity})
      .background(ui::fill(shape, background).accessibilityIdentifier("sheet"))
      .contentShape(shape);
}

ui::View mvBottomSheet(ui::View view, ui::Binding<bool> isPresented,
                       std::function<void()> onDismiss, ui::Color background, ui::View content) {
  // The padding comes before the background, so the colour also covers the 16-point bands above
  // and below the content.
  ui::View sheet =
      mvWideSheet(content.padding(ui::Edges::vertical(), 16).background(ui::View(background)),
                  kBottomSheetWidth, 0, true)
          .modifier(ui::onExitCommand([isPresented] { isPresented.set(false); }));
  return view.modifier(ui::sheet(isPresented, std::move(onDismiss), sheet));
}

}  // namespace MarvaneDesign
