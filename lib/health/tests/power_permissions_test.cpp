/*
 * Pins the permission list of each power in each edition: the first test names the expected lists,
 * the second sweeps all powers, so one that starts asking for a permission fails here until it is
 * listed.
 */
#include "lib/health/power_permissions.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PowerPermissionsTest, WhatEachFeatureNeeds) {
  // ElementsAre matches the whole list, so an extra permission fails as well as a missing one.
  EXPECT_THAT(permissionsFor(Power::aiShield, MacEdition::direct),
              ElementsAre(MacPermission::screenRecording));
  EXPECT_THAT(permissionsFor(Power::pageGuard, MacEdition::direct),
              ElementsAre(MacPermission::accessibility));
  for (const MacEdition edition : {MacEdition::direct, MacEdition::store}) {
    EXPECT_THAT(permissionsFor(Power::adultBlocker, edition), IsEmpty());
  }
}

TEST(PowerPermissionsTest, TheStoreEditionNeedsNoneForWhatItLacks) {
  for (const Power power : allCases<Power>()) {
    // Puts the power's word into a failure message, since the loop repeats the same assertions.
    SCOPED_TRACE(rawValue(power));
    if (power != Power::aiShield && power != Power::pageGuard) {
      EXPECT_THAT(permissionsFor(power, MacEdition::direct), IsEmpty());
    }
    EXPECT_THAT(permissionsFor(power, MacEdition::store), IsEmpty());
  }
}

}  // namespace
}  // namespace MacHealth
