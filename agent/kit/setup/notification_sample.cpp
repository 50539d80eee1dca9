/*
 * Draws a still picture of a notification banner with an optional note beneath it. The badge and
 * the text column are built first, then joined in a fixed-width banner, and the note, if there is
 * one, follows as a second view in the outer stack.
 */
#include "agent/kit/setup/notification_sample.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_centred_moment.hpp"

namespace MarvaneDesign {

ui::View MVWideNotificationSample::body(ui::Context&) const {
  const auto banner = ui::RoundedRectangle(18);
  ui::View badge = ui::Symbol("flame.fill")
                       .font(mvSystemFont(17, ui::FontWeight::bold))
                       .foregroundStyle(MVColor::onBrand)
                       .frame(36, 36)
                       .background(ui::fill(ui::RoundedRectangle(9), MVColor::brand));
  ui::View texts = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
      {ui::HStack(
           {.alignment = ui::VerticalAlignment::firstTextBaseline()},
           {ui::Text(title)
                .font(mvSystemFont(13, ui::FontWeight::bold))
                .foregroundStyle(MVColor::text)
                .fixedSize({.horizontal = false, .vertical = true}),
            ui::Spacer(8), ui::Text(time).font(mvSystemFont(12)).foregroundStyle(MVColor::text3)}),
       ui::Text(message)
           .font(mvSystemFont(13))
           .foregroundStyle(MVColor::text2)
           .fixedSize({.horizontal = false, .vertical = true})});
  // Equal minimum and maximum widths pin the banner at 330, so a long message grows it downwards.
  // The children are ignored and replaced by title, full stop and message, which means the time is
  // shown but not spoken.
  std::vector<ui::View> parts{
      ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 11}, {badge, texts})
          .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
          .frame({.minWidth = width, .maxWidth = width, .alignment = ui::Alignment::leading()})
          .background(ui::fill(banner, MVColor::surface.opacity(0.92)))
          .overlay(ui::strokeBorder(banner, MVColor::lineSoft, 1))
          .shadow(MVColor::onBrand.opacity(0.14), 15, 0, 12)
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(title + ". " + message)};
  // The note takes the banner's width so that both wrap within the same edges. It stays outside
  // the banner's accessibility element, so the spoken label above doesn't include it.
  if (caption)
    parts.push_back(ui::View(MVWideMomentNote{.text = *caption,
                                              .systemImage = "lock",
                                              .tone = MVWideMomentNote::Tone::quiet})
                        .frame(width, std::nullopt));
  return ui::VStack({.spacing = 10}, std::move(parts));
}

}  // namespace MarvaneDesign
