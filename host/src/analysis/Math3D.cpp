/*
 * Implements vector and matrix helpers on plain lists of numbers by converting them to the WbGe
 * types, calculating there and converting back. Matrix entries keep their order both ways, so the
 * lists share the layout of WbGeMatrix3d.
 */
#include <Trelium/Geometry.h>

#include <WbGe/Geometry.h>

#include <algorithm>
#include <numbers>

namespace Trelium {

namespace {

WbGeVector3d toVector(const Math3D::Vector& values)
{
    // Checked access, so a list that is too short raises an exception instead of being read past
    // its end.
    return {values.at(0), values.at(1), values.at(2)};
}

WbGeMatrix3d toMatrix(const Math3D::Matrix& values)
{
    WbGeMatrix3d matrix;
    for (std::size_t i = 0; i < matrix.entries.size(); ++i)
        matrix.entries[i] = values.at(i);
    return matrix;
}

Math3D::Matrix toValues(const WbGeMatrix3d& matrix)
{
    return {matrix.entries.begin(), matrix.entries.end()};
}

} // namespace

Vertex& Vertex::normalise()
{
    const WbGeVector3d unit = WbGeVector3d{X, Y, Z}.normal();
    return *this = {unit.x, unit.y, unit.z};
}

namespace Math3D {

double dot(const Vector& a, const Vector& b)
{
    return toVector(a).dotProduct(toVector(b));
}

Vector cross(const Vector& a, const Vector& b)
{
    const WbGeVector3d product = toVector(a).crossProduct(toVector(b));
    return {product.x, product.y, product.z};
}

Matrix identityMatrix()
{
    return toValues(WbGeMatrix3d::kIdentity);
}

Matrix multiplyMatrix(const Matrix& first, const Matrix& second)
{
    // The right-hand factor acts on a point first, so the arguments swap places to make `first`
    // apply before `second`.
    return toValues(toMatrix(second) * toMatrix(first));
}

Matrix translateMatrix(const Vertex& offset, const Matrix& matrix)
{
    return toValues(WbGeMatrix3d::translation({offset.X, offset.Y, offset.Z}) * toMatrix(matrix));
}

Matrix rotateMatrix(double degrees, double axisX, double axisY, double axisZ)
{
    const WbGeVector3d axis{axisX, axisY, axisZ};
    // The sign is reversed: 90 degrees become a turn by -pi / 2 about the given axis. A zero axis
    // defines no turn and gives the identity.
    return axis.isZeroLength() ? identityMatrix()
                               : toValues(WbGeMatrix3d::rotation(-degrees * std::numbers::pi / 180, axis));
}

} // namespace Math3D

} // namespace Trelium
