/*
 * Runs MediaDecoder on generated pictures and checks size, alpha, orientation, refusals and the
 * naming of file types. The pictures are red on the left and blue on the right, so a pixel sampled
 * near an edge shows whether scaling or turning kept the sides where they belong. Decodes draw on
 * the fixture's budget, which must be empty again after each test, also when a decode threw. The
 * size limits and the EXIF reader are called directly as well.
 */
#include "agent/media/image_decoder.hpp"

#include <gtest/gtest.h>

#include "agent/media/internal/raw_image.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia {
namespace {

using testing::pixelAt;

// Premultiplied pictures are darker where they are transparent; the hue still shows.
bool reddish(std::uint32_t pixel) {
  // pixelAt packs red into the top byte and blue into bits 8 to 15. At alpha 128 a premultiplied
  // red is 128 with blue 0, and 128 > 30 still passes; the extra 30 keeps near-black pixels from
  // counting as red.
  const auto red = pixel >> 24, blue = (pixel >> 8) & 0xFF;
  return red > 2 * blue + 30;
}
bool bluish(std::uint32_t pixel) {
  const auto red = pixel >> 24, blue = (pixel >> 8) & 0xFF;
  return blue > 2 * red + 30;
}

// Each case decodes with the store's own budget; every decode gives it all back.
class MediaDecoderTest : public ::testing::Test {
 protected:
  // Runs once the test body's locals are gone, so anything still held is a reservation that
  // outlived its decode.
  void TearDown() override { EXPECT_EQ(budget.held(), 0U); }
  DecodeBudget budget{MediaStore::kDecodeBudget};
};

TEST_F(MediaDecoderTest, DecodesEachFormatToTheBucketWithoutEnlarging) {
  const struct {
    const char* name;
    platform::Bytes bytes;
    Bucket bucket;
    int width, height;
    bool alpha;
  } cases[] = {
      {"jpeg", testing::jpegOf(4000, 3000), 640, 640, 480, false},
      {"jpeg small", testing::jpegOf(300, 200), 2560, 300, 200, false},
      {"png", testing::pngOf(800, 400), 320, 320, 160, false},
      {"png alpha", testing::pngOf(64, 64, 128), 160, 64, 64, true},
      {"webp", testing::webpOf(1000, 500), 160, 160, 80, false},
      {"webp alpha", testing::webpOf(100, 100, 100), 640, 100, 100, true},
      {"gif", testing::gifOf(400, 200), 160, 160, 80, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto image = MediaDecoder::decodeMemory(c.bytes, c.bucket, budget);
    // The bucket caps the width and the height follows: 4000 × 3000 at 640 gives 640 × 480. A
    // source narrower than its bucket keeps its size, as 300 × 200 does at 2560.
    EXPECT_EQ(image->bitmap().width, c.width);
    EXPECT_EQ(image->bitmap().height, c.height);
    EXPECT_EQ(image->bucket(), c.bucket);
    EXPECT_EQ(image->hasAlpha(), c.alpha);
    // Four bytes a pixel, also without alpha: 640 × 480 costs 1,228,800 bytes.
    EXPECT_EQ(image->cost(), static_cast<std::size_t>(c.width) * c.height * 4);
    // Left red, right blue survive the scaling.
    EXPECT_TRUE(reddish(pixelAt(image->bitmap(), 2, c.height / 2)));
    // Both samples lie two pixels in from their side, away from the outermost column and from the
    // blended colours in the middle.
    EXPECT_TRUE(bluish(pixelAt(image->bitmap(), c.width - 3, c.height / 2)));
  }
}

TEST_F(MediaDecoderTest, FileSizeIsTheSourceAsShown) {
  const auto image = MediaDecoder::decodeMemory(testing::jpegOf(4000, 3000), 640, budget);
  EXPECT_EQ(image->fileSize(), (PixelSize{4000, 3000}));
}

TEST_F(MediaDecoderTest, OrientationTurnsThePictureUpright) {
  // Stored 4000 × 3000, red left and blue right; orientation 6 turns it a quarter clockwise,
  // so red ends on top.
  const auto turned = MediaDecoder::decodeMemory(testing::jpegOf(4000, 3000, 6), 640, budget);
  // Width and height are swapped before the bucket applies, so 640 caps the upright width. The
  // height is 4000 × 640 / 3000 = 853.3, rounded up to 854.
  EXPECT_EQ(turned->fileSize(), (PixelSize{3000, 4000}));
  EXPECT_EQ(turned->bitmap().width, 640);
  EXPECT_EQ(turned->bitmap().height, 854);
  EXPECT_TRUE(reddish(pixelAt(turned->bitmap(), 320, 5)));
  EXPECT_TRUE(bluish(pixelAt(turned->bitmap(), 320, 848)));
  // Orientation 8 turns it the other way: blue on top.
  const auto back = MediaDecoder::decodeMemory(testing::jpegOf(400, 300, 8), 2560, budget);
  // The upright picture is 300 × 400, so x = 150 is its middle column.
  EXPECT_TRUE(bluish(pixelAt(back->bitmap(), 150, 5)));
  // Orientation 2 mirrors: blue on the left.
  const auto mirrored = MediaDecoder::decodeMemory(testing::jpegOf(400, 300, 2), 2560, budget);
  // Mirroring keeps 400 × 300, so here 150 is the middle row.
  EXPECT_TRUE(bluish(pixelAt(mirrored->bitmap(), 5, 150)));
}

TEST_F(MediaDecoderTest, RefusesWhatIsNoImage) {
  const auto jpeg = testing::jpegOf(64, 64);
  const platform::Bytes cases[] = {
      {},
      platform::toBytes("just some text, not a picture at all"),
      platform::Bytes(jpeg.begin(), jpeg.begin() + 40),         // cut off in its header
      platform::toBytes("GIF89a\x00\x00\x00\x00\x00\x00\x00"),  // 0 × 0
      platform::toBytes("RIFF\x10\x00\x00\x00WEBPVP8 garbage"),
  };
  for (const auto& bytes : cases) {
    // The size is printed on failure to show which case it was.
    EXPECT_THROW(MediaDecoder::decodeMemory(bytes, 640, budget), DecoderFailure) << bytes.size();
  }
  EXPECT_THROW(MediaDecoder::decode(std::filesystem::path("/nonexistent/file"), 640, budget),
               DecoderFailure);
}

TEST_F(MediaDecoderTest, RefusesDeclaredSizesPastTheCapsBeforeDecoding) {
  // A PNG header that declares 60000 × 60000 pixels: refused without allocating them.
  auto png = testing::pngOf(2, 2);
  // A PNG's width is at bytes 16 to 19 and its height at 20 to 23, high byte first, after the
  // signature and the chunk's length and name. 0xEA60 is 60000.
  png[16] = 0;
  png[17] = 0;
  png[18] = 0xEA;
  png[19] = 0x60;
  png[20] = 0;
  png[21] = 0;
  png[22] = 0xEA;
  png[23] = 0x60;
  EXPECT_THROW(MediaDecoder::decodeMemory(png, 160, budget), DecoderFailure);
  // One long side is enough to be refused: 30001 × 10 is only 300,010 pixels. The next case has
  // shorter sides but 400 million pixels.
  EXPECT_FALSE(internal::withinLimits(30001, 10, {}));
  EXPECT_FALSE(internal::withinLimits(20000, 20000, {}));
  EXPECT_TRUE(internal::withinLimits(4000, 3000, {}));
}

TEST_F(MediaDecoderTest, DecodesBytesThroughATemporaryFileAndReadsPixelSizes) {
  testing::TempFolder folder;
  const auto image = MediaDecoder::decode(testing::pngOf(30, 20), 2560, budget);
  EXPECT_EQ(image->bitmap().width, 30);
  const auto file = folder.path() / "p";
  testing::writeBytes(file, testing::jpegOf(400, 300, 6));
  // The size is reported upright: stored as 400 × 300, orientation 6 makes it 300 × 400. A missing
  // file gives no value here, where decode throws.
  EXPECT_EQ(MediaDecoder::pixelSize(file), (PixelSize{300, 400}));
  EXPECT_FALSE(MediaDecoder::pixelSize(folder.path() / "missing"));
}

TEST_F(MediaDecoderTest, NamesFileTypesFromTheirLeadingBytes) {
  const auto named = [](std::string_view text) {
    return MediaDecoder::fileExtension(platform::toBytes(text)).value_or("-");
  };
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes inside the literal; converting from a plain C string would
  // stop at the first one. This header is 12 bytes long, and one byte less is no longer named.
  EXPECT_EQ(named("GIF89a\x01\x00\x01\x00\x00\x00"sv), "gif");
  EXPECT_EQ(named("GIF89a\x01\x00\x01\x00\x00"sv), "-");  // 11 bytes
  EXPECT_EQ(named("RIFF\x01\x02\x03\x04WEBP"sv), "webp");
  EXPECT_EQ(named("RIFF\x01\x02\x03\x04WAVE"sv), "-");
  EXPECT_EQ(named("\x89PNG\r\n\x1a\n\0\0\0\0"sv), "png");
  EXPECT_EQ(named("\xFF\xD8\xFF\xE0\0\0\0\0\0\0\0\0"sv), "jpg");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the f
  // of ftyp would become part of \x18.
  EXPECT_EQ(named("\0\0\0\x18"
                  "ftypmif1"sv),
            "heic");
  EXPECT_EQ(named("\0\0\0\x18"
                  "ftypavis"sv),
            "avif");
  EXPECT_EQ(named("\0\0\0\x18"
                  "ftypisom"sv),
            "mp4");
  // A brand is four characters long, so the trailing space belongs to it.
  EXPECT_EQ(named("\0\0\0\x18"
                  "ftypM4B "sv),
            "m4a");
  EXPECT_EQ(named("\0\0\0\x18"
                  "ftypqt  "sv),
            "mov");
  // A brand that is not even ASCII still falls back to mp4.
  EXPECT_EQ(named("\0\0\0\x18"
                  "ftyp\xC3\xA9xx"sv),
            "mp4");
  testing::TempFolder folder;
  testing::writeBytes(folder.path() / "g", testing::gifOf(4, 4));
  EXPECT_EQ(MediaDecoder::fileExtension(folder.path() / "g"), "gif");
  EXPECT_FALSE(MediaDecoder::fileExtension(folder.path() / "none"));
  EXPECT_EQ(MediaDecoder::type("JPG"), "public.jpeg");
  EXPECT_FALSE(MediaDecoder::type("zzz"));
}

TEST(ExifOrientationTest, ReadsBothByteOrdersAndRefusesBrokenBlocks) {
  // Byte order, 42, and the offset 8 of the directory; then one entry with tag 0x0112, type 3
  // (short), count 1 and its value in bytes 18 and 19. The second block holds the same fields low
  // byte first.
  const platform::Bytes motorola{'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0,
                                 3,   0,   0, 0,  1, 0, 6, 0, 0, 0, 0,    0,    0};
  EXPECT_EQ(internal::exifOrientation(motorola), 6);
  const platform::Bytes intel{'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3,
                              0,   1,   0,  0, 0, 3, 0, 0, 0, 0, 0,    0,    0};
  EXPECT_EQ(internal::exifOrientation(intel), 3);
  auto farOffset = motorola;
  // Points the directory at offset 240 of a 26-byte block. Broken blocks yield 1, the upright
  // orientation, and do not throw.
  farOffset[7] = 0xF0;
  EXPECT_EQ(internal::exifOrientation(farOffset), 1);
  auto bad = motorola;
  // Orientations run from 1 to 8, so 9 is refused.
  bad[19] = 9;
  EXPECT_EQ(internal::exifOrientation(bad), 1);
  // Fifteen bytes end inside the entry's count, before its value.
  EXPECT_EQ(internal::exifOrientation(platform::Bytes(motorola.begin(), motorola.begin() + 15)), 1);
}

}  // namespace
}  // namespace MarvaneMedia
