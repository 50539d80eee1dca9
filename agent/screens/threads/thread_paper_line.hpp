#pragma once

// The strip of the thread composer under its bar that says who posts (a made-up name, shown as
// an alias mark whose press explains it), where the post goes (a community, perhaps not picked
// yet or still loading; a press opens the caller's picker) and who can read it (public or
// members only; a press offers the two). The caller keeps every value: a choice is reported
// and shows once the caller passes it back. Where menus are still (mvThreadMenusStill) the
// audience shows its face and opens nothing.
//
//   MVThreadPaperLine{.who = MVThreadPaperLine::Who::unnamed("Every thread gets a new name."),
//                     .place = MVThreadPaperLine::Place{.label = "Community",
//                         .shown = MVThreadPaperLine::Place::Shown::named("Sleep"), .pick = pick},
//                     .audience = MVThreadPaperLine::Audience{.isPublic = true, .open = open,
//                         .members = members, .choose = setPublic}}

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadPaperLine {
  // A new made-up name to come (with the sentence that says so), or the one the post has.
  struct Who {
    enum class Kind { unnamed, named };
    Kind kind = Kind::unnamed;
    std::string words;  // the sentence, or the name

    static Who unnamed(std::string sentence) { return {Kind::unnamed, std::move(sentence)}; }
    static Who named(std::string name) { return {Kind::named, std::move(name)}; }
    friend bool operator==(const Who&, const Who&) = default;
  };
  struct Place {
    // Nothing picked (its prompt), a place's name, or a place whose name has not come.
    struct Shown {
      enum class Kind { none, named, unnamed };
      Kind kind = Kind::unnamed;
      std::string words{};

      static Shown none(std::string prompt) { return {Kind::none, std::move(prompt)}; }
      static Shown named(std::string name) { return {Kind::named, std::move(name)}; }
      static Shown unnamed() { return {}; }
      friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::string label;  // what a pickable place is spoken as
    Shown shown{};
    std::optional<MarvaneDesign::MVThreadIcon> icon{};  // none: the grid
    std::function<void()> pick{};                       // none: the place is fixed
  };
  struct Audience {
    struct Choice {
      std::string title;       // its name
      std::string shortWords;  // what the strip shows
      std::string line;        // who can read the post
    };
    bool isPublic = false;
    Choice open{};
    Choice members{};
    std::function<void(bool)> choose{};  // none: the audience is fixed

    const Choice& current() const { return isPublic ? open : members; }
  };

  Who who{};
  std::optional<Place> place{};
  std::optional<Audience> audience{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
