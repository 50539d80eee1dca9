#pragma once

// The desktop shop's row of place tabs: where the mascot wears a piece. Each tab shows the
// caller's round thumbnail and the place's title, shares the row's width equally and answers
// the pointer; a click reports its index and the caller keeps the choice.
//
//   MVWideShopPlaces{.places = {{.title = "Head", .wearing = "Straw hat"},
//                               {.title = "Neck", .wearing = "Nothing", .empty = true}},
//                    .selected = chosenPlace,
//                    .action = [&](int i) { choosePlace(i); },
//                    .thumb = [&](int i) { return placeThumb(i); }}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideShopPlace {
  std::string title;    // shown, and the tab's spoken name
  std::string wearing;  // what is worn there: the tab's spoken value
  bool empty = false;   // nothing is worn there; the thumbnail is faded
  friend bool operator==(const MVWideShopPlace&, const MVWideShopPlace&) = default;
};

struct MVWideShopPlaces {
  std::vector<MVWideShopPlace> places;
  int selected = -1;  // an index outside the places chooses none
  std::function<void(int)> action{};
  std::function<ui::View(int)> thumb{};  // drawn in a 48-point circle

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
