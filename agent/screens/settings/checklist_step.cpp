/*
 * Builds one step of a checklist from the state it is given: a badge and title inside a button,
 * with the content below while the step is open. It keeps no state of its own; a tap only calls
 * onTap, and the caller answers by passing new values for open, mark and enabled. Those three are
 * independent, so an open step shows its content even when its button is disabled.
 */
#include "agent/screens/settings/checklist_step.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

ui::View badge(MVChecklistStep::Mark mark, int number, const std::string& language) {
  using Mark = MVChecklistStep::Mark;
  // The digit font depends on the app language, which is why body reads it from the environment
  // and passes it in.
  const ui::Font digits = mvFont(displayFace(language), 15, ui::TextStyle::headline);
  ui::View face;
  ui::View content;
  switch (mark) {
    case Mark::todo:
      face = ui::strokeBorder(ui::Circle(), MVColor::line, 2);
      content = ui::Text(std::to_string(number)).font(digits).foregroundStyle(MVColor::text3);
      break;
    case Mark::current:
      face = ui::fill(ui::Circle(), MVColor::brand);
      content = ui::Text(std::to_string(number)).font(digits).foregroundStyle(MVColor::onBrand);
      break;
    case Mark::done:
      face = ui::fill(ui::Circle(), MVColor::leaf);
      content = ui::Symbol("checkmark")
                    .font(mvSystemFont(13, ui::FontWeight::black))
                    .foregroundStyle(ui::Color::white());
      break;
  }
  // The animation is keyed to the mark, so a change of number alone does not start it.
  return ui::ZStack({std::move(face), std::move(content)})
      .frame(30, 30)
      .animation(MVMotion::pop, mark)
      .accessibilityHidden();
}

}  // namespace

ui::View MVChecklistStep::body(ui::Context& ctx) const {
  const std::string& language = ctx.environment().get<appLanguage>();
  std::vector<ui::View> header{
      badge(mark, number, language),
      mvTextStyle(ui::Text(title), MVTextStyle::subtitle)
          .foregroundStyle(enabled ? MVColor::text : MVColor::text3)
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // The visible answer gives way once the step is open, but the button's accessibility value below
  // keeps it in both states.
  if (answer && !open)
    header.push_back(mvTextStyle(ui::Text(*answer), MVTextStyle::caption)
                         .foregroundStyle(MVColor::text2)
                         .multilineTextAlignment(ui::TextAlignment::trailing));
  ui::View button =
      ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                            std::move(header))
                     .padding(ui::Edges::vertical(), 8)
                     .frame({.minHeight = 60})
                     .contentShape(ui::Rectangle()),
                 onTap)
          .buttonStyle(sheets::plainPress)
          .disabled(!enabled)
          .accessibilityValue(answer.value_or(""));
  // The trait follows the mark, not open: it says that the step is done, not that it is unfolded.
  if (mark == Mark::done) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);

  std::vector<ui::View> parts{std::move(button)};
  // The leading 42 is the badge's 30 plus the header's spacing of 12, which lines the content up
  // with the title. Change it along with either of those.
  if (open)
    parts.push_back(content.padding({.leading = 42, .bottom = 16})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                        .transition(ui::Transition::opacity()));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneSettings
