#include "contents/spoken.h"

#include "contents/kinds.h"

std::string SpokenContents(ContentKind kind, int pair)
{
    if (pair < 1 || pair > kPairs) return {};
    return ContentKindRowOf(kind).pairs[static_cast<std::size_t>(pair - 1)].spoken;
}
