#pragma once

// The page a writer passes before a thread goes out in public: the mascot, a title and an
// explanation, the caller's points, the adult confirmation, the post action (off until the
// confirmation is ticked), an optional second action and a close control. A full page with its
// action bar at the foot on the phone layout; a sheet body ending in the wide sheet foot, with
// Return posting and Escape closing, on the wide one.
//
//   MVThreadConsentPage{.title = "Post in public?", .line = line, .points = points,
//                       .adultLabel = "I’m 18 or older", .adult = adult, .post = "Post",
//                       .closeLabel = "Close", .onPost = post, .onClose = close,
//                       .ember = ui::View(MVEmberStill{})}
//
// While the post is under way neither a tap nor Return posts again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVConsentPoint {
  MarvaneDesign::MVThreadIcon glyph = MarvaneDesign::MVThreadIcon::globe;
  std::string title;
  std::string line;
};

struct MVThreadConsentPage {
  std::string title;
  std::string line;
  std::vector<MVConsentPoint> points{};
  std::string adultLabel;
  ui::Binding<bool> adult;
  std::string post;
  bool busy = false;
  std::optional<std::string> keepPrivate{};
  std::string closeLabel;
  std::function<void()> onPost{};
  std::function<void()> onKeepPrivate{};  // the second action shows only with its label too
  std::function<void()> onClose{};
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
