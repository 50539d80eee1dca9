/*
 * Composes the stage, the panel and the wallpaper into one board of fixed height. Small static
 * functions translate the board into its setup, tiles, action and foot, and body joins their
 * results with sample words and a sample model. The added board is recognised separately in each
 * of those functions, so a change to that situation has to be made in all of them.
 */
#include "agent/screens/widgets/widgets_page_sample.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/widgets/widget_sample.hpp"
#include "agent/screens/widgets/widgets_stage.hpp"
#include "agent/screens/widgets/widgets_wallpaper.hpp"

namespace MarvaneWidgets {

using namespace MarvaneCore;
using Board = MVWidgetsPageSample::Board;

namespace {

std::vector<MVWidgetLookOption> boardLooks(bool both) {
  // The scene look is in every list; the private one joins it only for boards that offer a choice.
  std::vector<MVWidgetLookOption> looks{{WidgetLook::scene, "Scene"}};
  if (both) looks.push_back({WidgetLook::discreet, "Private"});
  return looks;
}

const char* boardTileName(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::ember:
      return "Duvaz";
    case WidgetKind::today:
      return "Today";
    case WidgetKind::world:
      return "World";
    case WidgetKind::timer:
      return "Timer";
    // Leaves the switch for the shared return, which also covers a value outside the enum.
    case WidgetKind::sos:
      break;
  }
  return "SOS";
}

}  // namespace

// Fields a board does not name keep the defaults of Setup: the scene look, not placed, already
// opened, home screen. The opening board, for example, differs from the ember one only in opened.
MVWidgetsPageSample::Setup MVWidgetsPageSample::setup(Board board) {
  switch (board) {
    case Board::ember:
      return {.kind = WidgetKind::ember, .looks = boardLooks(true)};
    case Board::opening:
      return {.kind = WidgetKind::ember, .looks = boardLooks(true), .opened = false};
    case Board::emberPrivate:
      // The chosen look must also be among the looks offered, hence the list with both.
      return {.kind = WidgetKind::ember, .look = WidgetLook::discreet, .looks = boardLooks(true)};
    case Board::today:
      return {.kind = WidgetKind::today, .looks = boardLooks(false)};
    case Board::world:
      return {.kind = WidgetKind::world, .looks = boardLooks(false)};
    case Board::timer:
      return {.kind = WidgetKind::timer, .looks = boardLooks(true), .lockScreen = true};
    case Board::added:
      break;
  }
  return {.kind = WidgetKind::ember, .looks = boardLooks(true), .placed = true};
}

std::vector<MVWidgetTile> MVWidgetsPageSample::tiles(Board board) {
  std::vector<MVWidgetTile> tiles;
  for (const auto& [kind, raw] : kWidgetKindWords) {
    // The visible name comes from the board's own words, while the spoken label is the kind's raw
    // word.
    MVWidgetTile tile{.kind = kind, .name = boardTileName(kind), .spoken = std::string(raw)};
    if (board == Board::added && kind == WidgetKind::ember) tile.badge = MVWidgetTile::Badge::added;
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

MVWidgetsAction MVWidgetsPageSample::action(Board board) {
  if (board == Board::added) return MVWidgetsAction::added("On your Home Screen");
  return MVWidgetsAction::button("Show me how", "questionmark.circle");
}

MVWidgetsFoot MVWidgetsPageSample::foot(Board board) {
  // Goes with the added action above: that board shows a notice in place of a button, so its link
  // is what can be pressed.
  if (board == Board::added) return MVWidgetsFoot::link("Add another");
  return MVWidgetsFoot::line("On iPhone, you add widgets yourself.");
}

ui::View MVWidgetsPageSample::body(ui::Context& ctx) const {
  // Stage and panel both take their kind from this one setup, so the highlighted tile always
  // matches the widget shown.
  const Setup s = setup(board);
  const MVWidgetWords words({.lookup = ctx.environment().get<MarvaneDesign::mvWords>(),
                             .locale = locale,
                             .calendar = calendar,
                             .now = now});
  const ui::View stage =
      MVWidgetsStage{.kind = s.kind,
                     .model = MVWidgetSample::model(MVWidgetSample::Case::day, s.kind, SkySlot::day,
                                                    now, calendar),
                     .look = s.look,
                     .looks = s.looks,
                     .skyLine = "His sky follows your clock",
                     .placed = s.placed,
                     .opened = s.opened,
                     .landed = 0,
                     .onLook = [](WidgetLook) {},
                     .words = words,
                     .locale = locale};
  const ui::View panel =
      ui::View(MVWidgetsPanel{.tiles = tiles(board),
                              .selected = s.kind,
                              .stage = EmberStage::glow,
                              .caption = "Duvaz. Your days, and an Duvaz who follows your day.",
                              .captionName = "Duvaz",
                              .action = action(board),
                              .foot = foot(board),
                              .onSelect = [](WidgetKind) {},
                              .onAction = [] {}})
          .padding({.leading = 12, .bottom = 8, .trailing = 12});
  return ui::VStack({.spacing = 0}, {stage, panel})
      .frame(std::nullopt, kHeight)
      .background(MVWidgetsWallpaper{.lockScreen = s.lockScreen});
}

}  // namespace MarvaneWidgets
