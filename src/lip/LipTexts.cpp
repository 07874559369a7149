/*
 * Holds the wording of the Lip command: cursor prompts, the pieces of sentences used in tooltips,
 * and one set of tooltips for each lip type. The strings are built by localized() during static
 * initialization, so initializers of static objects in other source files must not rely on them.
 * After that they stay constant, and tooltipsFor() can hand out references without copying.
 */
#include "LipTexts.h"

#include "Texts.h"

namespace Za::LipTexts {

// Each text goes with a key of its own. The key identifies the text, so two texts must not share
// one.
const std::wstring selectPath = localized({"SelectPathForLip", "Select an edge to place lip"});
const std::wstring selectMorePath = localized({"SelectMorePathForLip", "Modify edge selection or adjust lip settings"});
const std::wstring selectPullDirection =
    localized({"SelectPullDirectionLip", "Select a plane or face to define the pull direction"});
const std::wstring selectGuideFace =
    localized({"SelectGuideFaceLip", "Select a face on either side of the selected edge to locate the lip feature"});
const std::wstring selectExtent =
    localized({"SelectExtentForLip", "Select a point, vertex, face, or plane to extend to"});

const std::wstring side1BodyName = localized({"LipCmdDefaultSide1BodyName", "side 1 body"});
const std::wstring side2BodyName = localized({"LipCmdDefaultSide2BodyName", "side 2 body"});
// The body's name goes between these two, which is why this one ends with a space and the next
// begins with one: "Lowers the opacity of side 1 body while you edit."
const std::wstring visibilityPrefix = localized({"LipCmdVisibilityToolTip_prefix", "Lowers the opacity of "});
const std::wstring visibilitySuffix = localized({"LipCmdVisibilityToolTip_suffix", " while you edit."});

namespace {

// The lip and the lip and groove share this wording under separate keys. The groove spells out its
// own, because it names the groove feature.
constexpr const char* lipShoulderDescription =
    "Specify the distance between the selected edge and the lip feature.\n \nThis is set to 0 by default. If a plastic "
    "rule is applied and you would like to create a shoulder, this value should be equal to or higher than the rule "
    "thickness to prevent a knife edge.";

// The members must be listed in the order in which TypeTooltips declares them, as designated
// initializers require. The flip text ends with a space because updateTypeTooltips() appends the
// other body's name and a full stop.
const TypeTooltips lip{
    .path = localized({"LipCmdPathToolTip_lip", "Select an edge to place a lip feature on a solid body."}),
    .flip = localized({"LipCmdFlipToolTip_lip", "Flips the lip feature to "}),
    .heightTitle = localized({"LipCmdHeightToolTip_baselip", "Lip Height"}),
    .height = localized({"LipCmdHeightToolTip_lip", "Specify the height of the lip feature."}),
    .widthTitle = localized({"LipCmdWidthToolTip_baselip", "Lip Width"}),
    .width = localized({"LipCmdWidthToolTip_lip", "Specify the width of the lip feature."}),
    .shoulderWidth = localized({"LipCmdShoulderWidthToolTip_lip", lipShoulderDescription}),
    .clearance = std::nullopt,
};

// As with the lip, the flip text is left open for the body's name. Unlike the lip, the groove has
// a clearance text.
const TypeTooltips groove{
    .path = localized({"LipCmdPathToolTip_groove", "Select an edge to place a groove feature on a solid body."}),
    .flip = localized({"LipCmdFlipToolTip_groove", "Flips the groove feature to "}),
    .heightTitle = localized({"LipCmdHeightToolTip_basegroove", "Groove Height"}),
    .height = localized({"LipCmdHeightToolTip_groove", "Specify the height of the groove feature."}),
    .widthTitle = localized({"LipCmdWidthToolTip_basegroove", "Groove Width"}),
    .width = localized({"LipCmdWidthToolTip_groove", "Specify the width of the groove feature."}),
    .shoulderWidth =
        localized({"LipCmdShoulderWidthToolTip_groove",
                   "Specify the distance between the selected edge and the groove feature.\n \nThis is set to 0 by "
                   "default. If a plastic rule is applied and you would like to create a shoulder, this value should "
                   "be equal to or higher than the rule thickness to prevent a knife edge."}),
    .clearance = localized({"LipCmdClearanceToolTip_groove", "Specify the clearance for the groove feature."}),
};

// The titles speak of the lip only, because the height and width entered are those of the lip and
// the groove's follow from them. The flip text is complete here: the two features trade places, so
// no body has to be named.
const TypeTooltips lipAndGroove{
    .path = localized({"LipCmdPathToolTip_lipandgroove",
                       "Select an edge to place a lip feature on a solid body. The groove feature "
                       "will automatically be placed on the corresponding body."}),
    .flip = localized({"LipCmdFlipToolTip_lipandgroove", "Swaps the lip and groove features."}),
    .heightTitle = localized({"LipCmdHeightToolTip_baselipAndGroove", "Lip Height"}),
    .height = localized({"LipCmdHeightToolTip_lipAndGroove",
                         "Specify the height of the Lip. Groove dimensions are calculated automatically."}),
    .widthTitle = localized({"LipCmdWidthToolTip_baselipAndGroove", "Lip Width"}),
    .width = localized({"LipCmdWidthToolTip_lipAndGroove",
                        "Specify the width of the Lip. Groove dimensions are calculated automatically."}),
    .shoulderWidth = localized({"LipCmdShoulderWidthToolTip_lipAndGroove", lipShoulderDescription}),
    .clearance = localized({"LipCmdClearanceToolTip_lipAndGroove",
                            "Specify the clearance gap between the lip and groove. This dimension "
                            "defines the offset values for the groove feature."}),
};

} // namespace

const TypeTooltips& tooltipsFor(LipKind type)
{
    // Any type other than Lip and Groove gets the texts for both together, so a new type would
    // need a branch here.
    return type == LipKind::Lip ? lip : type == LipKind::Groove ? groove : lipAndGroove;
}

} // namespace Za::LipTexts
