#pragma once

// A temporary folder of small executable scripts that stand in for system
// tools in tests. The scripts are started directly (by their "#!" line),
// exactly as the runners start a real tool.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::tools {

class ScriptFolder {
 public:
  ScriptFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tools-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~ScriptFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScriptFolder(const ScriptFolder&) = delete;
  ScriptFolder& operator=(const ScriptFolder&) = delete;

  // An executable /bin/sh script with the given body; its absolute path.
  std::string script(const std::string& name, const std::string& body) {
    const auto path = folder_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0700);
    return path.string();
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace platform::tools
