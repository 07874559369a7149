/*
 * Describes each input of the lip dialog by a key, a name and, where needed, tooltip, description,
 * icon and parameter label. Each function builds its Info on the first call, keeps it in a local
 * static and returns the same pointer from then on, so callers share one object and must not
 * delete it. The texts are pairs of an identifier and the English wording.
 */
#include "LipInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

#include <Za/Resources.h>

namespace Za {

using Images = Brevanta::Resources;

Zu::Info* infoTabBar()
{
    static auto info = makeInfo({.key = L"infoTabBar", .name = {"LipCmdTabBar", "Lip Tab Bar"}});
    return &info;
}

Zu::Info* infoFeatureTab()
{
    // Images and Resources are two different classes; the alias keeps them apart, as this tab
    // takes its icon from one and the Advanced tab from the other.
    static auto info = makeInfo(
        {.key = L"infoFeatureTab", .name = {"LipCmdFeatureTab", "Feature"}, .icon = Images::lipAndGrooveImage()});
    return &info;
}

Zu::Info* infoAdvancedTab()
{
    static auto info = makeInfo({.key = L"infoAdvancedTab",
                                 .name = {"LipCmdAdvancedTab", "Advanced"},
                                 .icon = Resources::changeParametersCommand()});
    return &info;
}

Zu::Info* LipPreviewOptionsInfo()
{
    // Label of the group only; the two transparency entries below have texts and icons of their
    // own.
    static auto info = makeInfo({.key = L"LipPreviewOptionsInfo", .name = {"LipCmdTransparencyOptions", "Visibility"}});
    return &info;
}

Zu::Info* LipPreviewOptionsTransparentSide1Info()
{
    // Side 1 is the side on which the path was picked. Flip exchanges it with side 2, so the same
    // entry can come to stand for the other body.
    static auto info = makeInfo(
        {.key = L"LipPreviewOptionsTransparentSide1Info",
         .name = {"LipCmdTransparentSide1", "Side 1 Body Transparency"},
         .tooltip = {"LipCmdTransparentSide1TT", "Side 1 Transparency"},
         .description = {"LipCmdTransparentSide1ToolTip", "Lowers the opacity of the side 1 body while you edit."},
         .icon = Images::bossImage(L"TopSide")});
    return &info;
}

Zu::Info* LipPreviewOptionsTransparentSide2Info()
{
    // Side 2 exists only where a matching body has been found or restored.
    static auto info = makeInfo(
        {.key = L"LipPreviewOptionsTransparentSide2Info",
         .name = {"LipCmdTransparentSide2", "Side 2 Body Transparency"},
         .tooltip = {"LipCmdTransparentSide2TT", "Side 2 Transparency"},
         .description = {"LipCmdTransparentSide2ToolTip", "Lowers the opacity of the side 2 body while you edit."},
         .icon = Images::bossImage(L"BottomSide")});
    return &info;
}

Zu::Info* LipTypeOptionInfo()
{
    // Gives just the label; the choices themselves come from the lipTypes table.
    static auto info = makeInfo({.key = L"LipTypeOptionInfo", .name = {"LipTypeOption", "Type"}});
    return &info;
}

Zu::Info* infoLipPath()
{
    // The text speaks of one edge, yet the input can hold several chains, and its prompt changes
    // to ask for more after the first pick.
    static auto info = makeInfo(
        {.key = L"infoLipPath",
         .name = {"LipCmdLipTabPath", "Path"},
         .tooltip = {"LipCmdLipTabPathTT", "Path"},
         .description = {"LipCmdLipTabPathToolTip", "Select an edge to place a lip feature on a solid body."}});
    return &info;
}

Zu::Info* infoLipTangentChain()
{
    // Has no description, so the tooltip carries the whole explanation.
    static auto info = makeInfo({.key = L"infoLipTangentChain",
                                 .name = {"LipCmdTangentChain", "Tangent Chain"},
                                 .tooltip = {"LipCmdTangentChainTip", "Automatically select tangent edges."}});
    return &info;
}

Zu::Info* infoLipFlipSides()
{
    // The other body is side 2; without one, onFlipped returns and nothing changes.
    static auto info = makeInfo({.key = L"infoLipFlipSides",
                                 .name = {"LipFlipSides", "Flip"},
                                 .tooltip = {"LipFlipDirectionInput", "Flip"},
                                 .description = {"LipFlipDirectionInputTooltip", "Flips lip feature to other body."},
                                 .icon = Resources::Flip()});
    return &info;
}

Zu::Info* LipGuideTypeInfo()
{
    // This choice decides which of the next two inputs counts; onGuideTypeChanged clears the
    // selections of the other.
    static auto info = makeInfo({.key = L"LipGuideTypeInfo", .name = {"LipGuideTypeOption", "Guide Type"}});
    return &info;
}

Zu::Info* infoLipPullDirection()
{
    // Read by fillRequest only while the guide type is PullDirection.
    static auto info =
        makeInfo({.key = L"infoLipPullDirection",
                  .name = {"LipCmdPullDirection", "Pull Direction"},
                  .tooltip = {"LipCmdPullDirectionToolTip", "Select a plane or face to define the pull direction."}});
    return &info;
}

Zu::Info* infoLipGuide()
{
    // The face has to border the path: onGuideTypeChanged clears the input if one of its faces
    // does not.
    static auto info =
        makeInfo({.key = L"infoLipGuide",
                  .name = {"LipCmdGuide", "Guide Surface"},
                  .tooltip = {"LipCmdGuideToolTip",
                              "Select a face on either side of the selected edge to locate the lip feature."}});
    return &info;
}

Zu::Info* infoLipExtent1()
{
    // Name and tooltip share one identifier, so their wording must be changed together, or a
    // single identifier would stand for two texts.
    static auto info =
        makeInfo({.key = L"infoLipExtent1",
                  .name = {"LipCmdExtent1", "Extent 1"},
                  .tooltip = {"LipCmdExtent1", "Extent 1"},
                  .description = {"LipCmdExtent1ToolTip", "Select a point, vertex, face, or plane to extend to."}});
    return &info;
}

Zu::Info* infoLipExtent2()
{
    // Shares its identifier between name and tooltip as Extent 1 does.
    static auto info =
        makeInfo({.key = L"infoLipExtent2",
                  .name = {"LipCmdExtent2", "Extent 2"},
                  .tooltip = {"LipCmdExtent2", "Extent 2"},
                  .description = {"LipCmdExtent2ToolTip", "Select a point, vertex, face, or plane to extend to."}});
    return &info;
}

Zu::Info* LipPartialResultOptionInfo()
{
    // A single choice that stands for two flags, one for each extent, telling whether that extent
    // is flipped.
    static auto info =
        makeInfo({.key = L"LipPartialResultOptionInfo", .name = {"LipPartialResultOption", "Extent Result"}});
    return &info;
}

Zu::Info* infoLipAdvancedTable()
{
    static auto info = makeInfo({.key = L"infoLipAdvancedTable", .name = {"LipCmdAdvancedTable", "AdvancedTable"}});
    return &info;
}

Zu::Info* infoLipAdvancedImage()
{
    static auto info = makeInfo({.key = L"infoLipAdvancedImage", .name = {"LipCmdAdvancedImage", "AdvancedImage"}});
    return &info;
}

Zu::Info* infoLipHeight()
{
    // The name is only a letter, so the tooltip says which dimension is meant. The parameter label
    // joins both, "Height (A)", and its letter must match the name.
    static auto info = makeInfo({.key = L"infoLipHeight",
                                 .name = {"LipCmdHeightInput", "A"},
                                 .tooltip = {"LipCmdHeight", "Height"},
                                 .description = {"LipCmdHeightToolTip", "Specify the Height of the Lip."},
                                 .parameter = L"Height (A)"});
    return &info;
}

Zu::Info* infoLipWidth()
{
    static auto info = makeInfo({.key = L"infoLipWidth",
                                 .name = {"LipCmdWidthInput", "B"},
                                 .tooltip = {"LipCmdWidth", "Width"},
                                 .description = {"LipCmdWidthToolTip", "Specify the Width of the Lip."},
                                 .parameter = L"Width (B)"});
    return &info;
}

Zu::Info* infoLipShoulderWidth()
{
    // Zero is a valid entry and means no shoulder. For any other width updateShoulderWidthMinimum
    // may set a lower limit from the plastic rule, though not for a lone groove.
    static auto info =
        makeInfo({.key = L"infoLipShoulderWidth",
                  .name = {"LipCmdShoulderWidthInput", "C"},
                  .tooltip = {"LipCmdShoulderWidth", "Shoulder Width"},
                  .description = {"LipCmdShoulderWidthToolTip", "Specify the Shoulder Width for the Lip."},
                  .parameter = L"Shoulder Width (C)"});
    return &info;
}

Zu::Info* LipGrooveShoulderInfo()
{
    // A choice, not a measure, and therefore without a letter or a parameter label. Editing
    // restores it right after the shoulder width.
    static auto info =
        makeInfo({.key = L"LipGrooveShoulderInfo", .name = {"LipGrooveShoulderOption", "Groove Shoulder"}});
    return &info;
}

Zu::Info* infoLipRevealWidth()
{
    // The identifiers say width while the user reads height; both refer to dimension D.
    static auto info = makeInfo({.key = L"infoLipRevealWidth",
                                 .name = {"LipCmdRevealWidthInput", "D"},
                                 .tooltip = {"LipCmdRevealWidth", "Reveal Height"},
                                 .description = {"LipCmdRevealWidthToolTip", "Specify the reveal height."},
                                 .parameter = L"Reveal Height (D)"});
    return &info;
}

Zu::Info* infoLipClearance()
{
    // Last of the lettered lengths; the two angles that follow are numbered instead.
    static auto info = makeInfo({.key = L"infoLipClearance",
                                 .name = {"LipCmdClearanceInput", "E"},
                                 .tooltip = {"LipCmdClearance", "Clearance"},
                                 .description = {"LipCmdClearanceToolTip", "Specify the Clearance for the feature."},
                                 .parameter = L"Clearance (E)"});
    return &info;
}

Zu::Info* infoLipInsideAngle()
{
    // Side 1 in the tooltip means the face farther from the edge, not the side 1 body of the
    // transparency entries. The name uses the Greek letter, the parameter label a plain "a1".
    static auto info =
        makeInfo({.key = L"infoLipInsideAngle",
                  .name = {"LipCmdInsideAngleInput", "α1"},
                  .tooltip = {"LipCmdInsideAngle", "Side 1 Draft"},
                  .description = {"LipCmdInsideAngleToolTip",
                                  "Specify the draft angle for the face farther from the selected edge."},
                  .parameter = L"Inside Angle (a1)"});
    return &info;
}

Zu::Info* infoLipOutsideAngle()
{
    // Counterpart for the face closer to the edge. The α lies outside ASCII, so saving the source
    // in another encoding would alter the label.
    static auto info = makeInfo({.key = L"infoLipOutsideAngle",
                                 .name = {"LipCmdOutsideAngleInput", "α2"},
                                 .tooltip = {"LipCmdOutsideAngle", "Side 2 Draft"},
                                 .description = {"LipCmdOutsideAngleToolTip",
                                                 "Specify the draft angle for the face closer to the selected edge."},
                                 .parameter = L"Outside Angle (a2)"});
    return &info;
}

} // namespace Za
