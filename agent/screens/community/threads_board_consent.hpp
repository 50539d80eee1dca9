#pragma once

// A board of the consent page shown before posting in public, in English or Arabic, before a
// thread or before a reply (which offers no members-only choice in English). The adult
// confirmation works; every other action does nothing.
//
//   ui::View(MVThreadsBoardConsent{.replying = true})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardConsent {
  enum class Before : bool { thread, reply };

  bool rtl = false;  // the Arabic page; the host sets the direction
  Before before = Before::thread;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
