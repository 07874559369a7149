#pragma once

#include <Za/Design.h>
#include <Za/ToolBodyData.h>
#include <Zs/Request.h>

namespace Za::DesignCapture {

/// Which side of the profile a thickness is laid to.
enum class RestDirection { Inside = 0, Outside = 1, Symmetric = 2 };
enum class RestExtent : std::uint32_t { ToObject = 2, ThroughAll = 4 };

/// The choices that a rest is made of. Side 1 is the clearance side, side 2 the platform side.
struct RestChoices {
    RestDirection direction = RestDirection::Symmetric;
    RestDirection side1Direction = RestDirection::Symmetric;
    RestDirection side2Direction = RestDirection::Symmetric;
    RestExtent side1Extent = RestExtent::ThroughAll;
    RestExtent side2Extent = RestExtent::ThroughAll;
    bool flip = false;
    bool side1Selected = true;
    bool side2Selected = true;
    bool trim = true;
};

struct RestData : FeatureData, RestChoices {
    Zs::Parameters::ParameterValue<double> offset;
    Zs::Parameters::ParameterValue<double> side1DraftAngle;
    Zs::Parameters::ParameterValue<double> side2DraftAngle;
    Zs::Parameters::ParameterValue<double> thickness;
    Zs::ObjectPath side1ObjectPath;
    Zs::ObjectPath side2ObjectPath;
    Zs::ObjectPath targetBodyPath;
    std::map<const Hxl::Face*, Zs::ObjectPath> landingFaces;
};

class DcRestFeature : public DcFeature {
    ZS_INTERFACE(Za::DesignCapture::DcRestFeature, DcFeature)

    std::wstring typeName() const override { return L"Rest"; }
    Description describe() const override;

    DcDoubleParameter* thickness() const;
    DcDoubleParameter* offset() const;
    DcDoubleParameter* clearanceSideDraftAngle() const;
    DcDoubleParameter* platformSideDraftAngle() const;
    const RestChoices& choices() const { return settings.choices; }
    bool trimPlatform() const { return settings.choices.trim; }
    /// The profiles that still exist.
    ProfilePaths getProfilePathsForEditing() const;
    const ET::ModelDataRef& targetBodyRef() const { return settings.targetBody; }
    const ET::ModelDataRef& platformSideToEntityRef() const { return settings.side2Object; }
    const std::vector<ET::ModelDataRef>& landingFaceRefs() const { return settings.landingFaces; }

    struct Settings {
        RestChoices choices;
        ET::ModelDataRef targetBody;
        ET::ModelDataRef side2Object;
        std::vector<ET::ModelDataRef> profiles = {};
        std::vector<ET::ModelDataRef> landingFaces = {};
    } settings;
};

} // namespace Za::DesignCapture

namespace Za {

/// Builds a rest. It fails for a thickness that is not positive, without a side, and on a body that is read-only or
/// that a profile misses. Its tools are a slab on each profile and a prism on each landing face.
class RestRequest : public Zs::BodyModificationRequest {
    ZS_INTERFACE(Za::RestRequest, Zs::BodyModificationRequest)

    static Zs::RequestPtr<RestRequest> make(Zs::Asset* asset);

    /// In the coordinates of the profile's component.
    static WbGeVector3d GetProfileNormal(const Zs::ObjectPath& profile);
    /// In world coordinates.
    static std::vector<WbGePoint3d> GetProfileBoxCornerPoints(const SKs::Geometry::ProfileSelection& profile);

    void setProfileObjects(ProfilePaths paths) { profileObjects = std::move(paths); }
    void setTargetOccurrencePath(Zs::Comp::OccurrencePath path) { targetOccurrence = std::move(path); }
    void setProfileInput(std::vector<FaceBodyTransformData> faces) { profileFaces = std::move(faces); }
    void setProfileBBoxPoints(std::vector<WbGePoint3d> points) { profileCorners = std::move(points); }
    void setEditingFeature(DesignCapture::DcRestFeature* feature) { edited = feature; }

    DesignCapture::RestData restData;

protected:
    using BodyModificationRequest::BodyModificationRequest;

    Zs::PassiveRef<DesignCapture::DcRestFeature> edited;

private:
    void onExecute(Zs::Status& status) override;
    void checkValues(Zs::Status& status) const;
    void makeTools(const Hxl::Body& target, Zs::Status& status);
    DesignCapture::DcRestFeature::Settings settings() const;

    ProfilePaths profileObjects;
    Zs::Comp::OccurrencePath targetOccurrence;
    std::vector<FaceBodyTransformData> profileFaces;
    std::vector<WbGePoint3d> profileCorners;
};

class ParametricRestRequest : public RestRequest {
    ZS_INTERFACE(Za::ParametricRestRequest, RestRequest)

    static Zs::RequestPtr<ParametricRestRequest> make(Zs::Asset* asset, DesignCapture::DcRestFeature* stored);

private:
    using RestRequest::RestRequest;
};

namespace RestComputeUtil {

/// The prism that the sheet sweeps `length` each way; null, with an error, when that is no solid.
Zs::HxlInterface::EntityCopy extrudeThroughScene(const Hxl::Body& sheet, double length, const WbGeVector3d& direction,
                                                 Zs::Status& status);

/// Always writes the distance; true only on contact.
bool getEntityToEntityDistance(const Hxl::Body& a, const Hxl::Body& b, double& distance);

} // namespace RestComputeUtil

} // namespace Za
