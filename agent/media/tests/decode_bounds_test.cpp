// What a decode may hold: small files that declare huge pictures are refused before they
// reserve anything, or are decoded within the budget; the budget is shared by concurrent
// decodes and given back on every path. Peaks are the budget's own high-water mark.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "agent/media/image_decoder.hpp"
#include "agent/media/internal/raw_image.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia {
namespace {

using Kind = DecoderFailure::Kind;

// How a decode ended: the image, or the kind of its failure.
std::optional<Kind> failureKind(const std::function<void()>& decode) {
  try {
    decode();
  } catch (const DecoderFailure& failure) {
    return failure.kind();
  }
  return std::nullopt;
}

class DecodeBoundsTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(budget.held(), 0U); }
  DecodeBudget budget{MediaStore::kDecodeBudget};
};

TEST_F(DecodeBoundsTest, SmallFilesDeclaringHugePicturesAreRefusedBeforeTheyReserve) {
  const internal::DecodeLimits limits;
  const struct {
    const char* name;
    platform::Bytes bytes;
    std::int64_t width, height;  // as declared
  } cases[] = {
      // Every coefficient of all three components kept until the last scan: 720 MB.
      {"progressive jpeg", testing::progressiveJpegDeclaring(12000, 10000), 12000, 10000},
      // Its canvas twice, and each frame whole.
      {"animated webp", testing::animatedWebpOf(7000, 7000, 8), 7000, 7000},
      {"gif screen", testing::gifDeclaring(10000, 5000, 8), 10000, 5000},
      // Frames within the frame cap, too many of them together.
      {"webp frames together", testing::animatedWebpOf(2000, 2000, 30), 2000, 2000},
      {"gif frames together", testing::gifDeclaring(2000, 2000, 30), 2000, 2000},
      // Its passes fill the whole picture before any row is done.
      {"interlaced png", testing::flatPngOf(4000, 4000, true), 4000, 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(c.bytes.size(), 20'000U);
    // Within the declared caps: what refuses them is what a decode would hold.
    EXPECT_TRUE(internal::withinLimits(c.width, c.height, limits));
    for (const Bucket bucket : {160, 2560}) {
      EXPECT_EQ(failureKind([&] { MediaDecoder::decodeMemory(c.bytes, bucket, budget); }),
                Kind::tooLarge);
    }
    EXPECT_EQ(budget.highWater(), 0U);
  }
}

TEST_F(DecodeBoundsTest, AFlatPngOfFortyNineMegapixelsIsReadRowByRowWithinTheBudget) {
  const auto png = testing::flatPngOf(7000, 7000);
  EXPECT_LT(png.size(), 50'000U);
  const auto image = MediaDecoder::decodeMemory(png, 320, budget);
  EXPECT_EQ(image->bitmap().width, 320);
  EXPECT_EQ(image->bitmap().height, 320);
  // The bitmap, a few rows and the library; never the 196 MB the picture expands to.
  EXPECT_GE(budget.highWater(), image->cost());
  EXPECT_LE(budget.highWater(), image->cost() + (4U << 20));
}

TEST_F(DecodeBoundsTest, ALargeJpegWantedAsAThumbnailIsScaledWhileDecoding) {
  const auto image = MediaDecoder::decodeMemory(testing::jpegOf(4000, 3000), 160, budget);
  EXPECT_EQ(image->bitmap().width, 160);
  EXPECT_LT(budget.highWater(), std::size_t{4000} * 3000 * 4 / 16);
}

TEST_F(DecodeBoundsTest, FramesHeldWholeAreReservedBeforeTheyAreHeld) {
  const struct {
    const char* name;
    platform::Bytes bytes;
    std::size_t atLeast;
  } cases[] = {
      {"progressive jpeg coefficients", testing::progressiveJpegDeclaring(3000, 2000),
       std::size_t{3000} * 2000 * 3 * 2},
      {"animation canvases", testing::animatedWebpOf(2000, 1000, 2), std::size_t{2000} * 1000 * 8},
      {"interlaced png", testing::flatPngOf(1000, 800, true), std::size_t{1000} * 800 * 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecodeBudget own(MediaStore::kDecodeBudget);
    const auto image = MediaDecoder::decodeMemory(c.bytes, 160, own);
    EXPECT_EQ(image->bitmap().width, 160);
    EXPECT_GE(own.highWater(), c.atLeast);
    EXPECT_EQ(own.held(), 0U);
  }
}

TEST_F(DecodeBoundsTest, AVeryTallPictureDecodesSmallerThanItsBucketRatherThanPastTheCap) {
  const auto image = MediaDecoder::decodeMemory(testing::flatPngOf(2560, 6000), 2560, budget);
  const auto& bitmap = image->bitmap();
  EXPECT_LT(bitmap.width, 2560);
  EXPECT_LE(std::int64_t{bitmap.width} * bitmap.height, internal::DecodeLimits{}.maxOutputPixels);
  EXPECT_NEAR(static_cast<double>(bitmap.height) / bitmap.width, 6000.0 / 2560, 0.01);
}

TEST_F(DecodeBoundsTest, ADecodeNeedingMoreThanTheWholeBudgetFailsAtOnceSayingSo) {
  DecodeBudget small(1 << 20);
  try {
    MediaDecoder::decodeMemory(testing::jpegOf(400, 300), 640, small);
    FAIL() << "decoded past the budget";
  } catch (const DecoderFailure& failure) {
    EXPECT_EQ(failure.kind(), Kind::overBudget);
    EXPECT_NE(std::string(failure.what()).find("whole budget of 1048576"), std::string::npos);
  }
  EXPECT_EQ(small.highWater(), 0U);
}

TEST_F(DecodeBoundsTest, ConcurrentDecodesShareTheBudgetAndAFailingOneGivesItBack) {
  const platform::Bytes good = testing::pngOf(800, 600);
  // Cut off in its pixel data: it fails after reserving.
  const platform::Bytes broken(good.begin(),
                               good.begin() + static_cast<std::ptrdiff_t>(good.size() * 3 / 4));
  std::size_t one = 0;
  {
    DecodeBudget alone(MediaStore::kDecodeBudget);
    MediaDecoder::decodeMemory(good, 640, alone);
    one = alone.highWater();
  }
  DecodeBudget shared(one + one / 2);  // room for one decode at a time
  std::vector<std::future<std::optional<Kind>>> decodes;
  for (const auto* bytes : {&good, &broken, &good, &broken, &good}) {
    decodes.push_back(std::async(std::launch::async, [&shared, bytes] {
      return failureKind([&] { MediaDecoder::decodeMemory(*bytes, 640, shared); });
    }));
  }
  std::vector<std::optional<Kind>> outcomes;
  for (auto& decode : decodes) outcomes.push_back(decode.get());
  EXPECT_EQ(outcomes,
            (std::vector<std::optional<Kind>>{std::nullopt, Kind::unreadable, std::nullopt,
                                              Kind::unreadable, std::nullopt}));
  EXPECT_EQ(shared.highWater(), one);  // they took turns rather than holding more at once
  EXPECT_EQ(shared.held(), 0U);
}

}  // namespace
}  // namespace MarvaneMedia
