// The locales views write in travel down the tree as environment values.

#include "agent/ui/locale_environment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// The locales travel down the tree as environment values, empty (the process's own) until
// a view sets them; a view inside may set its own.
TEST(LocaleEnvironment, LocalesReachTheViewsInside) {
  testkit::Fixture f;
  std::vector<std::string> seen;
  struct Reader {
    std::vector<std::string>* seen;
    View body(Context& ctx) const {
      const EnvironmentValues& env = ctx.environment();
      seen->push_back(env.get<UserLocaleKey>() + "|" + env.get<TimeZoneKey>() + "|" +
                      env.get<AppLocaleKey>());
      return Text("x");
    }
  };
  Harness plain(View(Reader{&seen}), f.options({100, 100}));
  plain.update();
  Harness set(
      VStack({View(Reader{&seen}), View(Reader{&seen}).environment<AppLocaleKey>("sr-Latn")})
          .environment<UserLocaleKey>("de-DE")
          .environment<TimeZoneKey>("Europe/Berlin")
          .environment<AppLocaleKey>("fr"),
      f.options({100, 100}));
  set.update();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "||");
  EXPECT_NE(std::find(seen.begin(), seen.end(), "de-DE|Europe/Berlin|fr"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "de-DE|Europe/Berlin|sr-Latn"), seen.end());
}

}  // namespace
