#pragma once
// Source-over of whole runs of premultiplied pixels, four at a time with SSE2 where the
// compiler targets it (every x86-64), else one at a time.

#include <cstdint>

#include "engine/media/surface.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

#if defined(__SSE2__)
namespace detail {
// dst * (255 - src.a) / 255 + src for four pixels, in 16-bit lanes.
inline __m128i blend4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi32(255);
    const __m128i half = _mm_set1_epi16(128);
    __m128i inv = _mm_sub_epi32(c255, _mm_srli_epi32(s, 24));
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    __m128i inv_lo = _mm_unpacklo_epi32(inv, inv), inv_hi = _mm_unpackhi_epi32(inv, inv);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv_lo), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv_hi), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    return _mm_adds_epu8(s, _mm_packus_epi16(lo, hi));
}
}  // namespace detail
#endif

inline void blend_run(std::uint32_t* d, const std::uint32_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), detail::blend4(dv, sv));
    }
#endif
    for (; i < n; ++i)
        d[i] = blend_over(d[i], s[i]);
}

inline void blend_solid_run(std::uint32_t* d, std::uint32_t c, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i sv = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 4 <= n; i += 4) {
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), detail::blend4(dv, sv));
    }
#endif
    for (; i < n; ++i)
        d[i] = blend_over(d[i], c);
}

}  // namespace engine
