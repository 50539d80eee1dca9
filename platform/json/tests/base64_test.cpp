#include "platform/json/base64.hpp"

#include <gtest/gtest.h>

namespace platform::json {
namespace {

TEST(Base64, EncodesTheRfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(toBytes(plain)), encoded);
    const auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded.has_value()) << encoded;
    EXPECT_EQ(toString(*decoded), plain);
  }
}

TEST(Base64, UsesPlusAndSlash) {
  const Bytes bytes = {0xfb, 0xff, 0xbf};
  EXPECT_EQ(base64Encode(bytes), "+/+/");
  EXPECT_EQ(base64Decode("+/+/"), bytes);
}

TEST(Base64, RefusesAnythingButStrictText) {
  for (const char* bad : {"Zg", "Zg=", "Zm9v\n", " Zm9v", "Zm 9", "Zm9v====", "Z===", "Zg=a",
                          "Zm-_", "Zm9v!A==", "=Zm9"}) {
    EXPECT_FALSE(base64Decode(bad).has_value()) << bad;
  }
}

TEST(Base64, RoundTripsEveryByte) {
  Bytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  for (std::size_t n = 0; n <= all.size(); n += 37) {
    const Bytes part(all.begin(), all.begin() + static_cast<long>(n));
    EXPECT_EQ(base64Decode(base64Encode(part)), part);
  }
}

}  // namespace
}  // namespace platform::json
