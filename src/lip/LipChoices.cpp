/*
 * Pairs each choice in the Lip dialog's drop-downs with the value it stands for. Every function in
 * the unnamed namespace builds one info, with its texts and icon, on the first call and returns
 * the same pointer from then on. The tables at the end name these functions without calling them,
 * so no icon is requested while the tables are initialised. Code elsewhere reaches the infos
 * through the tables, so a new choice needs both a function here and a row there.
 */
#include "LipChoices.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

namespace {

// One text serves all four result choices, each of which passes it under its own string key. Only
// their names and icons tell the choices apart.
constexpr const char* resultChoiceDescription =
    "Choose a result from the possible outcomes based on the extents that you select.";

Zu::Info* LipTypeOptionLipOnlyInfo()
{
    // Static storage keeps the returned address valid after the call, so callers share this one
    // object and must not delete it. The language guarantees a single initialisation even when two
    // threads make the first call together. The other info functions work the same way.
    static auto info =
        makeInfo({.key = L"LipTypeOptionLipOnlyInfo",
                  .name = {"LipTypeOptionLipOnly", "Lip"},
                  .description = {"LipTypeOptionLipOnlyToolTip", "Creates a raised lip feature on a solid body."},
                  .icon = Images::lipImage()});
    return &info;
}

Zu::Info* LipTypeOptionGrooveOnlyInfo()
{
    static auto info = makeInfo(
        {.key = L"LipTypeOptionGrooveOnlyInfo",
         .name = {"LipTypeOptionGrooveOnly", "Groove"},
         .description = {"LipTypeOptionGrooveOnlyToolTip", "Creates a recessed groove feature on a solid body."},
         .icon = Images::lipGrooveImage()});
    return &info;
}

Zu::Info* LipTypeOptionLipAndGrooveInfo()
{
    static auto info =
        makeInfo({.key = L"LipTypeOptionLipAndGrooveInfo",
                  .name = {"LipTypeOptionLipAndGroove", "Lip And Groove"},
                  .description = {"LipTypeOptionLoopAndGrooveToolTip",
                                  "Creates a lip feature with a lip and groove on a pair of solid bodies."},
                  .icon = Images::lipAndGrooveImage()});
    return &info;
}

Zu::Info* LipGuideTypeFaceInfo()
{
    static auto info =
        makeInfo({.key = L"LipGuideTypeFaceInfo",
                  .name = {"LipGuideTypeFace", "Face Guide"},
                  .tooltip = {"LipGuideTypeFace", "Face Guide"},
                  .description = {"LipGuideTypeFaceToolTip", "Lets you select a face to place the lip feature."},
                  .icon = Images::lipGuideFaceImage()});
    return &info;
}

Zu::Info* LipGuideTypePullDirectionInfo()
{
    static auto info = makeInfo({.key = L"LipGuideTypePullDirectionInfo",
                                 .name = {"LipGuideTypePull", "Pull Direction"},
                                 .tooltip = {"LipGuideTypePullDirection", "Pull Direction"},
                                 .description = {"LipGuideTypePullDirectionToolTip",
                                                 "Lets you select a plane or face to define the pull direction."},
                                 .icon = Images::lipGuidePullDirectionImage()});
    return &info;
}

// Its number and its picture both follow the row's position in extentResults, where it stands for
// both flags false. Reordering that table means changing the names and pictures of these four
// functions with it.
Zu::Info* LipResultChoice1Info()
{
    static auto info = makeInfo({.key = L"LipResultChoice1Info",
                                 .name = {"LipResultChoice1", "Option 1"},
                                 .tooltip = {"LipResultChoice1", "Option 1"},
                                 .description = {"LipResultChoice1ToolTip", resultChoiceDescription},
                                 .icon = Images::lipResultChoiceImage(Images::LipResult::FirstOfFour)});
    return &info;
}

Zu::Info* LipResultChoice2Info()
{
    static auto info = makeInfo({.key = L"LipResultChoice2Info",
                                 .name = {"LipResultChoice2", "Option 2"},
                                 .tooltip = {"LipResultChoice2", "Option 2"},
                                 .description = {"LipResultChoice2ToolTip", resultChoiceDescription},
                                 .icon = Images::lipResultChoiceImage(Images::LipResult::SecondOfFour)});
    return &info;
}

// Stands for both flags set. The second flag alone is option 4, so the option number can't be read
// as a bit pattern of the flags.
Zu::Info* LipResultChoice3Info()
{
    static auto info = makeInfo({.key = L"LipResultChoice3Info",
                                 .name = {"LipResultChoice3", "Option 3"},
                                 .tooltip = {"LipResultChoice3", "Option 3"},
                                 .description = {"LipResultChoice3ToolTip", resultChoiceDescription},
                                 .icon = Images::lipResultChoiceImage(Images::LipResult::ThirdOfFour)});
    return &info;
}

Zu::Info* LipResultChoice4Info()
{
    static auto info = makeInfo({.key = L"LipResultChoice4Info",
                                 .name = {"LipResultChoice4", "Option 4"},
                                 .tooltip = {"LipResultChoice4", "Option 4"},
                                 .description = {"LipResultChoice4ToolTip", resultChoiceDescription},
                                 .icon = Images::lipResultChoiceImage(Images::LipResult::FourthOfFour)});
    return &info;
}

Zu::Info* LipGrooveShoulderIncludeInfo()
{
    static auto info = makeInfo(
        {.key = L"LipGrooveShoulderIncludeInfo",
         .name = {"LipGrooveShoulderInclude", "Include Groove Shoulder"},
         .tooltip = {"LipGrooveShoulderInclude", "Include Groove Shoulder"},
         .description =
             {"LipGrooveShoulderIncludeToolTip",
              "Select to build Groove Shoulder. Dimensions are automatically calculated based on the Shoulder Width."},
         .icon = Images::lipGrooveShoulderImage()});
    return &info;
}

Zu::Info* LipGrooveShoulderExcludeInfo()
{
    static auto info =
        makeInfo({.key = L"LipGrooveShoulderExcludeInfo",
                  .name = {"LipGrooveShoulderExclude", "Exclude Groove Shoulder"},
                  .tooltip = {"LipGrooveShoulderExclude", "Exclude Groove Shoulder"},
                  .description = {"LipGrooveShoulderExcludeToolTip", "Select to turn off Groove Shoulder."},
                  .icon = Images::lipGrooveNoShoulderImage()});
    return &info;
}

} // namespace

