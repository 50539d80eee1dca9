#include "agent/services/shell/parts/guide_parts.hpp"

#include <exception>

#include "agent/media/image_decoder.hpp"

namespace MarvaneShell {

namespace {

// The guide's disc is 44 points across; twice that covers a display scale of 2.
constexpr MarvaneMedia::Bucket kAgentPictureSide = 96;

}  // namespace

void LoggedAnnouncer::announce(const std::string& text, ui::AnnouncementPriority priority) {
  log_.notice("announced%{public}s: %{public}s",
              {platform::logPublic(priority == ui::AnnouncementPriority::high ? " at once" : ""),
               platform::logPublic(text)});
}

MarvaneMedia::SharedBitmap agentPicture(const MarvaneEmber::EmberBundleSearch& ember,
                                        MarvaneMedia::DecodeBudget& budget,
                                        const platform::Logger& log) {
  const auto* bundle = std::get_if<MarvaneEmber::EmberBundle>(&ember);
  if (bundle == nullptr) {
    log.error("no picture of the agent: %{public}s",
              {platform::logPublic(std::get<MarvaneEmber::EmberBundleMissing>(ember).message)});
    return nullptr;
  }
  try {
    return MarvaneMedia::MediaDecoder::decode(bundle->picture("EmberCheer0"), kAgentPictureSide,
                                              budget)
        ->sharedBitmap();
  } catch (const std::exception& failure) {
    log.error("no picture of the agent: %{public}s", {platform::logPublic(failure.what())});
    return nullptr;
  }
}

}  // namespace MarvaneShell
