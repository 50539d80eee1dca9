#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/log/log_entry.hpp"

namespace platform {
namespace {

// Raw bytes, and with them anything holding keys or secrets, cannot be made
// into a log argument at all; nor can single characters.
template <typename T>
concept Loggable = requires(T value) {
  logPublic(value);
  logPrivate(value);
};
static_assert(Loggable<std::string> && Loggable<std::string_view> && Loggable<const char*>);
static_assert(Loggable<int> && Loggable<std::int64_t> && Loggable<double> && Loggable<bool>);
static_assert(!Loggable<Bytes> && !Loggable<ByteView> && !Loggable<std::vector<char>>);
static_assert(!Loggable<char> && !Loggable<const void*> && !Loggable<std::uint8_t>);

TEST(LogArgument, NumbersAndTruthValuesAreWrittenPlainly) {
  EXPECT_EQ(logPublic(-5).text(), "-5");
  EXPECT_EQ(logPublic(std::numeric_limits<std::uint64_t>::max()).text(), "18446744073709551615");
  EXPECT_EQ(logPublic(2.5).text(), "2.5");
  EXPECT_EQ(logPublic(true).text(), "true");
  EXPECT_EQ(logPublic("text").text(), "text");
  EXPECT_FALSE(logPublic("text").isPrivate());
}

TEST(LogArgument, APrivateArgumentHoldsNothingOfItsValue) {
  for (const LogArgument& argument : {logPrivate("alice"), logPrivate(std::string("alice")),
                                      logPrivate(std::string_view("alice")), logPrivate(42)}) {
    EXPECT_TRUE(argument.isPrivate());
    EXPECT_EQ(argument.text(), "<private>");
  }
}

TEST(RenderLogMessage, FillsPlaceholdersInOrder) {
  struct Case {
    std::string message;
    std::vector<LogArgument> arguments;
    std::string expected;
  };
  const Case cases[] = {
      {"started", {}, "started"},
      {"manifest for %{public}s: %{public}s",
       {logPublic("chrome"), logPublic("disk full")},
       "manifest for chrome: disk full"},
      {"cut %{public}ld open connection(s) (%{public}s); %{public}ld still open",
       {logPublic(3), logPublic("policy"), logPublic(-1)},
       "cut 3 open connection(s) (policy); -1 still open"},
      {"plain %s and %d and %lld and %@",
       {logPublic("a"), logPublic(1), logPublic(2), logPublic("b")},
       "plain a and 1 and 2 and b"},
      {"blocked %{public}s for %{public}s",
       {logPrivate("example.com"), logPublic("alice")},
       "blocked <private> for alice"},
      {"user %{private}s", {logPublic("alice")}, "user <private>"},
      {"write failed",
       {logPublic("/var/x"), logPrivate("host")},
       "write failed: /var/x, <private>"},
      {"%s of %s", {logPublic("one")}, "one of <missing>"},
      {"100%% sure, 5% off, 7%", {}, "100% sure, 5% off, 7%"},
      {"odd %{public text", {logPublic("x")}, "odd %{public text: x"},
      {"%s%s", {logPublic("%s"), logPublic("b")}, "%sb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(renderLogMessage(c.message, c.arguments).text, c.expected) << c.message;
  }
}

TEST(RenderLogMessage, APrivatePlaceholderRedactsItsArgumentEverywhere) {
  const RenderedLogMessage rendered =
      renderLogMessage("%{public}s then %{private}s", {logPublic("shown"), logPublic("alice")});
  EXPECT_EQ(rendered.text, "shown then <private>");
  EXPECT_EQ(rendered.arguments,
            (std::vector<LogArgument>{logPublic("shown"), LogArgument::redacted()}));
}

}  // namespace
}  // namespace platform
