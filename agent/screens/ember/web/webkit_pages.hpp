#pragma once

// The celebration player's web views on the desktop: WebKitGTK web views shown in the GTK
// window host's windows. Only this library links WebKit; its header carries none of it.
//
//   auto pages = MarvaneEmber::makeWebKitPages({});
//   EmberCelebration stage({.pages = *pages, .page = bundle.player(), ...});
//
// Each web view has an ephemeral web context of its own (nothing of the page is kept on
// disk), posts the page's messages to the handler "ember" as JSON, runs the font script at
// document start in the main frame, and asks for a user's action before any media plays.
// A host is a box over its window's views (GtkEmbedding) on the page's dark background; it
// passes the pointer through to the views below, and so does the web view inside it.
// Everything runs on the interface thread, the one GTK runs on.

#include <memory>

#include "agent/screens/ember/ember_celebration.hpp"

namespace MarvaneEmber {

struct WebKitPagesOptions {
  // The web content processes run in WebKit's sandbox. Only tests turn it off, where a
  // container cannot start it.
  bool sandboxed = true;
};

std::unique_ptr<CelebrationPages> makeWebKitPages(WebKitPagesOptions options);

}  // namespace MarvaneEmber
