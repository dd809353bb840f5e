/*
 * Hands the stored index to BrandConst, which checks its range.
 */
#include "engine/gui/brand/BrandButton.h"

#include "engine/gui/brand/BrandConst.h"

void BrandButton::openMyPage() {
    BrandConst::openPage(openIndex);
}
