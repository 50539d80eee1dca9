#pragma once

// The one-line summary of a desktop new thread: who posts (the alias with its mark), where (the
// place's glyph and name) and for whom (a globe or a lock and the audience's name), dots between
// what is shown, wrapping onto more lines when narrow. Read as one phrase.
//
//   MVWideThreadMetaLine{.alias = "Quiet Cedar", .place = {{MVThreadIcon::moon, "Sleep"}},
//                        .audience = {{true, "Public"}}}

#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadMetaLine {
  struct Place {
    MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::grid;
    std::string name;
  };
  struct Audience {
    bool isPublic = false;
    std::string title;
  };

  std::optional<std::string> alias{};
  std::optional<Place> place{};
  std::optional<Audience> audience{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
