#pragma once

#include <Za/Design.h>
#include <Za/GeometryRefs.h>

namespace Za::DesignCapture {

/// Side 1 carries the hook or the loop, side 2 what catches it.
enum class SnapFitSide { One, Two };
inline constexpr std::array snapFitSides{SnapFitSide::One, SnapFitSide::Two};

template <class T>
struct PerSnapFitSide {
    T& operator[](SnapFitSide side) { return side == SnapFitSide::One ? side1 : side2; }
    const T& operator[](SnapFitSide side) const { return side == SnapFitSide::One ? side1 : side2; }

    T side1 = {};
    T side2 = {};
};

enum class SnapFitTypeCode : std::uint32_t { ParallelHook = 0, HookAndLoop = 1, PerpendicularHook = 2 };
enum class SnapFitRotationCode : std::uint32_t { Unified = 0, Independent = 1, Direction = 2 };
enum class SnapFitExtentCode : std::uint32_t { ToNext = 0, Distance = 1 };

struct SnapFitChoices {
    SnapFitTypeCode typeCode = SnapFitTypeCode::ParallelHook;
    SnapFitRotationCode rotationTypeCode = SnapFitRotationCode::Unified;
    SnapFitExtentCode extentCode = SnapFitExtentCode::Distance;
    bool flipped = false;
    bool ribs = false;
    bool undercut = false;
};

/// The dimensions of every type of joint. Only those of the chosen type count.
struct SnapFitData : FeatureData, SnapFitChoices {
    using Value = Zs::Parameters::ParameterValue<double>;
    using Field = Value SnapFitData::*;

    Value rotation, extendDist, rootBlendRadius;
    // The hook.
    Value beamLength, beamThicknessAtWall, beamThicknessAtRetention, beamWidthAtWall, beamWidthAtRetention;
    Value retentionLength, retentionHookTip, retentionUndercut, retentionAngle, insertionAngle;
    Value undercutWidth, undercutLength, undercutCornerRadius;
    // The grooves.
    Value parallelGrooveDepth, parallelGrooveBackClearance, parallelGrooveWidth, parallelGrooveLengthClearance;
    Value parallelGrooveCornerRadius;
    Value perpendicularGrooveHookClearance, perpendicularGrooveRampSize, perpendicularGrooveWidth;
    Value perpendicularGrooveLength, perpendicularGrooveRadius, perpendicularGrooveRampAngle;
    // The loop and its hook.
    Value clipLength, clipWidth, clipThicknessAtWall, clipThicknessAtTop;
    Value catchLength, catchWidthAtTop, catchWidthAtSide;
    Value loopHookRetentionAngle, loopHookRetentionDepth, loopHookRetentionTip, loopHookRetentionClearance;
    Value loopHookRetentionRibThickness;

    Zs::ObjectPath alignmentReference;
    bool alignmentFlip = false;
    bool side2Enabled = false;
};

/// One side of a stored joint. The two sides are associated, and each holds all the joint's parameters.
class DcSnapFitFeature : public DcFeature {
    ZS_INTERFACE(Za::DesignCapture::DcSnapFitFeature, DcFeature)

    struct Target {
        Zs::Comp::OccurrencePath occurrence;
        /// Null when the side has none.
        Zs::StrongRef<Zs::BREP::Body> body;

        bool operator==(const Target&) const = default;
    };

    /// Where one snap fit stands.
    struct OriginInfo {
        /// In world coordinates.
        WbGePoint3d position;
        Zs::ObjectPath pointPath;
        /// Counts for independent rotation only.
        SnapFitData::Value rotation;
        /// Filled by the request.
        PerSnapFitSide<Target> targets = {};
    };

    std::wstring typeName() const override { return L"SnapFit"; }
    Description describe() const override;

    const SnapFitChoices& choices() const { return settings.choices; }
    bool isSide1Part() const { return settings.side == SnapFitSide::One; }
    /// Null for a dimension that the feature does not store.
    DcDoubleParameter* dimension(SnapFitData::Field field) const;
    const std::vector<ET::DRPoint>& multipleDROrigins() const { return settings.origins; }
    ET::DRPoint firstDROrigin() const { return settings.origins.empty() ? ET::DRPoint() : settings.origins.front(); }
    /// By the index of the origin. The list may be short, and an entry null.
    DcParameters originRotations() const;
    const ET::DRVector& alignDirection() const { return settings.alignment; }
    const std::vector<ET::ModelDataRef>& targetReferences() const { return settings.targets; }

    struct Settings {
        SnapFitChoices choices;
        SnapFitSide side = SnapFitSide::One;
        ET::DRVector alignment = {};
        std::vector<ET::DRPoint> origins = {};
        /// The system names of the origins' rotations.
        std::vector<std::wstring> rotationNames = {};
        std::vector<ET::ModelDataRef> targets = {};
    } settings;
};

} // namespace Za::DesignCapture
