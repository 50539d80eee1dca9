/*
 * Stacks the title, the paragraph and the buttons in one leading column and hands it to the wide
 * sheet that frames it. The column's own spacing is zero because the gaps differ: each part brings
 * its top padding, 10 above the paragraph and 24 above the buttons.
 */
#include "agent/screens/wide_threads/wide_thread_dialog.hpp"

#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/accessibility.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kDialogTitleSize = 22;
constexpr double kDialogLineTop = 10;
constexpr double kDialogButtonsTop = 24;
constexpr double kDialogButtonsSpacing = 10;
constexpr double kDialogWidth = 420;
constexpr double kDialogPadding = 24;

}  // namespace

ui::View MVWideThreadDialog::body(ui::Context& ctx) const {
  // The title's face follows the app language in the environment, so it is looked up on each build
  // and not kept as a constant.
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  // The paragraph is a dialog's body text: 14 points on 20 in the regular DM Sans, which is
  // the highlight role.
  const ui::View column = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {ui::Text(title)
           .font(mvFont(face, kDialogTitleSize, ui::TextStyle::title2))
           .foregroundStyle(MVColor::text)
           .fixedSize({.horizontal = false, .vertical = true})
           .accessibilityAddTraits(ui::AccessibilityTrait::header),
       threadType(ui::Text(line), MVThreadType::highlight)
           .foregroundStyle(MVColor::text2)
           .fixedSize({.horizontal = false, .vertical = true})
           .padding(ui::Edges::only(ui::Edge::top), kDialogLineTop),
       ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kDialogButtonsSpacing},
                  {ui::Spacer(), buttons})
           .padding(ui::Edges::only(ui::Edge::top), kDialogButtonsTop)});
  // The column is stretched to the sheet's width so that short words still leave the buttons at
  // the trailing end, where the spacer pushes them. The modal trait goes on the finished sheet to
  // cover everything in it.
  return mvWideSheet(
             column.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
             kDialogWidth, kDialogPadding, true)
      .accessibilityAddTraits(ui::AccessibilityTrait::isModal);
}

}  // namespace MarvaneWideThreads
