// The catalogue reader: any bytes as the player's catalogue, then every
// text the input itself names looked up, plain and counted, as the game
// looks its texts up. A catalogue is either refused (English) or every
// lookup in it stays inside its bytes.
#include "tests/fuzz/fuzz_support.h"
#include "ui/texts.h"

#include <set>
#include <string>

namespace {

// The texts a catalogue's messages name, as (context, source) pairs: a
// source text is field 6 and its context the field 7 after it, each a
// 32-bit length and its bytes. Found by a loose scan of the input, so that
// a damaged message is looked up too.
std::set<std::pair<std::string, std::string>> textsIn(const std::string& bytes)
{
    std::set<std::pair<std::string, std::string>> texts{{"Buttons", "&Start New Game"}};
    std::string source;
    for (std::size_t at = 0; at + 5 <= bytes.size() && texts.size() < 200; ++at) {
        const char field = bytes[at];
        if (field != 6 && field != 7) continue;
        std::size_t length = 0;
        for (int i = 1; i <= 4; ++i) length = length << 8 | static_cast<unsigned char>(bytes[at + i]);
        if (length > 200 || length > bytes.size() - at - 5) continue;
        std::string name = bytes.substr(at + 5, length);
        if (name.find('\0') != std::string::npos) continue;
        if (field == 6) source = std::move(name);
        else texts.insert({std::move(name), source});
    }
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::writeInput("pairwick_xx.qm", data, size);
    if (!ui::useCatalogue(path)) return 0;
    for (const auto& [context, source] : textsIn(std::string(reinterpret_cast<const char*>(data), size))) {
        ui::text(core::Text{context.c_str(), source.c_str()});
        for (const int n : {0, 1, 2, 5, 21, 1000}) ui::text(core::CountedText{context.c_str(), source.c_str()}, n);
    }
    return 0;
}
