#pragma once

#include <Za/BossFeature.h>
#include <Zs/Request.h>

namespace Za {

class QuorvinComponent;

/// Builds a boss on the first body on either side of each origin. It fails when no enabled side finds a body, on a
/// read-only body, for a hole as wide as the boss, for ribs that cannot be made, and for a boss that has no height
/// left.
class BossRequest : public Zs::BodyModificationRequest {
    ZS_INTERFACE(Za::BossRequest, Zs::BodyModificationRequest)

    using OriginInfo = DesignCapture::DcBossFeature::OriginInfo;
    using Origins = std::vector<OriginInfo>;

    enum DisplayFlag : unsigned { Side1Transparent = 1, Side2Transparent = 2, Section = 4 };

    struct Side {
        bool enabled = false;
        DesignCapture::BossData data;
    };

    /// A tool body, and the frame whose Z axis is its axis.
    struct PreviewBody {
        Zs::HxlInterface::SafeEntityPtr body;
        WbGeMatrix3d placement;
    };

    /// A component that a side builds on, with its hit at the first origin that does.
    struct TargetInfo {
        QuorvinComponent* component;
        const OriginInfo::HitInfo* firstHit;
    };
    using TargetInfos = PerSide<std::vector<TargetInfo>>;

    static Zs::RequestPtr<BossRequest> make(Zs::Asset* asset);

    Origins& origins() { return originList; }
    const Origins& origins() const { return originList; }
    void origins(Origins newOrigins);

    /// From the sketch plane towards that side's bodies.
    WbGeVector3d axis(BossSide side) const { return (side == BossSide::One) != flip ? normal : -normal; }

    /// Casts a ray each way from each origin, whether the side is enabled or not.
    void detectTargetBodies();
    bool bodyDetected(BossSide side) const;
    /// Of the enabled sides, in the order of the origins; nothing before the detection.
    std::optional<TargetInfos> targetInfos() const;
    /// Lets go of the bodies that the user chose by hand.
    void clearCustomTargets() { usesCustomTargets = false; }

    bool isDirectModeling() const;
    const std::vector<PreviewBody>& previewBodies(BossSide side) const { return previews[side]; }
    void clearBodies() override;

    /// The sketch's Z and X axes, in world coordinates.
    WbGeVector3d normal = WbGeVector3d::kZAxis;
    WbGeVector3d xDirection = WbGeVector3d::kXAxis;
    bool flip = false;
    PerSide<Side> sides;
    unsigned displayFlags = 0;

protected:
    using BodyModificationRequest::BodyModificationRequest;

    Zs::PassiveRef<DesignCapture::DcBossFeature> edited;
    DesignCapture::DcFeature::Features created;
    bool usesCustomTargets = false;

private:
    struct SideWork;

    void onExecute(Zs::Status& status) override;
    void layOutRibs(BossSide side);
    void check(BossSide side, Zs::Status& status) const;
    void makeTools(BossSide side);
    void store(PerSide<SideWork>& work);
    bool builds(BossSide side) const { return sides[side].enabled && bodyDetected(side); }

    Origins originList;
    bool detected = false;
    PerSide<std::vector<PreviewBody>> previews;
    std::vector<Zs::Cleanup> previewFaces;
};

/// Stores a feature for each side that is enabled and detected. An edit replaces, adds and deletes sides as needed.
class ParametricBossRequest : public BossRequest {
    ZS_INTERFACE(Za::ParametricBossRequest, BossRequest)

    static Zs::RequestPtr<ParametricBossRequest> make(Zs::Asset* asset, DesignCapture::DcBossFeature* stored,
                                                      bool useCustomTargets);

    /// By the last execution.
    const DesignCapture::DcFeature::Features& getCreatedDCFeatures() const { return created; }

private:
    using BossRequest::BossRequest;
};

} // namespace Za
