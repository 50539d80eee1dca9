#pragma once

// The haptics of a celebration scene: each beat kind the page names ("boom", "chord", "tick")
// has a voice; runs of one kind swell, everyday scenes are a little softer, a chord waits for
// the big hit just before it, and the crackle is seeded by the scene and the beat's place so
// a scene always feels the same.
//
//   auto score = EmberHaptics::score("day.cozy", "everyday", beats, player.palette());
//   EmberFeel feel(player);                 // what the celebration player plays with
//   feel.prepare("day.cozy", "everyday", beats);
//   feel.playCue(2);

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "agent/kit/moments/haptic_score.hpp"
#include "agent/kit/moments/haptic_score_player.hpp"
#include "agent/screens/ember/ember_celebration.hpp"

namespace MarvaneEmber {

namespace EmberHaptics {

using MarvaneDesign::MVHapticPalette;
using MarvaneDesign::MVHapticScore;
using MarvaneDesign::MVHapticVoice;

// The kinds after which a chord waits.
inline const std::set<std::string> bigHits = {"boom", "shatter"};
inline const std::vector<std::string> fixedKinds = {"card", "flick", "bounce", "bounce2",
                                                    "fill", "fire",  "ding"};

// Voices offered to callers of the module.
const MVHapticVoice& riseSoft();
const MVHapticVoice& tapDrop();
const MVHapticVoice& tickMid();
const MVHapticVoice& tapMid();
const MVHapticVoice& still();
const MVHapticVoice& tickSoft();

// The table's voice of a kind; `seed` matters only for "crackle".
std::optional<MVHapticVoice> knownVoice(std::string_view kind, std::int32_t seed);
// knownVoice, or a soft tick for a kind the table lacks.
MVHapticVoice voice(std::string_view kind, std::int32_t seed);
double tierScale(const std::optional<std::string>& tier);
// One intensity factor per beat: runs of three or more of a kind, each beat at most 320 ms
// after the last, swell from 0.75 to 1.2.
std::vector<double> accents(const std::vector<EmberBeat>& beats);
// 31 × h + u over the text's UTF-16 code units, wrapping in 32 bits.
std::int32_t sceneHash(std::string_view text);
MVHapticVoice crackle(std::int32_t seed);
// The phrases a scene asks for and the cue times they belong to, before the arrangement
// places them: a chord close behind a big hit asks to start once that hit has sounded.
struct SceneCalls {
  std::vector<MarvaneDesign::MVHapticCall> calls;
  std::vector<int> cues;
};
SceneCalls calls(const std::string& scene, const std::optional<std::string>& tier,
                 const std::vector<EmberBeat>& beats, const MVHapticPalette& palette);
MVHapticScore score(const std::string& scene, const std::optional<std::string>& tier,
                    const std::vector<EmberBeat>& beats, const MVHapticPalette& palette);

}  // namespace EmberHaptics

// The score of the scene that plays and the player that plays it.
class EmberFeel final : public CelebrationFeel {
 public:
  explicit EmberFeel(MarvaneDesign::MVHapticScorePlayer& player) : player_(player) {}

  void prepare(const std::string& scene, const std::optional<std::string>& tier,
               const std::vector<EmberBeat>& beats) override;
  bool hasBeats() const override { return hasBeats_; }
  void playCue(std::int64_t index) override;
  void playHitClick() override;
  void stop() override;

  // One voice, now.
  void play(const MarvaneDesign::MVHapticVoice& voice);
  // The still voice, once between two prepares.
  void playStill();
  void shutdown();
  const std::optional<MarvaneDesign::MVHapticScore>& score() const { return score_; }

 private:
  MarvaneDesign::MVHapticScorePlayer& player_;
  std::optional<MarvaneDesign::MVHapticScore> score_;
  bool hasBeats_ = false;
  bool stillPlayed_ = false;
};

}  // namespace MarvaneEmber
