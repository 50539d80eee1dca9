/*
 * Checks the rule for service names against a table of accepted and refused strings, and checks
 * that the length limit leaves room for the longest real name.
 */
#include "platform/xpc/service_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform::xpc {
namespace {

TEST(ServiceName, TakesLettersDigitsDotsAndDashesOnly) {
  // Names become file names in the services folder, where "." and ".." already mean directories;
  // "..." is an ordinary name. The explicit length 3 keeps the NUL inside the string, which would
  // otherwise end at "a".
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"R5KX8WQ3TE.in.corvella.marvane.mac.net.v1.b698", true},
      {"in.corvella.marvane.mac.guardian.key", true},
      {"a-b.C9", true},
      {"...", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"../x", false},
      {"a b", false},
      {"a_b", false},
      {"na\xc3\xafve", false},
      {std::string("a\0b", 3), false},
      {std::string(kMaxServiceNameLength, 'a'), true},
      {std::string(kMaxServiceNameLength + 1, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidServiceName(c.name), c.valid) << c.name;
}

TEST(ServiceName, LongestNetworkNameFits) {
  // Team, store prefix and a build of 32 characters: the longest name the
  // system looks for.
  const std::string longest =
      "R5KX8WQ3TE.in.corvella.marvane.mac.store.net.v1.b" + std::string(32, '9');
  // 49 characters plus 32 make 81, so kMaxServiceNameLength cannot go below that.
  EXPECT_TRUE(isValidServiceName(longest));
}

}  // namespace
}  // namespace platform::xpc
