#pragma once

#include <btBulletDynamicsCommon.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bullet's ray-box test (btRayAabb2 with no lower bound on the distance) for the query
// walks, three axes at a time where the processor allows. Private to engine/physics.
namespace engine
{

// What Bullet's ray walks hold for the test: the start, the inverse of the unit direction
// (BT_LARGE_FLOAT across a zero component), its signs and the ray's length.
struct RayBox
{
    btVector3 from;
    btVector3 inverse;
    unsigned int signs[3];
    btScalar lambdaMax;
#if defined(__SSE2__)
    __m128 fromLanes;
    __m128 inverseLanes;
    __m128 lambdaMaxLanes;
#endif

    // What a test of two boxes at once answers for each box crossed.
    static constexpr int FIRST_CROSSES = 0b0011;
    static constexpr int SECOND_CROSSES = 0b1100;

    // As Bullet's walks set it up from the unit direction.
    void Aim(const btVector3& aFrom, const btVector3& aDirection, btScalar aLambdaMax)
    {
        from = aFrom;
        lambdaMax = aLambdaMax;
        for (int axis = 0; axis < 3; ++axis)
        {
            inverse[axis] =
                aDirection[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / aDirection[axis];
            signs[axis] = inverse[axis] < 0.0;
        }
#if defined(__SSE2__)
        fromLanes = Lanes(from);
        inverseLanes = Lanes(inverse);
        lambdaMaxLanes = _mm_set1_ps(lambdaMax);
#endif
    }

    // Bullet's own test on a box.
    bool CrossesAsBullet(const btVector3& aLower, const btVector3& aUpper) const
    {
        const btVector3 bounds[2] = {aLower, aUpper};
        btScalar entry = 1.0f;
        return btRayAabb2(from, inverse, signs, bounds, entry, 0.0f, lambdaMax);
    }

    // Ends the ray at aLambdaMax, nearer than where it was aimed.
    void Shorten(btScalar aLambdaMax)
    {
        lambdaMax = aLambdaMax;
#if defined(__SSE2__)
        lambdaMaxLanes = _mm_set1_ps(lambdaMax);
#endif
    }

#if defined(__SSE2__)
    static __m128 Lanes(const btVector3& aVector)
    {
        return _mm_loadu_ps(static_cast<const btScalar*>(aVector));
    }

    // CrossesAsBullet's answer from the same six distances, for a box given as lanes (the
    // fourth never read). Without its choices by sign: on a box whose lower side is not
    // above its upper one, the near side's distance is the smaller of the two on every
    // axis, and btRayAabb2's pairwise tests come to the latest entry against the earliest
    // exit. Returns false with aUndecided set for an inverted box or a NaN, which are left
    // to CrossesAsBullet.
    bool Crosses(__m128 aLower, __m128 aUpper, bool& aUndecided) const
    {
        const __m128 toLower = _mm_mul_ps(_mm_sub_ps(aLower, fromLanes), inverseLanes);
        const __m128 toUpper = _mm_mul_ps(_mm_sub_ps(aUpper, fromLanes), inverseLanes);
        constexpr int THREE_AXES = 0b0111;
        aUndecided = (_mm_movemask_ps(_mm_or_ps(_mm_cmpunord_ps(toLower, toUpper), _mm_cmpgt_ps(aLower, aUpper))) &
                      THREE_AXES) != 0;
        return !aUndecided && SlabsCross(toLower, toUpper);
    }

    // As Crosses, for a ray whose start and inverse are finite (the inverse is never zero):
    // the six distances are then NaN only where a bound is, so one test of the box finds
    // both an inverted box and a NaN.
    bool CrossesFromFinite(__m128 aLower, __m128 aUpper, bool& aUndecided) const
    {
        const __m128 toLower = _mm_mul_ps(_mm_sub_ps(aLower, fromLanes), inverseLanes);
        const __m128 toUpper = _mm_mul_ps(_mm_sub_ps(aUpper, fromLanes), inverseLanes);
        constexpr int THREE_AXES = 0b0111;
        aUndecided = (_mm_movemask_ps(_mm_cmpnle_ps(aLower, aUpper)) & THREE_AXES) != 0;
        return !aUndecided && SlabsCross(toLower, toUpper);
    }

    // CrossesFromFinite's answers for two boxes that are neither inverted nor NaN, as
    // FIRST_CROSSES and SECOND_CROSSES, with both boxes' axes in the lanes together.
    int CrossesBothFromFinite(__m128 aLower0, __m128 aUpper0, __m128 aLower1, __m128 aUpper1) const
    {
        const __m128 toLower0 = _mm_mul_ps(_mm_sub_ps(aLower0, fromLanes), inverseLanes);
        const __m128 toUpper0 = _mm_mul_ps(_mm_sub_ps(aUpper0, fromLanes), inverseLanes);
        const __m128 toLower1 = _mm_mul_ps(_mm_sub_ps(aLower1, fromLanes), inverseLanes);
        const __m128 toUpper1 = _mm_mul_ps(_mm_sub_ps(aUpper1, fromLanes), inverseLanes);
        const __m128 entries = HighestOfThreeEach(_mm_min_ps(toLower0, toUpper0), _mm_min_ps(toLower1, toUpper1));
        const __m128 exits = LowestOfThreeEach(_mm_max_ps(toLower0, toUpper0), _mm_max_ps(toLower1, toUpper1));
        const __m128 crosses =
            _mm_and_ps(_mm_and_ps(_mm_cmple_ps(entries, exits), _mm_cmplt_ps(entries, lambdaMaxLanes)),
                       _mm_cmpgt_ps(exits, _mm_setzero_ps()));
        // Lanes 0 and 1 hold the first box's answer, 2 and 3 the second's.
        return _mm_movemask_ps(crosses);
    }

private:
    // The slab test on one box's distances to its lower and upper sides: the latest entry
    // against the earliest exit, inside the ray's length.
    bool SlabsCross(__m128 aToLower, __m128 aToUpper) const
    {
        const float entry = HighestOfThree(_mm_min_ps(aToLower, aToUpper));
        const float exit = LowestOfThree(_mm_max_ps(aToLower, aToUpper));
        return entry <= exit && entry < lambdaMax && exit > 0.0f;
    }

    // (x0, y0, x1, y1) against (z0, z0, z1, z1), then each pair against itself swapped:
    // the first vector's three axes in lanes 0 and 1, the second's in 2 and 3.
    static __m128 HighestOfThreeEach(__m128 a, __m128 b)
    {
        const __m128 pairs = _mm_max_ps(_mm_movelh_ps(a, b), _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 2, 2, 2)));
        return _mm_max_ps(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(2, 3, 0, 1)));
    }

    static __m128 LowestOfThreeEach(__m128 a, __m128 b)
    {
        const __m128 pairs = _mm_min_ps(_mm_movelh_ps(a, b), _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 2, 2, 2)));
        return _mm_min_ps(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(2, 3, 0, 1)));
    }

    static float LowestOfThree(__m128 aLanes)
    {
        const __m128 low = _mm_min_ss(aLanes, _mm_shuffle_ps(aLanes, aLanes, _MM_SHUFFLE(1, 1, 1, 1)));
        return _mm_cvtss_f32(_mm_min_ss(low, _mm_movehl_ps(aLanes, aLanes)));
    }

    static float HighestOfThree(__m128 aLanes)
    {
        const __m128 high = _mm_max_ss(aLanes, _mm_shuffle_ps(aLanes, aLanes, _MM_SHUFFLE(1, 1, 1, 1)));
        return _mm_cvtss_f32(_mm_max_ss(high, _mm_movehl_ps(aLanes, aLanes)));
    }
#endif
};

} // namespace engine
