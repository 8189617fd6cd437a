/*
 * Saves drawings with the listed encoders and judges the files by Qt's readers, their size and the
 * returned status. A test draws on a Sheet, saves its image in a scratch folder and reads the same
 * path back, so each save replaces the one before. The last test lowers a limit of the whole
 * process and restores it before looking at the results.
 */
#include "tests/platform/gdi/sheet.h"
#include "tests/support/scratch_folder.h"

#include <QImage>
#include <QImageReader>

#include <csignal>
#include <sys/resource.h>

namespace gdi {
namespace {

struct ImageFiles : testing::Test {
    std::ptrdiff_t file_count() const { return std::distance(std::filesystem::directory_iterator(folder.root()), {}); }

    tests::ScratchFolder folder;
    const std::string path = folder.path("picture");
};

TEST_F(ImageFiles, ABmpHoldsEveryPixelIn24BitsAndTheResolution)
{
    // Every amount of row padding, rows too short to be packed in fours, and more rows than one band.
    for (const Size size : {Size{1, 1}, {2, 3}, {7, 2}, {8, 2}, {13, 5}, {301, 333}}) {
        const Sheet sheet(size);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                // The odd multiplier gives each index below 2^24 its own lower 24 bits, so a
                // swapped or shifted pixel shows. Black supplies the full alpha that Qt reports
                // for a format without alpha.
                set_brush_colour(sheet.brush, black | (y * size.width + x + 1) * 0x9E3779B1u);
                fill_rectangle(sheet.graphics, sheet.brush, {1.0 * x, 1.0 * y, 1, 1});
            }
        set(sheet.image, ImageSetting::horizontal_resolution, 200);
        ASSERT_EQ(save_image(sheet.image, path, bmp_codec().clsid), ok);

        // Rows are padded to 4 bytes: 7 pixels take 21 bytes and fill 24, after 54 bytes of
        // headers.
        EXPECT_EQ(std::filesystem::file_size(path), 54u + (3 * size.width + 3) / 4 * 4 * size.height);
        const QImage read(path.c_str(), "BMP");
        ASSERT_EQ(read.size(), QSize(size.width, size.height));
        // 200 dots per inch are 200 / 0.0254 = 7874 per metre; the untouched vertical resolution
        // reads as 96 dots per inch, rounded to 3780.
        EXPECT_EQ(std::pair(read.dotsPerMeterX(), read.dotsPerMeterY()), std::pair(7874, 3780));
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                ASSERT_EQ(read.pixel(x, y), sheet.at(x, y)) << x << ", " << y;
    }
}

TEST_F(ImageFiles, TheListedCodecsAreReal)
{
    const Sheet sheet;
    // The edge at 48 is a multiple of 8 and 16, so a format that codes such blocks, as JPEG does,
    // keeps both sides flat.
    fill_rectangle(sheet.graphics, sheet.brush, {0, 0, 48, 100});
    for (const Codec& codec : encoders()) {
        ASSERT_EQ(save_image(sheet.image, path, codec.clsid), ok);
        QImageReader reader(path.c_str());
        EXPECT_EQ("image/" + reader.format().toStdString(), codec.mime_type);
        const QImage read = reader.read();
        EXPECT_EQ(std::pair(read.pixel(10, 10), read.pixel(90, 10)), std::pair(black, white));
    }
    for (const Codec& codec : decoders())
        EXPECT_TRUE(QImageReader::supportedMimeTypes().contains(QByteArray(codec.mime_type.data())));
    EXPECT_EQ(platform::guid_text(bmp_codec().clsid), "{557CF400-1A04-11D3-9A73-0000F81EF32E}");
    EXPECT_EQ(save_image(sheet.image, path, decoders().back().clsid), GDIPLUS_Status_UnknownImageFormat);
}

TEST_F(ImageFiles, TheParameterBlockGivesTheQuality)
{
    const Sheet sheet;
    draw_line(sheet.graphics, sheet.pen, {0, 0}, {99, 70});
    const platform::Address block = platform::allocate_block(36).value_or(0);
    const auto size_at = [&](std::int32_t quality, std::int32_t count = 1) -> std::uintmax_t {
        // The fields before quality take 4 + 16 + 3 * 4 = 32 bytes, so values points at quality
        // inside the block.
        const struct {
            std::int32_t count;
            platform::Guid name = *platform::parse_guid("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}");
            std::int32_t value_count = 1, value_type = 4, values, quality;
        } bytes{.count = count, .values = block + 32, .quality = quality};
        platform::write_memory(block, {reinterpret_cast<const char*>(&bytes), sizeof bytes});
        return save_image(sheet.image, path, encoders()[1].clsid, block) == ok ? std::filesystem::file_size(path) : 0;
    };
    // A refused save counts as 0, so without this check the next one could pass although quality 5
    // failed.
    EXPECT_GT(size_at(5), 0u);
    EXPECT_GT(size_at(100), 2 * size_at(5));
    EXPECT_EQ(size_at(101), 0u);
    EXPECT_EQ(size_at(50, -1), 0u);
    EXPECT_EQ(save_image(sheet.image, path, encoders()[1].clsid, 12345), refused);
}

TEST_F(ImageFiles, AFailedSaveLeavesTheOldFileAndNothingElse)
{
    const Sheet sheet;
    EXPECT_EQ(save_image(sheet.image, folder.path("missing/picture"), bmp_codec().clsid), GDIPLUS_Status_Win32Error);
    folder.write("picture", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearly_full{100, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is
    // ignored, the write fails with an error instead. The hard limit stays, so the soft one can be
    // raised again.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearly_full);
    std::vector<Status> statuses;
    for (const Codec& codec : encoders())
        statuses.push_back(save_image(sheet.image, path, codec.clsid));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(statuses, std::vector<Status>(3, GDIPLUS_Status_Win32Error));
    EXPECT_EQ(folder.read("picture"), "old");
    // A temporary file left behind would make this 2.
    EXPECT_EQ(file_count(), 1);
}

} // namespace
} // namespace gdi
