// Writes the content kinds in the order Change Contents goes round them,
// from the one the game starts with back to it, one a line: the name the
// rules give the kind, a tab, and the caption of the board frame, in
// English. The end-to-end tests read it (PAIRWICK_CONTENT_KINDS).
#include "rules/kinds.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: content_kinds FILE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    ContentKind kind = ContentKind::Digit;
    for (int i = 0; i < kContentKinds; ++i) {
        const ContentKindRow& row = ContentKindRowOf(kind);
        out << row.name << '\t' << row.caption.source << '\n';
        kind = row.next;
    }
    out.close();
    if (!out || kind != ContentKind::Digit) {
        std::fprintf(stderr, "content_kinds: %s\n", out ? "the kinds do not come round to the digits" : "cannot write the file");
        return 1;
    }
    return 0;
}
