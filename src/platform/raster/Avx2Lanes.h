#pragma once
// Lane arithmetic shared by the AVX2 raster loops (built for AVX2: call only from them).
#include "platform/raster/Vectorize.h"

#ifdef RASTER_HAS_AVX2
#include <immintrin.h>

RASTER_AVX2_BEGIN
namespace raster::avx2 {

// x / 255 rounded, in 16-bit lanes, for x <= 65025.
inline __m256i div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

} // namespace raster::avx2
RASTER_AVX2_END
#endif
