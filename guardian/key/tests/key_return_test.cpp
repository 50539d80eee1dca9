#include "guardian/key/key_return.hpp"

#include <gtest/gtest.h>

#include <set>

#include "guardian/key/device_key_status.hpp"

namespace MacKey {
namespace {

using namespace KeyReturn;
using platform::Date;

TEST(KeyPassword, FourListedWordsAndATwoDigitNumber) {
  const auto& list = KeyPassword::words();
  EXPECT_EQ(std::set<std::string_view>(list.begin(), list.end()).size(), 256u);
  for (auto word : list) {
    EXPECT_GE(word.size(), 3u);
    EXPECT_LE(word.size(), 8u);
  }
  for (int i = 0; i < 40; ++i) {
    const std::string password(KeyPassword::generate().textView());
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto dash = password.find('-'); dash != std::string::npos;
         dash = password.find('-', start)) {
      parts.push_back(password.substr(start, dash - start));
      start = dash + 1;
    }
    parts.push_back(password.substr(start));
    ASSERT_EQ(parts.size(), 5u) << password;
    for (int w = 0; w < 4; ++w) {
      EXPECT_NE(std::find(list.begin(), list.end(), parts[w]), list.end()) << parts[w];
    }
    const int number = std::stoi(parts[4]);
    EXPECT_GE(number, 10);
    EXPECT_LE(number, 99);
  }
  std::mt19937_64 one(7), two(7);
  EXPECT_EQ(KeyPassword::generate(one).textView(), KeyPassword::generate(two).textView());
  EXPECT_EQ(KeyPassword::compose({0, 255, 1, 2}, 10).textView(), "acorn-wren-amber-anchor-10");
}

TEST(KeyReturnStep, FirstMatchWins) {
  const ServerState sealed = Sealed{Date(10), std::nullopt};
  const ServerState released = Released{{"a", "b"}, Reason::partner};
  for (const ServerState& server :
       {sealed, released, ServerState{Unknown{}}, ServerState{None{}}}) {
    EXPECT_EQ(step(KeyWay::ally, server, false, true), Step{AdminAgain{}});
    EXPECT_EQ(step(KeyWay::ally, server, true, true), Step{AskYourAlly{}});
  }
  EXPECT_EQ(step(KeyWay::made, released, true, true), Step{Releasing{}});
  const Step back = Released{{"a", "b"}, Reason::partner};
  EXPECT_EQ(step(KeyWay::made, released, false, std::nullopt), back);
  EXPECT_EQ(step(KeyWay::shown, sealed, true, false), Step(Sealed{Date(10), std::nullopt}));
  EXPECT_EQ(step(KeyWay::shown, None{}, false, std::nullopt), Step{Unreachable{}});
  EXPECT_TRUE(mayForget(released, false, true));
  EXPECT_FALSE(mayForget(released, true, true));
  EXPECT_FALSE(mayForget(released, false, std::nullopt));
  EXPECT_FALSE(mayForget(sealed, false, true));
  EXPECT_EQ(ordered({"x", "y", "x", "z", "y"}), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_TRUE(ordered({}).empty());
}

std::optional<DeviceKeyStatus::Status> status(std::string_view body) {
  return DeviceKeyStatus::read(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

TEST(DeviceKeyStatus, ReadsSealedAndReleasedStates) {
  const Date until(1'798'761'600);  // 2027-01-01T00:00:00Z
  EXPECT_EQ(status(R"({"data":{"state":"sealed","sealed_until":"2027-01-01T00:00:00Z"}})"),
            (DeviceKeyStatus::Status{Sealed{until, std::nullopt}, std::nullopt}));
  const auto withFraction =
      status(R"({"data":{"state":"sealed","sealed_until":"2027-01-01T01:00:00.500+01:00",)"
             R"("wait_ready_at":"soon","envelope_digest":"ABC"}})");
  ASSERT_TRUE(withFraction);
  EXPECT_EQ(withFraction->state, ServerState(Sealed{until.adding(0.5), std::nullopt}));
  EXPECT_EQ(withFraction->digest, "ABC");
  for (const char* absent :
       {R"({"data":{"state":"sealed"}})",
        R"({"data":{"state":"sealed","sealed_until":"tomorrow"}})",
        R"({"data":{"state":"Sealed","sealed_until":"2027-01-01T00:00:00Z"}})",
        R"({"state":"sealed","sealed_until":"2027-01-01T00:00:00Z"})", "not json",
        R"({"data":{"state":"released","passwords":[]}})", R"({"data":{"state":"released"}})",
        R"({"data":{"state":"sealed","sealed_until":"2027-02-30T00:00:00Z"}})"}) {
    EXPECT_EQ(status(absent), std::nullopt) << absent;
  }
  EXPECT_EQ(status(R"({"data":{"state":"released","passwords":["p","q","p"],"reason":"odd"}})"),
            (DeviceKeyStatus::Status{Released{{"p", "q"}, Reason::emergency}, std::nullopt}));
  EXPECT_EQ(status(R"({"data":{"state":"released","passwords":["p"],"reason":"wait"}})")->state,
            ServerState(Released{{"p"}, Reason::wait}));
}

TEST(DeviceKeyStatus, ReadsErrorBodies) {
  const auto refusal = [](std::string_view body) {
    return DeviceKeyStatus::refusal(
        platform::ByteView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
  };
  EXPECT_EQ(refusal(R"({"error":"no device","code":4})"), "no device");
  EXPECT_EQ(refusal(R"({"error":4})"), std::nullopt);
}

}  // namespace
}  // namespace MacKey
