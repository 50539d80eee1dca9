#pragma once

// One logged slip on the tracker's timeline: a short rail with a dot, and a card with the
// date and time, the trigger and the notes, and edit and delete. In the phone look the two
// icons always show; in the wide look the card is picked by a click, shows its icons only under
// the pointer or while picked, and offers both actions in a context menu and to assistive
// technologies. Nothing asks before a delete: every delete control calls `onDelete` at once.
//
//   MVSlipEntry{.date = "Tue 3 March", .time = "23:40",
//               .trigger = MVSlipEntry::Block{"Trigger", "Tired"}, .above = true,
//               .editLabel = "Edit", .deleteLabel = "Delete",
//               .look = MVSlipEntry::Look::wide(picked), .onPick = pick, .onEdit = edit,
//               .onDelete = remove}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVSlipEntry {
  struct Look {
    enum class Kind : bool { phone, wide };
    Kind kind = Kind::phone;
    bool picked = false;  // the wide look's picked entry
    static Look phone() { return {}; }
    static Look wide(bool picked) { return {Kind::wide, picked}; }
    friend bool operator==(const Look&, const Look&) = default;
  };
  // A small heading over its text.
  struct Block {
    std::string label{};  // shown in capitals
    std::string text{};
  };

  std::string date{};
  std::string time{};
  std::optional<Block> trigger{};
  std::optional<Block> notes{};
  bool above = false;  // the rail runs on above the dot
  bool below = false;  // and below it
  std::string editLabel{};
  std::string deleteLabel{};
  Look look{};
  std::function<void()> onPick{};  // a click on a wide card
  std::function<void()> onEdit{};
  std::function<void()> onDelete{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
