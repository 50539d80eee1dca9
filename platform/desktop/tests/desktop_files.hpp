#pragma once

// Desktop entries written by the desktop tests into folders of their own.

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::desktop::testing {

// Writes <dataFolder>/applications/<relative> (folders made as needed).
inline void writeDesktopFile(const std::filesystem::path& dataFolder, const std::string& relative,
                             const std::string& text) {
  const auto path = dataFolder / "applications" / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// An application's entry with a name, a command line and further lines.
inline std::string applicationEntry(const std::string& name, const std::string& exec,
                                    const std::string& more = {}) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + more;
}

}  // namespace platform::desktop::testing
