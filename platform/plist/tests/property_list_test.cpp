/*
 * Exercises parse() and write() on fixed XML, on values built in code and on binary lists with a
 * byte patched. Reading is checked kind by kind against the XML sample, writing mostly by parsing
 * the output again and comparing whole values. The refusal tests expect nullopt from parse() and a
 * PlistError from write().
 */
#include "platform/plist/property_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace platform::plist {
namespace {

Bytes bytesOf(const std::string& text) { return toBytes(text); }

// Has an entry for each alternative of Value::Storage, plus a nested dictionary for the path
// lookups. CFBundleVersion is a string although it looks like a number.
const char* kInfoPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>CFBundleIdentifier</key><string>in.corvella.marvane.mac.net</string>
  <key>CFBundleVersion</key><string>698</string>
  <key>NetworkExtension</key>
  <dict>
    <key>NEMachServiceName</key><string>R5KX8WQ3TE.in.corvella.marvane.mac.net.v1.b698</string>
    <key>Count</key><integer>-5</integer>
  </dict>
  <key>Flag</key><true/>
  <key>Ratio</key><real>0.5</real>
  <key>Blob</key><data>AAEC</data>
  <key>When</key><date>2001-01-01T00:01:40Z</date>
  <key>List</key><array><string>a</string><integer>7</integer></array>
</dict>
</plist>
)";

TEST(PropertyList, ReadsEveryKindFromXml) {
  const auto value = parse(bytesOf(kInfoPlist));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->stringAt({"CFBundleIdentifier"}), "in.corvella.marvane.mac.net");
  EXPECT_EQ(value->stringAt({"NetworkExtension", "NEMachServiceName"}),
            "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1.b698");
  ASSERT_NE(value->at({"NetworkExtension", "Count"}), nullptr);
  EXPECT_EQ(*value->at({"NetworkExtension", "Count"})->integer(), -5);
  EXPECT_EQ(*value->find("Flag")->boolean(), true);
  EXPECT_DOUBLE_EQ(*value->find("Ratio")->real(), 0.5);
  EXPECT_EQ(*value->find("Blob")->data(), (Bytes{0, 1, 2}));
  // 00:01:40 after the start of 2001 is 100 seconds.
  EXPECT_EQ(*value->find("When")->date(), Date::fromSecondsSince2001(100));
  const auto* list = value->find("List")->array();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(*(*list)[0].string(), "a");
  EXPECT_EQ(*(*list)[1].integer(), 7);
}

TEST(PropertyList, PathLookupsMissOnWrongTypes) {
  const auto value = parse(bytesOf(kInfoPlist));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->stringAt({"NetworkExtension", "Count"}), std::nullopt);  // not a string
  EXPECT_EQ(value->stringAt({"CFBundleVersion", "x"}), std::nullopt);       // not a dictionary
  EXPECT_EQ(value->stringAt({"Missing"}), std::nullopt);
}

