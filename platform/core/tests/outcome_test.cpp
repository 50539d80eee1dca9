#include "platform/core/outcome.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

enum class ReadError { missing, undecodable };

Outcome<int, ReadError> parseDigit(char c) {
  if (c == '\0') return ReadError::missing;
  if (c < '0' || c > '9') return Failure{ReadError::undecodable};
  return c - '0';
}

// Steps chain without exceptions: the first failure is what comes out.
Outcome<int, ReadError> parseTwoDigits(const char* text) {
  auto tens = parseDigit(text[0]);
  if (!tens) return tens.error();
  auto ones = parseDigit(text[1]);
  if (!ones) return ones.error();
  return *tens * 10 + *ones;
}

TEST(Outcome, ChainedStepsGiveTheValueOrTheFirstError) {
  struct Case {
    const char* text;
    bool ok;
    int value;
    ReadError error;
  };
  const Case cases[] = {
      {"42", true, 42, {}},
      {"", false, 0, ReadError::missing},
      {"4", false, 0, ReadError::missing},
      {"x2", false, 0, ReadError::undecodable},
      {"4x", false, 0, ReadError::undecodable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto out = parseTwoDigits(c.text);
    ASSERT_EQ(out.ok(), c.ok);
    if (c.ok) {
      EXPECT_EQ(out.value(), c.value);
    } else {
      EXPECT_EQ(out.error(), c.error);
    }
  }
}

TEST(Outcome, ValueOrFallsBackOnlyOnFailure) {
  EXPECT_EQ(parseDigit('7').valueOr(-1), 7);
  EXPECT_EQ(parseDigit('x').valueOr(-1), -1);
}

TEST(Outcome, MovesOnlyValuesOut) {
  Outcome<std::unique_ptr<std::string>, ReadError> held(std::make_unique<std::string>("kept"));
  ASSERT_TRUE(held);
  EXPECT_EQ(*held->get(), "kept");
  std::unique_ptr<std::string> taken = std::move(held).value();
  EXPECT_EQ(*taken, "kept");
}

TEST(Outcome, ErrorsMayCarryTextWithTheirKind) {
  struct Problem {
    ReadError kind;
    std::string detail;
  };
  const Outcome<Done, Problem> out = Failure{Problem{ReadError::undecodable, "line 3"}};
  ASSERT_FALSE(out);
  EXPECT_EQ(out.error().kind, ReadError::undecodable);
  EXPECT_EQ(out.error().detail, "line 3");
}

TEST(OutcomeDeathTest, ReadingTheWrongSideTerminates) {
  EXPECT_DEATH((void)parseDigit('x').value(), "");
  EXPECT_DEATH((void)parseDigit('1').error(), "");
}

}  // namespace
}  // namespace platform
