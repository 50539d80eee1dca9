#pragma once

// The me page's people: three tiles (friends, followers, following), each a count that may
// still be loading or be unavailable, a dot on followers when some are new, and a footnote with
// a lock. A tap hands the tile's cell to the caller.
//
//   MVPeopleCard{.friends = Count::ready(12), .followers = Count::loading(),
//                .following = Count::unavailable(), .labels = {"Friends", "Followers",
//                "Following"}, .newFollowers = true, .footnote = "Only you see this", .onOpen =
//                [](MVPeopleCard::Cell cell) { open(cell); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPeopleCard {
  enum class Cell { friends, followers, following };
  struct Count {
    enum class Kind { ready, loading, unavailable };
    Kind kind = Kind::unavailable;
    long long value = 0;  // ready only
    static Count ready(long long n) { return {Kind::ready, n}; }
    static Count loading() { return {Kind::loading, 0}; }
    static Count unavailable() { return {Kind::unavailable, 0}; }
    friend bool operator==(const Count&, const Count&) = default;
  };
  struct Labels {
    std::string friends{};
    std::string followers{};
    std::string following{};
  };

  Count friends{};
  Count followers{};
  Count following{};
  Labels labels{};
  bool newFollowers = false;
  std::string footnote{};
  std::function<void(Cell)> onOpen{};

  ui::View body(ui::Context& ctx) const;
};

// The tiles' press: the label at 96 % while pressed, eased in and out, ticking as it begins.
struct MVTilePress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneProfile
