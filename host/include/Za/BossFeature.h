#pragma once

#include <Za/DesignCapture.h>

namespace Za {

/// Side 1 lies along the sketch's normal and side 2 against it, unless the boss is flipped.
enum class BossSide : std::uint8_t { One = 0, Two = 1 };

inline constexpr std::array bossSides{BossSide::One, BossSide::Two};

constexpr BossSide opposite(BossSide side)
{
    return side == BossSide::One ? BossSide::Two : BossSide::One;
}

template <class T>
struct PerSide {
    T& operator[](BossSide side) { return side == BossSide::One ? side1 : side2; }
    const T& operator[](BossSide side) const { return side == BossSide::One ? side1 : side2; }

    T side1{};
    T side2{};
};

} // namespace Za

namespace Za::DesignCapture {

enum class BossHoleType { Simple = 0, Counterbore = 1, Countersink = 2 };
enum class BossDepthType { ThroughBody = 0, FromBottom = 1, FromTop = 2 };
enum class BossStepType { None = 0, Out = 1, In = 2 };
enum class BossRibType { None = 0, Square = 1, Round = 2 };

/// One for each rib: 0 as its profile says, 1 extended to the next wall, 2 suppressed.
using RibStates = std::vector<std::uint8_t>;

struct BossChoices {
    BossHoleType holeType = BossHoleType::Simple;
    BossDepthType depthType = BossDepthType::ThroughBody;
    BossStepType stepType = BossStepType::None;
    BossRibType ribType = BossRibType::None;
    BossSide side = BossSide::One;
    bool fastenerWanted = false;
};

/// What one side of a boss is built from.
struct BossData : FeatureData, BossChoices {
    using Value = Zs::Parameters::ParameterValue<double>;
    using Field = Value BossData::*;

    Value screwDiameter, screwHeadDiameter, screwHeadAngle;
    Value offset, offsetClearance;
    Value diameter, draftAngle, rootRadius, tipRadius;
    Value holeDiameter, holeDepth, holeDraftAngle, holeCSinkAngle, holeStartRadius, holeEndRadius;
    Value holeMajorDiameter, holeMajorDepth, holeMajorDraftAngle, holeMajorRootRadius, holeMajorTipRadius;
    Value stepDiameter, stepDepth, stepDraftAngle, stepTipRadius, stepRootRadius;
    Value ribLength, ribOffset, ribThickness, ribDraftAngle, ribFlareAngle, ribTipRadius, ribBlendRadius;
    Value ribCutSize, ribChamferAngle, ribRotation, ribSpaceAngle;
    Zs::Parameters::ParameterValue<int> ribCount;
};

/// What a boss keeps for each of its origins.
struct BossInstanceProps {
    RibStates ribStates;
};

/// One side of a boss, at all its origins.
class DcBossFeature : public DcFeature {
    ZS_INTERFACE(Za::DesignCapture::DcBossFeature, DcFeature)

    /// One place of a boss, in world coordinates.
    struct OriginInfo {
        /// What lies on one side of it. Distances are measured from the point.
        struct HitInfo {
            Zs::Comp::OccurrencePath occurrence;
            Zs::StrongRef<Zs::BREP::Body> body;
            /// To the face on which the boss stands.
            double depth = 0;
            /// To the body's far face.
            double distance = 0;
            /// Under which the boss's faces are tagged; 0 while it has none.
            std::uint64_t featureId = 0;
            RibStates ribStates;
            std::vector<WbGeVector3d> ribDirections;
        };

        WbGePoint3d point;
        Zs::ObjectPath path;
        /// The last execution built side 1 here, so a screw has a seat.
        bool hasSeat = false;
        PerSide<HitInfo> hits = {};
    };

    struct Origin {
        ET::ModelDataRef point;
        BossInstanceProps props;
    };

    std::wstring typeName() const override { return L"Boss"; }
    Description describe() const override;

    const BossChoices& choices() const { return settings.choices; }
    bool flip() const { return settings.flip; }
    /// It is side 2.
    bool directionOpposite() const { return choices().side == BossSide::Two; }

    /// The parameter that was made of that field; null when the boss's choices leave the field unused.
    DcDoubleParameter* parameterOf(BossData::Field field) const;
    /// Nothing without ribs.
    std::optional<int> ribCount() const;

    const std::vector<Origin>& multipleDROrigins() const { return settings.origins; }

    struct Settings {
        BossChoices choices;
        bool flip = false;
        std::vector<Origin> origins = {};
    } settings;
};

} // namespace Za::DesignCapture
