/*
 * Maps a mark's kind to the look of the same name. Only ahead leaves the switch, and only then
 * does the waiting argument count: yes turns the stone into a waiting one.
 */
#include "agent/screens/calendar/stone_style.hpp"

namespace MarvaneCalendar {

MVWideStoneStyle stoneStyle(const MVRibbonMark& mark, MVStoneWaiting waiting) {
  using Kind = MVRibbonMark::Kind;
  switch (mark.kind) {
    case Kind::today:
      return MVWideStoneStyle::today;
    case Kind::kept:
      return MVWideStoneStyle::kept;
    case Kind::best:
      return MVWideStoneStyle::best;
    case Kind::seed:
      return MVWideStoneStyle::seed;
    case Kind::missed:
      return MVWideStoneStyle::missed;
    case Kind::off:
      return MVWideStoneStyle::off;
    case Kind::ahead:
      break;
  }
  return waiting == MVStoneWaiting::yes ? MVWideStoneStyle::waiting : MVWideStoneStyle::ahead;
}

}  // namespace MarvaneCalendar
