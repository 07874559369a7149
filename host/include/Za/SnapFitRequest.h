#pragma once

#include <Za/SnapFitFeature.h>
#include <Zs/Request.h>

namespace StandIn {
struct ParameterField;
}

namespace Za {

/// Builds a snap fit at each origin. It fails when side 1 has no body, on a body that is read-only, and for dimensions
/// that leave no volume. Its tools are plain blocks, the hooks facing along their rotated Y axis.
class SnapFitRequest : public Zs::BodyModificationRequest {
    ZS_INTERFACE(Za::SnapFitRequest, Zs::BodyModificationRequest)

    using Side = DesignCapture::SnapFitSide;
    using Feature = DesignCapture::DcSnapFitFeature;
    using Origins = std::vector<Feature::OriginInfo>;
    using RotationMapping = std::map<const Zs::Geometry::Point3D*, Zs::StrongRef<DesignCapture::DcDoubleParameter>>;

    enum PreviewOption : std::uint32_t { Side1Transparent = 1, Side2Transparent = 2, Section = 4 };

    struct DetectTargetDataPacket {
        // What a probe for the bodies would be shaped by. The stand-in's probe is a ray.
        double rotation = 0;
        double hookBeamLength = 0;
        double loopBeamLength = 0;
        /// Otherwise the bodies are those of `setTarget`.
        bool automatic = false;
        bool side2SwitchedOff = false;
    };

    struct PreviewBody {
        enum class Operation { Join = 1, Cut = 2 };

        Zs::HxlInterface::SafeEntityPtr body;
        bool onSide1;
        Operation operation;
        /// The origin of its snap fit.
        WbGePoint3d point;
    };

    static Zs::RequestPtr<SnapFitRequest> make(Zs::Asset* asset);

    std::vector<Zs::Comp::OccurrencePath> findAllOccurrences() const;
    void setTargetOccurrencePath(Zs::Comp::OccurrencePath path) { targetOccurrence = std::move(path); }
    void setTarget(Side side, Feature::Target target) { chosenTargets[side] = std::move(target); }
    void clearTarget(Side side) { chosenTargets[side] = {}; }
    /// The stored rotations that the points are to keep as their parameters.
    void setOriginRotationMapping(RotationMapping mapping) { storedRotations = std::move(mapping); }
    /// The feature to replace. Nothing is read from it into the data.
    void editingDcFeature(Feature* feature) { edited = feature; }

    /// Fills in the targets of every origin. Detection takes for side 1 the first body against the sketch's normal and
    /// for side 2 the first other body along it; the flip swaps the directions.
    void detectTargetBodies();
    /// The side's body at the first origin that has one.
    const Feature::Target& detectedTarget(Side side) const { return detectedTargets[side]; }

    const std::vector<PreviewBody>& previewBodies() const { return previewList; }
    void clearPreviewBodies() { previewList.clear(); }
    bool hasFailed() const { return status().isError(); }

    DesignCapture::SnapFitData snapFitData;
    /// From the first origin's sketch to the world.
    Zs::Property<WbGeMatrix3d> placement;
    Zs::Property<Origins> origins;
    Zs::Property<DetectTargetDataPacket> detectTargetDataPacket;
    /// `PreviewOption` bits.
    Zs::Property<std::uint32_t> previewOptions;

protected:
    using BodyModificationRequest::BodyModificationRequest;

private:
    using Value = DesignCapture::SnapFitData::Value;
    using Fields = std::vector<StandIn::ParameterField>;

    void onExecute(Zs::Status& status) override;
    Fields parameterFields();
    void updateWallThickness();
    bool hasIndependentRotation() const;
    std::wstring rotationName(const Feature::OriginInfo& origin) const;
    bool builds(Side side) const;
    void makeTools(const Feature::OriginInfo& origin, Zs::Status& status);
    void store(Fields fields);
    Feature* editedSide(Side side) const;
    Feature::Settings settings(Side side) const;

    Zs::Comp::OccurrencePath targetOccurrence;
    DesignCapture::PerSnapFitSide<Feature::Target> chosenTargets;
    DesignCapture::PerSnapFitSide<Feature::Target> detectedTargets;
    RotationMapping storedRotations;
    Zs::PassiveRef<Feature> edited;
    std::vector<PreviewBody> previewList;
    /// By system name: origins at the same sketch point share one.
    std::map<std::wstring, Value> pointRotations;
    std::optional<Value> wallThickness;
};

class ParametricSnapFitRequest : public SnapFitRequest {
    ZS_INTERFACE(Za::ParametricSnapFitRequest, SnapFitRequest)

    /// A component that a side is built on, with the origins at which it is.
    struct TargetInfo {
        Zs::StrongRef<QuorvinComponent> component;
        Origins origins = {};
    };

    using TargetInfos = DesignCapture::PerSnapFitSide<std::vector<TargetInfo>>;

    static Zs::RequestPtr<ParametricSnapFitRequest> make(Zs::Asset* asset);

    /// In the order of their first origins. Nothing before there are origins.
    std::optional<TargetInfos> targetInfos() const;

private:
    using SnapFitRequest::SnapFitRequest;
};

} // namespace Za
