#pragma once

// One action of a thread post or reply: its line glyph with the title (and count) beside it,
// at least 44 points tall, in ink while the action is on. The helpful glyph bounces each time
// the mark changes (still under reduce motion). The `more` kind shows its glyph alone, at least
// 44 × 44, and opens its menu on a press instead of performing.
//
//   MVThreadActionButton{.action = MVThreadAction::helpful("Helpful", "12", true, mark),
//                        .look = MVThreadActionButton::Look::post}

#include "agent/kit/threads/thread_action.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadActionButton {
  // The larger look under an opening post, the smaller under a reply.
  enum class Look { post, reply };

  MarvaneDesign::MVThreadAction action;
  Look look = Look::post;

  // The words beside the glyph: none for `more`, else the title and the count apart by one
  // space.
  static std::string labelText(const MarvaneDesign::MVThreadAction& action);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
