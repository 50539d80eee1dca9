#pragma once

// What every window of the agent hands down its views, written once by the root for the window
// host: the interface language, the kit's words in it, the one cache of the locale's formatters,
// the user's and the app's locales and the time zone, the memory of people's pictures, the lesson
// pictures' link, and the mascot's runtime and stills when the mascot's bundle was found.
//
//   ui::HostOptions{.environment = windowEnvironment({.language = language, ...}), ...}

#include <memory>
#include <optional>
#include <string>

#include "agent/core/app_language.hpp"
#include "agent/kit/chat/voice_note.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/learn/learn_art_link.hpp"
#include "agent/ui/environment.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneShell {

struct WindowEnvironmentParts {
  const MarvaneCore::AppLanguage& language;
  // The user's locale ("de-CH") and time zone ("Europe/Zurich"), for numbers, dates and times.
  std::string userLocale;
  std::string timeZone;
  const platform::text::Formatters& formatters;
  const MarvaneEmber::EmberBundleSearch& ember;
  std::shared_ptr<MarvaneMedia::PhotoMemory> photos;
  MarvaneDesign::mvVoiceNotePlayer::Value voiceNotes;  // the playing voice-note view
  // The lesson pictures' one link.
  std::shared_ptr<MarvaneLearn::MVLearnArtLink> learnArt{};
};

ui::EnvironmentValues windowEnvironment(const WindowEnvironmentParts& parts);

}  // namespace MarvaneShell
