/*
 * Builds a whole PNG in memory and writes it in one go. The pixels become RGBA rows, are wrapped
 * as a zlib stream and go out as a chunk between the header and end chunks. PNG's own numbers are
 * stored highest byte first, but the lengths of the stored blocks lowest byte first.
 */
#include "assets/png_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace pictures {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t crc32(const std::uint8_t* data, size_t size)
{
    // Built once, on the first call: each entry is what eight single-bit steps make of one byte,
    // so the loop below can take whole bytes.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& out, const char* type, const Bytes& data)
{
    // The length counts the data alone, while the checksum covers type and data; hence the joined
    // body.
    put32(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) blocks: icons are small.
Bytes storedZlib(const Bytes& raw)
{
    Bytes out = {0x78, 0x01};
    size_t pos = 0;
    // Runs at least once, so that empty input still gets a final block.
    do {
        // A block's length has 16 bits. A 256 x 256 image has 256 * 1025 = 262400 raw bytes and
        // takes five blocks, the last of 260.
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        out.push_back(pos + len == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(len & 0xFF));
        out.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length is repeated with its bits inverted, as the format demands for a check.
        out.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the raw bytes, not of the blocks; it closes the stream.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, (b << 16) | a);
    return out;
}

} // namespace

bool writePng(const std::string& path, const ui::IndexedImage& image)
{
    Bytes raw;
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with its filter byte, which counts towards the raw size.
        raw.push_back(0);   // no filter
        for (int x = 0; x < image.width; ++x) {
            const ui::Color c = image.at(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(image.isTransparent(x, y) ? 0 : 255)});
        }
    }
    Bytes header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", storedZlib(raw));
    chunk(out, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

} // namespace pictures
