/*
 * Builds icon files in memory and checks the directory of one already read. Each image first
 * becomes a bitmap of header, colour table, colour rows and one-bit mask; the directory comes
 * next, as it holds the bitmaps' sizes and offsets, and the bitmaps follow it in the same order.
 * Numbers are stored low byte first.
 */
#include "assets/ico_file.h"

#include "base/files.h"

namespace pictures {

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Serves both the bitmap header and the directory entry, so that the two agree.
int bitsPerPixel(const IndexedImage& image) { return image.palette.size() <= 2 ? 1 : 4; }

// Rows are stored bottom-up, each padded to four bytes.
std::vector<std::uint8_t> packRows(int width, int height, int bits, auto valueAt)
{
    // Rounds up to whole 32-bit words: 16 pixels of 1 bit give (16 + 31) / 32 = 1 word, 4 bytes.
    const int rowBytes = ((width * bits + 31) / 32) * 4;
    std::vector<std::uint8_t> out(static_cast<size_t>(rowBytes * height), 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &out[static_cast<size_t>((height - 1 - y) * rowBytes)];
        for (int x = 0; x < width; ++x) {
            const unsigned v = valueAt(x, y);
            const int bit = x * bits;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. The OR needs the zeroed buffer and a v that fits into that many bits.
            row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
        }
    }
    return out;
}

std::vector<std::uint8_t> bitmap(const IndexedImage& image)
{
    const int bits = bitsPerPixel(image);
    const unsigned colours = 1u << bits;
    // The mask bit keeps the background and the colour is then XORed onto it, so a transparent
    // pixel must be entry 0, and that entry black.
    const auto pixels = packRows(image.width, image.height, bits, [&](int x, int y) {
        return image.isTransparent(x, y) ? 0u : image.pixels[static_cast<size_t>(y * image.width + x)];
    });
    const auto mask = packRows(image.width, image.height, 1, [&](int x, int y) { return image.isTransparent(x, y) ? 1u : 0u; });

    std::vector<std::uint8_t> out;
    put32(out, 40);                                       // header size
    put32(out, static_cast<std::uint32_t>(image.width));
    put32(out, static_cast<std::uint32_t>(image.height * 2));   // picture and mask
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(pixels.size() + mask.size()));
    put32(out, 0);
    put32(out, 0);
    put32(out, colours);
    put32(out, 0);
    // Readers find the rows by the table's length, so a short palette is filled up: 3 colours
    // still take 16 entries.
    for (unsigned i = 0; i < colours; ++i) {
        const core::Color c = i < image.palette.size() ? image.palette[i] : core::Color{};
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

} // namespace

std::vector<std::uint8_t> icoBytes(const std::vector<IndexedImage>& images)
{
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const auto& image : images) bitmaps.push_back(bitmap(image));

    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);                                        // an icon
    put16(out, static_cast<unsigned>(images.size()));
    // The first bitmap follows the 6-byte header and the 16-byte entries: at 54 for three images.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& image = images[i];
        const int bits = bitsPerPixel(image);
        // One byte each for width and height; 256 is cut to 0, which the format reads as 256.
        out.push_back(static_cast<std::uint8_t>(image.width));
        out.push_back(static_cast<std::uint8_t>(image.height));
        out.push_back(static_cast<std::uint8_t>(bits == 1 ? 2 : 16));
        out.push_back(0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(bits));
        put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const auto& b : bitmaps) out.insert(out.end(), b.begin(), b.end());
    return out;
}

bool writeIco(const std::string& path, const std::vector<IndexedImage>& images)
{
    const auto bytes = icoBytes(images);
    return base::writeFile(path, std::string(bytes.begin(), bytes.end()));
}

namespace {

// Goes from the highest byte down, so 20 01 gives 0x0120. The caller must know that all the bytes
// lie within d.
std::uint32_t little(const std::string& d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

int icoImageCount(const std::string& d)
{
    // The size is tested first, so the header is read only when it is there; the next size test
    // does the same for the entries.
    if (d.size() < 6 || little(d, 0, 2) != 0 || little(d, 2, 2) != 1) return 0;
    const std::size_t count = little(d, 4, 2);
    if (d.size() < 6 + 16 * count) return 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        // In 64 bits the sum of two 32-bit values cannot wrap round and pass the test.
        const std::uint64_t bytes = little(d, entry + 8, 4), offset = little(d, entry + 12, 4);
        if (offset + bytes > d.size()) return 0;
    }
    return static_cast<int>(count);
}

} // namespace pictures
