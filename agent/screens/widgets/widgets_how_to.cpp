/*
 * Assembles an instruction page from a heading, a list of step rows, an optional note and a
 * closing button. body reads the app language once and passes it to the helpers that pick a
 * display font or draw step numbers. The page holds no state: the words, steps and closing action
 * come in through its fields.
 */
#include "agent/screens/widgets/widgets_how_to.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kHowToGap = 16;
constexpr double kHowToSide = 24;
constexpr double kHowToEmber = 64;
constexpr double kHowToNumber = 28;
constexpr double kHowToNumberSize = 15;
constexpr double kHowToPictureRadius = 14;

ui::View howToHead(const MVWidgetsHowTo& page, const std::string& language) {
  const ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                 {ui::Text(page.title)
                      .font(mvFont(displayFontName(language), 24, ui::TextStyle::title))
                      .foregroundStyle(MVColor::text)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header),
                  ui::Text(page.line)
                      .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text2)
                      .fixedSize({.horizontal = false, .vertical = true})});
  // The mascot is any view the caller gives, so it is framed here to keep the text beside it at a
  // steady position.
  return ui::HStack({.spacing = 12}, {page.ember.frame(kHowToEmber, kHowToEmber), texts});
}

// The step's number stays 15 points at every text size: it is drawn in its 28-point disc.
ui::View howToNumber(std::size_t index, const std::string& language) {
  // Indexes count from zero, so the first row shows 1.
  return ui::Text(std::to_string(index + 1))
      .font(internal::fixedDisplayFont(language, kHowToNumberSize))
      .foregroundStyle(MVColor::ink)
      .frame(kHowToNumber, kHowToNumber)
      .background(ui::fill(ui::Circle(), MVColor::brandTint))
      .accessibilityHidden(true);
}

// The number and the picture are hidden from accessibility, so the combined row is read as the
// step's words alone. Both have fixed sizes, which lines the words up from row to row.
ui::View howToStepRow(const MVHowToStep& step, std::size_t index, const MVWidgetsHowTo& page,
                      const std::string& language) {
  return ui::HStack({.spacing = 14},
                    {howToNumber(index, language),
                     ui::View(MVHowToPicture{.art = step.art, .brand = page.brand})
                         .frame(MVHowToPicture::kDesignWidth, MVHowToPicture::kDesignHeight)
                         .clipShape(ui::RoundedRectangle(kHowToPictureRadius))
                         .accessibilityHidden(true),
                     ui::Text(step.text)
                         .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::body))
                         .foregroundStyle(MVColor::text)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View howToStepRows(const MVWidgetsHowTo& page, const std::string& language) {
  std::vector<std::pair<std::size_t, ui::View>> rows;
  for (std::size_t i = 0; i < page.steps.size(); ++i)
    rows.emplace_back(std::hash<std::string>{}(page.steps[i].id()),
                      howToStepRow(page.steps[i], i, page, language));
  return ui::ForEachErased(std::move(rows));
}

ui::View howToDone(const MVWidgetsHowTo& page) {
  return ui::Button(ui::Text(page.button),
                    [done = page.onDone] {
                      // The button keeps a copy of onDone, and an empty one is skipped because
                      // calling it would throw.
                      if (done) done();
                    })
      .buttonStyle(MVButtonStyle::primary());
}

}  // namespace

ui::View MVWidgetsHowTo::body(ui::Context& ctx) const {
  const std::string language = ctx.environment().get<appLanguage>();
  // The order of this list is the order on screen: the note, when there is one, goes between the
  // steps and the button, and without it no gap is left.
  std::vector<ui::View> parts{howToHead(*this, language), howToStepRows(*this, language)};
  if (note)
    parts.push_back(ui::Text(*note)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  parts.push_back(howToDone(*this));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kHowToGap},
                    std::move(parts))
      .padding({.top = 0, .leading = kHowToSide, .bottom = kHowToGap, .trailing = kHowToSide});
}

}  // namespace MarvaneWidgets
