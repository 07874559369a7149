#pragma once

#include <Zs/Entity.h>
#include <Zs/HxlInterface.h>

namespace Zs::Comp {
class ComponentTraversalContext;
}

namespace Zs::Geometry {

class Line3D;
class Sketch;

/// Something drawn in a sketch, in the sketch's coordinates.
class Geometry3D : public Entity {
    ZS_INTERFACE(Zs::Geometry::Geometry3D, Entity)

    Sketch* sketch() const;
};

class Point3D : public Geometry3D {
    ZS_INTERFACE(Zs::Geometry::Point3D, Geometry3D)

    /// The lines that end in the point.
    std::vector<StrongRef<Line3D>> curveUses() const;

    Property<WbGePoint3d> point;
    /// Of a circle or an arc.
    Property<bool> isCenterPoint;
    /// Follows something outside the sketch.
    Property<bool> isProjected;
};

class Line3D : public Geometry3D {
    ZS_INTERFACE(Zs::Geometry::Line3D, Geometry3D)

    Property<StrongRef<Point3D>> startPoint;
    Property<StrongRef<Point3D>> endPoint;
};

/// A closed region.
class Profile : public Geometry3D {
    ZS_INTERFACE(Zs::Geometry::Profile, Geometry3D)

    explicit Profile(std::shared_ptr<const Hxl::Body> sheet) : sheet(std::move(sheet)) {}

    const Hxl::Face* face() const;

private:
    std::shared_ptr<const Hxl::Body> sheet;
};

class Sketch : public Entity {
    ZS_INTERFACE(Zs::Geometry::Sketch, Entity)

    /// Those still alive, in the order drawn.
    std::vector<StrongRef<Point3D>> points() const { return all<Point3D>(); }
    std::vector<StrongRef<Line3D>> lines() const { return alive<Line3D>(lineList); }
    std::vector<StrongRef<Profile>> profiles() const { return all<Profile>(); }
    Entity* parentSketches() const { return owner(); }
    bool isVisible(const Comp::ComponentTraversalContext& context) const;

    /// From the sketch's coordinates to its component's; the sketch lies in its own XY plane.
    Property<WbGeMatrix3d> transform;
    Property<bool> shown{true};

    void add(const StrongRef<Geometry3D>& geometry);
    const std::vector<StrongRef<Geometry3D>>& contents() const { return geometries; }
    /// The alive geometry of that name, in constant time; null if there is none.
    Geometry3D* named(const std::wstring& name) const { return static_cast<Geometry3D*>(names.find(name)); }

private:
    template <class Kind, class Held = Geometry3D>
    static std::vector<StrongRef<Kind>> alive(const std::vector<StrongRef<Held>>& list)
    {
        std::vector<StrongRef<Kind>> found;
        for (const auto& geometry : list) {
            if (Kind* match = query<Kind>(geometry); match && match->isAlive())
                found.emplace_back(match);
        }
        return found;
    }

    template <class Kind>
    std::vector<StrongRef<Kind>> all() const
    {
        return alive<Kind>(geometries);
    }

    std::vector<StrongRef<Geometry3D>> geometries;
    /// Apart as well, since each point asks for the lines that end in it.
    std::vector<StrongRef<Line3D>> lineList;
    NameIndex names;
};

// Work geometry, in its component's coordinates.

class WorkPlane : public Entity {
    ZS_INTERFACE(Zs::Geometry::WorkPlane, Entity)

    Property<WbGePlane> plane;
};

class WorkAxis : public Entity {
    ZS_INTERFACE(Zs::Geometry::WorkAxis, Entity)

    Property<WbGePoint3d> origin;
    Property<WbGeVector3d> direction;
};

class WorkPoint : public Entity {
    ZS_INTERFACE(Zs::Geometry::WorkPoint, Entity)

    Property<WbGePoint3d> point;
};

} // namespace Zs::Geometry

namespace SKs::Geometry {

/// Every sketch of the stand-in is a model sketch.
using MSketch = Zs::Geometry::Sketch;

} // namespace SKs::Geometry
