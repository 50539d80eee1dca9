/*
 * Builds the named faces of the sheets and cards from the kit's mvNumber and mvFont, holding no
 * state. The two note faces share size and text style but not weight: ExtraBold on sheets, Bold on
 * the page.
 */
#include "agent/kit/challenge/parts/challenge_type.hpp"

#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::Font MVSheetType::number(double size) { return mvNumber(size, ui::TextStyle::title2); }
ui::Font MVSheetType::body() { return mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline); }
ui::Font MVSheetType::small() { return mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline); }
ui::Font MVSheetType::note() {
  return mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote);
}
ui::Font MVPageType::note() { return mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote); }
ui::Font MVPageType::tag() { return mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote); }

}  // namespace MarvaneDesign
