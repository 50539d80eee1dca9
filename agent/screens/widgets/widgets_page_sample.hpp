#pragma once

// The whole widgets page as a fixed board, in one of seven prepared situations: the mock phone
// with the chosen widget over the panel, on the wallpaper. Sample words in English, callbacks
// that do nothing; the widget's model is the "day" sample at the day sky, for the clock and
// calendar the caller passes.
//
//   MVWidgetsPageSample{.board = MVWidgetsPageSample::Board::added, .now = now,
//                       .calendar = berlin, .locale = "en_US"}

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widget_look_menu.hpp"
#include "agent/screens/widgets/widgets_panel.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneWidgets {

struct MVWidgetsPageSample {
  // Listed, and named by their raw words, through the table below (platform::allCases,
  // platform::fromRawValue: "Duvaz" names no board).
  enum class Board { ember, opening, emberPrivate, today, world, timer, added };

  // What a board puts on the stage.
  struct Setup {
    MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;
    MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
    std::vector<MVWidgetLookOption> looks;
    bool placed = false;
    bool opened = true;
    bool lockScreen = false;
    bool operator==(const Setup&) const = default;
  };

  Board board = Board::ember;
  platform::Date now{};
  platform::Calendar calendar = platform::Calendar::utc();
  std::string locale{};  // the user's locale for the faces' times

  static constexpr double kHeight = 720;

  static Setup setup(Board board);
  // One tile per widget kind, in kind order; only the added board badges the mascot's.
  static std::vector<MVWidgetTile> tiles(Board board);
  static MVWidgetsAction action(Board board);
  static MVWidgetsFoot foot(Board board);

  ui::View body(ui::Context& ctx) const;
};

inline constexpr platform::RawValueTable<MVWidgetsPageSample::Board, 7> kWidgetsBoardNames{{
    {MVWidgetsPageSample::Board::ember, "ember"},
    {MVWidgetsPageSample::Board::opening, "opening"},
    {MVWidgetsPageSample::Board::emberPrivate, "emberPrivate"},
    {MVWidgetsPageSample::Board::today, "today"},
    {MVWidgetsPageSample::Board::world, "world"},
    {MVWidgetsPageSample::Board::timer, "timer"},
    {MVWidgetsPageSample::Board::added, "added"},
}};
constexpr const auto& rawValueTable(MVWidgetsPageSample::Board) { return kWidgetsBoardNames; }

}  // namespace MarvaneWidgets
