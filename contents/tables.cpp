// The window's content tables, bound to the kinds' rows (rules/kinds.cpp),
// which they read in place.
#include "app/frmPairwickGame.h"

void frmPairwickGame::LoadContentTables()
{
    intDigits.bindTo(ContentKind::Digit);
    strSymbols.bindTo(ContentKind::Symbol);
    strShapes.bindTo(ContentKind::Shape);
    strShapeExtra1.bindTo(ContentKind::Shape, kHexagon, kSegments + 1);
    strShapeExtra2.bindTo(ContentKind::Shape, kHexagon, kSegments + 2);
    strCrossedLines.bindTo(ContentKind::Lines);
}
