#pragma once

#include <Trelium/MouldResultsExt.h>
#include <Za/Design.h>
#include <Za/SceneResult.h>

#include <mutex>

namespace StandIn {
class AnalysisControl;
}

namespace Za {

/// What one analysis found. Voxels lie in the pull frame, which the rotation from +Z to the pull direction, about the
/// pull direction's location, maps to the body's; triangles lie in the body's.
struct DesignAdviceResults {
    using Groups = Trelium::MouldResultsExt::Groups;

    bool hasWallThciknessProblems() const;
    bool hasUnderCutsProblems() const { return !undercutProblemGroups().empty(); }
    bool hasKnifeEdgeProblems() const { return !knifeEdgeProblemGroups().empty(); }
    bool hasDraftAngleProblems() const { return !draftAngleProblemGroups().empty(); }
    const std::shared_ptr<const Trelium::MouldResultsExt>& getMouldResultsExt() const { return mouldResultsExt(); }

    Zs::Property<Groups> extremeThinProblemGroups;
    Zs::Property<Groups> extremeThickProblemGroups;
    Zs::Property<Groups> largeWallVariationProblemGroups;
    Zs::Property<Groups> undercutProblemGroups;
    Zs::Property<Groups> knifeEdgeProblemGroups;
    Zs::Property<Groups> draftAngleProblemGroups;
    Zs::Property<Groups> nonProblematicThicknessGroups;
    Zs::Property<std::shared_ptr<const Trelium::MouldResultsExt>> mouldResultsExt;
};

/// Which checks an analysis runs.
struct DesignAdviceChecks {
    Zs::Property<bool> runDraftAngle{true};
    Zs::Property<bool> runUndercuts{true};
    Zs::Property<bool> runWallThickness{true};
    Zs::Property<bool> runKnifeEdge{true};
};

/// What an analysis is asked. Lengths and angles are in internal units.
struct DesignAdviceCriteria : DesignAdviceChecks {
    /// In world coordinates.
    Zs::Property<Trelium::Math3D::Vector> pullDirectionVector{{0, 0, 0}};
    Zs::Property<Trelium::Vertex> pullDirectionLocation;
    Zs::Property<double> minDraftAngle;
    Zs::Property<double> knifeEdgeThickness;
    Zs::Property<double> minThickness;
    Zs::Property<double> maxThickness;
    Zs::Property<double> wallThicknessVariation;
};

/// What the user last chose in the Design Advice panel, and the rule that was applied.
struct DesignAdviceChoices {
    Zs::Property<Zs::StrongRef<Zs::LogicalSelection>> bodySelection;
    Zs::Property<Zs::StrongRef<Zs::LogicalSelection>> pullDirectionSelection;
    Zs::Property<bool> directionFlipped;
    Zs::Property<Zs::StrongRef<FeatRuleData>> featureRuleData;
    Zs::Property<std::wstring> ruleName;
    Zs::Property<std::shared_ptr<const Zs::Units::ComplexUnit>> lengthUnit;
    Zs::Property<std::shared_ptr<const Zs::Units::ComplexUnit>> angleUnit;
    Zs::Property<double> minThickness;
    Zs::Property<double> maxThickness;
    Zs::Property<double> thicknessVariation;
    Zs::Property<double> minimumDraft;
    Zs::Property<double> thinSteelCondition;
};

/// A design's Design Advice state, which outlives the panels. Only `store`, `results` and `checks` may be called
/// outside the UI thread.
class DesignAdvice : public Zs::Entity, public DesignAdviceChoices {
    ZS_INTERFACE(Za::DesignAdvice, Zs::Entity)

    /// True for an alert, false for a problem that is ignored.
    using StatusMap = std::map<std::shared_ptr<Trelium::MouldResultsExt::EntityGroup>, bool>;

    /// Null without a segment.
    static Zs::StrongRef<DesignAdvice> findOrCreate(Zs::Segment* segment);

    static std::string thicknessGradientPlotId() { return "ThicknessGradient"; }
    static std::string tooThinProblemsPlotId() { return "TooThinProblems"; }
    static std::string tooThickProblemsPlotId() { return "TooThickProblems"; }
    static std::string largeWallVariationProblemsPlotId() { return "LargeWallVariationProblems"; }

    explicit DesignAdvice(Zs::Segment& segment) : segment(&segment) {}

    /// Of the last analysis that finished.
    DesignAdviceResults results() const;
    DesignAdviceChecks checks() const { return criteria(); }
    /// What that analysis was asked, the pull direction included.
    DesignAdviceCriteria criteria() const;
    void store(DesignAdviceResults newResults, const DesignAdviceCriteria& newCriteria = {});
    /// With a result type for each of the four plot ids; null while no results are stored.
    SceneResult* sceneResult();

    /// Drops the results with their scene result and statuses.
    void clearResults();
    /// Leaves the object as it was made.
    void clearAllData();

    Zs::Property<bool> resultsValid;

    StatusMap extremeThinProblemStatusMap;
    StatusMap extremeThickProblemStatusMap;
    StatusMap largeWallVariationProblemStatusMap;
    StatusMap undercutProblemStatusMap;
    StatusMap knifeEdgeProblemStatusMap;
    StatusMap draftAngleProblemStatusMap;

private:
    Zs::PassiveRef<Zs::Segment> segment;
    Zs::StrongRef<SceneResult> plots;

    mutable std::mutex mutex;
    DesignAdviceResults storedResults;
    DesignAdviceCriteria storedCriteria;
};

enum class DesignAdviceErrorType { NoError = 0, ModellingErrors = 1, MeshingError = 2, NoPlasticRule = 3 };

/// The mould analysis of one body. `executeRules` may run on any thread, reads nothing of the design and never waits
/// for the UI thread; meanwhile only `executionCancelled` may be called, and destroying the request is fatal.
class DesignAdviceRequest : public Zs::Request, public DesignAdviceCriteria, public DesignAdviceResults {
    ZS_INTERFACE(Za::DesignAdviceRequest, Zs::Request)

    /// Null without an asset, and when a test makes the request fail.
    static Zs::RequestPtr<DesignAdviceRequest> make(Zs::Asset* asset);
    ~DesignAdviceRequest() override;

    /// Takes the shape and the placement that the first selection's body has now.
    void selections(const std::vector<Zs::StrongRef<Zs::LogicalSelection>>& bodies);
    /// Takes over all groups and the mould results, as when a stored analysis is shown again.
    void results(DesignAdviceResults stored);
    /// Also withdraws a cancellation.
    void clearResults();

    /// A run that finishes leaves its results here and in the design's `DesignAdvice`. One that fails or is cancelled
    /// leaves none, and a cancelled one reports no error.
    void executeRules(DesignAdviceErrorType& error);
    void executionCancelled();
    void cancel() override;

private:
    explicit DesignAdviceRequest(Zs::Asset* asset);

    void onExecute(Zs::Status& status) override;
    void requireIdle(const char* operation) const;
    DesignAdviceErrorType checkInput() const;

    Zs::StrongRef<DesignAdvice> advice;
    StandIn::AnalysisControl& control;
    std::shared_ptr<const Hxl::Body> shape;
    WbGeMatrix3d bodyToWorld;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> running = false;
};

} // namespace Za
