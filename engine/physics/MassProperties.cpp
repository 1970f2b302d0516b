/*
 * Spreads a body's mass over its child shapes and combines them into one centre of mass and one
 * inertia. Compute first weighs the children by volume, then finds the common centre, and only
 * then sums the inertias about it. Diagonalizing the sum gives the principal moments and the
 * rotation of their axes.
 */
#include "engine/physics/MassProperties.h"

#include <algorithm>

namespace engine
{

namespace
{
// Smallest volume a child counts with, m³ (keeps flat shapes from taking no mass).
constexpr btScalar MIN_CHILD_VOLUME = 1e-6f;
// Jacobi sweeps that bring a 3x3 inertia to its principal axes.
constexpr int DIAGONALIZE_STEPS = 20;
// Size of the off-diagonal terms, relative to the diagonal, at which the sweeps may end early.
constexpr btScalar DIAGONALIZE_THRESHOLD = 1e-7f;

btScalar VolumeOf(const btCollisionShape& aShape)
{
    btVector3 min;
    btVector3 max;
    aShape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::max(size.x() * size.y() * size.z(), MIN_CHILD_VOLUME);
}

// Convex shapes count as centred on their own origin; a concave one uses the middle of its bounds,
// as its vertices may lie anywhere around the origin.
btVector3 CentreOf(const btCollisionShape& aShape)
{
    if (aShape.isConvex())
    {
        return {0.0f, 0.0f, 0.0f};
    }
    btVector3 min;
    btVector3 max;
    aShape.getAabb(btTransform::getIdentity(), min, max);
    return (min + max) * 0.5f;
}

btVector3 LocalInertia(const btCollisionShape& aShape, btScalar aMass)
{
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (aShape.isConvex())
    {
        aShape.calculateLocalInertia(aMass, inertia);
        return inertia;
    }
    btVector3 min;
    btVector3 max;
    aShape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 s = max - min;
    // Solid box formula: mass 12 and size (1, 2, 3) give k = 1 and an inertia of (13, 10, 5).
    const btScalar k = aMass / 12.0f;
    return {k * (s.y() * s.y() + s.z() * s.z()), k * (s.x() * s.x() + s.z() * s.z()),
            k * (s.x() * s.x() + s.y() * s.y())};
}

// Inertia of a point mass at offset d about the origin (the parallel-axis term).
btMatrix3x3 Offset(const btVector3& d, btScalar aMass)
{
    // Mass 3 at (0, 2, 0) gives a diagonal of (12, 0, 12): nothing about the axis it lies on.
    const btScalar dd = d.length2();
    return btMatrix3x3(dd - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), dd - d.y() * d.y(),
                       -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), dd - d.z() * d.z()) *
           aMass;
}
} // namespace

MassProperties MassProperties::Compute(const std::vector<Child>& aChildren, btScalar aMass)
{
    MassProperties result;
    if (aChildren.empty())
    {
        // Without children the defaults stand: centre at the origin and unit inertia.
        return result;
    }
    btScalar totalVolume = 0.0f;
    std::vector<btScalar> masses;
    for (const Child& child : aChildren)
    {
        masses.push_back(VolumeOf(*child.shape));
        totalVolume += masses.back();
    }
    btVector3 centre(0.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < aChildren.size(); ++i)
    {
        // Turns volumes into masses: volumes 1 and 3 with mass 8 become 2 and 6. With centres at x
        // = 0 and x = 4 the common centre is 24 / 8 = 3. The mass must not be zero, as it divides
        // the sum.
        masses[i] *= aMass / totalVolume;
        centre += aChildren[i].frame(CentreOf(*aChildren[i].shape)) * masses[i];
    }
    centre /= aMass;
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (std::size_t i = 0; i < aChildren.size(); ++i)
    {
        const btVector3 local = LocalInertia(*aChildren[i].shape, masses[i]);
        const btMatrix3x3& r = aChildren[i].frame.getBasis();
        // Turns the child's diagonal inertia from its own axes to the object's, so that the
        // tensors can be added.
        const btMatrix3x3 own = r.scaled(local) * r.transpose();
        const btVector3 offset = aChildren[i].frame(CentreOf(*aChildren[i].shape)) - centre;
        tensor = tensor + own + Offset(offset, masses[i]);
    }
    btMatrix3x3 axes = btMatrix3x3::getIdentity();
    // Works in place: tensor's diagonal becomes the principal moments, and axes the rotation from
    // the principal axes to the object's.
    tensor.diagonalize(axes, DIAGONALIZE_THRESHOLD, DIAGONALIZE_STEPS);
    result.centerOfMass = centre;
    result.inertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
    axes.getRotation(result.inertiaRotation);
    return result;
}

} // namespace engine
