#pragma once

// At the accessibility text sizes a bar's small buttons cannot grow with the reader's text:
// held, such a button shows its glyph and title large in a panel in the middle of the page,
// for as long as it is held. Released on the button, the button still does what it does; the
// panel never takes a hit.
//
//   page.modifier(mvLargeContentViewer())                          // once, around the page
//   button.modifier(mvLargeContent({.glyph = [](double side) {     // each small piece in it
//                                      return ui::View(MVThreadGlyph{MVThreadIcon::pencil,
//                                                                    side, 2.4, MVColor::text});
//                                    },
//                                    .title = "New thread"}))
//
// The holds belong to the page that shows the panel, as the side-swipe holds do: a window that
// closes takes them with it. Below the accessibility sizes, and outside a page with a viewer,
// a piece is left as it is.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "agent/ui/environment.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// What a held piece shows large: its glyph drawn `side` points square (none: the title alone),
// and its title.
struct MVLargeContent {
  std::function<ui::View(double side)> glyph{};
  std::string title;
};

// The piece held now on a page, and since when on the motion clock.
class MVLargeContentHolds final : public ui::Observable {
 public:
  using Id = std::uint64_t;
  // How long a piece is held before the panel shows, in seconds.
  static constexpr double kDelay = 0.5;

  Id newId() { return ++lastId_; }
  // A new hold takes the place of any other: one pointer holds one piece.
  void hold(Id id, MVLargeContent content, double now);
  // Only the piece that holds lets go; a late release of another changes nothing.
  void release(Id id);
  bool isHeld() const { return held_.has_value(); }
  // Since when the piece held has been held (none while nothing is).
  std::optional<double> heldSince() const;
  // What the panel shows at `now`: the held piece once it has been held kDelay.
  const MVLargeContent* shown(double now) const;

 private:
  struct Held {
    Id id;
    MVLargeContent content;
    double since;
  };
  Id lastId_ = 0;
  std::optional<Held> held_;
};

// The page's holds, for the pieces inside it; none outside a page with a viewer.
struct mvLargeContentHolds {
  using Value = std::shared_ptr<MVLargeContentHolds>;
  static Value defaultValue() { return nullptr; }
};

// Whether the reader's text size is one at which held pieces show large: the accessibility
// sizes.
bool mvShowsLargeContent(const ui::EnvironmentValues& env);

// The panel itself: the glyph 64 points square over the title, centred, at one size whatever
// the reader's text size. Hidden from assistive technologies (the piece is read instead).
struct MVLargeContentPanel {
  MVLargeContent content;
  ui::View body(ui::Context& ctx) const;
};

// A piece that shows `content` large while held, at the accessibility sizes.
ui::ViewModifier mvLargeContent(MVLargeContent content);
// The page that shows the panel of the piece held inside it, over its middle. A page that
// keeps its own holds passes them; else the viewer keeps them.
ui::ViewModifier mvLargeContentViewer(std::shared_ptr<MVLargeContentHolds> holds = nullptr);

}  // namespace MarvaneDesign
