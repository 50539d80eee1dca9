#include "platform/json/json.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace sample {

// A record in the shape the system's types use.
struct Inner {
  bool on = false;
  std::optional<std::string> note;
  bool operator==(const Inner&) const = default;
};

struct Record {
  std::int64_t version = 0;
  platform::Date at;
  std::optional<platform::Date> until;
  platform::Bytes blob;
  std::vector<Inner> inners;
  std::map<std::string, platform::Date> byKey;
  bool operator==(const Record&) const = default;
};

void to_json(platform::json::Json& out, const Inner& v) {
  using namespace platform::json;
  out = Json::object();
  write(out, "on", v.on);
  write(out, "note", v.note);
}

void from_json(const platform::json::Json& in, Inner& v) {
  using namespace platform::json;
  requireObject(in);
  v.on = read<bool>(in, "on");
  v.note = readOptional<std::string>(in, "note");
}

void to_json(platform::json::Json& out, const Record& v) {
  using namespace platform::json;
  out = Json::object();
  write(out, "zeta", v.version);
  write(out, "at", v.at);
  write(out, "until", v.until);
  write(out, "blob", v.blob);
  write(out, "inners", v.inners);
  write(out, "byKey", v.byKey);
}

void from_json(const platform::json::Json& in, Record& v) {
  using namespace platform::json;
  requireObject(in);
  v.version = read<std::int64_t>(in, "zeta");
  v.at = read<platform::Date>(in, "at");
  v.until = readOptional<platform::Date>(in, "until");
  v.blob = read<platform::Bytes>(in, "blob");
  v.inners = read<std::vector<Inner>>(in, "inners");
  v.byKey = read<std::map<std::string, platform::Date>>(in, "byKey");
}

}  // namespace sample

