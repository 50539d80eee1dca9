/*
 * Shows a line of text with two ways to pass it on: copying it, or opening a new mail that carries
 * it. body() sets shareText beside shareMenu, and both take their copy entry from copyItem, so the
 * secondary click and the menu behave alike. The pasteboard and the URL opener are read from the
 * environment while the view is built and kept inside the actions, which run later.
 */
#include "agent/screens/urge/share_line.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/sheets/mail_composer.hpp"
#include "agent/ui/menu_button.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kShareRadius = 16;
constexpr double kShareButton = 44;

ui::MenuItem copyItem(const MVShareLine& s, const ui::EnvironmentValues& env) {
  // May be null: the entry is still shown then, and choosing it does nothing. The action keeps the
  // raw pointer, so the pasteboard has to outlive the menu.
  ui::Pasteboard* board = env.get<ui::PasteboardKey>();
  return {.title = s.copyLabel,
          .action =
              [board, text = s.text] {
                if (board) board->writeString(text);
              },
          .systemImage = "square.on.square"};
}

ui::View shareMenu(const MVShareLine& s, const ui::EnvironmentValues& env) {
  // Copied, as the text is below, so that the mail action holds no reference to s or env when it
  // runs.
  const ui::OpenURLAction open = env.openURL;
  return ui::MenuButton(ui::Symbol("square.and.arrow.up")
                            .font(mvSystemFont(17, ui::FontWeight::semibold))
                            .foregroundStyle(MVColor::ink)
                            .frame(kShareButton, kShareButton),
                        {copyItem(s, env),
                         {.title = s.mailLabel,
                          .action = [open, text = s.text] { open(MVShareLine::mailAddress(text)); },
                          .systemImage = "envelope"}})
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(s.shareLabel);
}

// The text cut in its middle, so both its start and its end show; a secondary click on it
// copies the whole of it.
ui::View shareText(const MVShareLine& s, const ui::EnvironmentValues& env) {
  return ui::Text(s.text)
      .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text)
      .lineLimit(1)
      .truncationMode(ui::TruncationMode::middle)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .modifier(ui::contextMenu({copyItem(s, env)}));
}

}  // namespace

std::string MVShareLine::mailAddress(const std::string& text) {
  return *MVMailComposer{.to = "", .subject = "", .text = text}.mailURL();
}

ui::View MVShareLine::body(ui::Context& ctx) const {
  // Padding goes on the leading side alone, so the share button reaches the trailing edge of the
  // face.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                    {ui::Symbol("envelope")
                         .font(mvSystemFont(15, ui::FontWeight::semibold))
                         .foregroundStyle(MVColor::text3)
                         .accessibilityHidden(),
                     shareText(*this, ctx.environment()), shareMenu(*this, ctx.environment())})
      .padding(ui::Edges::only(ui::Edge::leading), 14)
      .background(ui::fill(ui::RoundedRectangle(kShareRadius), MVColor::sunk)
                      .accessibilityIdentifier("share.face"));
}

}  // namespace MarvaneUrge