TEST(PropertyList, RoundTripsInBothFormats) {
  Dictionary inner{{"NEMachServiceName", Value("name")}};
  // The values are picked to survive both formats exactly: the date is a whole second because XML
  // keeps no fraction, and 1.5 has an exact binary form. 2^40 does not fit in 32 bits.
  Value original(Dictionary{
      {"NetworkExtension", Value(inner)},
      {"Version", Value(std::int64_t{-42})},
      {"Big", Value(std::int64_t{1} << 40)},
      {"On", Value(false)},
      {"Data", Value(Bytes{9, 8, 7})},
      {"When", Value(Date(1'700'000'000))},
      {"List", Value(Array{Value("x"), Value(1.5)})},
  });
  for (const auto format : {Format::xml, Format::binary}) {
    const auto bytes = write(original, format);
    const auto back = parse(bytes);
    ASSERT_TRUE(back) << static_cast<int>(format);
    // Compares the variants, so a value that came back as another type would fail too, such as
    // false read as the integer 0.
    EXPECT_EQ(*back, original) << static_cast<int>(format);
  }
  // Shows that the format argument takes effect; the round trips alone would also pass if both
  // wrote XML.
  EXPECT_EQ(toString(write(original, Format::binary)).substr(0, 8), "bplist00");
}

TEST(PropertyList, XmlKeepsDatesToTheSecondBinaryToTheMicrosecond) {
  // A quarter second is exact in a double and is 250000 microseconds, so plain equality works
  // below.
  const Value original(Date(1'700'000'000.25));
  EXPECT_EQ(*parse(write(original, Format::xml))->date(), Date(1'700'000'000));
  EXPECT_EQ(*parse(write(original, Format::binary))->date(), Date(1'700'000'000.25));
}

TEST(PropertyList, RefusesWhatDoesNotParse) {
  // These fail at different stages. The empty input stops at the size check. "bplist00garbage" has
  // 15 bytes, too few for the NUL scan's minimum of 40, so it is left to libplist. The last one
  // has 48 bytes and is refused by the scan, as its offset size reads as 255 where 8 is the most
  // allowed.
  const std::vector<std::string> inputs = {
      "",
      "not a plist",
      "<plist version=\"1.0\"><dict><key>a</key>",
      "bplist00garbage",
      std::string("bplist00") + std::string(40, '\xff'),
  };
  for (const auto& input : inputs) EXPECT_EQ(parse(bytesOf(input)), std::nullopt) << input;
}

TEST(PropertyList, RefusesOversizedInputWithoutParsing) {
  Bytes big(kMaxPlistSize + 1, ' ');
  EXPECT_EQ(parse(big), std::nullopt);
}

TEST(PropertyList, RefusesStringsWithNul) {
  EXPECT_THROW(write(Value(std::string("a\0b", 3)), Format::xml), PlistError);
}

// A binary list can hold text with a NUL, in a value or a key. libplist cuts
// ASCII text there and aborts the process on UTF-16 text, so reading such a
// list must refuse it.
TEST(PropertyList, RefusesBinaryListsWithNulInText) {
  const Bytes ascii = toBytes("kXy");
  // The accented first letter does not fit in ASCII, which makes libplist store the text as
  // big-endian UTF-16.
  const Bytes utf16 = {0x00, 0xe9, 0x00, 'X', 0x00, 'Y'};
  struct Case {
    std::string name;
    Value value;
    Bytes text;
    std::size_t nulAt;
  };
  // The last number is the byte of the stored text to clear. Index 1 is the X of "kXy"; index 3 is
  // the low byte of the X in UTF-16, whose high byte is 0 already, so the whole unit becomes NUL.
  const std::vector<Case> cases = {
      {"ASCII string", Value(Array{Value("kXy")}), ascii, 1},
      {"UTF-16 string", Value(Array{Value("\xc3\xa9XY")}), utf16, 3},
      {"ASCII key", Value(Dictionary{{"kXy", Value(1)}}), ascii, 1},
      {"UTF-16 key", Value(Dictionary{{"\xc3\xa9XY", Value(1)}}), utf16, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes binary = write(c.value, Format::binary);
    // The untouched list has to parse, so that the refusal below can only come from the cleared
    // byte.
    ASSERT_EQ(parse(binary), c.value);
    const auto at = std::search(binary.begin(), binary.end(), c.text.begin(), c.text.end());
    ASSERT_NE(at, binary.end());
    // Overwriting in place keeps all lengths and offsets valid.
    at[static_cast<std::ptrdiff_t>(c.nulAt)] = 0;
    EXPECT_EQ(parse(binary), std::nullopt);
  }
}

// libplist takes any bytes as text but writes ill-formed UTF-8 into binary
// lists it then cannot read; such text is refused on the way in and out.
TEST(PropertyList, RefusesTextThatIsNotUtf8) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
  // A stray continuation byte in a key, a lead byte with nothing after it, and an encoded
  // surrogate (U+D800), which UTF-8 does not allow.
  for (const std::string body : {"<dict><key>a\xacz</key><string>x</string></dict>",
                                 "<dict><key>a</key><string>x\xc3</string></dict>",
                                 "<array><string>\xed\xa0\x80</string></array>"}) {
    EXPECT_EQ(parse(bytesOf(head + body + "</plist>")), std::nullopt) << body;
  }
  // The counterpart: well-formed sequences of two and three bytes pass, so the refusals are not
  // about non-ASCII text as such.
  EXPECT_TRUE(parse(
      bytesOf(head + "<dict><key>caf\xc3\xa9</key><string>\xe2\x82\xac</string></dict></plist>")));

  const std::string bad = "\xacwhen";
  for (const auto format : {Format::xml, Format::binary}) {
    EXPECT_THROW(write(Value(bad), format), PlistError);
    EXPECT_THROW(write(Value(Dictionary{{bad, Value(1)}}), format), PlistError);
    // The bad text comes second, so the error has to get out of a half-built array.
    EXPECT_THROW(write(Value(Array{Value("ok"), Value(bad)}), format), PlistError);
  }
}

}  // namespace
}  // namespace platform::plist
