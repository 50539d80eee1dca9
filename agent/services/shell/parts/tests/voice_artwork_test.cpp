// The media controls' picture of a voice note: the mark tile drawn into a 600 × 600 PNG in the
// folder given, and none, logged, when the folder cannot be made.

#include "agent/services/shell/parts/voice_artwork.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneShell {
namespace {

// The width and height a PNG's header gives, big-endian after the signature and IHDR's length
// and type.
std::array<std::uint32_t, 2> pngSize(const std::filesystem::path& file) {
  // The 24 bytes are the signature (8), the chunk's length (4) and type (4), then width and height
  // (4 each), so the sizes start at 16 and 20. A file that is absent or too short leaves zeros,
  // and the signature check below fails.
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  auto word = [&](std::size_t at) {
    // Each byte is widened to 32 bits before it is shifted. For 600 the bytes are 0, 0, 2 and 88:
    // 2 × 256 + 88.
    return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
           std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
  };
  // The letters follow one leading byte that is not text, hence the + 1.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.data()) + 1, 3), "PNG");
  return {word(16), word(20)};
}

class VoiceArtworkTest : public ::testing::Test {
 protected:
  VoiceArtworkTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv-artwork-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so `pattern` holds the folder's real name only after the
    // call.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch_ = pattern;
  }
  ~VoiceArtworkTest() override {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
  }
  VoiceArtworkParts parts(std::filesystem::path folder) {
    return {.fonts = [this]() -> const ui::backends::FontLibrary& { return fonts_; },
            .log = platform::Logger(sink_, "tests", "voice"),
            .folder = std::move(folder)};
  }

  std::filesystem::path scratch_;
  ui::backends::FontLibrary fonts_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
};

TEST_F(VoiceArtworkTest, DrawsTheMarkTileAtTwiceItsSideIntoTheFolder) {
  // "Artwork" does not exist yet, so the call has to make the folder before it can write.
  const auto artwork = voiceArtwork(parts(scratch_ / "Artwork"));
  const auto path = artwork();
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(std::filesystem::path(*path), scratch_ / "Artwork" / "voice-note.png");
  EXPECT_EQ(pngSize(*path), (std::array<std::uint32_t, 2>{600, 600}));
  EXPECT_TRUE(sink_->texts().empty());
}

TEST_F(VoiceArtworkTest, AFolderThatCannotBeMadeGivesNoneAndIsLogged) {
  // A plain file as the parent makes creating the folder fail whatever rights the test runs with.
  std::ofstream(scratch_ / "taken") << "a file where the folder would go";
  const auto artwork = voiceArtwork(parts(scratch_ / "taken" / "Artwork"));
  EXPECT_EQ(artwork(), std::nullopt);
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(sink_->texts().size(), 1u);
  EXPECT_NE(sink_->texts()[0].find("voice note artwork"), std::string::npos);
}

}  // namespace
}  // namespace MarvaneShell
