#include "base/catalogue_check.h"

#include <cstddef>
#include <cstdint>

namespace base {

namespace {

// A compiled catalogue: 16 bytes of magic, then blocks of a tag byte and a
// 32-bit big-endian length, until a tag or length of 0 or the end.
constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : unsigned char { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69, Dependencies = 0x96 };
// The fields of a message; any other tag ends the toolkit's reading of it.
enum Field : unsigned char { End = 1, Translation = 3, Obsolete1 = 5, SourceText = 6, Context = 7, Comment = 8 };
constexpr std::uint32_t kNoText = 0xffffffff;

std::uint32_t read32(std::string_view b, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t read16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// One message, from its first field to its end or to a field the toolkit
// stops at.
bool isSoundMessage(std::string_view messages, std::size_t at)
{
    while (at < messages.size()) {
        const auto field = static_cast<unsigned char>(messages[at++]);
        switch (field) {
        case End:
            return true;
        case Obsolete1:
            if (messages.size() - at < 4) return false;
            at += 4;
            break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            if (messages.size() - at < 4) return false;
            const std::uint32_t length = read32(messages, at);
            at += 4;
            // A translation with no text at all, which the toolkit stops at.
            if (field == Translation && length == kNoText) return true;
            if (length > messages.size() - at) return false;
            if (field == Translation && length % 2 != 0) return false;   // UTF-16
            // The toolkit reads a comment's first byte even when it is empty.
            if (field == Comment && length == 0 && at == messages.size()) return false;
            at += length;
            break;
        }
        default:
            return true;
        }
    }
    return true;   // read to the end: the toolkit stops there
}

// The table of contexts: a count of buckets, a 16-bit offset for each, and
// from each offset on, names of a length byte each, up to a length of 0.
bool isSoundContexts(std::string_view contexts)
{
    if (contexts.size() < 2) return false;
    const std::uint32_t buckets = read16(contexts, 0);
    const std::size_t names = 2 + 2 * std::size_t{buckets};   // where the names begin
    if (buckets == 0 || names > contexts.size()) return false;
    for (std::uint32_t bucket = 0; bucket < buckets; ++bucket) {
        const std::uint32_t offset = read16(contexts, 2 + 2 * std::size_t{bucket});
        if (offset == 0) continue;
        std::size_t at = names + 2 * std::size_t{offset};
        for (;;) {
            if (at >= contexts.size()) return false;
            const auto length = static_cast<unsigned char>(contexts[at++]);
            if (length == 0) break;
            if (length > contexts.size() - at) return false;
            at += length;
        }
    }
    return true;
}

} // namespace

bool isSoundCatalogue(std::string_view bytes)
{
    if (bytes.size() < sizeof kMagic || bytes.substr(0, sizeof kMagic) != std::string_view(reinterpret_cast<const char*>(kMagic), sizeof kMagic))
        return false;
    // The blocks as the toolkit finds them: the last of each kind counts.
    std::string_view contexts, hashes, messages;
    std::size_t at = sizeof kMagic;
    while (at + 5 < bytes.size()) {
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (tag == 0 || length == 0) break;
        if (length > bytes.size() - at) return false;
        const std::string_view block = bytes.substr(at, length);
        if (tag == Contexts) contexts = block;
        else if (tag == Hashes) hashes = block;
        else if (tag == Messages) messages = block;
        else if (tag == Dependencies) return false;
        at += length;
    }
    if (!contexts.empty() && !isSoundContexts(contexts)) return false;
    // Eight bytes a message: its hash, then where it starts among the messages.
    if (hashes.size() % 8 != 0) return false;
    for (std::size_t entry = 0; entry < hashes.size(); entry += 8) {
        const std::uint32_t offset = read32(hashes, entry + 4);
        if (offset >= messages.size() || !isSoundMessage(messages, offset)) return false;
    }
    return true;
}

} // namespace base
