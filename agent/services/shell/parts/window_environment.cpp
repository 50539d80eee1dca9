/*
 * Fills one set of environment values from the parts the root gives. Most are stored as they stand
 * at the time of the call, while the words are looked up in the language object each time a view
 * asks. The mascot's values are added only when its bundle was found.
 */
#include "agent/services/shell/parts/window_environment.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/ui/locale_environment.hpp"

namespace MarvaneShell {

ui::EnvironmentValues windowEnvironment(const WindowEnvironmentParts& parts) {
  ui::EnvironmentValues environment;
  environment.set<MarvaneDesign::appLanguage>(parts.language.current());
  environment.set<ui::UserLocaleKey>(parts.userLocale);
  environment.set<ui::TimeZoneKey>(parts.timeZone);
  environment.set<ui::AppLocaleKey>(parts.language.locale());
  // The capture refers to the language object itself, not to `parts`. The parts may go after the
  // call, but the language must outlive every copy of this environment.
  environment.set<MarvaneDesign::mvWords>(
      [&language = parts.language](std::string_view key) { return language.localized(key); });
  environment.set<MarvaneDesign::mvFormatters>(parts.formatters);
  environment.set<MarvaneDesign::mvPhotoMemory>(parts.photos);
  environment.set<MarvaneDesign::mvVoiceNotePlayer>(parts.voiceNotes);
  environment.set<MarvaneLearn::mvLearnArt>(parts.learnArt);
  // For a bundle that was not found, both mascot keys stay unset.
  if (const auto* ember = std::get_if<MarvaneEmber::EmberBundle>(&parts.ember)) {
    // One runtime is made per call and held by shared pointer, so copies of this environment share
    // it.
    environment.set<MarvaneEmber::emberRuntime>(
        std::make_shared<MarvaneEmber::EmberRuntime>(*ember));
    environment.set<MarvaneEmber::emberPictures>(MarvaneEmber::picturesIn(ember->folder));
  }
  return environment;
}

}  // namespace MarvaneShell
