#include "platform/codesign/sealed_group.hpp"

#include <grp.h>

#include <string>
#include <vector>

namespace platform::codesign {

std::optional<gid_t> findSealedGroup() {
  const std::string name(kSealedGroupName);
  std::vector<char> buffer(16 * 1024);
  group entry{};
  group* found = nullptr;
  if (::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr) {
    return std::nullopt;
  }
  return found->gr_gid;
}

}  // namespace platform::codesign
