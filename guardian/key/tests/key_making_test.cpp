#include "guardian/key/key_making.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "guardian/key/key_seal_keys.hpp"
#include "platform/crypto/random.hpp"

namespace MacKey {
namespace {

using namespace KeyMaking;

std::string text(const platform::crypto::SecretBytes& secret) {
  return std::string(secret.textView());
}

TEST(KeyMakingPassword, UsesTheAlphabetOverTwentySixPlacesStartingWithThreeA) {
  EXPECT_EQ(alphabet.size(), 55u);
  EXPECT_EQ(text(password(platform::Bytes(16, 0))), std::string(26, 'a'));
  for (int i = 0; i < 50; ++i) {
    const auto random = platform::crypto::randomBytes(16);
    const auto made = text(password(random));
    ASSERT_EQ(made.size(), 26u);
    EXPECT_EQ(made.substr(0, 3), "aaa");
    EXPECT_EQ(made.find_first_not_of(alphabet), std::string::npos);
  }
  // The largest number: 2^128 - 1 in base 55.
  EXPECT_EQ(text(password(platform::Bytes(16, 0xff))).substr(0, 3), "aaa");
  platform::Bytes one(16, 0);
  one.back() = 56;  // 1 * 55 + 1
  EXPECT_EQ(text(password(one)), std::string(24, 'a') + "bb");
}

TEST(KeyMakingPassword, ReadsOnlyTheFirstSixteenBytes) {
  auto random = platform::crypto::randomBytes(16);
  auto longer = random;
  longer.push_back(7);
  longer.push_back(9);
  EXPECT_EQ(text(password(random)), text(password(longer)));
  EXPECT_TRUE(password(platform::Bytes(15, 1)).empty());
}

TEST(KeyMakingNames, FullNames) {
  EXPECT_EQ(fullNameFor("marvanekey"), "Marvane Key");
  EXPECT_EQ(fullNameFor("marvanekey07"), "Marvane Key 7");
  EXPECT_EQ(fullNameFor("marvanekey+3"), "Marvane Key 3");
  EXPECT_EQ(fullNameFor("marvanekeyabc"), "marvanekeyabc");
  EXPECT_EQ(fullNameFor("Marvanekey2"), "Marvanekey2");
}

TEST(KeyMakingNames, PicksTheFirstFreeOrEarlierKeyAccount) {
  EXPECT_EQ(names({}, {}), (Names{"marvanekey", "Marvane Key"}));
  EXPECT_EQ(names({{"marvanekey", "Marvane Key"}}, {"Marvane Key"}),
            (Names{"marvanekey", "Marvane Key"}));
  EXPECT_EQ(names({{"marvanekey", "Someone"}}, {"Someone"}),
            (Names{"marvanekey2", "Marvane Key 2"}));
  EXPECT_EQ(names({}, {"MARVANE KEY"}), (Names{"marvanekey2", "Marvane Key 2"}));
  std::map<std::string, std::string> all;
  for (int n = 1; n <= 20; ++n) {
    all[n == 1 ? "marvanekey" : "marvanekey" + std::to_string(n)] = "left";
  }
  EXPECT_EQ(names(all, {}), (Names{"marvanekey21", "Marvane Key 21"}));
  EXPECT_EQ(shortNameFor({{"marvanekey", "Other"}}), "marvanekey2");
}

TEST(KeyMakingPrompts, FindsThePendingPrompt) {
  EXPECT_EQ(pendingPrompt("hello\n  Password for alice:  "), "Password for alice:");
  EXPECT_EQ(pendingPrompt("User PASSWORD:"), "User PASSWORD:");
  EXPECT_EQ(pendingPrompt("Password for alice:\n"), std::nullopt);
  EXPECT_EQ(pendingPrompt("Name:"), std::nullopt);
  EXPECT_EQ(pendingPrompt("pass\r\nword:"), std::nullopt);
  EXPECT_EQ(pendingPrompt(""), std::nullopt);
}

struct PromptCase {
  const char* prompt;
  std::optional<Secret> secret;
};

TEST(KeyMakingPrompts, ClassifiesWhichPasswordAPromptAsksFor) {
  const PromptCase cases[] = {
      {"  USER PASSWORD:  ", Secret::key},
      {"Password:", std::nullopt},
      {"Password for alice:", Secret::mine},
      {"Enter password for Alice Smith :", Secret::mine},
      {"password for marvanekey2:", Secret::key},
      {"Password for Marvane Key 2:", Secret::key},
      {"Password for Marvane Key:", std::nullopt},
      {"Password for mallory:", std::nullopt},
      {"Password for ALICE:", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(secretForPrompt(c.prompt, "alice", std::string("Alice Smith"), "marvanekey2"),
              c.secret)
        << c.prompt;
  }
  EXPECT_EQ(secretForPrompt("Password for Alice Smith:", "alice", std::nullopt, "marvanekey"),
            std::nullopt);
}

TEST(KeySealKeys, KeyIDsAndTheCurrentKey) {
  const auto id = KeySealKeys::keyID(platform::Bytes(32, 9));
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(KeySealKeys({}).current(), std::nullopt);
  const auto keys = KeySealKeys::fromSetting({"not base64", std::string(43, 'A') + "=", "AAAA"});
  ASSERT_EQ(keys.pinned().size(), 1u);
  EXPECT_EQ(keys.current()->keyID, KeySealKeys::keyID(platform::Bytes(32, 0)));
}

TEST(KeySealKeys, ReadFromAFileOnlyWhenEveryEntryIsAKeyAndNoOneElseCanWriteIt) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("seal-keys-" + std::to_string(::getpid()) + ".json");
  const std::string zeros = std::string(43, 'A') + "=";
  const std::string nines = "CQkJCQkJCQkJCQkJCQkJCQkJCQkJCQkJCQkJCQkJCQk=";
  struct Case {
    const char* name;
    std::string text;
    mode_t mode;
    bool reads;
  };
  const Case cases[] = {
      {"two keys, the first to seal with", "[\"" + nines + "\", \"" + zeros + "\"]", 0644, true},
      {"none: sealing stays off", "[]", 0644, true},
      {"a short key", "[\"AAAA\"]", 0644, false},
      {"not a list", "{\"keys\": []}", 0644, false},
      {"not a text", "[32]", 0644, false},
      {"writable by others", "[\"" + zeros + "\"]", 0666, false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file);
    std::ofstream(file) << c.text;
    ::chmod(file.c_str(), c.mode);
    if (!c.reads) {
      EXPECT_ANY_THROW(KeySealKeys::readFile(file)) << c.name;
      continue;
    }
    const auto keys = KeySealKeys::readFile(file);
    if (keys.pinned().empty()) {
      EXPECT_EQ(keys.current(), std::nullopt) << c.name;
    } else {
      EXPECT_EQ(keys.pinned().size(), 2u) << c.name;
      EXPECT_EQ(keys.current()->x25519, platform::Bytes(32, 9)) << c.name;
    }
  }
  std::filesystem::remove(file);
  EXPECT_ANY_THROW(KeySealKeys::readFile(file)) << "a missing file";
}

}  // namespace
}  // namespace MacKey
