#include "agent/kit/threads/large_content.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

constexpr ui::StateKey<MVLargeContentHolds::Id> kLargeContentId{"large-content-id"};
constexpr ui::StateKey<std::shared_ptr<MVLargeContentHolds>> kLargeContentHolds{
    "large-content-holds"};
constexpr double kLargeGlyph = 64;
constexpr double kLargeTitle = 28;
constexpr double kLargePanelPadding = 24;
constexpr double kLargePanelMargin = 24;

struct LargeContentPiece {
  ui::View content;
  MVLargeContent large;

  ui::View body(ui::Context& ctx) const {
    const std::shared_ptr<MVLargeContentHolds> holds = ctx.environment().get<mvLargeContentHolds>();
    if (!holds || !mvShowsLargeContent(ctx.environment())) return content;
    // Made the first time this view is built and kept with its identity; later builds draw a
    // number that goes unused.
    const MVLargeContentHolds::Id mine = ctx.state(kLargeContentId, holds->newId()).get();
    const std::weak_ptr<MVLargeContentHolds> page = holds;
    const ui::MotionClock* clock = ctx.clock();
    const MVLargeContent shown = large;
    // A press that never completes: the piece is held until the pointer lets go (or the press
    // is cancelled), and its own action still runs on a release over it.
    constexpr double kNever = std::numeric_limits<double>::infinity();
    return content
        .onLongPressGesture({.minimumDuration = kNever,
                             .maximumDistance = kNever,
                             .perform = [] {},
                             .pressing =
                                 [page, mine, clock, shown](bool pressing) {
                                   const auto h = page.lock();
                                   if (!h) return;
                                   if (pressing)
                                     h->hold(mine, shown, clock ? clock->now() : 0);
                                   else
                                     h->release(mine);
                                 }})
        .modifier(ui::onDisappear([page, mine] {
          if (const auto h = page.lock()) h->release(mine);
        }));
  }
};

struct LargeContentViewer {
  ui::View content;
  std::shared_ptr<MVLargeContentHolds> given;

  ui::View body(ui::Context& ctx) const {
    const std::shared_ptr<MVLargeContentHolds> holds =
        given ? given
              : ctx.state(kLargeContentHolds, std::make_shared<MVLargeContentHolds>()).get();
    ctx.observe(*holds);
    ui::View panel;
    if (const std::optional<double> since = holds->heldSince())
      // Ticks as the hold begins and each delay after it: the panel comes at the first
      // tick past the delay, with no frame drawn in between.
      panel = ui::TimelineView(
          ui::TimelineSchedule::periodic(*since, MVLargeContentHolds::kDelay),
          [holds](const ui::TimelineContext& tick) {
            const MVLargeContent* shown = holds->shown(tick.date);
            return shown ? ui::View(MVLargeContentPanel{*shown}).padding(kLargePanelMargin)
                         : ui::EmptyView();
          });
    return content.environment<mvLargeContentHolds>(holds).overlay(panel.allowsHitTesting(false),
                                                                   ui::Alignment::center());
  }
};

}  // namespace

void MVLargeContentHolds::hold(Id id, MVLargeContent content, double now) {
  held_ = Held{id, std::move(content), std::isfinite(now) ? now : 0};
  notifyChanged();
}

void MVLargeContentHolds::release(Id id) {
  if (!held_ || held_->id != id) return;
  held_.reset();
  notifyChanged();
}

std::optional<double> MVLargeContentHolds::heldSince() const {
  if (!held_) return std::nullopt;
  return held_->since;
}

const MVLargeContent* MVLargeContentHolds::shown(double now) const {
  // A hair under the delay still counts: the tick that shows the panel is the hold's start
  // plus the delay, which may come back a rounding short of it.
  if (!held_ || !std::isfinite(now) || now - held_->since < kDelay - 1e-9) return nullptr;
  return &held_->content;
}

bool mvShowsLargeContent(const ui::EnvironmentValues& env) {
  return env.textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
}

ui::View MVLargeContentPanel::body(ui::Context& ctx) const {
  // A dark page takes a dark shadow: a light one would glow round the panel.
  const ui::Color shadow = ctx.environment().colorScheme == ui::ColorScheme::dark
                               ? ui::Color::black().opacity(0.45)
                               : MVColor::text.opacity(0.18);
  std::vector<ui::View> parts;
  if (content.glyph) parts.push_back(content.glyph(kLargeGlyph).frame(kLargeGlyph, kLargeGlyph));
  parts.push_back(
      ui::Text(content.title)
          .font(mvFont(std::string(MVChatFaces::dmSansSemiBold), kLargeTitle, ui::TextStyle::title))
          .foregroundStyle(MVColor::text)
          .multilineTextAlignment(ui::TextAlignment::center)
          .lineLimit(3));
  return ui::VStack({.spacing = 12}, std::move(parts))
      .padding(kLargePanelPadding)
      .frame({.minWidth = 2 * kLargeGlyph + 2 * kLargePanelPadding})
      .background(
          ui::fill(ui::RoundedRectangle(MVRadius::card), MVColor::surface).shadow(shadow, 24, 0, 8))
      .overlay(ui::strokeBorder(ui::RoundedRectangle(MVRadius::card), MVColor::line, 1))
      // The panel is for readers whose text is already at its largest: it keeps one size.
      .textScaleRange(1, 1)
      .accessibilityHidden();
}

ui::ViewModifier mvLargeContent(MVLargeContent content) {
  return ui::ViewModifier([large = std::move(content)](const ui::View& piece) {
    return ui::View(LargeContentPiece{piece, large});
  });
}

ui::ViewModifier mvLargeContentViewer(std::shared_ptr<MVLargeContentHolds> holds) {
  return ui::ViewModifier([given = std::move(holds)](const ui::View& page) {
    return ui::View(LargeContentViewer{page, given});
  });
}

}  // namespace MarvaneDesign