namespace platform::json {
namespace {

std::string encodeText(const auto& value) { return toString(encode(value)); }

TEST(JsonCoder, WritesCompactSortedKeysAndLeavesOutAbsentValues) {
  sample::Record record;
  record.version = 3;
  record.at = Date::fromMilliseconds(86400000);
  record.blob = toBytes("hi");
  record.inners = {{true, std::nullopt}, {false, "x"}};
  record.byKey = {{"b", Date(1)}, {"a", Date(2)}};
  EXPECT_EQ(encodeText(record),
            R"({"at":86400000,"blob":"aGk=","byKey":{"a":2000,"b":1000},)"
            R"("inners":[{"on":true},{"note":"x","on":false}],"zeta":3})");
}

TEST(JsonCoder, DatesKeepTheirFractionAndTheDistantPastIsExact) {
  EXPECT_EQ(encodeText(Date::distantPast()), "-62135769600000");
  EXPECT_EQ(encodeText(Date::fromMilliseconds(1.5)), "1.5");
  EXPECT_EQ(decode<Date>(toBytes("86400000.0")), Date(86400)); 
  EXPECT_EQ(decode<Date>(toBytes("86400000")), Date(86400));
  EXPECT_FALSE(decode<Date>(toBytes("\"2020-01-01\"")).has_value());
}

TEST(JsonCoder, NonFiniteValuesFailTheWholeEncoding) {
  sample::Record record;
  record.until = Date(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(encode(record).empty());
  EXPECT_TRUE(encode(Date(std::numeric_limits<double>::quiet_NaN())).empty());
  EXPECT_TRUE(encode(std::numeric_limits<double>::quiet_NaN()).empty());
}

TEST(JsonCoder, RoundTripsARecord) {
  sample::Record record;
  record.version = -7;
  record.at = Date(1700000000.123);
  record.until = Date::distantPast();
  record.blob = {0, 1, 2, 255};
  record.inners = {{true, "n"}};
  record.byKey = {{"k", Date(5)}};
  const auto decoded = decode<sample::Record>(encode(record));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, record);
}

struct StrictCase {
  const char* text;
  bool reads;
};

TEST(JsonCoder, IntegersAreReadStrictly) {
  const StrictCase cases[] = {
      {"5", true},
      {"5.0", true},
      {"-0", true},
      {"1e3", true},
      {"5.5", false},
      {"\"5\"", false},
      {"true", false},
      {"null", false},
      {"9223372036854775807", true},
      {"-9223372036854775808", true},
      {"9223372036854775808", false},
      {"18446744073709551616", false},
      {"1e19", false},
      {"-9.3e18", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode<std::int64_t>(toBytes(c.text)).has_value(), c.reads) << c.text;
  }
  EXPECT_EQ(decode<std::int64_t>(toBytes("9223372036854775807")),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(decode<std::int32_t>(toBytes("2147483648")).has_value());
  EXPECT_FALSE(decode<std::uint32_t>(toBytes("-1")).has_value());
}

TEST(JsonCoder, OtherTypesAreReadStrictly) {
  EXPECT_FALSE(decode<bool>(toBytes("1")).has_value());
  EXPECT_FALSE(decode<bool>(toBytes("\"true\"")).has_value());
  EXPECT_EQ(decode<bool>(toBytes("false")), false);
  EXPECT_FALSE(decode<std::string>(toBytes("5")).has_value());
  EXPECT_FALSE(decode<Bytes>(toBytes("\"Zm9v!\"")).has_value());
  EXPECT_FALSE(decode<std::vector<std::string>>(toBytes("[\"a\",1]")).has_value());
  EXPECT_FALSE((decode<std::map<std::string, bool>>(toBytes("[]")).has_value()));
}

TEST(JsonCoder, RecordsFollowRequiredAndOptionalRules) {
  const auto ok = R"({"zeta":1,"at":0,"until":null,"blob":"","inners":[],"byKey":{},"extra":[1]})";
  const auto decoded = decode<sample::Record>(toBytes(ok));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_FALSE(decoded->until.has_value());

  const char* failing[] = {
      R"({"at":0,"blob":"","inners":[],"byKey":{}})",                         // missing zeta
      R"({"zeta":null,"at":0,"blob":"","inners":[],"byKey":{}})",             // null required
      R"({"zeta":1,"at":0,"until":"x","blob":"","inners":[],"byKey":{}})",    // optional of wrong type
      R"({"zeta":1,"at":0,"blob":"","inners":[{"on":1}],"byKey":{}})",        // nested wrong type
      R"([])",
      R"({"zeta":1,"at":0,"blob":"","inners":[],"byKey":{}} x)",              // trailing content
  };
  for (const char* text : failing) {
    EXPECT_FALSE(decode<sample::Record>(toBytes(text)).has_value()) << text;
  }
}

TEST(JsonCoder, RefusesDeepNestingAndBadText) {
  std::string deep(kMaxDepth + 1, '[');
  deep += std::string(kMaxDepth + 1, ']');
  EXPECT_THROW(parse(deep), DecodeError);
  std::string fine(kMaxDepth, '[');
  fine += std::string(kMaxDepth, ']');
  EXPECT_NO_THROW(parse(fine));
  // Brackets inside strings do not count.
  EXPECT_NO_THROW(parse("\"" + std::string(1000, '[') + "\""));
  EXPECT_THROW(parse(std::string_view("\"\xff\"")), DecodeError);
  EXPECT_THROW(parse(std::string_view("")), DecodeError);
}

TEST(JsonCoder, TextThatIsNotUtf8CannotBeEncoded) {
  EXPECT_TRUE(encode(std::string("\xff")).empty());
  EXPECT_EQ(encodeText(std::string("é\"")), "\"é\\\"\"");
}

TEST(JsonCoder, ReadIntoKeepsDefaultsForMissingAndNull) {
  const Json object = parse(std::string_view(R"({"a":null,"b":4})"));
  std::int64_t a = 1, b = 2, c = 3;
  readInto(object, "a", a);
  readInto(object, "b", b);
  readInto(object, "c", c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(c, 3);
  bool flag = false;
  EXPECT_THROW(readInto(object, "b", flag), DecodeError);
}

}  // namespace
}  // namespace platform::json

TEST(JsonCoderOptions, DatesSince2001AreSecondsWholeValuesAsIntegers) {
  using platform::json::Since2001;
  const platform::Date whole = platform::Date::fromSecondsSince2001(763000000);
  const platform::Date fraction = platform::Date::fromSecondsSince2001(763000000.25);
  EXPECT_EQ(platform::json::dump(platform::json::toJson(Since2001{whole})), "763000000");
  EXPECT_EQ(platform::json::dump(platform::json::toJson(Since2001{fraction})), "763000000.25");
  EXPECT_EQ(platform::json::get<Since2001>(platform::json::parse(std::string_view("12.5"))).date,
            platform::Date::fromSecondsSince2001(12.5));
  EXPECT_THROW(platform::json::get<Since2001>(platform::json::parse(std::string_view("\"1\""))),
               platform::json::DecodeError);
}

TEST(JsonCoderOptions, EscapedSlashesAreWrittenOnlyWhenAskedAndReadEitherWay) {
  const platform::json::Json value = {{"a/b", "https://x/y"}};
  EXPECT_EQ(platform::json::dump(value), R"({"a/b":"https://x/y"})");
  const std::string escaped = platform::json::dump(value, {.escapeSlashes = true});
  EXPECT_EQ(escaped, R"({"a\/b":"https:\/\/x\/y"})");
  EXPECT_EQ(platform::json::parse(escaped), value);
}
