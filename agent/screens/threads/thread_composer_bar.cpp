#include "agent/screens/threads/thread_composer_bar.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

ui::View cancelWords(const std::string& cancel) {
  return ui::Text(cancel)
      .font(mvFont(MVFace::nunitoExtraBold, 16, ui::TextStyle::body))
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .frame({.minHeight = 44})
      .contentShape(ui::Rectangle())
      .fixedSize();
}

}  // namespace

ui::View MVThreadComposerBar::body(ui::Context&) const {
  // The trailing end holds the cancel words again, unseen and 1 point high, so the title
  // stands in the middle of the bar with no measuring.
  return ui::HStack({.spacing = 8},
                    {ui::Button(cancelWords(cancel), onCancel).buttonStyle(MVIconButtonStyle{}),
                     ui::Text(title)
                         .font(mvFont(MVFace::nunitoExtraBold, 17, ui::TextStyle::headline))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(2)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .frame({.maxWidth = ui::infinity})
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     cancelWords(cancel).hidden().frame(std::nullopt, 1).accessibilityHidden()})
      .padding(ui::Edges::horizontal(), 16)
      .frame({.minHeight = 52});
}

}  // namespace MarvaneThreads
