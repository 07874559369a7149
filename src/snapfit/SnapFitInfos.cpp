#include "SnapFitInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

#include <Za/Resources.h>

namespace Za {

Zu::Info* SnapFitPreviewOptionsInfo()
{
    static auto info = makeInfo({.key = L"SnapFitPreviewOptionsInfo", .name = {"SnapFitCmdPreviewOpts", "Visibility"}});
    return &info;
}

Zu::Info* SnapFitPreviewOptionsTransparentSide1Info()
{
    static auto info =
        makeInfo({.key = L"SnapFitPreviewOptionsTransparentSide1Info",
                  .name = {"SnapFitCmdTransparentSide1", "Side 1 Transparency"},
                  .description = {"SnapFitCmdTransparentSide1ToolTip",
                                  "Reduces the opacity of the Side 1 body while you edit the snap fit feature."},
                  .icon = Brevanta::Resources::bossImage(L"TopSide")});
    return &info;
}

Zu::Info* SnapFitPreviewOptionsTransparentSide2Info()
{
    static auto info =
        makeInfo({.key = L"SnapFitPreviewOptionsTransparentSide2Info",
                  .name = {"SnapFitCmdTransparentSide2", "Side 2 Transparency"},
                  .description = {"SnapFitCmdTransparentSide2ToolTip",
                                  "Reduces the opacity of the Side 2 body while you edit the snap fit feature."},
                  .icon = Brevanta::Resources::bossImage(L"BottomSide")});
    return &info;
}

Zu::Info* SnapFitPreviewOptionsSectionInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitPreviewOptionsSectionInfo",
                  .name = {"SnapFitCmdPreviewSection", "Section Analysis"},
                  .description = {"SnapFitCmdPreviewSectionToolTip",
                                  "Cuts a section through the center of the snap fit feature while you edit."},
                  .icon = Brevanta::Resources::bossImage(L"Section")});
    return &info;
}

Zu::Info* SnapFitTypeOptionInfo()
{
    static auto info = makeInfo({.key = L"SnapFitTypeOptionInfo", .name = {"SnapFitTypeOption", "Type"}});
    return &info;
}

Zu::Info* SnapFitTypeOptionParallelHookInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitTypeOptionParallelHookInfo",
         .name = {"SnapFitTypeOptionParallelHook", "Parallel Hook And Groove"},
         .description =
             {"SnapFitTypeOptionParallelHookToolTip",
              "Creates a snap fit feature with a hook and groove, parallel to a face on a pair of solid bodies."},
         .toolClip = Brevanta::Resources::toolClip(L"SnapFit_Parallel.png"),
         .icon = Brevanta::Resources::snapFitParallelHookImage()});
    return &info;
}

Zu::Info* SnapFitTypeOptionPerpendicularHookInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitTypeOptionPerpendicularHookInfo",
         .name = {"SnapFitTypeOptionPerpendicularHook", "Perpendicular Hook And Groove"},
         .description =
             {"SnapFitTypeOptionPerpendicularHookToolTip",
              "Creates a snap fit feature with a hook and groove, perpendicular to a face on a pair of solid bodies."},
         .toolClip = Brevanta::Resources::toolClip(L"SnapFit_Perpendicular.png"),
         .icon = Brevanta::Resources::snapFitPerpendicularHookImage()});
    return &info;
}

Zu::Info* SnapFitTypeOptionLoopInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitTypeOptionLoopInfo",
                  .name = {"SnapFitTypeOptionLoop", "Hook And Loop"},
                  .description = {"SnapFitTypeOptionLoopToolTip",
                                  "Creates a snap fit feature with a hook and loop on a pair of solid bodies."},
                  .toolClip = Brevanta::Resources::toolClip(L"SnapFit_LoopHook.png"),
                  .icon = Brevanta::Resources::snapFitLoopIconImage()});
    return &info;
}

Zu::Info* SnapFitSelectOptionInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitSelectOptionInfo", .name = {"SnapFitCmdSelectOption", "Selection Mode"}});
    return &info;
}

Zu::Info* SnapFitSelectSketchInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitSelectSketchInfo",
                  .name = {"SnapFitCmdSelectSketch", "Automatic"},
                  .description = {"SnapFitCmdSelectSketchToolTip",
                                  "Automatically selects all visible sketch points to create snap fits."},
                  .icon = Brevanta::Resources::snapFitSelectSketchImage()});
    return &info;
}

Zu::Info* SnapFitSelectPointsInfo()
{
    static auto info = makeInfo({.key = L"SnapFitSelectPointsInfo",
                                 .name = {"SnapFitCmdSelectPoints", "Manual"},
                                 .description = {"SnapFitCmdSelectPointsToolTip",
                                                 "Lets you manually select each sketch point to create snap fits."},
                                 .icon = Brevanta::Resources::snapFitSelectPointsImage()});
    return &info;
}

Zu::Info* SnapFitSketchPointInputInfo()
{
    static auto info = makeInfo({.key = L"SnapFitSketchPointInputInfo",
                                 .name = {"SnapFitSketchPointInput", "Sketch Points"},
                                 .tooltip = {"SnapFitSketchPointInput", "Sketch Points"},
                                 .description = {"SnapFitSketchPointInputToolTip",
                                                 "Select a sketch point to position the snap fit feature on a body."}});
    return &info;
}

Zu::Info* SnapFitFlipDirectionInputInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitFlipDirectionInputInfo",
         .name = {"SnapFitFlipDirectionInput", "Flip"},
         .tooltip = {"SnapFitFlipDirectionInput", "Flip"},
         .description = {"snapFitFlipDirectionInputTooltip", "Flips snap fit feature over selected sketch point."},
         .toolClip = Brevanta::Resources::toolClip(L"SnapFit_Flip.png"),
         .icon = Resources::Flip()});
    return &info;
}

Zu::Info* SnapFitRotationOptionInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitRotationOptionInfo", .name = {"SnapFitRotationOption", "Rotation Type"}});
    return &info;
}

Zu::Info* SnapFitRotationOptionUnifiedInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitRotationOptionUnifiedInfo",
                  .name = {"SnapFitRotationOptionUnified", "Uniform"},
                  .description = {"SnapFitRotationOptionUnifiedToolTip",
                                  "Rotates all snap fits to the same angle around their sketch points."}});
    return &info;
}

Zu::Info* SnapFitRotationOptionIndependentInfo()
{
    static auto info = makeInfo({.key = L"SnapFitRotationOptionIndependentInfo",
                                 .name = {"SnapFitRotationOptionIndependent", "Independent"},
                                 .description = {"SnapFitRotationOptionIndependentToolTip",
                                                 "Rotates each snap fit independently around its own sketch point."}});
    return &info;
}

Zu::Info* SnapFitRotationOptionDirectionInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitRotationOptionDirectionInfo",
                  .name = {"SnapFitRotationOptionDirection", "Aligned"},
                  .description = {"SnapFitRotationOptionDirectionToolTip",
                                  "Aligns all snap fits to planar, linear, or point geometry that you select."}});
    return &info;
}

Zu::Info* SnapFitRotationInputInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitRotationInputInfo",
         .name = {"SnapFitRotationInput", "Rotation Angle"},
         .tooltip = {"SnapFitRotationInput", "Rotation Angle"},
         .description = {"SnapFitRotationInputTooltip", "Specify the rotation angle value to orient the snap fit "
                                                        "around an axis perpendicular to the sketch point."},
         .icon = Resources::Flip(),
         .parameter = L"Rotation (RR)"});
    return &info;
}

Zu::Info* SnapFitHorizontalDirectionInputInfo()
{
    static auto info = makeInfo({.key = L"SnapFitHorizontalDirectionInputInfo",
                                 .name = {"SnapFitHorizontalDirectionInput", "Alignment Object"},
                                 .tooltip = {"SnapFitHorizontalDirectionInput", "Alignment Object"},
                                 .description = {"SnapFitHorizontalDirectionInputToolTip",
                                                 "Select a plane, line, or point to align snap fits."}});
    return &info;
}

