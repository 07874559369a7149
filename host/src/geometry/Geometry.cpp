/*
 * Does the vector, point and matrix arithmetic in glm's double types, converting on the way in and
 * back on the way out. Matrices multiply points with a fourth coordinate of 1 and vectors with 0,
 * so a translation moves points but leaves vectors alone. The boxes grow through `add`, which
 * takes the least and greatest of each coordinate.
 */
#include <WbGe/Geometry.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <numbers>

namespace {

template <class Triple>
glm::dvec3 toGlm(const Triple& v)
{
    return {v.x, v.y, v.z};
}

template <class Triple>
Triple fromGlm(const glm::dvec3& v)
{
    return {v.x, v.y, v.z};
}

// The entries lie column by column, as in glm, so the translation sits in entries 12 to 14.
glm::dmat4 toGlm(const WbGeMatrix3d& matrix)
{
    return glm::make_mat4(matrix.entries.data());
}

WbGeMatrix3d fromGlm(const glm::dmat4& matrix)
{
    WbGeMatrix3d result;
    std::copy_n(glm::value_ptr(matrix), result.entries.size(), result.entries.begin());
    return result;
}

} // namespace

double WbGeVector2d::angle() const
{
    // The zero vector is given angle 0 outright, since atan2 may return pi for signed zeros.
    const double angle = x == 0 && y == 0 ? 0 : std::atan2(y, x);
    // Turns atan2's range into one from 0 to a full turn: (0, -1) gives -pi/2, hence 3pi/2. A
    // negative angle within the tolerance becomes 0, not nearly a full turn.
    return angle < -WbGeContext::gTol.equalPoint ? angle + 2 * std::numbers::pi : std::max(0.0, angle);
}

const WbGeVector3d WbGeVector3d::kIdentity{};
const WbGeVector3d WbGeVector3d::kXAxis{1, 0, 0};
const WbGeVector3d WbGeVector3d::kYAxis{0, 1, 0};
const WbGeVector3d WbGeVector3d::kZAxis{0, 0, 1};
const WbGePoint3d WbGePoint3d::kOrigin{};
const WbGeMatrix3d WbGeMatrix3d::kIdentity{};

WbGeVector3d WbGeVector3d::crossProduct(const WbGeVector3d& v) const
{
    return fromGlm<WbGeVector3d>(glm::cross(toGlm(*this), toGlm(v)));
}

double WbGeVector3d::length() const
{
    return glm::length(toGlm(*this));
}

WbGeVector3d WbGeVector3d::normal() const
{
    // Guards the division: a vector without a usable length yields `kIdentity`.
    return isZeroLength() ? kIdentity : *this * (1 / length());
}

WbGeVector3d WbGeVector3d::perpVector() const
{
    // Crossing with Z would nearly vanish for a vector close to Z, so Y steps in there: X gives Y,
    // and Z gives X.
    const bool nearZ = std::abs(normal().z) > 0.9;
    return (nearZ ? kYAxis : kZAxis).crossProduct(*this).normal();
}

WbGeVector3d WbGeVector3d::orthoProject(const WbGeVector3d& planeNormal) const
{
    const WbGeVector3d unit = planeNormal.normal();
    return *this - unit * dotProduct(unit);
}

WbGeVector3d& WbGeVector3d::rotateBy(double angle, const WbGeVector3d& axis)
{
    return transformBy(WbGeMatrix3d::rotation(angle, axis));
}

WbGeVector3d& WbGeVector3d::transformBy(const WbGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

WbGePoint3d& WbGePoint3d::transformBy(const WbGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

WbGeMatrix3d WbGeMatrix3d::translation(const WbGeVector3d& offset)
{
    return fromGlm(glm::translate(glm::dmat4(1), toGlm(offset)));
}

WbGeMatrix3d WbGeMatrix3d::rotation(double angle, const WbGeVector3d& axis)
{
    // glm normalises the axis, which would divide by zero for one without length. The angle is in
    // radians.
    return axis.isZeroLength() ? kIdentity : fromGlm(glm::rotate(glm::dmat4(1), angle, toGlm(axis)));
}

WbGeMatrix3d WbGeMatrix3d::operator*(const WbGeMatrix3d& other) const
{
    return fromGlm(toGlm(*this) * toGlm(other));
}

WbGePoint3d WbGeMatrix3d::operator*(const WbGePoint3d& point) const
{
    return fromGlm<WbGePoint3d>(toGlm(*this) * glm::dvec4(toGlm(point), 1));
}

WbGeVector3d WbGeMatrix3d::operator*(const WbGeVector3d& vector) const
{
    return fromGlm<WbGeVector3d>(toGlm(*this) * glm::dvec4(toGlm(vector), 0));
}

WbGeMatrix3d WbGeMatrix3d::inverse() const
{
    return fromGlm(glm::inverse(toGlm(*this)));
}

WbGeMatrix3d& WbGeMatrix3d::setCoordSystem(const WbGePoint3d& origin, const WbGeVector3d& xAxis,
                                           const WbGeVector3d& yAxis, const WbGeVector3d& zAxis)
{
    // The axes and the origin become the columns as they are, neither normalised nor checked for
    // being square to each other.
    return *this = fromGlm(glm::dmat4({toGlm(xAxis), 0}, {toGlm(yAxis), 0}, {toGlm(zAxis), 0}, {toGlm(origin), 1}));
}

void WbGeMatrix3d::getCoordSystem(WbGePoint3d& origin, WbGeVector3d& xAxis, WbGeVector3d& yAxis,
                                  WbGeVector3d& zAxis) const
{
    origin = *this * WbGePoint3d::kOrigin;
    xAxis = *this * WbGeVector3d::kXAxis;
    yAxis = *this * WbGeVector3d::kYAxis;
    zAxis = *this * WbGeVector3d::kZAxis;
}

namespace Zs {

std::array<WbGePoint3d, 8> BBox::corners() const
{
    std::array<WbGePoint3d, 8> points;
    // Bits 0, 1 and 2 of the index choose the high x, y and z: corner 5 has high x, low y and high
    // z.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {(i & 1 ? high : low).x, (i & 2 ? high : low).y, (i & 4 ? high : low).z};
    return points;
}

BBox BBox::transformedBy(const WbGeMatrix3d& matrix) const
{
    BBox box;
    if (!isEmpty()) {
        // The result is aligned to the axes again, so a turn can enlarge it: a unit cube turned by
        // 45 degrees about Z becomes 1.414 wide in x and y.
        for (const WbGePoint3d& corner : corners())
            box.add(matrix * corner);
    }
    return box;
}

void BBox::add(const WbGePoint3d& point)
{
    low = fromGlm<WbGePoint3d>(glm::min(toGlm(low), toGlm(point)));
    high = fromGlm<WbGePoint3d>(glm::max(toGlm(high), toGlm(point)));
}

void BBox::add(const BBox& box)
{
    if (box.isEmpty())
        return;
    add(box.low);
    add(box.high);
}

} // namespace Zs
