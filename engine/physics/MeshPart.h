#pragma once

#include <btBulletDynamicsCommon.h>

// A triangle mesh's part as Bullet's node callback reads it, for our walks through a
// mesh's quantized tree. Private to engine/physics.
namespace engine
{

// One part of a mesh as Bullet hands it out, read-only, until unlocked.
struct MeshPart
{
    const unsigned char* vertices = nullptr;
    const unsigned char* indices = nullptr;
    int vertexCount = 0;
    int vertexStride = 0;
    int indexStride = 0;
    int faceCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT;
    PHY_ScalarType indexType = PHY_INTEGER;
};

inline MeshPart LockMeshPart(const btStridingMeshInterface& aMesh, int aPart)
{
    MeshPart part;
    aMesh.getLockedReadOnlyVertexIndexBase(&part.vertices, part.vertexCount, part.vertexType, part.vertexStride,
                                           &part.indices, part.indexStride, part.faceCount, part.indexType, aPart);
    return part;
}

// The mesh layouts Bullet's node callback reads: float or double vertices, int or short
// indices.
inline bool IsReadableMesh(const btStridingMeshInterface& aMesh)
{
    for (int index = 0; index < aMesh.getNumSubParts(); ++index)
    {
        const MeshPart part = LockMeshPart(aMesh, index);
        aMesh.unLockReadOnlyVertexBase(index);
        if ((part.vertexType != PHY_FLOAT && part.vertexType != PHY_DOUBLE) ||
            (part.indexType != PHY_INTEGER && part.indexType != PHY_SHORT))
        {
            return false;
        }
    }
    return true;
}

// btBvhTriangleMeshShape's node callback: one triangle, corners last to first, scaled, to
// the triangle callback.
inline void ReportMeshTriangle(const MeshPart& aPart, const btVector3& aScaling, btTriangleCallback& aCallback,
                               int aPartId, int aTriangle)
{
    const unsigned char* face = aPart.indices + aTriangle * aPart.indexStride;
    btVector3 triangle[3];
    for (int corner = 2; corner >= 0; --corner)
    {
        const int index = aPart.indexType == PHY_SHORT ? reinterpret_cast<const unsigned short*>(face)[corner]
                                                       : reinterpret_cast<const unsigned int*>(face)[corner];
        const unsigned char* vertex = aPart.vertices + index * aPart.vertexStride;
        if (aPart.vertexType == PHY_FLOAT)
        {
            const float* at = reinterpret_cast<const float*>(vertex);
            triangle[corner] = btVector3(at[0] * aScaling.getX(), at[1] * aScaling.getY(), at[2] * aScaling.getZ());
        }
        else
        {
            const double* at = reinterpret_cast<const double*>(vertex);
            triangle[corner] = btVector3(btScalar(at[0]) * aScaling.getX(), btScalar(at[1]) * aScaling.getY(),
                                         btScalar(at[2]) * aScaling.getZ());
        }
    }
    aCallback.processTriangle(triangle, aPartId, aTriangle);
}

} // namespace engine
