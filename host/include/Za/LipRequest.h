#pragma once

#include <Za/Design.h>
#include <Za/GeometryRefs.h>
#include <Za/ToolBodyData.h>
#include <Zs/Request.h>

#include <span>

namespace Za::DesignCapture {

enum class LipKind : std::uint32_t { Lip = 0, Groove = 1, LipAndGroove = 2 };
enum class LipGuideKind : std::uint32_t { GuideFaces = 0, PullDirection = 1 };
enum class GrooveShoulderKind : std::uint32_t { Include = 0, Exclude = 1 };
enum class LipSideKind : std::uint32_t { Lip = 0, Groove = 1 };
enum class LipExtent { First, Second };

struct LipData : FeatureData {
    LipKind lipKind = LipKind::Lip;
    LipGuideKind guideKind = LipGuideKind::GuideFaces;
    GrooveShoulderKind grooveShoulderKind = GrooveShoulderKind::Include;
    Zs::Parameters::ParameterValue<double> height;
    Zs::Parameters::ParameterValue<double> width;
    Zs::Parameters::ParameterValue<double> shoulderWidth;
    Zs::Parameters::ParameterValue<double> insideAngle;
    Zs::Parameters::ParameterValue<double> outsideAngle;
    Zs::Parameters::ParameterValue<double> revealWidth;
    Zs::Parameters::ParameterValue<double> clearance;
};

/// Where a lip stops, and on which side of that place it is kept. The path is empty for a lip that does not stop.
struct LipExtentData {
    Zs::ObjectPath path;
    bool flipped = false;
};

/// A lip or a groove on one body. The two of a pair are associated, and agree in dimensions, guide and extents.
class DcLipFeature : public DcFeature {
    ZS_INTERFACE(Za::DesignCapture::DcLipFeature, DcFeature)

    std::wstring typeName() const override { return L"Lip"; }
    Description describe() const override;

    LipSideKind sideKind() const { return settings.sideKind; }
    LipGuideKind guideKind() const { return settings.guideKind; }
    GrooveShoulderKind grooveShoulderKind() const { return settings.grooveShoulderKind; }
    DcDoubleParameter* height() const;
    DcDoubleParameter* width() const;
    DcDoubleParameter* shoulderWidth() const;
    DcDoubleParameter* insideAngle() const;
    DcDoubleParameter* outsideAngle() const;
    DcDoubleParameter* revealWidth() const;
    DcDoubleParameter* clearance() const;
    const ET::DRVector& pullDirectionRef() const { return settings.pullDirectionEntity; }

    // Each gives only what still exists; a chain that has lost an edge is lost whole.
    Zs::StrongRef<Zs::BREP::Body> getTargetBody() const;
    ProfilePaths lipPathsForEditing() const;
    std::vector<Zs::ObjectPath> guideSurfacesForEditing() const;
    LipExtentData GetExtentDataForEditing(LipExtent which) const;

    struct Settings {
        LipSideKind sideKind = LipSideKind::Lip;
        LipGuideKind guideKind = LipGuideKind::GuideFaces;
        GrooveShoulderKind grooveShoulderKind = GrooveShoulderKind::Include;
        std::vector<ET::ModelDataRef> edges;
        std::vector<ET::ModelDataRef> guideSurfaces;
        ET::DRVector pullDirectionEntity;
        WbGeVector3d pullDirection;
        std::array<LipExtentData, 2> extents;
    } settings;
};

} // namespace Za::DesignCapture

namespace Za {

/// Builds a lip, a groove or both. It fails for a height or width that is not positive, on a body that is read-only,
/// and for an edge that borders no guide surface. Its tools are one plain bar along the whole of each edge.
class LipRequest : public Zs::BodyModificationRequest {
    ZS_INTERFACE(Za::LipRequest, Zs::BodyModificationRequest)

    enum class Side { First, Second };
    using Paths = std::vector<Zs::ObjectPath>;

    static Zs::RequestPtr<LipRequest> make(Zs::Asset* asset);

    /// Finds the edges of `otherBody` whose ends lie where those of `paths` do, and beside each the face that opposes
    /// the guide surface, if there is one yet. Both outputs are empty on failure.
    static bool findOtherSideEntities(const Zs::Comp::OccurrencePath& occurrence,
                                      const Zs::Comp::OccurrencePath& otherOccurrence, const Zs::BREP::Body& body,
                                      Zs::BREP::Body& otherBody, const ProfilePaths& paths, ProfilePaths& otherPaths,
                                      const Paths& guideSurfaces, Paths& otherGuideSurfaces);

    void clearSide(Side side) { at(side) = {}; }
    void setPathObjects(ProfilePaths paths, Side side) { at(side).paths = std::move(paths); }
    void setGuideSurfaceObjects(Paths faces, Side side) { at(side).guideSurfaces = std::move(faces); }
    void setTargetOccurrencePath(Zs::Comp::OccurrencePath path, Side side) { at(side).occurrence = std::move(path); }
    void setTargetBody(Zs::StrongRef<Zs::BREP::Body> body, Side side) { at(side).body = std::move(body); }
    void setIsLip(bool isLip, Side side) { at(side).isLip = isLip; }
    void setExtentData(DesignCapture::LipExtentData first, DesignCapture::LipExtentData second);
    void setEditingFeature(DesignCapture::DcLipFeature* feature) { edited = feature; }

    DesignCapture::LipData lipData;
    Zs::ObjectPath pullDirectionEntity;
    /// In world coordinates.
    WbGeVector3d pullDirection;
    bool firstExecutionWithDefaultPreset = false;
    /// Written by an execution: 0, 2 or 4, for none, one or two extents.
    std::uint32_t extentResultCount = 0;

protected:
    using BodyModificationRequest::BodyModificationRequest;

private:
    struct SideData {
        ProfilePaths paths;
        Paths guideSurfaces;
        Zs::Comp::OccurrencePath occurrence;
        Zs::StrongRef<Zs::BREP::Body> body;
        bool isLip = true;
    };

    SideData& at(Side side) { return sides.at(std::size_t(side)); }
    std::span<const SideData> sidesInUse() const;
    void onExecute(Zs::Status& status) override;
    void makeTools(const SideData& side, Zs::Status& status);
    void storeFeatures();
    DesignCapture::DcLipFeature::Settings settings(const SideData& side) const;

    std::array<SideData, 2> sides;
    std::array<DesignCapture::LipExtentData, 2> extents;
    Zs::PassiveRef<DesignCapture::DcLipFeature> edited;
};

class ParametricLipRequest : public LipRequest {
    ZS_INTERFACE(Za::ParametricLipRequest, LipRequest)

    static Zs::RequestPtr<ParametricLipRequest> make(Zs::Asset* asset, DesignCapture::DcLipFeature* stored);

private:
    using LipRequest::LipRequest;
};

namespace LipPathUtil {

WbGePoint3d findClosestPoint(const Hxl::Edge& edge, const WbGePoint3d& point);

} // namespace LipPathUtil

} // namespace Za
