/*
 * Shows either a lazy grid of pots or, when there are none, a drawn placeholder with two texts.
 * For the grid, one plant height is worked out from all the pots and handed to each column, which
 * stacks plant, plank and captions and wraps them in a pressable. Hovering is state of the column,
 * while the selection comes in from the caller, and a press only sends the pot's id back out.
 */
#include "agent/screens/wide_garden/wide_garden_shelf.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/wide_garden/internal/wide_press.hpp"
#include "agent/screens/wide_garden/wide_garden_hero.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using ShelfMetrics = MVWideGardenMetrics;
using ShelfPot = MVWideGardenShelfPot;

constexpr double kShelfHighlightCorner = 18;
constexpr double kShelfMarkHeight = 15;
constexpr double kShelfLineWidth = 460;

// The board under the plants, with its shadow just below it.
ui::View shelfPlank() {
  // The shadow is an overlay moved down by its own 3 points, so it shows below the 9-point board
  // without adding to the layout height. No width is set, which lets the planks of neighbouring
  // columns meet.
  return ui::fill(ui::Rectangle(), MVColor::line)
      .frame(std::nullopt, 9)
      .overlay(ui::fill(ui::Rectangle(), ui::Color::black().opacity(0.22))
                   .frame(std::nullopt, 3)
                   .offset(0, 3),
               ui::Alignment::bottom())
      .accessibilityHidden();
}

// A pot without a mark still gets a clear band of the mark's height, so its captions take as much
// room as those of a marked pot.
ui::View shelfMark(const std::optional<MVWideGardenMark>& mark) {
  if (!mark)
    return ui::fill(ui::Rectangle(), ui::Color::clear()).frame(std::nullopt, kShelfMarkHeight);
  ui::View shown = ui::Text(mark->caption).foregroundStyle(MVColor::leafInk);
  if (mark->kind == MVWideGardenMark::Kind::best)
    shown = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 3},
                       {ui::Symbol("crown.fill").font(mvSystemFont(9, ui::FontWeight::bold)),
                        ui::Text(mark->caption)})
                .font(mvFont(MVFace::nunitoExtraBold, 11, ui::TextStyle::footnote))
                .foregroundStyle(MVColor::sunInk);
  return shown.frame(std::nullopt, kShelfMarkHeight);
}

// Being picked changes only the colour of the day count here; the highlight behind the plant is
// drawn by the plant area.
ui::View shelfCaptions(const ShelfPot& pot, bool picked, const std::string& face) {
  return ui::VStack({.spacing = 1},
                    {ui::Text(pot.days)
                         .font(mvFont(face, 16, ui::TextStyle::headline))
                         .foregroundStyle(picked ? MVColor::ink : MVColor::text),
                     ui::Text(pot.dates)
                         .font(mvFont(MVFace::nunitoExtraBold, 11, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(0.8)),
                     shelfMark(pot.mark)})
      .padding({.top = 8, .leading = 4, .trailing = 4});
}

// What a column's looks follow: the caller's choice, and the pointer.
struct ShelfColumnLook {
  bool picked = false;
  bool hovering = false;
};

// Picked is tested first, so hovering over the chosen pot leaves its highlight as it is.
ui::Color shelfHighlight(ShelfColumnLook look) {
  if (look.picked) return MVColor::wash;
  return look.hovering ? MVColor::sunken.opacity(0.7) : ui::Color::clear();
}

// The order of modifiers matters. The offset lifts a hovered plant by 4 points without moving its
// frame, so plank and captions stay still. The frame then sets shorter plants on the bottom of the
// shared room, and the highlight is added last, so it spans the column's width less 6 points on
// each side.
ui::View shelfPlantArea(const ShelfPot& pot, double room, ShelfColumnLook look) {
  return ui::View(MVPlant{.stage = pot.stage,
                          .width = ShelfMetrics::plantWidth,
                          .pot = pot.gold ? MVPlantPot::gold : MVPlantPot::clay})
      .offset(0, look.hovering ? -4 : 0)
      .frame(std::nullopt, room, ui::Alignment::bottom())
      .padding({.top = 6})
      .frame({.maxWidth = ui::infinity})
      .background(ui::fill(ui::RoundedRectangle(kShelfHighlightCorner), shelfHighlight(look))
                      .padding({.leading = 6, .trailing = 6}),
                  ui::Alignment::bottom());
}

// One pot on its stretch of plank; its pointer state lives with the pot's id.
struct ShelfColumn {
  ShelfPot pot;
  bool picked = false;
  // The plant height shared by the whole shelf; a column with a different value would put its
  // plank out of line with its neighbours.
  double room = 0;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShelfColumnHovering{"hovering"};
    // This column only reads the state, for its looks; the handle itself goes on to the pressable
    // below.
    const auto hovering = ctx.state(kShelfColumnHovering, false);
    const ShelfColumnLook look{.picked = picked, .hovering = hovering.get()};
    const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
    // The rectangular content shape makes the whole column respond to the pointer, including the
    // gaps around the plant and between the captions.
    const ui::View label =
        ui::VStack({.spacing = 0}, {shelfPlantArea(pot, room, look), shelfPlank(),
                                    shelfCaptions(pot, picked, face)})
            .contentShape(ui::Rectangle());
    return internal::widePressable(
        ctx, hovering,
        {.label = label, .action = action, .description = pot.description, .selected = picked});
  }
};

