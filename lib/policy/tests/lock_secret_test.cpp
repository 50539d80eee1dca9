/*
 * Checks how lock keys and cards are made, read back and matched against a stored opener. A
 * counting byte source makes secrets, salts and digests predictable, so some tests compare them
 * with literals; others draw from the system source and rely only on how results relate. makeKey
 * and makeCard return the text to show together with an opener holding salt, digest and round
 * count, and opens decides whether a given text fits that opener. The tables at the end cover the
 * text steps, format, normalize, read and look, which need no digest.
 */
#include "lib/policy/lock_secret.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

namespace LS = LockSecret;
using platform::Date;

// A random source that hands out 0, 1, 2, ... in turn, so made keys and cards
// are known in advance.
LS::RandomSource countingSource() {
  // The counter is shared, so copies of the returned function continue one count instead of each
  // starting again at 0. Each call to countingSource starts a new count, which keeps the tests
  // independent of each other.
  auto next = std::make_shared<std::uint8_t>(0);
  return [next](std::span<std::uint8_t> out) {
    for (auto& byte : out) byte = (*next)++;
  };
}

platform::Bytes saltOf(std::initializer_list<int> range) {
  platform::Bytes out;
  for (int v : range) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

const platform::Bytes kSalt = saltOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

std::string hex(platform::ByteView bytes) { return platform::crypto::toHex(bytes); }

std::string text(const platform::crypto::SecretBytes& secret) {
  return std::string(secret.textView());
}

// ---- digest and tag ------------------------------------------------------

TEST(LockSecretDigestTest, RoundsChainSaltedSha256) {
  // The expected chain is built by hand: round one hashes the salt and then the secret, and each
  // later round hashes the previous digest and then the salt. Swapping either order would give
  // other bytes, and openers stored earlier would stop matching.
  const std::string secret = "ABCDEFGHJK";
  platform::Bytes first = kSalt;
  first.insert(first.end(), secret.begin(), secret.end());
  const auto round1 = platform::crypto::sha256(first);
  platform::Bytes second(round1.begin(), round1.end());
  second.insert(second.end(), kSalt.begin(), kSalt.end());
  const auto round2 = platform::crypto::sha256(second);

  EXPECT_EQ(LS::digest(secret, kSalt, 1), round1);
  // Counts below 1 act as one round here, so 0 and -7 give the round-one digest. An opener that
  // stores such a count is still refused, as the damaged-opener table expects.
  EXPECT_EQ(LS::digest(secret, kSalt, 0), round1);
  EXPECT_EQ(LS::digest(secret, kSalt, -7), round1);
  EXPECT_EQ(LS::digest(secret, kSalt, 2), round2);
  // Computed independently of this code.
  EXPECT_EQ(hex(LS::digest(secret, kSalt, 3)),
            "6b2da7761ad2462842c0e45269c8f1025d48b8edd58b94c92e2e33d469acdd30");
}

// The tag has no input besides the bytes passed in, so the same salt gives the same tag whenever
// it is worked out again.
TEST(LockSecretDigestTest, TagComesFromTheBytesAlone) {
  EXPECT_EQ(LS::tag(kSalt), "BSMM");
  EXPECT_EQ(LS::tag(kSalt).size(), LS::tagLength);
}

// ---- making keys and cards ----------------------------------------------

TEST(LockSecretMakeTest, KeyFromKnownRandomBytes) {
  // The half second shows that madeAt keeps the fraction of the time it is given.
  const Date now(1'700'000'000.5);
  const auto made = LS::makeKey(now, 5, countingSource());
  // Bytes 0 to 9 index an alphabet that runs 2 to 9 and then A, B and on, giving ten characters
  // shown in groups of 4, 4 and 2.
  EXPECT_EQ(text(made.shown), "2345-6789-AB");
  EXPECT_EQ(made.opener.form, LockOpener::Form::key);
  // This is Base64 of bytes 10 to 25, the sixteen drawn right after the ten for the key. Drawing
  // the salt first would change both the key and the salt expected here.
  EXPECT_EQ(made.opener.salt, "CgsMDQ4PEBESExQVFhcYGQ==");
  EXPECT_EQ(made.opener.digest, "LB+cv14UE8BkxQi0SWoylrPP6ni1AWE5J+Q6OzBd+5A=");
  EXPECT_EQ(made.opener.rounds, 5);
  EXPECT_EQ(made.opener.tag, std::nullopt);
  EXPECT_EQ(made.opener.madeAt, now);
  EXPECT_TRUE(made.opener.canCheck());
}

TEST(LockSecretMakeTest, CardFromKnownRandomBytes) {
  const Date now(1'700'000'000.0);
  const auto made = LS::makeCard(now, 5, countingSource());
  EXPECT_EQ(text(made.payload), "KIP1:G7LE:23456789ABCDEFGHJKLMNPQRS");
  // Prefix 4, colon 1, tag 4, colon 1 and secret 25 add up to 35.
  EXPECT_EQ(made.payload.size(), 35u);
  EXPECT_EQ(made.opener.form, LockOpener::Form::card);
  EXPECT_EQ(made.opener.salt, "GRobHB0eHyAhIiMkJSYnKA==");
  EXPECT_EQ(made.opener.digest, "0vuzM1/d5GTc+M6tE2NomHW8Y0xWmXHdIa1T8sDEGXM=");
  EXPECT_EQ(made.opener.tag, std::optional<std::string>("G7LE"));
  EXPECT_EQ(made.opener.madeAt, now);
  EXPECT_TRUE(made.opener.canCheck());
}

TEST(LockSecretMakeTest, RandomBytesWrapModulo32) {
  // Bytes 32 and up pick the same characters as 0 and up.
  auto high = [](std::span<std::uint8_t> out) {
    // 224 is 7 times 32, so the ten key bytes 224 to 233 leave the remainders 0 to 9.
    std::uint8_t next = 224;
    for (auto& byte : out) byte = next++;
  };
  EXPECT_EQ(text(LS::makeKey(Date(0), 1, high).shown), "2345-6789-AB");
}

TEST(LockSecretMakeTest, MadeOpenersDifferEachTimeWithTheSystemSource) {
  const auto a = LS::makeKey(Date(0), 1, LS::systemRandom);
  const auto b = LS::makeKey(Date(0), 1, LS::systemRandom);
  // Random salts could repeat in principle, but for sixteen bytes the chance is far too small to
  // make this test unstable.
  EXPECT_NE(a.opener.salt, b.opener.salt);
  EXPECT_TRUE(LS::opens(a.shown.textView(), a.opener));
  EXPECT_FALSE(LS::opens(a.shown.textView(), b.opener));
}

// ---- round trips ----------------------------------------------------------

TEST(LockSecretRoundTripTest, KeyOpensInEveryTypedForm) {
  const auto made = LS::makeKey(Date(0), 1000, LS::systemRandom);
  const std::string shown = text(made.shown);
  std::string bare = shown;
  std::erase(bare, '-');
  std::string lower;
  for (char c : shown) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  // Hyphens, spaces, line ends and letter case must not matter for a key, so all four forms have
  // to come down to the same ten characters before hashing.
  for (const std::string& typed :
       {shown, bare, "  " + lower + "\n", bare.substr(0, 5) + " " + bare.substr(5)}) {
    EXPECT_TRUE(LS::opens(typed, made.opener)) << typed;
  }

  // One character changed to another alphabet character: a wrong key.
  std::string wrong = bare;
  // The new character must differ from the old one and stay in the alphabet. One from outside
  // would be dropped, leaving nine, and the key would be refused for its length instead of its
  // digest.
  wrong[0] = wrong[0] == '2' ? '3' : '2';
  EXPECT_FALSE(LS::opens(wrong, made.opener));
}

TEST(LockSecretRoundTripTest, KeySurvivesTheJsonForm) {
  const auto made = LS::makeKey(Date(1'700'000'000.0), 3, countingSource());
  const auto decoded = platform::json::decode<LockOpener>(platform::json::encode(made.opener));
  // A failed decode must end the test here, because the next line dereferences the result.
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(LS::opens(made.shown.textView(), *decoded));
}

TEST(LockSecretRoundTripTest, CardOpensAsPresentedAndNothingElseDoes) {
  const auto made = LS::makeCard(Date(0), 3, LS::systemRandom);
  // "KIP1:" and the tag with its colon take 5 + 5 = 10 characters, so substr(10) below is the bare
  // secret. Unlike a key, a card is not case-folded; only whitespace around it is ignored.
  const std::string payload = text(made.payload);
  EXPECT_TRUE(LS::opens(payload, made.opener));
  EXPECT_TRUE(LS::opens(" " + payload + "\r\n", made.opener));

  std::string lower;
  for (char c : payload) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_FALSE(LS::opens(lower, made.opener));
  // The secret alone, or as a key, is not the card.
  EXPECT_FALSE(LS::opens(payload.substr(10), made.opener));

  // Another card never opens this one, and is told apart by its tag when the
  // salts give different tags.
  const auto other = LS::makeCard(Date(0), 3, LS::systemRandom);
  EXPECT_FALSE(LS::opens(other.payload.textView(), made.opener));

  // The client copy cannot check anything.
  EXPECT_FALSE(LS::opens(payload, made.opener.forClients()));
}

TEST(LockSecretRoundTripTest, CardOpenerWithoutTagTakesAnyValidCard) {
  auto made = LS::makeCard(Date(0), 2, countingSource());
  // With no tag to compare, the digest alone decides whether the card fits.
  made.opener.tag.reset();
  const std::string payload = text(made.payload);
  EXPECT_TRUE(LS::opens(payload, made.opener));
  // Same secret under another tag still opens: the tag is not part of the digest.
  EXPECT_TRUE(LS::opens("KIP1:2222:" + payload.substr(10), made.opener));
}

// ---- damaged openers -------------------------------------------------------

TEST(LockSecretDamagedTest, DamagedOpenersOpenForNothing) {
  const auto made = LS::makeKey(Date(0), 2, countingSource());
  const std::string key = text(made.shown);
  // The untouched opener must accept the key first; otherwise the refusals below would prove
  // nothing about the damage.
  ASSERT_TRUE(LS::opens(key, made.opener));

  struct Case {
    const char* name;
    void (*damage)(LockOpener&);
  };
  // Some of these keep the bytes recoverable for a lenient decoder: the line break at 12 falls
  // between two groups of four Base64 characters. They are refused only if decoding is strict. The
  // 15 and 31 byte values are valid Base64, but one byte short of a salt and a digest.
  const Case cases[] = {
      {"empty salt", [](LockOpener& o) { o.salt.clear(); }},
      {"empty digest", [](LockOpener& o) { o.digest.clear(); }},
      {"rounds 0", [](LockOpener& o) { o.rounds = 0; }},
      {"rounds negative", [](LockOpener& o) { o.rounds = -1; }},
      {"other round count", [](LockOpener& o) { o.rounds = 3; }},
      {"salt of 15 bytes",
       [](LockOpener& o) { o.salt = platform::json::base64Encode(platform::Bytes(15, 1)); }},
      {"digest of 31 bytes",
       [](LockOpener& o) { o.digest = platform::json::base64Encode(platform::Bytes(31, 1)); }},
      {"salt with a line break", [](LockOpener& o) { o.salt.insert(12, "\n"); }},
      {"digest with a space", [](LockOpener& o) { o.digest.insert(0, " "); }},
      {"digest without padding", [](LockOpener& o) { o.digest.pop_back(); }},
      {"salt not Base64", [](LockOpener& o) { o.salt[3] = '*'; }},
      {"digest of another secret",
       [](LockOpener& o) { o.digest[5] = o.digest[5] == 'A' ? 'B' : 'A'; }},
      {"form changed to card", [](LockOpener& o) { o.form = LockOpener::Form::card; }},
  };
  for (const auto& c : cases) {
    // Each case damages its own copy, so one fault cannot hide the effect of the next.
    LockOpener damaged = made.opener;
    c.damage(damaged);
    EXPECT_FALSE(LS::opens(key, damaged)) << c.name;
  }
}

TEST(LockSecretDamagedTest, OpenerWithOnlyAFormOpensForNothing) {
  const auto opener = platform::json::decode<LockOpener>(platform::toBytes(R"({"form":"card"})"));
  // Absent fields do not make decoding fail, so a bare form yields an opener that exists but
  // cannot check any proof.
  ASSERT_TRUE(opener.has_value());
  EXPECT_FALSE(opener->canCheck());
  for (const char* proof : {"", "KIP1:2222:23456789ABCDEFGHJKLMNPQRS", "2345-6789-AB"}) {
    EXPECT_FALSE(LS::opens(proof, *opener)) << proof;
  }
}

// ---- reading what the user gives ------------------------------------------

TEST(LockSecretTextTest, FormatGroupsExactlyTenCharacters) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Characters are counted as a reader sees them, not as bytes: "e" with its accent takes three
  // bytes but one place. Text of any other length comes back unchanged, and nothing is
  // upper-cased.
  const Case cases[] = {
      {"ABCDEFGHJK", "ABCD-EFGH-JK"},
      {"ABCDEFGHJ", "ABCDEFGHJ"},
      {"ABCDEFGHJKL", "ABCDEFGHJKL"},
      {"", ""},
      // "e" with a combining acute accent is one character.
      {"ABCDe\u0301FGHJK", "ABCD-e\u0301FGH-JK"},
  };
  for (const auto& c : cases) EXPECT_EQ(LS::format(c.in), c.out) << c.in;
}

TEST(LockSecretTextTest, NormalizeKeepsExactlyTenAlphabetCharacters) {
  struct Case {
    std::string typed;
    std::optional<std::string> key;
  };
  // Text is upper-cased, stripped of whatever is outside the alphabet, and then must hold exactly
  // ten characters. "ß" grows to two, and 2 + 8 = 10 passes; the accented A is dropped whole, and
  // the ten from B to L remain.
  const Case cases[] = {
      {"ABCD-EFGH-JK", "ABCDEFGHJK"},
      {"  abcd-efgh-jk \n", "ABCDEFGHJK"},
      {"abcd efgh jk", "ABCDEFGHJK"},
      {"ABCDEFGHJK", "ABCDEFGHJK"},
      // 0 and O, 1 and I are not in the alphabet: dropped, nine remain.
      {"0BCD-EFGH-JK", std::nullopt},
      {"OBCD-EFGH-JK", std::nullopt},
      {"1BCD-EFGH-JK", std::nullopt},
      {"IBCD-EFGH-JK", std::nullopt},
      // A character typed twice: eleven remain.
      {"AABCD-EFGH-JK", std::nullopt},
      {"", std::nullopt},
      // A letter with a combining mark is not the letter.
      {"A\u0301BCD-EFGH-JKL", "BCDEFGHJKL"},
      // Full upper-casing: "ß" becomes "SS".
      {"\u00df2345678A", "SS2345678A"},
  };
  for (const auto& c : cases) EXPECT_EQ(LS::normalize(c.typed), c.key) << c.typed;
}

TEST(LockSecretTextTest, ReadCardTable) {
  const std::string tag = "G7LE";
  const std::string secret = "23456789ABCDEFGHJKLMNPQRS";
  const LS::CardRead card{LS::CardRead::Card{tag, secret}};
  const LS::CardRead notCard{LS::CardRead::NotCard{}};
  struct Case {
    std::string text;
    LS::CardRead read;
  };
  // The version is read as a signed 64-bit number, so "+1" and "01" equal 1, while 0, negatives
  // and overflow give no card. 9223372036854775807 is the largest value that fits and still reads
  // as newer.
  const Case cases[] = {
      {"KIP1:G7LE:" + secret, card},
      {"KIP1:G7LE:" + secret + "\n", card},
      {" \tKIP1:G7LE:" + secret + "\r\n", card},
      {"KIP+1:G7LE:" + secret, card},
      {"KIP01:G7LE:" + secret, card},
      {"kip1:g7le:23456789abcdefghjklmnpqrs", notCard},
      {"KIP1:G7LE:" + secret + ":X", notCard},
      {"KIP1:G7LE:" + secret + ":", notCard},
      {"KIP1:G7LE", notCard},
      {"KIP0:G7LE:" + secret, notCard},
      {"KIP-1:G7LE:" + secret, notCard},
      {"KIP:G7LE:" + secret, notCard},
      {"KIP+:G7LE:" + secret, notCard},
      {"KIP+-1:G7LE:" + secret, notCard},
      {"KIP1x:G7LE:" + secret, notCard},
      {"KIP 1:G7LE:" + secret, notCard},
      {"KIP99999999999999999999:G7LE:" + secret, notCard},
      {"XIP1:G7LE:" + secret, notCard},
      {"KIP1:G7L:" + secret, notCard},
      {"KIP1:G7LE:" + secret.substr(1), notCard},
      {"KIP1:G7LE:" + secret + "2", notCard},
      {"KIP1:G7L0:" + secret, notCard},
      {"KIP1:G7LE:2345 789ABCDEFGHJKLMNPQRS", notCard},
      {"KIP1:G7LE:23456789ABCDEFGHJKLMNPQRs", notCard},
      // A later version reads as newer whatever its other segments hold.
      {"KIP2:G7LE:" + secret, LS::CardRead{LS::CardRead::Newer{2}}},
      {"KIP2::", LS::CardRead{LS::CardRead::Newer{2}}},
      {"KIP9223372036854775807:x:y", LS::CardRead{LS::CardRead::Newer{9223372036854775807}}},
      {"", notCard},
  };
  for (const auto& c : cases) EXPECT_TRUE(LS::read(c.text) == c.read) << c.text;
}

TEST(LockSecretTextTest, LookTable) {
  const std::string secret = "23456789ABCDEFGHJKLMNPQRS";
  // These openers hold no salt or digest: look judges only the form, the tag and the shape of the
  // text, so a Candidate still has to be checked by opens.
  LockOpener keyOpener;
  keyOpener.form = LockOpener::Form::key;
  LockOpener taggedCard;
  taggedCard.form = LockOpener::Form::card;
  taggedCard.tag = "G7LE";
  LockOpener untaggedCard;
  untaggedCard.form = LockOpener::Form::card;

  using L = LS::Look;
  struct Case {
    std::string text;
    const LockOpener* opener;
    L look;
  };
  // The opener's form picks how the text is read. A card payload shown to a key opener is merely
  // Incomplete, and key text shown to a card opener is NotCard.
  const Case cases[] = {
      {"abcd-efgh-jk", &keyOpener, L{L::Candidate{"ABCDEFGHJK"}}},
      {"abcd-efgh-j", &keyOpener, L{L::Incomplete{}}},
      {"KIP1:G7LE:" + secret, &keyOpener, L{L::Incomplete{}}},
      {"KIP1:G7LE:" + secret, &taggedCard, L{L::Candidate{secret}}},
      {"KIP1:2222:" + secret, &taggedCard, L{L::OtherCard{"2222"}}},
      {"KIP1:2222:" + secret, &untaggedCard, L{L::Candidate{secret}}},
      {"KIP2:G7LE:" + secret, &taggedCard, L{L::Newer{}}},
      {"abcd-efgh-jk", &taggedCard, L{L::NotCard{}}},
      {"", &untaggedCard, L{L::NotCard{}}},
  };
  for (const auto& c : cases) EXPECT_TRUE(LS::look(c.text, *c.opener) == c.look) << c.text;
}

}  // namespace
}  // namespace MacPolicy
