/*
 * Draws a tappable banner with a lead tile, a title and an optional second line, on a raised card
 * that sinks when pressed. body announces the title, builds the label and wraps it in a button
 * whose style draws the card. A tap and the accessibility default action both end in the caller's
 * onTap. A shared flag in view state ties the announcement to the disappear handler, which resets
 * it.
 */
#include "agent/kit/sheets/in_app_banner.hpp"

#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

const ui::Color& bannerFace() { return MVSheetColor::bannerFace; }

struct BannerPressBody {
  ui::View label;
  bool pressed;
  ui::View body(ui::Context&) const {
    const ui::Shape shape = ui::RoundedRectangle(22);
    // Order matters here. The offset comes before the lip's background, so a press moves the face
    // and edge down 4 points onto the lip while the lip stays put. The bottom padding reserves
    // those 4 points in the layout, and grouping before the shadow gives face and lip one shadow
    // together. The haptic plays on the press only, not on the release.
    return label.background(ui::fill(shape, bannerFace()).accessibilityIdentifier("banner-face"))
        .overlay(ui::strokeBorder(shape, MVColor::line, 2).accessibilityIdentifier("banner-edge"))
        .offset(0, pressed ? 4 : 0)
        .background(
            ui::fill(shape, MVColor::line).offset(0, 4).accessibilityIdentifier("banner-lip"),
            ui::Alignment::top())
        .padding(ui::Edges::only(ui::Edge::bottom), 4)
        .modifier(ui::compositingGroup())
        .shadow(MVSheetColor::cardShadow, 16, 0, 8)
        .contentShape(shape)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }))
        .animation(pressed ? MVMotion::press : MVMotion::release, pressed);
  }
};

}  // namespace

ui::View MVInAppBannerPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return BannerPressBody{configuration.label, configuration.isPressed};
}

// A line of nothing but blanks is dropped here, so body adds no empty row for it. A line that is
// kept is stored as given, not trimmed.
MVInAppBanner::MVInAppBanner(MVInboxRowLead lead, std::string title,
                             std::optional<std::string> line, std::optional<ui::View> tileArt,
                             std::function<void()> onTap)
    : lead(std::move(lead)),
      title(std::move(title)),
      line(line && !platform::text::trimmed(*line).empty() ? std::move(line) : std::nullopt),
      tileArt(std::move(tileArt)),
      onTap(std::move(onTap)) {}

// "Saved" with the line "Day 3" reads "Saved. Day 3"; an empty title leaves the line alone,
// without a leading full stop.
std::string MVInAppBanner::accessibilityText() const {
  std::string text = title;
  if (line && !line->empty()) text += (text.empty() ? "" : ". ") + *line;
  return text;
}

ui::View MVInAppBanner::body(ui::Context& ctx) const {
  // The title is announced once each time the banner comes on screen: the flag lives with
  // this banner's identity and is cleared when it leaves.
  static constexpr ui::StateKey<std::shared_ptr<bool>> kAnnounced{"announced"};
  // The state holds a pointer, so the flag can be changed while body runs without setting the
  // state itself.
  auto announced = ctx.state(kAnnounced, std::make_shared<bool>(false));
  if (!*announced.get()) {
    ctx.announce(title);
    *announced.get() = true;
  }
  std::vector<ui::View> texts{ui::Text(title)
                                  .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)};
  if (line)
    texts.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  ui::View label =
      ui::HStack({.spacing = 12},
                 {ui::View(MVInboxLead{lead, bannerFace(), tileArt}),
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                             std::move(texts))
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // Both handlers keep their own copy of the callback and test it first, since calling an empty
  // std::function throws.
  const std::function<void()> tap = onTap;
  // The disappear handler shares ownership of the flag, so it resets the same one that body
  // tested.
  auto flag = announced.get();
  return ui::Button(label,
                    [tap] {
                      if (tap) tap();
                    })
      .buttonStyle(MVInAppBannerPress{})
      .accessibilityElement()
      .accessibilityLabel(accessibilityText())
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction([tap] {
        if (tap) tap();
      }))
      .modifier(ui::onDisappear([flag] { *flag = false; }));
}

}  // namespace MarvaneDesign
