#pragma once

// The small labels of a thread: a pill of a glyph and a few words, the public tag, the tag
// beside an author's alias and the muted line that stands for removed content. None acts;
// the words are the caller's, shown as given.
//
//   MVThreadPill{.item = {"Sleep", MVThreadIcon::moon}}          // a 24-point capsule
//   MVThreadPill{.item = {"Removed", MVThreadIcon::removed}, .look = MVThreadPill::Look::removed}
//   MVAuthorTag{"Author"}

#include <cstddef>
#include <functional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The muted line that says content was removed: a glyph and words in the meta role, no
// ground.
struct MVThreadRemovedLine {
  std::string text;
  MVThreadIcon glyph = MVThreadIcon::removed;

  ui::View body(ui::Context& ctx) const;
};

struct MVThreadPill {
  struct Item {
    std::string text;
    MVThreadIcon glyph = MVThreadIcon::helpful;
    friend bool operator==(const Item&, const Item&) = default;
  };
  // An ordinary pill, or the removed line made of the item.
  enum class Look { state, removed };

  Item item;
  Look look = Look::state;

  ui::View body(ui::Context& ctx) const;
};

// The pill of a public thread: the caller's words beside the globe.
struct MVPublicTag {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

// The tinted tag beside an author's alias, always on one line at its full width.
struct MVAuthorTag {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign

// Items hash over their words, then their glyph's word, so a list may key its pills by value.
template <>
struct std::hash<MarvaneDesign::MVThreadPill::Item> {
  std::size_t operator()(const MarvaneDesign::MVThreadPill::Item& item) const noexcept;
};
