/*
 * Supplies the labels, tooltips, descriptions and icons of the Boss dialog, and the prompt shown
 * while sketch points are picked. The info functions share one pattern: a function-local static is
 * built by makeInfo on the first call, and later calls return the same address. Callers such as
 * those in BossInputs.cpp may therefore hold on to the pointer, and must not delete it. C++ runs
 * such an initialisation once, even when two threads arrive together. In the text pairs a string
 * id comes first and the English text second.
 */
#include "BossInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

#include <Za/Resources.h>

namespace Za {

using Images = Brevanta::Resources;

Zu::Info* infoBossTabBar()
{
    // Static storage is what makes returning the address valid; a plain local would be gone once
    // the function returns.
    static auto info = makeInfo({.key = L"infoTabBar", .name = {"BossCmdTabBar", "Boss Tab Bar"}});
    return &info;
}

Zu::Info* infoBossTab()
{
    static auto info =
        makeInfo({.key = L"infoBossTab", .name = {"BossCmdBossTab", "Boss"}, .icon = Images::bossImage(L"Tab/Boss")});
    return &info;
}

Zu::Info* infoRibsTab()
{
    static auto info =
        makeInfo({.key = L"infoRibsTab", .name = {"BossCmdRibsTab", "Ribs"}, .icon = Images::bossImage(L"Tab/Ribs")});
    return &info;
}

Zu::Info* infoPreviewOptions()
{
    static auto info = makeInfo({.key = L"infoPreviewOptions", .name = {"BossCmdPreviewOpts", "Visibility"}});
    return &info;
}

// The key speaks of showing the side while the texts offer transparency, so look this info up by
// its key or string id rather than by its label. Side 1 takes the TopSide image, side 2 the
// BottomSide one.
Zu::Info* infoPreviewShowSide1()
{
    static auto info =
        makeInfo({.key = L"infoPreviewShowSide1",
                  .name = {"BossCmdTransparentSide1", "Side 1 Transparency"},
                  .description = {"BossCmdTransparentSide1ToolTip",
                                  "Reduces the opacity of the Side 1 body while you edit the boss feature."},
                  .icon = Images::bossImage(L"TopSide")});
    return &info;
}

Zu::Info* infoPreviewShowSide2()
{
    static auto info =
        makeInfo({.key = L"infoPreviewShowSide2",
                  .name = {"BossCmdTransparentSide2", "Side 2 Transparency"},
                  .description = {"BossCmdTransparentSide2ToolTip",
                                  "Reduces the opacity of the Side 2 body while you edit the boss feature."},
                  .icon = Images::bossImage(L"BottomSide")});
    return &info;
}

Zu::Info* infoPreviewShowSection()
{
    static auto info =
        makeInfo({.key = L"infoPreviewShowSection",
                  .name = {"BossCmdPreviewSection", "Section Analysis"},
                  .description = {"BossCmdPreviewSectionToolTip",
                                  "Cuts a section through the center of the boss feature while you edit."},
                  .icon = Images::bossImage(L"Section")});
    return &info;
}

Zu::Info* infoBossSketchPoints()
{
    // Name and tooltip use the same string id, so their English texts have to stay equal. The
    // longer help text has its own id, ending in ToolTip.
    static auto info = makeInfo({.key = L"infoBossSketchPoints",
                                 .name = {"BossCmdBossTabSketchPoints", "Sketch Points"},
                                 .tooltip = {"BossCmdBossTabSketchPoints", "Sketch Points"},
                                 .description = {"BossCmdBossTabSketchPointsToolTip",
                                                 "Select a sketch point to position the boss feature on a body."}});
    return &info;
}

Zu::Info* infoBossPlasticRules()
{
    static auto info = makeInfo({.key = L"infoBossPlasticRules", .name = {"BossCmdBossPlasticRules", "Plastic Rules"}});
    return &info;
}

// The icon comes from Resources::Flip(), not from the boss images behind the Images alias.
Zu::Info* infoBossFlipDirection()
{
    static auto info =
        makeInfo({.key = L"infoBossFlipDirection",
                  .name = {"BossCmdBossTabFlipDirection", "Flip"},
                  .tooltip = {"BossCmdBossTabFlipDirection", "Flip"},
                  .description = {"BossCmdBossTabFlipDirectionToolTip",
                                  "Flips boss feature over selected sketch point to switch Side 1 and Side 2 bodies."},
                  .icon = Resources::Flip()});
    return &info;
}

Zu::Info* infoBossOffset()
{
    static auto info = makeInfo(
        {.key = L"infoBossOffset",
         .name = {"BossCmdBossTabOffset", "Offset Position"},
         .tooltip = {"BossCmdBossTabOffset", "Offset Position"},
         .description = {"BossCmdBossTabOffsetToolTip",
                         "Specify a distance to offset the position of the boss feature from the sketch plane."}});
    return &info;
}

Zu::Info* infoBossExtentStateInput()
{
    // The name is given in English only, with no string id, whereas the tooltip has one. The
    // tooltip lists its three states in the order in which createPlacementInputs passes the state
    // images.
    static auto info = makeInfo({.key = L"infoBossExtentStateInput",
                                 .name = {.english = "RibExtentState"},
                                 .tooltip = {"ChangeBossExtentStates", "Profile/Extent/Suppress"}});
    return &info;
}

Zu::Info* infoBossSide1()
{
    static auto info = makeInfo({.key = L"infoBossSide1", .name = {"BossCmdBossTabSide1", "Side 1"}});
    return &info;
}

Zu::Info* infoBossSide2()
{
    static auto info = makeInfo({.key = L"infoBossSide2", .name = {"BossCmdBossTabSide2", "Side 2"}});
    return &info;
}

// The Advanced groups of both sides read the same in English but have separate string ids, so a
// change to one label leaves the other alone.
Zu::Info* infoBossSide1AO()
{
    static auto info = makeInfo({.key = L"infoBossSide1AO", .name = {"BossCmdBossTabSide1AO", "Advanced"}});
    return &info;
}

Zu::Info* infoBossSide2AO()
{
    static auto info = makeInfo({.key = L"infoBossSide2AO", .name = {"BossCmdBossTabSide2AO", "Advanced"}});
    return &info;
}

Zu::Info* infoRibsSide1()
{
    static auto info = makeInfo({.key = L"infoRibsSide1", .name = {"BossCmdRibsTabSide1", "Side 1"}});
    return &info;
}

Zu::Info* infoRibsSide2()
{
    static auto info = makeInfo({.key = L"infoRibsSide2", .name = {"BossCmdRibsTabSide2", "Side 2"}});
    return &info;
}

// Unlike the infos, this text is looked up on every call and returned by value, so the caller owns
// its copy.
std::wstring sketchPointsPrompt()
{
    return localized({"SelectSketchPointsForBoss", "Select sketch point to place a boss"});
}

} // namespace Za
