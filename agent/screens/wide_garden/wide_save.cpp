/*
 * Hands the whole job to the platform's `saveCopy`, moving `done` into it so the outcome reaches
 * the caller unchanged.
 */
#include "agent/screens/wide_garden/wide_save.hpp"

#include <utility>

namespace MarvaneWideGarden::MVWideSave {

void save(platform::save_panel::SavePanel& panel, const std::filesystem::path& file,
          const std::string& name, std::function<void(Outcome)> done) {
  platform::save_panel::saveCopy(panel, file, name, std::move(done));
}

}  // namespace MarvaneWideGarden::MVWideSave
