#include "agent/kit/chat/voice_note.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(VoiceNote, TheInstalledPlayerShowsElseTheStandIn) {
  ui::testkit::Fixture f;
  const MVVoiceNote note{.url = "https://m.example/v.m4a", .duration = 7, .waveform = {1, 5, 3}};
  ui::Harness standIn(ui::View(note), f.options({240, 80}));
  EXPECT_EQ(standIn.count(ui::Query::label("Voice message")), 1u);
  EXPECT_EQ(standIn.count(ui::Query::text("0:07")), 1u);

  std::string asked;
  // The installed function keeps the address it was handed, which proves that the bubble passes on
  // its own note.
  ui::Harness player(ui::View(note).environment<mvVoiceNotePlayer>([&](const MVVoiceNote& n) {
    asked = n.url;
    return ui::Text("player");
  }),
                     f.options({240, 80}));
  EXPECT_EQ(player.count(ui::Query::text("player")), 1u);
  EXPECT_EQ(asked, "https://m.example/v.m4a");
}

}  // namespace
}  // namespace MarvaneDesign
