#pragma once

#include <Zs/Resources.h>

namespace Brevanta {

/// The module's images and files. The host owns what the accessors return.
class Resources : public Zs::ResourceMgr {
public:
    using ImageSet = Zs::ImageSetResource;

    // The codes of the composed accessors. Those for the Boss give null for any other value.
    enum class BossView { Side1 = 0, Side1Angles = 1, Side1Radii = 2, Side2 = 3, Side2Angles = 4, Side2Radii = 5 };
    enum class BossStep { Unknown = 0, None = 1, In = 2, Out = 3 };
    enum class BossHole { Unknown = 0, Simple = 1, Counterbore = 2, Countersink = 3 };
    enum class BossDepth { Unknown = 0, ThroughBody = 1, FromTop = 2, FromBottom = 3 };
    enum class RibShape { Square = 0, Round = 1 };
    enum class RibExtentState : std::size_t { Normal = 0, Extended = 1, Suppressed = 2 };
    enum class LipDiagram { Lip = 0, Groove = 1, LipAndGroove = 2 };
    enum class LipResult {
        FirstOfTwo = -1,
        SecondOfTwo = -2,
        FirstOfFour = 1,
        SecondOfFour,
        ThirdOfFour,
        FourthOfFour
    };
    enum class SnapFitDiagram : unsigned {
        Hook,
        ParallelGroove,
        PerpendicularGroove,
        Loop,
        LoopHookNoRibs,
        LoopHookRibs,
        Undercut
    };

    static Resources* get();
    static const Zs::Path& resourceDirectory();

    static Zs::Resource* hudDefinition() { return get()->resource(L"HUD/HUD.xml"); }
    static Zs::Resource* toolClip(const std::wstring& name) { return get()->resource(L"ToolClip/" + name); }
    static ImageSet* flipImage() { return set(L"ImageSets/Flip"); }

    static ImageSet* rulesCommandImage() { return set(L"ImageSets/Rules/RulesCmd"); }
    static ImageSet* specifyRuleImage() { return set(L"ImageSets/Rules/SpecifyRule"); }
    static ImageSet* switchRuleImage() { return set(L"ImageSets/Rules/SwitchRule"); }
    static ImageSet* removeRuleImage() { return set(L"ImageSets/Rules/RemoveRule"); }

    static ImageSet* bossImage(const std::wstring& name) { return set(L"ImageSets/Boss/" + name); }
    static ImageSet* boltConnImage(const std::wstring& name) { return set(L"ImageSets/BoltConn/" + name); }
    static ImageSet* bossPreviewImage(BossView view, BossStep step, BossHole hole, BossDepth depth);
    /// `side` is the view of a side's main diagram.
    static ImageSet* bossRibImage(BossView side, RibShape shape);
    static Zs::ImageResource* ribExtentStateImage(RibExtentState state);

    static ImageSet* snapFitLoopIconImage() { return set(L"ImageSets/SnapFit/LoopIcon"); }
    static ImageSet* snapFitParallelHookImage() { return set(L"ImageSets/SnapFit/ParallelHook"); }
    static ImageSet* snapFitPerpendicularHookImage() { return set(L"ImageSets/SnapFit/PerpendicularHook"); }
    static ImageSet* snapFitSelectPointsImage() { return set(L"ImageSets/SnapFit/SelectPoints"); }
    static ImageSet* snapFitSelectSketchImage() { return set(L"ImageSets/SnapFit/SelectSketch"); }
    static ImageSet* snapFitTypeImage(SnapFitDiagram diagram);

    static ImageSet* lipImage() { return set(L"ImageSets/Lip/Lip"); }
    static ImageSet* lipGrooveImage() { return set(L"ImageSets/Lip/Groove"); }
    static ImageSet* lipAndGrooveImage() { return set(L"ImageSets/Lip/LipAndGroove"); }
    static ImageSet* lipGrooveShoulderImage() { return set(L"ImageSets/Lip/GrooveShoulder/Shoulder"); }
    static ImageSet* lipGrooveNoShoulderImage() { return set(L"ImageSets/Lip/GrooveShoulder/NoShoulder"); }
    static ImageSet* lipGuideFaceImage() { return set(L"ImageSets/Lip/GuideFace"); }
    static ImageSet* lipGuidePullDirectionImage() { return set(L"ImageSets/Lip/GuidePullDirection"); }
    static ImageSet* lipTypeImage(LipDiagram diagram, bool shoulder);
    static ImageSet* lipResultChoiceImage(LipResult choice);

    static ImageSet* restFeatureImage() { return set(L"ImageSets/Rest/Feature"); }
    static ImageSet* restImage(const std::wstring& name) { return set(L"ImageSets/Rest/" + name); }

    static ImageSet* designAdviceCommandImage() { return set(L"ImageSets/DesignAdvice/Command"); }
    static ImageSet* designAdviceCheckDesignImage() { return set(L"ImageSets/DesignAdvice/CheckDesign"); }
    static ImageSet* designAdviceDirectionImage() { return set(L"ImageSets/DesignAdvice/Direction"); }
    static ImageSet* designAdviceErrorImage() { return set(L"ImageSets/DesignAdvice/Error"); }
    static ImageSet* designAdviceHealthyImage() { return set(L"ImageSets/DesignAdvice/Healthy"); }
    static ImageSet* designAdviceIgnoreImage() { return set(L"ImageSets/DesignAdvice/Ignore"); }
    static ImageSet* designAdviceIsolateImage() { return set(L"ImageSets/DesignAdvice/Isolate"); }
    static ImageSet* designAdviceUnIsolateImage() { return set(L"ImageSets/DesignAdvice/UnIsolate"); }
    static ImageSet* designAdviceSummaryImage() { return set(L"ImageSets/DesignAdvice/Summary"); }
    static ImageSet* designAdviceThicknessImage() { return set(L"ImageSets/DesignAdvice/Thickness"); }
    static ImageSet* designAdviceUndercutsImage() { return set(L"ImageSets/DesignAdvice/Undercuts"); }
    static ImageSet* designAdviceDraftImage() { return set(L"ImageSets/DesignAdvice/Draft"); }
    static ImageSet* designAdviceKnifeEdgesImage() { return set(L"ImageSets/DesignAdvice/KnifeEdges"); }
    static ImageSet* designAdviceThicknessIssueTypeLargeVariationImage()
    {
        return set(L"ImageSets/DesignAdvice/ThicknessIssueTypeLargeVariation");
    }
    static ImageSet* designAdviceThicknessIssueTypeTooThickImage()
    {
        return set(L"ImageSets/DesignAdvice/ThicknessIssueTypeTooThick");
    }
    static ImageSet* designAdviceThicknessIssueTypeTooThinImage()
    {
        return set(L"ImageSets/DesignAdvice/ThicknessIssueTypeTooThin");
    }
    static ImageSet* designAdviceThicknessViewGradientImage()
    {
        return set(L"ImageSets/DesignAdvice/ThicknessViewGradient");
    }
    static ImageSet* designAdviceThicknessViewTransparentImage()
    {
        return set(L"ImageSets/DesignAdvice/ThicknessViewTransparent");
    }

private:
    Resources() : ResourceMgr(resourceDirectory()) {}

    static ImageSet* set(const std::wstring& path) { return get()->imageSet(path); }
};

} // namespace Brevanta
