#include "agent/services/shell/agent_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/json/json.hpp"

namespace MarvaneShell {
namespace {

std::string readText(const std::filesystem::path& file) {
  auto bytes = platform::fs::readFile(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(AgentStoreTest, UsageLeavesOutSecondsThatAreNotFinite) {
  platform::fs::testing::TemporaryFolder folder;
  const AgentStore store([&] { return folder.path(); });
  store.writeUsage({{"2026-12-19",
                     {{"org.example.game", 640.5},
                      {"org.example.broken", std::numeric_limits<double>::quiet_NaN()},
                      {"org.example.forever", std::numeric_limits<double>::infinity()}}}});
  const auto text = readText(folder.path() / AgentStore::kUsage);
  EXPECT_EQ(text, R"({"days":{"2026-12-19":{"org.example.game":640.5}}})");
  // What is written reads back whole.
  EXPECT_TRUE(platform::json::tryParse(platform::toBytes(text)));
}

TEST(AgentStoreTest, WarnedRecordRoundTripsAndAFailedWriteKeepsTheOldFile) {
  platform::fs::testing::TemporaryFolder folder;
  const AgentStore store([&] { return folder.path(); });
  EXPECT_EQ(store.readWarned(), std::nullopt);
  const AgentStore::Warned warned{.day = "2026-12-19", .apps = {"b.app", "a.app"}};
  store.writeWarned(warned);
  EXPECT_EQ(store.readWarned(), warned);
  EXPECT_EQ(readText(folder.path() / AgentStore::kWarned),
            R"({"apps":["a.app","b.app"],"day":"2026-12-19"})");

  const AgentStore gone([&] { return folder.path() / "missing"; });
  gone.writeWarned({.day = "2026-12-20"});  // ignored
  EXPECT_EQ(store.readWarned(), warned);
}

}  // namespace
}  // namespace MarvaneShell
