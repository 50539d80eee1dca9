/*
 * Each box is drawn from one character of the code, at sizes that depend on the look and on the
 * width available. The body hands a copy of itself to a geometry reader, and codeRow turns the
 * measured width into a shrink factor through InviteCodeRules::fitFactor. That factor scales all
 * the box sizes, and each slot then becomes a ticket box or an input box. Nothing is kept between
 * passes: code, caret and look all come from the caller.
 */
#include "agent/screens/challenge_cards/invite_code_boxes.hpp"

#include <vector>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;
using Look = InviteCodeRules::Look;

namespace {

struct BoxSizes {
  double spacing, dash, radius, character, width, height;
};
// At f = 1 the ticket row is six boxes of 40, a dash of 10 and six gaps of 6, so 286 across, which
// is the natural width fitFactor divides by. A change to a width, dash or spacing here has to be
// matched there, or the row no longer fits its room.
BoxSizes boxSizes(Look look, double f) {
  if (look == Look::ticket) return {6 * f, 10 * f, 12 * f, 26 * f, 40 * f, 50 * f};
  return {7 * f, 12 * f, 14 * f, 28 * f, 46 * f, 58 * f};
}

ui::View boxCharacter(const std::string& c, double size, const std::string& language) {
  return ui::Text(c)
      .font(mvDisplay(language, size, ui::TextStyle::title2))
      .foregroundStyle(MVColor::text);
}

ui::View ticketBox(const std::string& c, const BoxSizes& s, const std::string& language) {
  return boxCharacter(c, s.character, language)
      .frame(s.width, s.height)
      .background(ui::fill(ui::RoundedRectangle(s.radius), MVColor::well));
}

struct BoxState {
  bool caret = false;
  Look look = Look::input;
};

ui::View inputBox(const std::string& c, BoxState state, const BoxSizes& s,
                  const std::string& language) {
  const bool caret = state.caret;
  const Look look = state.look;
  ui::View content = ui::EmptyView();
  if (!c.empty())
    content = boxCharacter(c, s.character, language);
  else if (caret)
    content = ui::fill(ui::RoundedRectangle(2), MVPalette::brand500).frame(2, s.character);
  // A box is lit once it holds a character or the caret. The problem look overrides this for both
  // edge and lip, so even empty boxes turn coral.
  const bool lit = !c.empty() || caret;
  const ui::Color edge = look == Look::problem ? MVPalette::coral500
                         : lit                 ? MVPalette::brand500
                                               : MVColor::line;
  const ui::Color lip = look == Look::problem ? MVPalette::coral300 : edge;
  const ui::Shape box = ui::RoundedRectangle(s.radius);
  return content.frame(s.width, s.height)
      .background(ui::fill(box, MVColor::surface))
      .overlay(ui::strokeBorder(box, edge, 2))
      .background(ui::fill(box, lip).offset(0, 3), ui::Alignment::top());
}

ui::View codeRow(const MVInviteCodeBoxes& b, double room, const std::string& language) {
  const BoxSizes s = boxSizes(b.look, InviteCodeRules::fitFactor(room, b.look));
  // Split into characters rather than bytes, so that box i matches the index caretIndex gives.
  // Slots past the end of the code get an empty string, and characters past the sixth are never
  // read.
  const std::vector<std::string> chars = platform::text::characters(b.code);
  std::vector<ui::View> items;
  for (std::size_t i = 0; i < InviteCodeRules::codeLength; ++i) {
    if (i == 3) items.push_back(ui::fill(ui::RoundedRectangle(2), MVColor::text3).frame(s.dash, 3));
    const std::string c = i < chars.size() ? chars[i] : std::string();
    ui::View box = b.look == Look::ticket
                       ? ticketBox(c, s, language)
                       : inputBox(c, {.caret = b.caret == i, .look = b.look}, s, language);
    // With popFrom = 200 the first box starts at 200 ms and the sixth at 200 + 60 × 5 = 500 ms.
    if (b.look == Look::ticket && b.popFrom)
      box = box.modifier(playKeyframes(MVKeyframes::popLarge(),
                                       *b.popFrom + 60.0 * static_cast<double>(i), 1,
                                       ui::UnitPoint::center()));
    items.push_back(box.id(i));
  }
  return ui::HStack({.spacing = s.spacing}, std::move(items));
}

}  // namespace

// The row takes its fit from the width it is given in the same pass, so even its first frame
// is drawn at the size it keeps.
ui::View MVInviteCodeBoxes::body(ui::Context& ctx) const {
  const MVInviteCodeBoxes self = *this;
  const std::string language = ctx.environment().get<appLanguage>();
  // Taken at factor 1, so the row keeps its height when the boxes shrink: 50 for a ticket, 58 + 3
  // = 61 for the others, the 3 being the lip's drop.
  const double height = boxSizes(look, 1).height + (look == Look::ticket ? 0 : 3);
  return ui::GeometryReader([self, language](const ui::GeometryProxy& p) {
           return codeRow(self, p.size.width, language)
               .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
         })
      .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
      .accessibilityElement()
      .accessibilityLabel(label);
}

}  // namespace MarvaneChallengeCards
