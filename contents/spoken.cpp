#include "contents/spoken.h"

#include "base/text.h"
#include "rules/kinds.h"

std::string SpokenContents(const core::Texts& texts, ContentKind kind, int pair)
{
    if (pair < 1 || pair > kPairs) return {};
    const PairContents& contents = ContentKindRowOf(kind).pairs[static_cast<std::size_t>(pair - 1)];
    return kind == ContentKind::Digit ? base::numberToText(contents.digit) : texts.text(contents.spoken);
}
