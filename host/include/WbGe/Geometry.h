#pragma once

#include <array>
#include <limits>

struct WbGeTol {
    double equalPoint = 1e-10;
    double equalVector = 1e-12;
};

struct WbGeContext {
    static constexpr WbGeTol gTol{};
};

class WbGeMatrix3d;

struct WbGeVector2d {
    double x = 0, y = 0;

    /// From the first axis, in [0, 2π). What falls short of a full turn by rounding alone is 0, as is the zero vector.
    double angle() const;
};

/// As throughout the geometry library, operations named by a verb change the object and return it.
struct WbGeVector3d {
    double x = 0, y = 0, z = 0;

    /// The identity of addition: the zero vector.
    static const WbGeVector3d kIdentity;
    static const WbGeVector3d kXAxis, kYAxis, kZAxis;

    WbGeVector3d operator+(const WbGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    WbGeVector3d operator-(const WbGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    WbGeVector3d operator-() const { return {-x, -y, -z}; }
    WbGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    friend WbGeVector3d operator*(double factor, const WbGeVector3d& v) { return v * factor; }
    bool operator==(const WbGeVector3d&) const = default;

    double dotProduct(const WbGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    WbGeVector3d crossProduct(const WbGeVector3d& v) const;
    double length() const;
    bool isZeroLength(const WbGeTol& tolerance = WbGeContext::gTol) const { return length() <= tolerance.equalVector; }
    /// Either way round. The zero vector is parallel to every other.
    bool isParallelTo(const WbGeVector3d& v) const { return normal().crossProduct(v.normal()).isZeroLength(); }
    /// The unit vector; a zero vector stays zero.
    WbGeVector3d normal() const;
    /// A unit vector at right angles to this one.
    WbGeVector3d perpVector() const;
    /// What lies in the plane with the given normal.
    WbGeVector3d orthoProject(const WbGeVector3d& planeNormal) const;

    WbGeVector3d& rotateBy(double angle, const WbGeVector3d& axis);
    WbGeVector3d& transformBy(const WbGeMatrix3d& matrix);
};

struct WbGePoint3d {
    double x = 0, y = 0, z = 0;

    static const WbGePoint3d kOrigin;

    WbGePoint3d operator+(const WbGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    WbGePoint3d operator-(const WbGeVector3d& v) const { return *this + -v; }
    WbGeVector3d operator-(const WbGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    bool operator==(const WbGePoint3d&) const = default;

    WbGeVector3d asVector() const { return {x, y, z}; }
    double distanceTo(const WbGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const WbGePoint3d& p, const WbGeTol& tolerance = WbGeContext::gTol) const
    {
        return distanceTo(p) <= tolerance.equalPoint;
    }

    WbGePoint3d& transformBy(const WbGeMatrix3d& matrix);
};

/// An affine transform of column vectors: `a * b` applies `b` first.
class WbGeMatrix3d {
public:
    static const WbGeMatrix3d kIdentity;

    static WbGeMatrix3d translation(const WbGeVector3d& offset);
    static WbGeMatrix3d rotation(double angle, const WbGeVector3d& axis);

    WbGeMatrix3d operator*(const WbGeMatrix3d& other) const;
    WbGePoint3d operator*(const WbGePoint3d& point) const;
    WbGeVector3d operator*(const WbGeVector3d& vector) const;
    bool operator==(const WbGeMatrix3d&) const = default;
    WbGeMatrix3d inverse() const;

    WbGeMatrix3d& setCoordSystem(const WbGePoint3d& origin, const WbGeVector3d& xAxis, const WbGeVector3d& yAxis,
                                 const WbGeVector3d& zAxis);
    void getCoordSystem(WbGePoint3d& origin, WbGeVector3d& xAxis, WbGeVector3d& yAxis, WbGeVector3d& zAxis) const;

    /// Column by column.
    std::array<double, 16> entries{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

class WbGePlane {
public:
    WbGePlane() = default;
    WbGePlane(const WbGePoint3d& origin, const WbGeVector3d& normal) : origin(origin), direction(normal.normal()) {}

    const WbGePoint3d& pointOnPlane() const { return origin; }
    const WbGeVector3d& normal() const { return direction; }
    double signedDistanceTo(const WbGePoint3d& point) const { return (point - origin).dotProduct(direction); }

    WbGePlane& transformBy(const WbGeMatrix3d& rigid) { return *this = {rigid * origin, rigid * direction}; }

private:
    WbGePoint3d origin;
    WbGeVector3d direction{0, 0, 1};
};

namespace Zs {

/// A box along the axes; empty until a point is added.
class BBox {
public:
    BBox() = default;
    BBox(const WbGePoint3d& minimum, const WbGePoint3d& maximum) : low(minimum), high(maximum) {}

    bool isEmpty() const { return low.x > high.x; }
    const WbGePoint3d& minimum() const { return low; }
    const WbGePoint3d& maximum() const { return high; }
    WbGeVector3d size() const { return isEmpty() ? WbGeVector3d() : high - low; }
    std::array<WbGePoint3d, 8> corners() const;
    BBox transformedBy(const WbGeMatrix3d& matrix) const;

    void add(const WbGePoint3d& point);
    void add(const BBox& box);

private:
    static constexpr double far = std::numeric_limits<double>::max();

    WbGePoint3d low{far, far, far};
    WbGePoint3d high{-far, -far, -far};
};

} // namespace Zs
