#pragma once

// What the guide beside a browser takes from the agent on this desktop: the voice of its
// announcements and the agent's own picture at its head.
//
//   LoggedAnnouncer voice(basics.logFor("guides"));
//   auto icon = agentPicture(basics.emberBundle(), basics.decodeBudget);

#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/media/decode_budget.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/ui/recorders.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneShell {

// The window host speaks to no screen reader of another process here, so what the guide would
// announce goes to the log, where a person helping or a test reads it.
class LoggedAnnouncer final : public ui::Announcer {
 public:
  explicit LoggedAnnouncer(platform::Logger log) : log_(std::move(log)) {}
  void announce(const std::string& text, ui::AnnouncementPriority priority) override;

 private:
  platform::Logger log_;
};

// The agent's picture: the mascot's cheering still from its bundle, decoded small; null when
// the bundle or the picture cannot be read (the guide's disc stays empty, and the log says why).
MarvaneMedia::SharedBitmap agentPicture(const MarvaneEmber::EmberBundleSearch& ember,
                                        MarvaneMedia::DecodeBudget& budget,
                                        const platform::Logger& log);

}  // namespace MarvaneShell