Zu::Info* SnapFitAlignmentFlipInputInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitAlignmentFlipInputInfo",
         .name = {"SnapFitAlignmentFlipInput", "Flip"},
         .tooltip = {"SnapFitAlignmentFlipInput", "Flip"},
         .description = {"SnapFitAlignmentFlipInputToolTip",
                         "Flips the alignment of snap fits 180 degrees relative to the selected alignment object."},
         .icon = Resources::Flip()});
    return &info;
}

Zu::Info* SnapFitBottomExtentOptionInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitBottomExtentOptionInfo", .name = {"SnapFitBottomExtentOption", "Extent Type"}});
    return &info;
}

Zu::Info* SnapFitBottomExtentOptionToNextInfo()
{
    static auto info = makeInfo(
        {.key = L"SnapFitBottomExtentOptionToNextInfo",
         .name = {"SnapFitBottomExtentOptionToNext", "To Next"},
         .description =
             {"SnapFitBottomExtentOptionToNextToolTip",
              "Extrudes the bottom of the snap fit from the sketch profile to the nearest faces on a solid body."},
         .toolClip = Brevanta::Resources::toolClip(L"SnapFit_Extent_to_Next.png"),
         .icon = Resources::RibToNext()});
    return &info;
}

Zu::Info* SnapFitBottomExtentOptionDistanceInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitBottomExtentOptionDistanceInfo",
                  .name = {"SnapFitBottomExtentOptionDistance", "Distance"},
                  .description = {"SnapFitBottomExtentOptionDistanceToolTip",
                                  "Extrudes the bottom of the snap fit from the sketch profile to a specified depth."},
                  .toolClip = Brevanta::Resources::toolClip(L"SnapFit_Depth.png"),
                  .icon = Resources::ExtrudeExtentDistance()});
    return &info;
}

Zu::Info* SnapFitBottomExtentDistanceInputInfo()
{
    static auto info =
        makeInfo({.key = L"SnapFitBottomExtentDistanceInputInfo",
                  .name = {"SnapFitBottomExtentDistanceInput", "Depth"},
                  .tooltip = {"SnapFitBottomExtentDistanceInput", "Depth"},
                  .description = {"SnapFitBottomExtentDistanceInputTooltip",
                                  "Specify the distance to extrude the bottom of the snap fit, in a direction parallel "
                                  "to the sketch plane, toward the nearest faces on a solid body."},
                  .toolClip = Brevanta::Resources::toolClip(L"SnapFit_Depth.png"),
                  .icon = Resources::Flip(),
                  .parameter = L"Depth (DD)"});
    return &info;
}

Zu::Info* SnapFitRootBlendRadiusInputInfo()
{
    static auto info = makeInfo({.key = L"SnapFitRootBlendRadiusInputInfo",
                                 .name = {"SnapFitRootBlendRadiusInput", "Base Fillet Radius"},
                                 .tooltip = {"SnapFitRootBlendRadiusInput", "Base Fillet Radius"},
                                 .description = {"SnapFitRootBlendRadiusInputTooltip",
                                                 "Specify the radius value of the fillet at the base of the hook."},
                                 .icon = Resources::Flip(),
                                 .parameter = L"Root Blend Radius (RBR)"});
    return &info;
}

namespace SnapFitPrompts {

const std::wstring selectSketch = localized({"SelectSketchForSnapFit", "Select sketch to place snap fit"});
const std::wstring selectPoints =
    localized({"SelectSketchPointsForSnapFit", "Select sketch point to place a snap fit"});
const std::wstring selectMorePoints =
    localized({"SelectMoreSketchPointsForSnapFit", "Select additional sketch points or adjust snap fit settings"});
const std::wstring selectBody = localized({"SelectBodiesForSnapFit", "Select target body to place a snap fit"});
const std::wstring selectAlignment =
    localized({"SelectRotationDirectionForSnapFit",
               "Select a line, an edge, a vertex or point to define Custom alignment direction"});

} // namespace SnapFitPrompts

} // namespace Za
