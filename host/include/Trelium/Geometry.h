#pragma once

#include <array>
#include <vector>

/// The library of mould-analysis results. Its lengths are metres.
namespace Trelium {

struct Vertex {
    double X = 0, Y = 0, Z = 0;

    /// Scales to unit length; a zero vector stays zero.
    Vertex& normalise();
    bool operator==(const Vertex&) const = default;
};

struct Box {
    Vertex minVertex;
    Vertex maxVertex;
};

/// Anticlockwise seen from outside, with a normal at each corner.
class Triangle {
public:
    Triangle(const std::array<Vertex, 3>& corners, const Vertex& normal)
        : corners(corners), normals{normal, normal, normal}
    {}

    const Vertex& pt1() const { return corners[0]; }
    const Vertex& pt2() const { return corners[1]; }
    const Vertex& pt3() const { return corners[2]; }
    const Vertex& getNormal(std::size_t corner) const { return normals[corner]; }

private:
    std::array<Vertex, 3> corners;
    std::array<Vertex, 3> normals;
};

namespace Math3D {

/// Three values.
using Vector = std::vector<double>;
/// Sixteen values, column by column.
using Matrix = std::vector<double>;

double dot(const Vector& a, const Vector& b);
Vector cross(const Vector& a, const Vector& b);

Matrix identityMatrix();
/// Applies `first`, then `second`.
Matrix multiplyMatrix(const Matrix& first, const Matrix& second);
/// Applies `matrix`, then moves by `offset`.
Matrix translateMatrix(const Vertex& offset, const Matrix& matrix);
/// Turns points clockwise as seen from the tip of the axis; the identity for a zero axis.
Matrix rotateMatrix(double degrees, double axisX, double axisY, double axisZ);

} // namespace Math3D

} // namespace Trelium
