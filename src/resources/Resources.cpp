#include "Resources.h"

namespace Brevanta {

namespace {

/// The name that belongs to a code, where the names start at the code `first`; null for any other code.
template <class Code>
const wchar_t* nameOf(Code code, Code first, std::initializer_list<const wchar_t*> names)
{
    const auto index = static_cast<std::size_t>(code) - static_cast<std::size_t>(first);
    return index < names.size() ? names.begin()[index] : nullptr;
}

} // namespace

Resources* Resources::get()
{
    static Resources resources;
    return &resources;
}

const Zs::Path& Resources::resourceDirectory()
{
    static const Zs::Path directory =
        Zs::PathInfo::localizationDirectoryApplication(L"Quorvin") / "Quorvin" / "UI" / "Brevanta" / "Resources";
    return directory;
}

Resources::ImageSet* Resources::bossPreviewImage(BossView view, BossStep step, BossHole hole, BossDepth depth)
{
    const wchar_t* const pieces[] = {
        nameOf(view, BossView::Side1, {L"S1_", L"S1_", L"S1_", L"S2_", L"S2_", L"S2_"}),
        nameOf(hole, BossHole::Simple, {L"HC_", L"HCB_", L"HCS_"}),
        nameOf(depth, BossDepth::ThroughBody, {L"DT_", L"DBT_", L"DBB_"}),
        nameOf(step, BossStep::None, {L"SN_", L"SI_", L"SO_"}),
        L"CTN",
        nameOf(view, BossView::Side1, {L"", L"_A", L"_R", L"", L"_A", L"_R"}),
    };
    std::wstring name;
    for (const wchar_t* piece : pieces) {
        if (!piece)
            return nullptr;
        name += piece;
    }
    return bossImage(name);
}

Resources::ImageSet* Resources::bossRibImage(BossView side, RibShape shape)
{
    const wchar_t* sideName = nameOf(side, BossView::Side1, {L"Side1", nullptr, nullptr, L"Side2"});
    const wchar_t* shapeName = nameOf(shape, RibShape::Square, {L"_Chamfer", L"_Fillet"});
    return sideName && shapeName ? set(std::wstring(L"ImageSets/Boss/Ribs/") + sideName + shapeName) : nullptr;
}

Zs::ImageResource* Resources::ribExtentStateImage(RibExtentState state)
{
    switch (state) {
    case RibExtentState::Extended: return get()->image(L"Images/Manipulators/RibExtentStates/Extended.png");
    case RibExtentState::Suppressed: return get()->image(L"Images/Manipulators/RibExtentStates/Suppressed.png");
    default: return get()->image(L"Images/Manipulators/RibExtentStates/Normal.png");
    }
}

Resources::ImageSet* Resources::snapFitTypeImage(SnapFitDiagram diagram)
{
    switch (diagram) {
    case SnapFitDiagram::Hook: return set(L"ImageSets/SnapFit/Hook");
    case SnapFitDiagram::ParallelGroove: return set(L"ImageSets/SnapFit/ParallelGroove");
    case SnapFitDiagram::PerpendicularGroove: return set(L"ImageSets/SnapFit/PerpendicularGroove");
    case SnapFitDiagram::Loop: return set(L"ImageSets/SnapFit/Loop");
    case SnapFitDiagram::LoopHookNoRibs: return set(L"ImageSets/SnapFit/LoopHookNoRibs");
    case SnapFitDiagram::LoopHookRibs: return set(L"ImageSets/SnapFit/LoopHookRibs");
    default: return set(L"ImageSets/SnapFit/Undercut");
    }
}

Resources::ImageSet* Resources::lipTypeImage(LipDiagram diagram, bool shoulder)
{
    switch (diagram) {
    case LipDiagram::Lip: return set(L"ImageSets/Lip/LipOnly");
    case LipDiagram::Groove:
        return set(shoulder ? L"ImageSets/Lip/GrooveOnlyShoulderOn" : L"ImageSets/Lip/GrooveOnlyShoulderOff");
    case LipDiagram::LipAndGroove:
        return set(shoulder ? L"ImageSets/Lip/LipAndGrooveShoulderOn" : L"ImageSets/Lip/LipAndGrooveShoulderOff");
    default: return lipAndGrooveImage();
    }
}

Resources::ImageSet* Resources::lipResultChoiceImage(LipResult choice)
{
    switch (choice) {
    case LipResult::FirstOfFour: return set(L"ImageSets/Lip/ResultChoice1of4");
    case LipResult::SecondOfFour: return set(L"ImageSets/Lip/ResultChoice2of4");
    case LipResult::ThirdOfFour: return set(L"ImageSets/Lip/ResultChoice3of4");
    case LipResult::FourthOfFour: return set(L"ImageSets/Lip/ResultChoice4of4");
    case LipResult::SecondOfTwo: return set(L"ImageSets/Lip/ResultChoice2of2");
    default: return set(L"ImageSets/Lip/ResultChoice1of2");
    }
}

} // namespace Brevanta