ui::View shelfGrid(const MVWideGardenShelf& shelf) {
  // Measured over all pots and not just the visible ones, so plank heights don't change as lazy
  // cells appear while scrolling.
  const double room = wideGardenShelfRoom(shelf.pots);
  // The cell and id closures share ownership of this one copy, so they stay valid after the shelf
  // value is gone and needn't copy the list each.
  auto pots = std::make_shared<const std::vector<ShelfPot>>(shelf.pots);
  // Cells are identified by a hash of the pot's id instead of the index, so a column's hover state
  // follows its pot when the list is reordered. Duplicate ids would give two cells the same
  // identity.
  ui::LazyCells cells{
      .count = pots->size(),
      .cell =
          [pots, room, selected = shelf.selected, action = shelf.action](std::size_t i) {
            const ShelfPot& pot = (*pots)[i];
            return ui::View(ShelfColumn{.pot = pot,
                                        .picked = selected && *selected == pot.id,
                                        .room = room,
                                        .action = [action, id = pot.id] {
                                          // The action is optional, and calling an empty
                                          // std::function would throw.
                                          if (action) action(id);
                                        }});
          },
      .id = [pots](std::size_t i) { return std::hash<std::string>{}((*pots)[i].id); }};
  // Column spacing is 0 so that the planks of a row join; the 18 points of line spacing separate
  // one shelf from the next. Columns adapt to the width and are at least 104 points wide.
  return ui::ScrollView(
             ui::LazyVGrid({.columns = {ui::GridItem::adaptive(ShelfMetrics::columnMinWidth)},
                            .alignment = ui::Alignment::leading(),
                            .spacing = 0,
                            .lineSpacing = 18},
                           std::move(cells))
                 .padding({.top = 4}))
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::automatic));
}

// A pot outline of the empty shelf: square at the rim, round at the foot, dashed.
ui::View shelfEmptyPot(double opacity) {
  ui::StrokeStyle dashed;
  dashed.lineWidth = 2;
  dashed.dash = {6, 5};
  // The inset is half of the 2-point line, which keeps the outer half of the stroke inside the 64
  // by 56 frame.
  const ui::Shape pot = ui::UnevenRoundedRectangle(
      {.topLeading = 6, .bottomLeading = 16, .bottomTrailing = 16, .topTrailing = 6});
  return ui::stroke(pot.inset(1), MVColor::line, dashed).frame(64, 56).opacity(opacity);
}

// The three outlines fade from left to right and stand directly on the plank, as the stack has no
// spacing. The texts set their own distances through padding, and the line wraps at 460 points.
ui::View shelfEmpty(const MVWideGardenShelf::Empty& empty, const std::string& face) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
             {ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 26},
                         {shelfEmptyPot(1), shelfEmptyPot(0.7), shelfEmptyPot(0.45)})
                  .padding({.leading = 20}),
              shelfPlank(),
              ui::Text(empty.title)
                  .font(mvFont(face, 22, ui::TextStyle::title2))
                  .foregroundStyle(MVColor::text)
                  .padding({.top = 26}),
              ui::Text(empty.line)
                  .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::text3)
                  .fixedSize({.horizontal = false, .vertical = true})
                  .frame({.maxWidth = kShelfLineWidth, .alignment = ui::Alignment::leading()})
                  .padding({.top = 4})})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

// Starting from the seed stage gives an empty list a defined height. The comparison uses the order
// of the enumerators, so it finds the tallest plant only while a later stage is never shorter than
// an earlier one.
double wideGardenShelfRoom(const std::vector<MVWideGardenShelfPot>& pots) {
  MVPlantStage highest = MVPlantStage::seed;
  for (const ShelfPot& p : pots) highest = std::max(highest, p.stage);
  return MVPlant::height(highest, ShelfMetrics::plantWidth, true);
}

ui::View MVWideGardenShelf::body(ui::Context& ctx) const {
  if (pots.empty())
    return shelfEmpty(empty, MVFonts::display(ctx.environment().get<appLanguage>()));
  return shelfGrid(*this);
}

}  // namespace MarvaneWideGarden
