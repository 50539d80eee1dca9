#pragma once

// A temporary system root with one user, for the core models' tests.

#include <filesystem>

#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneCore::testing {

struct TemporaryHome {
  platform::fs::testing::TemporaryFolder root;
  platform::Paths paths{root.path(), platform::User{.uid = 501, .home = "/home/ann"}};
};

// The folder of the module's shipped resources.
inline std::filesystem::path shippedResources() { return MARVANE_CORE_RESOURCES; }

}  // namespace MarvaneCore::testing
