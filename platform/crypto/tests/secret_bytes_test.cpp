/*
 * Checks the owning buffer for secrets and the constant-time comparison. Compile-time checks fix
 * which copies and conversions are forbidden; the tests then follow the buffer through
 * construction, moves, cloning and wiping, comparing data addresses to tell a handover from a
 * copy.
 */
#include "platform/crypto/secret_bytes.hpp"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "platform/crypto/constant_time.hpp"

namespace platform::crypto {
namespace {

// The holder can be moved but not copied, so a second copy of a secret takes an explicit clone().
static_assert(!std::is_copy_constructible_v<SecretBytes>);
static_assert(!std::is_copy_assignable_v<SecretBytes>);
static_assert(std::is_nothrow_move_constructible_v<SecretBytes>);
static_assert(std::is_nothrow_move_assignable_v<SecretBytes>);
// Contents leave only through a named call such as view() or textView(). These traits test
// implicit conversion alone, so explicit construction from Bytes, used below, remains allowed.
static_assert(!std::is_convertible_v<SecretBytes, std::string>);
static_assert(!std::is_convertible_v<SecretBytes, std::string_view>);
static_assert(!std::is_convertible_v<SecretBytes, ByteView>);
static_assert(!std::is_convertible_v<Bytes, SecretBytes>);

TEST(platform_crypto_secret_bytes, HoldsWhatItWasGiven) {
  // The viewed temporary is destroyed at the end of this statement, so the check below passes only
  // if the holder made its own copy.
  const SecretBytes fromView(ByteView(toBytes("key")));
  EXPECT_EQ(toString(fromView.view()), "key");
  const SecretBytes text = SecretBytes::fromText("pässword");
  EXPECT_EQ(text.textView(), "pässword");
  // The text has 8 characters but 9 bytes, since ä takes two bytes in UTF-8; size() counts bytes.
  EXPECT_EQ(text.size(), 9u);
  const SecretBytes zeros = SecretBytes::zeroed(4);
  EXPECT_EQ(zeros.view().size(), 4u);
  for (const auto byte : zeros.view()) EXPECT_EQ(byte, 0);
  EXPECT_TRUE(SecretBytes().empty());
}

TEST(platform_crypto_secret_bytes, TakesAVectorOverWithoutCopying) {
  Bytes bytes = toBytes("token");
  // The address is noted before the move; finding it again afterwards shows that the allocation
  // itself changed hands.
  const std::uint8_t* buffer = bytes.data();
  const SecretBytes secret(std::move(bytes));
  EXPECT_EQ(secret.view().data(), buffer);
  EXPECT_EQ(secret.textView(), "token");
}

TEST(platform_crypto_secret_bytes, MovingHandsTheBufferOverAndEmptiesTheSource) {
  SecretBytes source = SecretBytes::fromText("secret");
  const std::uint8_t* buffer = source.view().data();

  SecretBytes moved(std::move(source));
  EXPECT_EQ(moved.view().data(), buffer);
  EXPECT_EQ(moved.textView(), "secret");
  EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): the point of the test

  // The target already holds a value, so this covers replacing old contents and not only filling
  // an empty holder.
  SecretBytes assigned = SecretBytes::fromText("old");
  assigned = std::move(moved);
  EXPECT_EQ(assigned.textView(), "secret");
  EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)

  SecretBytes& self = assigned;
  // Assigning a holder to itself must keep its contents; an assignment that wiped the target
  // before taking the source's buffer would lose them.
  assigned = std::move(self);
  EXPECT_EQ(assigned.textView(), "secret");
}

TEST(platform_crypto_secret_bytes, CloneIsAnIndependentCopy) {
  SecretBytes original = SecretBytes::fromText("abc");
  const SecretBytes copy = original.clone();
  // Writing through the original shows that the clone shares no storage with it.
  original.mutableView()[0] = 'x';
  EXPECT_EQ(copy.textView(), "abc");
  EXPECT_NE(copy.view().data(), original.view().data());
}

TEST(platform_crypto_secret_bytes, WipeEmptiesTheHolder) {
  SecretBytes secret = SecretBytes::fromText("abc");
  secret.wipe();
  // Wiping also drops the length to zero; it does not leave a run of zero bytes of the old size.
  EXPECT_TRUE(secret.empty());
  secret.wipe();  // twice is harmless
  EXPECT_TRUE(secret.empty());
}

TEST(platform_crypto_constant_time, ComparesContentAndLength) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // The unequal pairs differ in the last byte, in the first byte or in length. The prefix pairs
  // appear in both orders, so a comparison bounded by either argument's length alone would be
  // caught.
  const Case cases[] = {
      {"", "", true},       {"abc", "abc", true}, {"abc", "abd", false}, {"abc", "xbc", false},
      {"abc", "ab", false}, {"ab", "abc", false}, {"", "a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(constantTimeEqual(toBytes(c.a), toBytes(c.b)), c.equal) << c.a << " / " << c.b;
  }
  const SecretBytes a = SecretBytes::fromText("same"), b = SecretBytes::fromText("same");
  EXPECT_TRUE(constantTimeEqual(a.view(), b.view()));
}

}  // namespace
}  // namespace platform::crypto
