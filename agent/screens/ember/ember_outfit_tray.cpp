/*
 * Builds the outfit tray and runs one change at a time. body() keeps two pieces of state, the
 * change being saved and whether the last one failed, and derives each tile's look from them and
 * from the caller's `wearing`. A tap records the request, calls onPick and waits; the answer
 * clears the request and then either closes the tray or shows the error line. The tray never
 * alters `wearing` itself, so a tile becomes selected only when the caller passes the new value.
 */
#include "agent/screens/ember/ember_outfit_tray.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/check_in.hpp"
#include "agent/screens/ember/ember_view.hpp"
#include "agent/ui/grids.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneEmber {

namespace MVColor = MarvaneDesign::MVColor;

namespace {

// Rows of equal columns that fit the width offered (at least 92 wide each, 10 apart), each
// cell centred in its column and its row, rows 10 apart.
ui::AdaptiveGrid outfitGrid() {
  // At a width of 300 three columns fit, since 3 × 92 + 2 × 10 = 296; at 290 only two do.
  return ui::AdaptiveGrid({.minimum = 92, .spacing = 10, .rowSpacing = 10});
}

// An open ring turning in the text's colour: the busy tile's progress indicator.
ui::View spinner() {
  ui::StrokeStyle line;
  line.lineWidth = 2;
  line.lineCap = ui::LineCap::round;
  return ui::stroke(ui::Circle().trim(0, 0.75), MVColor::text2, line)
      .frame(18, 18)
      .accessibilityIdentifier("spinner");
}

struct Tile {
  std::optional<std::string> id;  // absent: nothing
  EmberWear wear;
  std::string name;
  EmberStage stage;
  bool selected;
  bool busy;
  bool saving;  // some change is being saved
  std::function<void()> pick;

  // Draws one tile from plain values. It holds no state of its own, so body() of the tray must
  // work out selected, busy and saving anew for each build.
  ui::View body(ui::Context&) const {
    const ui::Shape shape = ui::RoundedRectangle(16, ui::RoundedCornerStyle::continuous);
    ui::View content =
        ui::VStack({.spacing = 6},
                   {ui::View(EmberView{.mood = EmberMood::happy,
                                       .stage = stage,
                                       .pose = EmberPose::idle,
                                       .wear = wear,
                                       .still = true})
                        .frame(56, std::nullopt),
                    ui::Text(name)
                        .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBold, 13,
                                                    ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text)
                        .lineLimit(2)
                        .multilineTextAlignment(ui::TextAlignment::center)})
            .frame({.maxWidth = ui::infinity, .minHeight = 112})
            .padding(ui::Edges::vertical(), 8);
    // The checkmark and the spinner share one corner, and selected wins over busy.
    ui::View badge = ui::EmptyView();
    if (selected)
      badge = ui::Symbol("checkmark.circle.fill")
                  .foregroundStyle(MVColor::brand)
                  .accessibilityHidden(true);
    else if (busy)
      badge = spinner();
    ui::StrokeStyle edge;
    edge.lineWidth = selected ? 2 : 1;
    // While a change is being saved, each tile but the busy one fades to 0.6. The content shape
    // makes the whole rounded area take taps.
    ui::View tile =
        content.background(ui::fill(shape, selected ? MVColor::brandTint : MVColor::page))
            .overlay(ui::stroke(shape, selected ? MVColor::brand : MVColor::line, edge))
            .overlay(badge.padding(6), ui::Alignment::topTrailing())
            .opacity(!saving || busy ? 1 : 0.6)
            .contentShape(shape);
    // The style returns the label as it is, which leaves the look to the tile. The feedback
    // condition returns the new value, so a tile responds on becoming selected and not on losing
    // the selection.
    return ui::Button(tile, pick)
        .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
        .accessibilityElement()
        .accessibilityLabel(name)
        .accessibilityAddTraits(
            ui::AccessibilityTrait::button |
            (selected ? ui::AccessibilityTrait::selected : ui::AccessibilityTrait::none))
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                      [](auto, auto now) { return now; }));
  }
};

// The change being saved: while `active`, the id asked for (absent for nothing).
struct Saving {
  // A flag of its own is needed because an absent id is a real request, to wear nothing, and could
  // not also mean that no change is pending.
  bool active = false;
  std::optional<std::string> id;
  bool operator==(const Saving&) const = default;
};

