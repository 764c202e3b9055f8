#include "contents/spoken.h"

#include "base/text.h"
#include "rules/kinds.h"

std::string SpokenContents(const core::Texts& texts, ContentKind kind, int pair)
{
    if (pair < 1 || pair > kPairs) return {};
    const PairContents& contents = PairContentsOf(kind, pair);
    // A digit is said as itself, anything else by its words.
    if (const auto* digit = std::get_if<PrintedDigit>(&contents.shows)) return base::numberToText(digit->value);
    return texts.text(contents.spoken);
}
