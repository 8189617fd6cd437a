#include "platform/gdi/internal/bmp.h"

#include "platform/gdi/internal/record.h"

#include <algorithm>

#ifdef __x86_64__
#include <tmmintrin.h>
#endif

namespace gdi {
namespace {

/// Small enough to stay in the processor's cache between packing and writing.
constexpr int band_bytes = 128 * 1024;

struct [[gnu::packed]] Header {
    char signature[2] = {'B', 'M'};
    std::uint32_t file_size;
    std::uint32_t reserved = 0;
    std::uint32_t pixels_offset = sizeof(Header);

    std::uint32_t information_size = 40;
    std::int32_t width;
    std::int32_t height; ///< Above 0: the bottom row comes first.
    std::uint16_t planes = 1;
    std::uint16_t bits_per_pixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t pixels_size;
    std::int32_t horizontal_dots_per_metre;
    std::int32_t vertical_dots_per_metre;
    std::uint32_t colours_used = 0;
    std::uint32_t colours_important = 0;
};

#ifdef __x86_64__
/// Packs four pixels at a time for as long as sixteen bytes fit the row, and answers how many it did.
[[gnu::target("ssse3")]] int pack_in_fours(const uchar* pixels, int count, char* packed)
{
    const __m128i without_alpha = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int done = 0;
    for (; done + 6 <= count; done += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(packed + 3 * done), _mm_shuffle_epi8(four, without_alpha));
    }
    return done;
}
#endif

/// Blue, green and red lie in memory in the file's order already; only alpha has to go.
void pack_row(const uchar* pixels, int count, char* packed)
{
    int done = 0;
#ifdef __x86_64__
    if (__builtin_cpu_supports("ssse3"))
        done = pack_in_fours(pixels, count, packed);
#endif
    for (; done < count; ++done)
        std::memcpy(packed + 3 * done, pixels + 4 * done, 3);
}

} // namespace

void write_bmp(platform::FileReplacement& file, const QImage& image, QSize dots_per_metre)
{
    const int row_bytes = (3 * image.width() + 3) / 4 * 4;
    const std::uint32_t pixels_size = static_cast<std::uint32_t>(row_bytes) * image.height();
    file.write(bytes_of(Header{.file_size = static_cast<std::uint32_t>(sizeof(Header)) + pixels_size,
                               .width = image.width(),
                               .height = image.height(),
                               .pixels_size = pixels_size,
                               .horizontal_dots_per_metre = dots_per_metre.width(),
                               .vertical_dots_per_metre = dots_per_metre.height()}));

    const int band_rows = std::max(band_bytes / row_bytes, 1);
    std::string band(band_rows * row_bytes, '\0');
    for (int rows_left = image.height(); rows_left > 0 && file.is_open();) {
        const int rows = std::min(band_rows, rows_left);
        for (int row = 0; row < rows; ++row)
            pack_row(image.constScanLine(--rows_left), image.width(), band.data() + row * row_bytes);
        file.write(std::string_view(band).substr(0, rows * row_bytes));
    }
}

} // namespace gdi
