/*
 * Runs PeerText::clean over a table of inputs and compares the result byte for byte with the
 * expected text. The table covers both what is dropped, such as controls and malformed UTF-8, and
 * where the limit cuts what remains.
 */
#include "netext/service/peer_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace netext::service {
namespace {

struct Case {
  const char* name;
  std::string in;
  std::size_t limit;
  std::string out;
};

TEST(PeerTextTest, DropsControlsAndBrokenBytesAndBoundsTheLength) {
  // The limit counts bytes of output: "ab\xc3\xa9" needs four, so with 3 the two-byte character is
  // left out whole. Some literals are split because a hex escape would otherwise take the
  // following "b" or "c" as another digit.
  const Case cases[] = {
      {"plain text stays", "filter_off", 64, "filter_off"},
      {"line breaks and tabs go", "a\nb\r\tc", 64, "abc"},
      {"escape and delete go", "x\x1b[31my\x7f", 64, "x[31my"},
      {"C1 controls go",
       "a\xc2\x85"
       "b\xc2\x9b"
       "c",
       64, "abc"},
      {"line and paragraph separators go",
       "a\xe2\x80\xa8"
       "b\xe2\x80\xa9",
       64, "ab"},
      {"letters beyond ASCII stay", "caf\xc3\xa9 \xe6\x97\xa5", 64, "caf\xc3\xa9 \xe6\x97\xa5"},
      {"stray continuation byte goes", "a\x80z", 64, "az"},
      {"overlong form goes", "a\xc0\xafz", 64, "az"},
      {"surrogate goes", "a\xed\xa0\x80z", 64, "az"},
      {"truncated sequence at the end goes", "ab\xe6\x97", 64, "ab"},
      {"cut at the limit", "abcdef", 4, "abcd"},
      {"never cut inside a character", "ab\xc3\xa9", 3, "ab"},
      {"controls do not count against the limit", "\n\n\nabc", 3, "abc"},
      {"empty stays empty", "", 10, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PeerText::clean(c.in, c.limit), c.out) << c.name;
  }
}

}  // namespace
}  // namespace netext::service
