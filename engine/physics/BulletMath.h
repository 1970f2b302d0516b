#pragma once

#include <btBulletDynamicsCommon.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bullet's transform product on four lanes where the processor has them. Private to
// engine/physics.
namespace engine
{

// a * b to the bit: every element takes Bullet's products and sums in Bullet's order
// ((p0 + p1) + p2, then the origin's + p), and the unused fourth lanes are zero, as
// Bullet's scalar build leaves them.
inline btTransform Compose(const btTransform& a, const btTransform& b)
{
#if defined(__SSE2__)
    const btMatrix3x3& A = a.getBasis();
    const btMatrix3x3& B = b.getBasis();
    const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
    const __m128 b0 = _mm_loadu_ps(&B[0][0]);
    const __m128 b1 = _mm_loadu_ps(&B[1][0]);
    const __m128 b2 = _mm_loadu_ps(&B[2][0]);
    __m128 rows[3];
    for (int i = 0; i < 3; ++i)
    {
        const __m128 sum = _mm_add_ps(_mm_mul_ps(b0, _mm_set1_ps(A[i][0])), _mm_mul_ps(b1, _mm_set1_ps(A[i][1])));
        rows[i] = _mm_and_ps(_mm_add_ps(sum, _mm_mul_ps(b2, _mm_set1_ps(A[i][2]))), xyz);
    }
    // The origin: row i of a dotted with b's origin, plus a's origin, one row per lane.
    const btVector3& x = b.getOrigin();
    const __m128 column0 = _mm_setr_ps(A[0][0], A[1][0], A[2][0], 0.0f);
    const __m128 column1 = _mm_setr_ps(A[0][1], A[1][1], A[2][1], 0.0f);
    const __m128 column2 = _mm_setr_ps(A[0][2], A[1][2], A[2][2], 0.0f);
    const __m128 dots =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(column0, _mm_set1_ps(x[0])), _mm_mul_ps(column1, _mm_set1_ps(x[1]))),
                   _mm_mul_ps(column2, _mm_set1_ps(x[2])));
    const __m128 origin = _mm_and_ps(_mm_add_ps(dots, _mm_loadu_ps(&a.getOrigin()[0])), xyz);
    btTransform result;
    _mm_storeu_ps(&result.getBasis()[0][0], rows[0]);
    _mm_storeu_ps(&result.getBasis()[1][0], rows[1]);
    _mm_storeu_ps(&result.getBasis()[2][0], rows[2]);
    _mm_storeu_ps(&result.getOrigin()[0], origin);
    return result;
#else
    return a * b;
#endif
}

} // namespace engine
