/*
 * Pins down the words and JSON forms of the protection layers and of the state each layer can be
 * in. A state has two outward forms: a short wire word without its payload, and a JSON object with
 * one key for the case and the payload inside. Reading starts from the JSON form, skips keys it
 * does not know and throws unless exactly one case with a fitting payload is left. The helper
 * parses a text and reads a state from it, so both kinds of error surface in the same call.
 */
#include "lib/health/layer_state.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/health/protection_layer.hpp"
#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::json::DecodeError;
using platform::json::Json;

LayerState read(std::string_view text) {
  return platform::json::get<LayerState>(platform::json::parse(text));
}

TEST(ProtectionLayerTest, WordsAreCaseNamesInTableOrder) {
  std::vector<std::string> words;
  for (const ProtectionLayer layer : allCases<ProtectionLayer>()) {
    words.emplace_back(rawValue(layer));
  }
  // ElementsAre checks order and number as well as the words, so adding, moving or renaming a
  // layer has to be matched here.
  EXPECT_THAT(words,
              ::testing::ElementsAre("net", "dns", "safari", "chrome", "edge", "brave", "firefox",
                                     "lockInProfile", "agent", "guardian", "key", "screenGuard"));
  EXPECT_EQ(fromRawValue<ProtectionLayer>("lockInProfile"), ProtectionLayer::lockInProfile);
  // Words are matched exactly: neither a snake case spelling nor another capital letter is
  // accepted.
  EXPECT_EQ(fromRawValue<ProtectionLayer>("lock_in_profile"), std::nullopt);
  EXPECT_EQ(fromRawValue<ProtectionLayer>("Net"), std::nullopt);
  EXPECT_EQ(platform::json::toJson(ProtectionLayer::screenGuard), Json("screenGuard"));
}

TEST(ProtectionLayerTest, UnavailabilityReadsOnlyItsWords) {
  EXPECT_EQ(platform::json::get<Unavailability>(Json("notInEdition")),
            Unavailability::notInEdition);
  EXPECT_THROW(platform::json::get<Unavailability>(Json("not_in_edition")), DecodeError);
  EXPECT_THROW(platform::json::get<Unavailability>(Json(3)), DecodeError);
}

TEST(LayerStateTest, EqualOnlyWithTheSameCaseAndPayload) {
  EXPECT_EQ(LayerState(), LayerState::unknown());
  EXPECT_EQ(LayerState::lost("extension_missing"), LayerState::lost("extension_missing"));
  EXPECT_NE(LayerState::lost("extension_missing"), LayerState::lost("extension_silent"));
  EXPECT_NE(LayerState::lost("x"), LayerState::lost("X"));
  // The payload is the same but the case differs, so comparing payloads alone would not be enough.
  EXPECT_NE(LayerState::lost("x"), LayerState::degraded("x"));
  EXPECT_NE(LayerState::unavailable(Unavailability::off),
            LayerState::unavailable(Unavailability::notGranted));
}

struct FormCase {
  LayerState state;
  std::string wire;
  std::string json;
};

TEST(LayerStateTest, WireWordAndJsonOfEveryCase) {
  // The payload key depends on the case: step for settingUp, reason for degraded and lost, _0 for
  // unavailable, and an empty object for the two cases without a payload. Note that the wire word
  // is setting_up while the JSON key is settingUp.
  const FormCase cases[] = {
      {LayerState::unknown(), "unknown", R"({"unknown":{}})"},
      {LayerState::settingUp("dns_proxy"), "setting_up", R"({"settingUp":{"step":"dns_proxy"}})"},
      {LayerState::on(), "on", R"({"on":{}})"},
      {LayerState::degraded("crash_loop"), "degraded", R"({"degraded":{"reason":"crash_loop"}})"},
      {LayerState::lost("stopped_3"), "lost", R"({"lost":{"reason":"stopped_3"}})"},
      {LayerState::unavailable(Unavailability::off), "unavailable",
       R"({"unavailable":{"_0":"off"}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(c.state.wire(), c.wire);
    EXPECT_EQ(platform::json::dump(platform::json::toJson(c.state)), c.json);
    EXPECT_EQ(read(c.json), c.state);
  }
}

TEST(LayerStateTest, ReadingIgnoresKeysThatNameNoCase) {
  // Unknown keys are skipped both beside the case key and inside its payload, so extra fields do
  // not stop a state from being read.
  EXPECT_EQ(read(R"({"extra":1,"unavailable":{"_0":"off","more":true}})"),
            LayerState::unavailable(Unavailability::off));
  EXPECT_EQ(read(R"({"on":{"ignored":"x"}})"), LayerState::on());
}

TEST(LayerStateTest, ReadingFailsWithoutExactlyOneCaseKey) {
  // Known keys are counted after the unknown ones are skipped: the texts give zero, two, zero and
  // zero. The last one uses the wire word, which is not a JSON key.
  for (const char* text : {R"({})", R"({"on":{},"lost":{"reason":"x"}})", R"({"other":{}})",
                           R"({"setting_up":{"step":"x"}})"}) {
    SCOPED_TRACE(text);
    // The message is checked along with the type, which EXPECT_THROW alone cannot do. ADD_FAILURE
    // covers the path on which nothing is thrown.
    try {
      read(text);
      ADD_FAILURE() << "read did not fail";
    } catch (const DecodeError& error) {
      EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
    }
  }
}

TEST(LayerStateTest, ReadingFailsOnAMissingOrWrongPayload) {
  // The payload has to be an object even for on, whose contents are ignored, so null fails there.
  // A reason under settingUp does not stand in for its step.
  for (const char* text : {
           R"({"lost":{}})",
           R"({"lost":{"reason":5}})",
           R"({"settingUp":{"reason":"x"}})",
           R"({"degraded":"x"})",
           R"({"unavailable":{"_0":"gone"}})",
           R"({"unavailable":{}})",
           R"({"on":null})",
           R"(["on"])",
       }) {
    SCOPED_TRACE(text);
    EXPECT_THROW(read(text), DecodeError);
  }
}

}  // namespace
}  // namespace MacHealth
