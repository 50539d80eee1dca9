/*
 * Builds the page from two stacked parts: a message block that takes the spare height, and a
 * button that keeps its own. The button's place at the foot follows from that growth, so no spacer
 * is needed.
 */
#include "agent/screens/inbox/opened_page.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kOpenedArtSide = 150;

// The order of the last modifiers matters: the fixed vertical size lets long text wrap and keep
// its full height, the side padding narrows it, and the unbounded frame outside them then claims
// the remaining space.
ui::View openedMessage(const MVOpenedPage& page, const std::string& language) {
  return ui::VStack({.spacing = 0},
                    {page.ember.frame(kOpenedArtSide, kOpenedArtSide),
                     ui::Text(page.title)
                         .font(mvFont(displayFace(language), 26, ui::TextStyle::title2))
                         .foregroundStyle(MVColor::text)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header)
                         .padding(ui::Edges::only(ui::Edge::top), 20),
                     ui::Text(page.line)
                         .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
                         .lineSpacing(6)
                         .foregroundStyle(MVColor::text2)
                         .padding(ui::Edges::only(ui::Edge::top), 10)})
      .multilineTextAlignment(ui::TextAlignment::center)
      .fixedSize({.horizontal = false, .vertical = true})
      .padding(ui::Edges::horizontal(), 28)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

}  // namespace

// The language is read here because the helper gets no context; it picks the title's face only,
// the line below having one face in every language.
ui::View MVOpenedPage::body(ui::Context& ctx) const {
  return ui::VStack({.spacing = 0}, {openedMessage(*this, ctx.environment().get<appLanguage>()),
                                     ui::Button(ui::Text(button), onButton)
                                         .buttonStyle(MVButtonStyle::primary())
                                         .padding({.leading = 20, .bottom = 26, .trailing = 20})})
      .background(ui::View(MVColor::page));
}

}  // namespace MarvaneInbox
