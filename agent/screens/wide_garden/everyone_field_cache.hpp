#pragma once

// The everyone field's one remembered layout: the field asks it for every frame, and it lays
// the field out again only when the counts, the size in whole points or the viewer's bed
// change. A field keeps one in its state for as long as its identity lives, on the main thread.
//
//   std::shared_ptr<const MVWideEveryoneFieldLayout> layout = cache->layout(counts, you, size);

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "agent/screens/wide_garden/everyone_field_layout.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneWideGarden {

// A size to whole points, each side to its nearest integer with halves away from zero; a side
// that is not finite (or not a number) counts as 0, one past the layout's cap as the cap.
ui::Size everyoneWholePoints(ui::Size size);

class MVWideEveryoneFieldCache {
 public:
  // The layout for the counts, your bed and the size taken to whole points: the very one
  // returned last while those are the same, shared with whoever still draws it.
  std::shared_ptr<const MVWideEveryoneFieldLayout> layout(const std::vector<std::int64_t>& counts,
                                                          std::optional<std::int64_t> you,
                                                          ui::Size size);

 private:
  struct Key {
    std::vector<std::int64_t> counts;
    ui::Size size;
    std::optional<std::int64_t> you;
    friend bool operator==(const Key&, const Key&) = default;
  };
  std::optional<Key> key_;
  std::shared_ptr<const MVWideEveryoneFieldLayout> cached_;
};

}  // namespace MarvaneWideGarden
