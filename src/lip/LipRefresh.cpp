/*
 * Brings the inputs into line with the command's state: what is visible or enabled, which texts
 * the tooltips carry and which pictures are shown. updateInputs() does most of this in one pass
 * from the path, the guide, the other side and the lip type. updateResultChoice() works from the
 * outcome of a request instead, since only that tells how many results the extents leave.
 */
#include "LipCommand.h"

#include "LipInfos.h"
#include "LipTexts.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

namespace {

// A lone lip falls to the default branch.
Images::LipDiagram diagramOf(LipKind type)
{
    switch (type) {
    case LipKind::Groove: return Images::LipDiagram::Groove;
    case LipKind::LipAndGroove: return Images::LipDiagram::LipAndGroove;
    default: return Images::LipDiagram::Lip;
    }
}

std::wstring sideBodyName(const Zs::StrongRef<Zs::BREP::Body>& body, const std::wstring& otherwise)
{
    // The fallback covers both a missing body and a body without a name.
    return body && !body->name().empty() ? body->name() : otherwise;
}

Zu::ToolTipInfo& tooltipOf(const Zu::CommandInputBase* input)
{
    return input->info()->tooltip();
}

void describeTransparency(Zu::Info* item, const std::wstring& bodyName)
{
    item->tooltip().description(LipTexts::visibilityPrefix + bodyName + LipTexts::visibilitySuffix);
}

} // namespace

// Only the input that matches the guide type counts as the guide; picks left in the other one are
// ignored here.
Zu::SelectionCommandInput* LipCommand::chosenGuideInput() const
{
    return guideType == LipGuideKind::GuideFaces ? guideInput : lipPullDirectionInput;
}

void LipCommand::updateInputs()
{
    const bool hasPath = pathInput->valid();
    // Either pick is enough to show the guide inputs, so a user who starts with the guide still
    // sees it before there is a path.
    const bool hasPathOrGuide = hasPath || chosenGuideInput()->valid();

    visibilityInput->visible(hasPathOrGuide);
    visibilityInput->enableItem(LipPreviewOptionsTransparentSide2Info(), bool(otherSideBody));
    // This may change lipType, so it has to come before the table, the groove shoulder, the
    // minimum and the tooltips. If the other side is lost under LipAndGroove, the type becomes
    // Lip, and the steps below then hide the clearance and the groove shoulder.
    updateTypeItems();
    flipInput->enabled(hasOtherSide());
    flipInput->visible(hasPath && hasOtherSide());
    guideTypeInput->visible(hasPath);
    guideInput->visible(hasPathOrGuide && guideType == LipGuideKind::GuideFaces);
    lipPullDirectionInput->visible(hasPathOrGuide && guideType == LipGuideKind::PullDirection);
    extent1Input->visible(hasPathAndGuide());
    extent2Input->visible(hasPathAndGuide());
    extentResultInput->visible(hasPathAndGuide());

    advancedTable->update();
    grooveShoulderInput->visible(lipType != LipKind::Lip);
    updateShoulderWidthMinimum();
    updateTypeTooltips();
}

void LipCommand::updateTypeItems()
{
    typeInput->setItemEnabled(itemOf(lipTypes, LipKind::LipAndGroove), hasOtherSide());
    // A lip and groove needs two bodies. Disabling the item does not undo a choice already made,
    // so the member, the selected item and the picture are all moved back to Lip.
    if (lipType == LipKind::LipAndGroove && !hasOtherSide()) {
        lipType = LipKind::Lip;
        typeInput->selectedItem(itemOf(lipTypes, lipType));
        updateAdvancedImage();
    }
}

void LipCommand::updateTypeTooltips()
{
    const std::wstring name1 = sideBodyName(targetBody, LipTexts::side1BodyName);
    const std::wstring name2 = sideBodyName(otherSideBody, LipTexts::side2BodyName);
    const LipTexts::TypeTooltips& texts = LipTexts::tooltipsFor(lipType);

    tooltipOf(pathInput).description(texts.path);
    // The flip text for a lone lip or groove stops before the body's name: "Flips the lip feature
    // to " becomes "Flips the lip feature to side 2 body." The text for both together is already a
    // full sentence.
    tooltipOf(flipInput).description(lipType == LipKind::LipAndGroove ? texts.flip : texts.flip + name2 + L".");
    tooltipOf(heightInput).base(texts.heightTitle);
    tooltipOf(heightInput).description(texts.height);
    tooltipOf(widthInput).base(texts.widthTitle);
    tooltipOf(widthInput).description(texts.width);
    tooltipOf(shoulderWidthInput).description(texts.shoulderWidth);
    // A lone lip brings no clearance text, so the tooltip keeps its former one; the input is
    // hidden for that type.
    if (texts.clearance)
        tooltipOf(clearanceInput).description(*texts.clearance);

    describeTransparency(LipPreviewOptionsTransparentSide1Info(), name1);
    describeTransparency(LipPreviewOptionsTransparentSide2Info(), name2);
    visibilityInput->items(visibilityInput->items()); // the host reads an item's tooltip when it is handed in
}

void LipCommand::updateAdvancedImage()
{
    advancedImage->image(Images::lipTypeImage(diagramOf(lipType), grooveShoulder == GrooveShoulderKind::Include));
}

void LipCommand::updateResultChoice()
{
    using enum Images::LipResult;
    // Without a request, a path or a guide the count is 0, which hides the choice and returns
    // before any option is touched.
    const std::size_t count = request && hasPathAndGuide() ? request->extentResultCount : 0;
    const bool ofTwo = count == 2, ofFour = count == 4;
    extentResultInput->visible(ofTwo || ofFour);
    if (!ofTwo && !ofFour)
        return;

    std::vector<Zu::Info*> options = itemsOf(extentResults);
    // For two results only the first two options stay. Those two also change their icons, as the
    // first of two is pictured differently from the first of four.
    options.resize(count);
    options[0]->icon(Images::lipResultChoiceImage(ofTwo ? FirstOfTwo : FirstOfFour));
    options[1]->icon(Images::lipResultChoiceImage(ofTwo ? SecondOfTwo : SecondOfFour));
    extentResultInput->items(options);
    // Runs after the new list is in place, so that a list without a selection gets its first item.
    if (!extentResultInput->selectedItem())
        extentResultInput->selectedItem(options[0]);
}

} // namespace Za
