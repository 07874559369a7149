/*
 * Supplies the names, tooltips, descriptions and icons of the Rest dialog, the choice tables
 * behind its drop-downs and its cursor prompts. Each info sits in a function of its own and is
 * built on the first call, while the tables and prompts are set up at load time. The tables tie an
 * item's info to the code it stands for, and command code uses them in both directions: to fill a
 * drop-down and to turn the chosen key back into a code.
 */
#include "RestInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

#include <Za/Resources.h>

namespace Za {

using DesignCapture::RestDirection;
using DesignCapture::RestExtent;

Zu::Info* infoRestSketch()
{
    // Being a local static, the info is made once, on the first call, and lives until the program
    // ends. Callers therefore get the same address each time and must not delete it. The other
    // info functions here work the same way.
    static auto info = makeInfo(
        {.key = L"infoRestSketch",
         .name = {"RestCmdRestTabSketch", "Profile"},
         .tooltip = {"RestCmdRestTabSketchToolTip", "Profiles"},
         .description = {"RestCmdRestTabSketchToolTipDesc", "Select closed sketch profiles to create a rest."}});
    return &info;
}

Zu::Info* infoRestTargetBody()
{
    // The texts speak of a solid body, in line with the filter that createSelectionInputs puts on
    // this input.
    static auto info =
        makeInfo({.key = L"infoRestTargetBody",
                  .name = {"RestCmdRestTabBody", "Body"},
                  .tooltip = {"RestCmdRestTabBodyToolTip", "Body"},
                  .description = {"RestCmdRestTabBodyToolTipDesc", "Select a solid body for the rest feature."}});
    return &info;
}

Zu::Info* RestFlipDirectionInputInfo()
{
    // Among the infos of the inputs this one alone has an icon; the other icons belong to the
    // items of the drop-downs.
    static auto info = makeInfo({.key = L"RestFlipDirectionInputInfo",
                                 .name = {"RestFlipDirectionInput", "Flip"},
                                 .tooltip = {"RestFlipDirectionInputTooltip", "Flip"},
                                 .description = {"RestFlipDirectionInputTooltipDesc",
                                                 "Flips the rest feature over the selected sketch profile."},
                                 .icon = Resources::Flip()});
    return &info;
}

Zu::Info* infoRestOffset()
{
    // The parameter text is set just for the four numeric inputs: this offset, the thickness and
    // the two draft angles. Each carries its own short mark in brackets, here O.
    static auto info = makeInfo(
        {.key = L"infoRestOffset",
         .name = {"RestCmdRestOffsetInput", "Offset Position"},
         .tooltip = {"RestCmdRestOffsetTooltip", "Offset Position"},
         .description = {"RestCmdRestOffsetTooltipDesc",
                         "Specify the distance to offset the position of the rest plane from the selected profile."},
         .parameter = L"Offset Position(O)"});
    return &info;
}

Zu::Info* infoRestThickness()
{
    // Only a minimum of text is tied to a limit here: the value range is set in createWallInputs,
    // not in the info.
    static auto info =
        makeInfo({.key = L"infoRestThickness",
                  .name = {"RestCmdRestThicknessInput", "Thickness"},
                  .tooltip = {"RestCmdRestThicknessTooltip", "Thickness"},
                  .description = {"RestCmdRestThicknessTooltipDesc", "Specify the thickness of the rest wall."},
                  .parameter = L"Thickness(RT)"});
    return &info;
}

Zu::Info* infoRestDirectionVertical()
{
    // Three infos share the resource id RestDirection and its wording, one for the wall and one
    // for each side. They differ by key alone, so the keys must stay distinct.
    static auto info =
        makeInfo({.key = L"infoRestDirectionVertical", .name = {"RestDirection", "Thickness Direction"}});
    return &info;
}

Zu::Info* infoRestDirectionSide1()
{
    // Serves the direction inside the side 1 group, where the group's title tells the user which
    // side is meant.
    static auto info = makeInfo({.key = L"infoRestDirectionSide1", .name = {"RestDirection", "Thickness Direction"}});
    return &info;
}

Zu::Info* infoRestDirectionSide2()
{
    // Same wording as for side 1, with a key of its own so that the two inputs do not share one
    // info.
    static auto info = makeInfo({.key = L"infoRestDirectionSide2", .name = {"RestDirection", "Thickness Direction"}});
    return &info;
}

Zu::Info* RestSide1GroupInfo()
{
    // Side 1 is also the name of a direction item further down. The two are separate texts with
    // separate ids, so changing one does not change the other.
    static auto info = makeInfo({.key = L"RestSide1GroupInfo", .name = {"RestCmdSide1Group", "Side 1"}});
    return &info;
}

Zu::Info* RestSide2GroupInfo()
{
    // As with side 1, the name Side 2 appears again on a direction item under another id.
    static auto info = makeInfo({.key = L"RestSide2GroupInfo", .name = {"RestCmdSide2Group", "Side 2"}});
    return &info;
}

Zu::Info* infoRestExtentType()
{
    // Shares its resource id with the info for side 2, so a translation of the name applies to
    // both.
    static auto info = makeInfo({.key = L"infoRestExtentType", .name = {"RestExtentType", "Extent Type"}});
    return &info;
}

Zu::Info* infoRestExtentType2()
{
    static auto info = makeInfo({.key = L"infoRestExtentType2", .name = {"RestExtentType", "Extent Type"}});
    return &info;
}

Zu::Info* infoRestSide1ToObjectSelect()
{
    // The sentence stands in the tooltip here, whereas the side 2 counterpart has a short tooltip
    // and puts the same sentence in the description.
    static auto info =
        makeInfo({.key = L"infoRestSide1ToObjectSelect",
                  .name = {"RestExtentTypeToObjectInput", "Object"},
                  .tooltip = {"RestSide1ToObjectSelectInfoDesc", "Select a body, a face, or a plane to extrude to."}});
    return &info;
}

Zu::Info* infoRestSide2ToObjectSelect()
{
    // Has ids of its own, ending in 2, so its texts can be translated apart from those of side 1.
    static auto info = makeInfo(
        {.key = L"infoRestSide2ToObjectSelect",
         .name = {"RestExtentTypeToObjectInput2", "Object"},
         .tooltip = {"RestExtentTypeToObjectTooltip2", "Object"},
         .description = {"RestExtentTypeToObjectTooltipDesc2", "Select a body, a face, or a plane to extrude to."}});
    return &info;
}

Zu::Info* infoRestDraftAngle()
{
    // DA1 in the parameter text tells this angle from DA2 on side 2, since both inputs show the
    // same name.
    static auto info = makeInfo(
        {.key = L"infoRestDraftAngle",
         .name = {"RestCmdDraftAngleInput", "Draft Angle"},
         .tooltip = {"RestCmdDraftAngleTooltip", "Draft Angle"},
         .description = {"RestCmdDraftAngleTooltipDesc", "Specify the draft angle for Side 1 of the rest feature."},
         .parameter = L"Draft Angle(DA1)"});
    return &info;
}

Zu::Info* infoRestDraftAngle2()
{
    // The name shown equals that of side 1; the description and the DA2 mark are what tell the
    // user which side it drafts.
    static auto info = makeInfo(
        {.key = L"infoRestDraftAngle2",
         .name = {"RestCmdDraftAngleInput2", "Draft Angle"},
         .tooltip = {"RestCmdDraftAngleTooltip2", "Draft Angle"},
         .description = {"RestCmdDraftAngleTooltipDesc2", "Specify the draft angle for Side 2 of the rest feature."},
         .parameter = L"Draft Angle(DA2)"});
    return &info;
}

Zu::Info* RestAdvancedGroupInfo()
{
    static auto info = makeInfo({.key = L"RestAdvancedGroupInfo", .name = {"RestAdvancedGroup", "Advanced"}});
    return &info;
}

Zu::Info* infoRestLandingFaces()
{
    // The dialog calls these top faces, while the code and the cursor prompt say landing faces.
    // Both mean the faces chosen through landingFacesInput.
    static auto info =
        makeInfo({.key = L"infoRestLandingFaces",
                  .name = {"RestCmdLandingFaces", "Top Faces"},
                  .tooltip = {"RestCmdLandingFacesToolTip", "Top Faces"},
                  .description = {
                      "RestCmdLandingFacesBodyToolTipDesc",
                      "Select top faces of the solid body to specify areas where the rest feature will be created."}});
    return &info;
}

Zu::Info* infoRestTrimPlatform()
{
    // Describes the check box that createAdvancedGroup switches on at the start.
    static auto info = makeInfo({.key = L"infoRestTrimPlatform",
                                 .name = {"RestCmdTrimPlatform", "Trim"},
                                 .tooltip = {"RestCmdTrimPlatformTooltip", "Trim"},
                                 .description = {"RestCmdTrimPlatformToolTipDesc",
                                                 "Removes an unwanted rest area extending out of the solid body."}});
    return &info;
}

namespace {

Zu::Info* infoRestInsideDirection()
{
    // The descriptions of this item and the next are word for word the same, so name and icon are
    // what set the two sides apart.
    static auto info = makeInfo(
        {.key = L"infoRestInsideDirection",
         .name = {"RestInsideDirectionInput", "Side 1"},
         .tooltip = {"RestInsideDirectionTooltip", "Side 1"},
         .description = {"RestInsideDirectionTooltipDesc", "Offsets the thickness to one side of the sketch profile."},
         .icon = Resources::LeftSideDirection()});
    return &info;
}

Zu::Info* infoRestOutsideDirection()
{
    // Paired with RestDirection::Outside in the table below, where this function is used.
    static auto info = makeInfo(
        {.key = L"infoRestOutsideDirection",
         .name = {"RestOutsideDirectionInput", "Side 2"},
         .tooltip = {"RestOutsideDirectionTooltip", "Side 2"},
         .description = {"RestOutsideDirectionTooltipDesc", "Offsets the thickness to one side of the sketch profile."},
         .icon = Resources::RightSideDirection()});
    return &info;
}

Zu::Info* infoRestBothDirection()
{
    // The item for the symmetric direction, which is both the initial choice of the direction
    // inputs and the fallback for an unknown key.
    static auto info =
        makeInfo({.key = L"infoRestBothDirection",
                  .name = {"RestBothDirectionInput", "Symmetric"},
                  .tooltip = {"RestBothDirectionTooltip", "Symmetric"},
                  .description = {"RestBothDirectionTooltipDesc", "Centers the thickness on the sketch profile."},
                  .icon = Resources::Symmetric()});
    return &info;
}

Zu::Info* infoRestThroughAllExtentType()
{
    // Side 1 and side 2 each have their own through-all item with the same wording and image. The
    // keys differ, and that is how a key can be looked up in the list of one side.
    static auto info = makeInfo(
        {.key = L"infoRestThroughAllExtentType",
         .name = {"RestThroughAllExtentTypeInput", "All"},
         .tooltip = {"RestThroughAllExtentTypeTooltip", "All"},
         .description = {"RestThroughAllExtentTypeTooltipDesc", "Extrudes the rest through the selected body."},
         .icon = Brevanta::Resources::restImage(L"ExtentType/ThroughAll")});
    return &info;
}

Zu::Info* infoRestThroughAllExtentType2()
{
    // This is the item onSide2ExtentTypeChanged selects when a key belongs to neither list.
    static auto info = makeInfo(
        {.key = L"infoRestThroughAllExtentType2",
         .name = {"RestThroughAllExtentTypeInput2", "All"},
         .tooltip = {"RestThroughAllExtentTypeTooltip2", "All"},
         .description = {"RestThroughAllExtentTypeTooltipDesc2", "Extrudes the rest through the selected body."},
         .icon = Brevanta::Resources::restImage(L"ExtentType/ThroughAll")});
    return &info;
}

Zu::Info* infoRestToObjectExtentType()
{
    // Shares its image with the side 2 item, while key and resource ids are separate.
    static auto info = makeInfo(
        {.key = L"infoRestToObjectExtentType",
         .name = {"RestToObjectExtentTypeInput", "To Object"},
         .tooltip = {"RestToObjectExtentTypeTooltip", "To Object"},
         .description = {"RestToObjectExtentTypeTooltipDesc",
                         "Extrudes the rest from the sketch profile to a  body, a face, or a plane that you select."},
         .icon = Brevanta::Resources::restImage(L"ExtentType/ToObject")});
    return &info;
}

Zu::Info* infoRestToObjectExtentType2()
{
    // Choosing this item is what makes the object selection of side 2 available, through
    // setSide2ExtentType.
    static auto info = makeInfo(
        {.key = L"infoRestToObjectExtentType2",
         .name = {"RestToObjectExtentTypeInput2", "To Object"},
         .tooltip = {"RestToObjectExtentTypeTooltip2", "To Object"},
         .description = {"RestToObjectExtentTypeTooltipDesc2",
                         "Extrudes the rest from the sketch profile to a  body, a face, or a plane that you select."},
         .icon = Brevanta::Resources::restImage(L"ExtentType/ToObject")});
    return &info;
}

} // namespace

// The entries name the info functions without calling them, so setting up the table at load time
// builds no info. The extern declaration in the header gives these constants external linkage;
// without it, const at namespace scope would keep them local to this file.
const Choices<RestDirection, 3> restDirections{{
    {infoRestInsideDirection, RestDirection::Inside},
    {infoRestOutsideDirection, RestDirection::Outside},
    {infoRestBothDirection, RestDirection::Symmetric},
}};

// Both extent tables hold the same two codes under different keys. A code therefore fits either
// table, but a key has to be looked up in the right one.
const Choices<RestExtent, 2> restSide1Extents{{
    {infoRestThroughAllExtentType, RestExtent::ThroughAll},
    {infoRestToObjectExtentType, RestExtent::ToObject},
}};

const Choices<RestExtent, 2> restSide2Extents{{
    {infoRestThroughAllExtentType2, RestExtent::ThroughAll},
    {infoRestToObjectExtentType2, RestExtent::ToObject},
}};

RestDirection restDirectionCode(const std::wstring& itemKey)
{
    // The fallback is the same value makeDirectionInput starts with, so an unmatched key acts like
    // an untouched input.
    return codeOf(restDirections, itemKey).value_or(RestDirection::Symmetric);
}

namespace RestPrompts {

// These strings are initialized from top to bottom while the library loads. The order relative to
// other source files is not fixed by the language, so no static initializer elsewhere may read
// them.
const std::wstring selectProfile =
    localized({"SelectSketchForRest", "Select a closed sketch profile to place a rest feature"});
const std::wstring selectBody = localized({"SelectTargetBodyForRest", "Select a solid body for the rest feature"});
const std::wstring adjustSettings = localized({"AdjustSettingsForRest", "Adjust the rest settings"});
const std::wstring selectLandingFaces =
    localized({"SelectLandingFacesForRest", "Select Landing faces for the rest feature"});
const std::wstring holdCtrl = localized({"HoldCtrlToModifySelection", "Hold Ctrl to modify selection"});
const std::wstring selectObject = localized({"QuorvinSelectRestToObject", "Select body, face, or plane to extend to"});

} // namespace RestPrompts

} // namespace Za
