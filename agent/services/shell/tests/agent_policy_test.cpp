#include "agent/services/shell/agent_policy.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneShell {
namespace {

namespace fs = std::filesystem;
using MacPolicy::PolicyDocument;

// The extension's service, answered by hand.
class ScriptedSource final : public PolicySource {
 public:
  void askPolicy(std::function<void(std::optional<platform::Bytes>)> done) override {
    pending.push_back(std::move(done));
  }
  void answer(std::optional<platform::Bytes> data) {
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(std::move(data));
  }
  std::vector<std::function<void(std::optional<platform::Bytes>)>> pending;
};

PolicyDocument versioned(std::int64_t version) {
  PolicyDocument document;
  document.version = version;
  return document;
}

class AgentPolicyTest : public testing::Test {
 protected:
  AgentPolicyTest()
      : main_(clock_), policy_(source_, store(), paths_, main_, [this](const fs::path& path) {
          ++attributeReads_;
          return MacIPC::RootOwnedFile::fileSystemAttributes(path);
        }) {}

  AgentStore store() const {
    return AgentStore([folder = shared_.path()] { return folder; });
  }
  fs::path rootCopy() const { return MacIPC::RootOwnedFile::policy(paths_); }
  void writeRootCopy(const PolicyDocument& document) {
    MacIPC::RootOwnedFile::write(MacIPC::IPCMessage::encode(document), rootCopy());
  }
  std::optional<platform::Bytes> mirror() const {
    auto bytes = platform::fs::readFileIfPresent(shared_.path() / AgentStore::kPolicyMirror);
    return bytes && *bytes ? std::optional(**bytes) : std::nullopt;
  }
  void answer(std::optional<platform::Bytes> data) {
    source_.answer(std::move(data));
    main_.runUntilIdle();
  }

  platform::fs::testing::TemporaryFolder root_;
  platform::fs::testing::TemporaryFolder shared_;
  platform::Paths paths_{root_.path()};
  platform::ManualClock clock_;
  platform::ManualExecutor main_;
  ScriptedSource source_;
  int attributeReads_ = 0;
  AgentPolicy policy_;
};

TEST_F(AgentPolicyTest, BeforeAnyAnswerTheGuardiansCopyIfTrustedElseTheDefault) {
  if (::geteuid() != 0) GTEST_SKIP() << "the guardian's copy is root's";
  EXPECT_EQ(policy_.current(), PolicyDocument{});
  writeRootCopy(versioned(7));
  EXPECT_EQ(policy_.current().version, 7);
  ASSERT_EQ(::chmod(rootCopy().c_str(), 0664), 0);
  EXPECT_EQ(policy_.current(), PolicyDocument{});
  ASSERT_EQ(::chmod(rootCopy().c_str(), 0644), 0);
  ASSERT_EQ(::chmod(rootCopy().parent_path().c_str(), 0775), 0);
  EXPECT_EQ(policy_.current(), PolicyDocument{});
}

TEST_F(AgentPolicyTest, TheGuardiansCopyIsReadAgainOnlyWhenItChanged) {
  if (::geteuid() != 0) GTEST_SKIP() << "the guardian's copy is root's";
  writeRootCopy(versioned(1));
  EXPECT_EQ(policy_.current().version, 1);
  const int reads = attributeReads_;
  EXPECT_GT(reads, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(policy_.current().version, 1);
  EXPECT_EQ(attributeReads_, reads);  // not read again while unchanged
  // A new copy takes a new file: read again at once.
  writeRootCopy(versioned(2));
  EXPECT_EQ(policy_.current().version, 2);
  fs::remove(rootCopy());
  EXPECT_EQ(policy_.current(), PolicyDocument{});
}

TEST_F(AgentPolicyTest, AnAnswerWinsForGoodAndIsMirroredByteForByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "the guardian's copy is root's";
  writeRootCopy(versioned(1));
  // Bytes as the extension sent them, spacing and all: the mirror is not a re-encoding.
  const std::string sent = " " + platform::json::dump(platform::json::toJson(versioned(9))) + "\n";
  policy_.refresh();
  answer(platform::toBytes(sent));
  EXPECT_EQ(policy_.current().version, 9);
  EXPECT_EQ(mirror(), platform::toBytes(sent));

  // The extension goes away and answers garbage: the last answer and the mirror stay.
  policy_.refresh();
  answer(std::nullopt);
  policy_.refresh();
  answer(platform::toBytes("{not json"));
  EXPECT_EQ(policy_.current().version, 9);
  EXPECT_EQ(mirror(), platform::toBytes(sent));
  // The guardian's copy is no longer consulted.
  writeRootCopy(versioned(20));
  EXPECT_EQ(policy_.current().version, 9);
}

TEST_F(AgentPolicyTest, AnswersApplyInTheOrderTheyArrive) {
  policy_.refresh();
  policy_.refresh();
  source_.answer(platform::json::encode(versioned(3)));
  answer(platform::json::encode(versioned(2)));
  EXPECT_EQ(policy_.current().version, 2);
}

// The app watch's refresh: told on the main thread once the answer is in force, or once none
// came, so that it judges by the newest policy.
TEST_F(AgentPolicyTest, ARefreshWithACompletionTellsOnceTheAnswerIsInForce) {
  std::vector<std::int64_t> seen;
  const auto done = [&] { seen.push_back(policy_.current().version); };
  policy_.refresh(done);
  source_.answer(platform::json::encode(versioned(4)));
  EXPECT_TRUE(seen.empty());  // on the main thread, not the reply's
  main_.runUntilIdle();
  EXPECT_EQ(seen, (std::vector<std::int64_t>{4}));
  policy_.refresh(done);
  answer(std::nullopt);
  policy_.refresh(done);
  answer(platform::toBytes("{not json"));
  EXPECT_EQ(seen, (std::vector<std::int64_t>{4, 4, 4}));
}

}  // namespace
}  // namespace MarvaneShell