// Absent and empty lists differ: the first is still loading, the second means that nothing is
// owned.
const std::string& subtitle(const std::optional<std::vector<EmberOutfit>>& outfits,
                            const EmberOutfitTrayWords& words) {
  if (!outfits) return words.loading;
  if (outfits->empty()) return words.empty;
  return words.owned;
}

}  // namespace

ui::View EmberOutfitTray::body(ui::Context& ctx) const {
  using MarvaneDesign::MVTextStyle;
  static constexpr ui::StateKey<Saving> kSaving{"saving"};
  auto saving = ctx.state(kSaving, Saving{});
  static constexpr ui::StateKey<bool> kFailed{"failed"};
  auto failed = ctx.state(kFailed, false);

  const auto pickFor = [&](const std::optional<std::string>& id) -> std::function<void()> {
    const bool selected = id == wearing;
    // Captures by value, because the tap and its answer come after body() has returned and its
    // locals are gone. `selected` is fixed when the tile is built, while the saving state is read
    // at the tap.
    return [selected, id, saving, failed, onPick = onPick, onClose = onClose] {
      // Ignores a tap on the piece already worn and any tap while an answer is pending, so
      // requests cannot overlap.
      if (selected || saving.get().active) return;
      // Set before onPick is called, so that an answer given within that call clears this request
      // instead of being overwritten by it. Clearing `failed` removes the old error line as the
      // new attempt begins.
      saving.set(Saving{true, id});
      failed.set(false);
      if (!onPick) return;
      onPick(id, [saving, failed, onClose](bool worked) {
        // The request is cleared for success and failure alike, before onClose runs, so the tiles
        // accept taps again after a failure.
        saving.set(Saving{});
        if (worked) {
          if (onClose) onClose();
        } else {
          failed.set(true);
        }
      });
    };
  };
  const auto tile = [&](std::optional<std::string> id, EmberWear wear, std::string name) {
    // Comparing the id alone would mark the nothing tile busy whenever no change is pending, as
    // both ids are then absent; hence the check of `active`.
    const Saving now = saving.get();
    return ui::View(Tile{id, wear, std::move(name), stage, id == wearing,
                         now.active && now.id == id, now.active, pickFor(id)});
  };

  std::vector<ui::View> children;
  children.push_back(ui::HStack(
      {.alignment = ui::VerticalAlignment::top(), .spacing = 12},
      {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                  {MarvaneDesign::mvTextStyle(ui::Text(words.title), MVTextStyle::title)
                       .foregroundStyle(MVColor::text)
                       .accessibilityAddTraits(ui::AccessibilityTrait::header),
                   MarvaneDesign::mvTextStyle(ui::Text(subtitle(outfits, words)), MVTextStyle::body)
                       .foregroundStyle(MVColor::text2)})
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
       ui::View(MarvaneDesign::MVCloseButton{words.close, false, onClose})}));
  // Until the pieces arrive there is no grid. Once they do, the nothing tile comes first, even for
  // an empty list.
  if (outfits) {
    std::vector<ui::View> cells{tile(std::nullopt, EmberWear::none, words.nothing)};
    for (const EmberOutfit& o : *outfits) cells.push_back(tile(o.id, o.wear, o.name).id(o.id));
    children.push_back(ui::LayoutView(outfitGrid(), std::move(cells)));
  }
  if (failed.get())
    children.push_back(ui::Text(words.failed)
                           .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBold, 14,
                                                       ui::TextStyle::footnote))
                           .foregroundStyle(MVColor::coralInk));
  // The shop button is shown in every state; without onShop it gets an empty action, so a tap does
  // nothing.
  children.push_back(
      ui::Button(
          ui::HStack({.spacing = 8},
                     {ui::Symbol("bag").accessibilityHidden(true), ui::Text(words.shop)}),
          onShop ? onShop : [] {})
          .buttonStyle(MarvaneDesign::mv(MarvaneDesign::MVButtonVariant::secondary,
                                         MarvaneDesign::MVButtonStyle::Size::medium, true)));

  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                    std::move(children))
      .padding(ui::EdgeInsets{24, 24, 12, 24})
      .background(ui::View(MVColor::surface));
}

}  // namespace MarvaneEmber
