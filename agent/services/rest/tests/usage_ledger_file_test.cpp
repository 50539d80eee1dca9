// The usage ledger's file: what stands at its name and does not read is moved aside and logged
// so saving works again, the leftovers of cut saves go at load, and a failing save is logged
// once.

#include "agent/services/rest/usage_ledger_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/fs/atomic_writer.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneRest {
namespace {

namespace fs = std::filesystem;

class UsageLedgerFileTest : public ::testing::Test {
 protected:
  UsageLedgerFileTest()
      : folder_(fs::temp_directory_path() /
                ("usage-ledger-file-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~UsageLedgerFileTest() override { fs::remove_all(folder_); }

  UsageLedgerFile file() {
    return UsageLedgerFile(folder_, platform::Logger(sink_, "in.corvella.marvane.agent", "usage"));
  }
  void put(const std::string& bytes) {
    std::ofstream(folder_ / "usage.json", std::ios::binary) << bytes;
  }

  const UsageLedger ledger_{{{"2026-03-07", {{"org.sample.editor", 330}}}}};
  fs::path folder_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
};

TEST_F(UsageLedgerFileTest, ASavedLedgerLoadsAsItWasAndNothingIsMoved) {
  ASSERT_TRUE(file().save(ledger_));
  EXPECT_EQ(file().load(), ledger_);
  EXPECT_FALSE(fs::exists(folder_ / "usage.json.damaged"));
  EXPECT_TRUE(sink_->entries().empty());
  // No file at all is an empty ledger, and no damage.
  fs::remove(folder_ / "usage.json");
  EXPECT_EQ(file().load(), UsageLedger{});
  EXPECT_TRUE(sink_->entries().empty());
}

TEST_F(UsageLedgerFileTest, WhatDoesNotReadIsMovedAsideAndLoggedAndTheNextSaveWrites) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(folder_ / "usage.json" / "inside"); }},
      {"damaged bytes", [&] { put(std::string("\x9c{\"days\":", 9)); }},
      {"no ledger", [&] { put(R"({"months":{}})"); }},
      {"over the cap", [&] { put(std::string(UsageLedgerFile::maxSize + 1, ' ')); }},
      {"a link", [&] { fs::create_symlink(folder_ / "elsewhere.json", folder_ / "usage.json"); }},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    sink_->clear();
    c.make();
    auto usage = file();
    EXPECT_EQ(usage.load(), UsageLedger{}) << c.what;
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder_ / "usage.json.damaged"))) << c.what;
    EXPECT_EQ(sink_->entries().size(), 1u) << c.what;
    EXPECT_TRUE(usage.save(ledger_)) << c.what;
    EXPECT_EQ(file().load(), ledger_) << c.what;
  }
}

TEST_F(UsageLedgerFileTest, TheLeftoversOfCutSavesGoAtLoad) {
  for (const char* name : {".usage.json.tmp-0123456789abcdef", ".warned.json.tmp-0123456789abcdef"})
    std::ofstream(folder_ / name) << "part of a save";
  ASSERT_TRUE(file().save(ledger_));
  EXPECT_EQ(file().load(), ledger_);
  EXPECT_FALSE(fs::exists(folder_ / ".usage.json.tmp-0123456789abcdef"));
  EXPECT_TRUE(fs::exists(folder_ / ".warned.json.tmp-0123456789abcdef"))
      << "another writer's file is not the ledger's to clear";
}

TEST_F(UsageLedgerFileTest, AFailingSaveIsLoggedOnceUntilOneSucceeds) {
  fs::create_directories(folder_ / "usage.json");
  auto usage = file();
  EXPECT_FALSE(usage.save(ledger_));
  EXPECT_FALSE(usage.save(ledger_));
  EXPECT_EQ(sink_->entries().size(), 1u);
  fs::remove(folder_ / "usage.json");
  EXPECT_TRUE(usage.save(ledger_));
  fs::create_directories(folder_ / "blocked");
  fs::rename(folder_ / "usage.json", folder_ / "blocked" / "usage.json");
  fs::create_directories(folder_ / "usage.json");
  EXPECT_FALSE(usage.save(ledger_));
  EXPECT_EQ(sink_->entries().size(), 2u);
}

}  // namespace
}  // namespace MarvaneRest
