#pragma once

// Wrappers that take the newer looks of the system where the running system has them
// (version 26.0.0 or later) and older forms elsewhere. The running system's version is
// passed in and tested on every call; this desktop has none of the newer looks, so it
// answers as an older system unless a caller says otherwise:
//
//   mvToolbar(page, true, items)                          // this desktop: the older form
//   mvToolbar(page, true, items, MVSystemVersion{26, 0, 0})  // the newer one

#include <string>
#include <vector>

#include "agent/ui/environment.hpp"
#include "agent/ui/toolbar.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVSystemVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
  friend auto operator<=>(const MVSystemVersion&, const MVSystemVersion&) = default;

  // The first version with the newer looks.
  static constexpr MVSystemVersion newerLooks() { return {26, 0, 0}; }
  // This desktop's answer: the looks of the oldest system the kit supports.
  static constexpr MVSystemVersion desktop() { return {15, 4, 0}; }
  bool hasNewerLooks() const { return *this >= newerLooks(); }
};

// Opens `url` with the environment's action, asking for in-app presentation on newer
// systems; reports nothing back.
void mvOpenInApp(const ui::OpenURLAction& openURL, const std::string& url,
                 MVSystemVersion system = MVSystemVersion::desktop());

// Buttons inside take the prominent style: a glass capsule on newer systems, a bordered
// rounded face in the tint on older ones.
ui::View mvProminentButtonStyle(ui::View view, MVSystemVersion system = MVSystemVersion::desktop());

// A scrolling view whose top edge fades softly on newer systems; unchanged on older ones.
ui::View mvSoftTopEdge(ui::View view, MVSystemVersion system = MVSystemVersion::desktop());

// A toolbar of the caller's items, after a flexible spacer when `leadingSpacer`: on newer
// systems a toolbar spacer and the items without their shared background, on older ones
// an automatic item holding a spacer and the items as they are.
ui::View mvToolbar(ui::View view, bool leadingSpacer, std::vector<ui::ToolbarItem> items,
                   MVSystemVersion system = MVSystemVersion::desktop());
// The items mvToolbar gives the toolbar.
std::vector<ui::ToolbarItem> mvToolbarItems(bool leadingSpacer, std::vector<ui::ToolbarItem> items,
                                            MVSystemVersion system);

// A view (usually a symbol) that is shown and hidden: drawn on from its leading edge on
// newer systems, faded in and out on older ones.
ui::View mvDrawOnTransition(ui::View view, MVSystemVersion system = MVSystemVersion::desktop());

}  // namespace MarvaneDesign