// The row count is part of the type, so adding a kind means changing the 3 here and in the extern
// declaration in the header. That declaration also gives the table external linkage, which a const
// at namespace scope would otherwise lack.
const Choices<LipKind, 3> lipTypes{{
    {LipTypeOptionLipOnlyInfo, LipKind::Lip},
    {LipTypeOptionGrooveOnlyInfo, LipKind::Groove},
    {LipTypeOptionLipAndGrooveInfo, LipKind::LipAndGroove},
}};

// Pull direction comes first, which agrees with the initial guideType in LipCommand.
const Choices<LipGuideKind, 2> lipGuideTypes{{
    {LipGuideTypePullDirectionInfo, LipGuideKind::PullDirection},
    {LipGuideTypeFaceInfo, LipGuideKind::GuideFaces},
}};

// The first row matches LipCommand's initial grooveShoulder, Include.
const Choices<GrooveShoulderKind, 2> grooveShoulders{{
    {LipGrooveShoulderIncludeInfo, GrooveShoulderKind::Include},
    {LipGrooveShoulderExcludeInfo, GrooveShoulderKind::Exclude},
}};

// Neighbouring rows differ in exactly one flag, and so do the last and the first: from option 2
// (true, false) to option 3 (true, true) only the second extent changes. The four rows cover every
// combination of the two flags once, so any ExtentSideFlags value equals exactly one row; (false,
// true), for example, is option 4. A default-constructed value equals option 1.
const Choices<ExtentSideFlags, 4> extentResults{{
    {LipResultChoice1Info, {.first = false, .second = false}},
    {LipResultChoice2Info, {.first = true, .second = false}},
    {LipResultChoice3Info, {.first = true, .second = true}},
    {LipResultChoice4Info, {.first = false, .second = true}},
}};

} // namespace Za
