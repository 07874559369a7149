#pragma once

#include <WbGe/Geometry.h>
#include <Zs/Status.h>

#include <memory>

/// The solid-modelling kernel. Its entities are opaque: only `Zs::HxlInterface` looks into them.
namespace Hxl {
class Body;
struct Face;
struct Edge;
struct Vertex; // NOLINT(bugprone-forward-declaration-namespace): the kernel's own, not the results library's
} // namespace Hxl

namespace Zs::HxlInterface {

/// Points closer than this coincide.
constexpr double getResabs()
{
    return 1e-6;
}

/// Refers to a kernel body that someone else owns and may delete.
class SafeEntityPtr {
public:
    SafeEntityPtr() = default;
    SafeEntityPtr(const std::shared_ptr<const Hxl::Body>& body) : body(body) {}

    bool isAlive() const { return !body.expired(); }
    const Hxl::Body* get() const { return body.lock().get(); }

private:
    std::weak_ptr<const Hxl::Body> body;
};

void deleteEntity(Hxl::Body* copy);

struct EntityDeleter {
    void operator()(Hxl::Body* copy) const { deleteEntity(copy); }
};

/// A temporary body that belongs to the caller.
using EntityCopy = std::unique_ptr<Hxl::Body, EntityDeleter>;

EntityCopy copyBody(const Hxl::Body& body);
/// The face alone, as a sheet.
EntityCopy copyEntity(const Hxl::Face& face);

/// Fails, leaving the body as it was, for a matrix that is not finite and rigid.
Status transformBody(Hxl::Body& body, const WbGeMatrix3d& matrix);

bool isSolidBody(const Hxl::Body* body);
BBox boundingBox(const Hxl::Body& body);

} // namespace Zs::HxlInterface
