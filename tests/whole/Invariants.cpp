/*
 * Reads the state of the host and of the dialog on show, and hands it back as plain data for a
 * test to judge; nothing here asserts. `borrowed` takes a snapshot, to be compared with another
 * one taken earlier. `missingImages` and `strandedChoices` walk the inputs and return the
 * offenders, so an empty list means none were found. `shownBossSides` and `storedBossSides` build
 * the same shape from the dialog and from the design's features. The first must be read while the
 * dialog is still open, so before the line that commits it.
 */
#include "Invariants.h"

#include <Zs/Resources.h>
#include <Zu/LayoutInputs.h>
#include <Zu/ValueInputs.h>

#include <fstream>
#include <map>

namespace {

/// Whatever the scene shows besides the model as it is.
void findAdornments(const Json& node, int depth, Json& found)
{
    // `[]` on a const node cannot add a missing key, so every node must come with name, attributes
    // and children. A root with two children is reported by its own name, and each child is still
    // judged by its attributes.
    const bool besideTheModel = depth == 0 && node["children"].size() > 1;
    // An Origin without a "visible" attribute counts as shown.
    const bool isHiddenOrigin = node["name"] == "Origin" && !node["attributes"].value("visible", true);
    if (besideTheModel || (!node["attributes"].empty() && !isHiddenOrigin))
        found.push_back(node["name"]);
    for (const Json& child : node["children"])
        findAdornments(child, depth + 1, found);
}

std::vector<const Zs::Resource*> imagesOf(Zu::CommandInputBase& input)
{
    std::vector<const Zu::Info*> infos{input.info()};
    if (const auto* dropDown = Zs::query<Zu::DropDownValueCommandInput>(&input))
        std::ranges::copy(dropDown->items(), std::back_inserter(infos));
    if (const auto* menu = Zs::query<Zu::MultiSelectCommandInput>(&input))
        std::ranges::transform(menu->items(), std::back_inserter(infos), &Zu::MenuItem::info);

    std::vector<const Zs::Resource*> images;
    // Pointers go in unchecked. The caller has null among its seen images, so an input without an
    // icon does no harm there.
    for (const Zu::Info* info : infos)
        images.insert(images.end(), {info->icon(), info->tooltip().toolClip()});
    if (const auto* diagram = Zs::query<Za::PreviewImageCommandInput>(&input))
        images.push_back(diagram->image());
    return images;
}

} // namespace

Json borrowed()
{
    const auto* snap = Zu::Inference::SnapAndGridManager::get();
    // Rounding to whole billionths keeps tiny floating-point differences from making two snapshots
    // unequal: 0.25 and 0.2500000001 both give 250000000.
    Json state{
        {"live", Zs::Tally::census()},
        {"snap", {std::round(snap->angleSnapIncrement() * 1e9), std::round(snap->distanceSnapIncrement() * 1e9)}},
        {"inference off", Zu::Inference::ModelInferenceEvaluator::get()->disableInferencing()},
        {"adornments", Json::array()}};
    // Without a design the list stays an empty array, which equals the result for a scene that
    // shows just the model.
    if (Zu::ActiveAssetUtils::assetSession())
        findAdornments(StandIn::showScene().data, 0, state["adornments"]);
    return state;
}

bool isReadable(const Zs::Resource& resource)
{
    // A file that cannot be opened leaves these four zero bytes as they are, and they match
    // neither kind.
    std::string start(4, '\0');
    std::ifstream(resource.localPath().string(), std::ios::binary).read(start.data(), std::ssize(start));
    // Every extension but ".png" is held to be markup. The escape ends at P, which is no hex
    // digit, so the literal has four characters like `start`.
    return resource.localPath().extension() == ".png" ? start == "\x89PNG" : start.starts_with('<');
}

std::vector<std::string> missingImages()
{
    // Lasts for the whole process, so a readable image is opened once, while a missing one is
    // never entered and is reported by every call. Null must be in from the start: the lookup then
    // ends the condition below before `image->name()` is reached.
    static std::set<const Zs::Resource*> seen{nullptr};
    std::vector<std::string> missing;
    for (Zu::CommandInputBase* input : StandIn::Dialog().inputs()) {
        for (const Zs::Resource* image : imagesOf(*input)) {
            // The tool clip without a name is how a tooltip says that it has none.
            if (seen.contains(image) || image->name() == L"ToolClip/" || isReadable(*image))
                seen.insert(image);
            else
                missing.push_back(image->localPath().string());
        }
    }
    return missing;
}

std::vector<std::string> strandedChoices()
{
    // The fastener panel leaves a drive that its list lacks as it is, on purpose, and then changes nothing after it.
    const std::set<std::wstring> spared{L"infoBCSlotType"};
    std::vector<std::string> stranded;
    for (Zu::CommandInputBase* input : StandIn::Dialog().inputs()) {
        const auto* dropDown = Zs::query<Zu::DropDownValueCommandInput>(input);
        // A drop-down in use with two or more items is passed over, since the user can still
        // choose from it.
        if (!dropDown || spared.contains(input->key()) || (input->inUse() && dropDown->items().size() > 1))
            continue;
        // With no items at all, an empty value is the one that fits.
        const bool holdsAnItem =
            dropDown->items().empty() ? dropDown->value().empty() : dropDown->selectedItem() != nullptr;
        if (!holdsAnItem)
            stranded.push_back(Zs::ToHString(input->key() + L" = " + dropDown->value()));
    }
    return stranded;
}

namespace {

/// A stored boss's word for the chosen item of a drop-down, found by the end of the item's key.
std::string wordFor(const std::string& key, const std::map<std::string, std::string>& words)
{
    // The first match in the order of the endings wins, so no ending in a table may be the end of
    // another.
    for (const auto& [ending, word] : words) {
        if (key.ends_with(ending))
            return word;
    }
    // Kept as text with the whole key, so that a comparison with a stored word fails and shows
    // which item was chosen.
    return "no item (" + key + ")";
}

} // namespace

Json shownBossSides()
{
    const StandIn::Dialog dialog;
    // Null is not the same as the empty object below, which stands for a Boss dialog with neither
    // side ticked.
    if (std::ranges::none_of(dialog.inputs(), [](const auto* input) { return input->key() == L"infoBoss1Hole"; }))
        return nullptr;

    Json sides = Json::object();
    for (const std::string side : {"1", "2"}) {
        if (!dialog.ticked("infoBossSide" + side))
            continue;
        const std::string ribs = "infoRibsSide" + side;
        // A tick in a box that is hidden, or whose tab is, does not count as ribs.
        const bool hasRibs = dialog.visible("infoRibsTab") && dialog.visible(ribs) && dialog.ticked(ribs);
        sides[side] = {
            {"hole", wordFor(dialog.choice("infoBoss" + side + "Hole"), {{"HoleCommon", "simple"},
                                                                         {"HoleCounterBore", "counterbore"},
                                                                         {"HoleCounterSink", "countersink"}})},
            {"step", wordFor(dialog.choice("infoBoss" + side + "Step"),
                             {{"StepNone", "none"}, {"StepIn", "in"}, {"StepOut", "out"}})},
            // Side 1's hole always runs through.
            {"depth", side == "1" ? "through body"
                                  : wordFor(dialog.choice("infoBoss2Depth"), {{"DepthThroughBody", "through body"},
                                                                              {"DepthFromTop", "from top"},
                                                                              {"DepthFromBottom", "from bottom"}})},
            {"ribs", hasRibs ? wordFor(dialog.choice("infoRibs" + side + "Shape"),
                                       {{"ShapeSquare", "chamfer"}, {"ShapeRound", "fillet"}})
                             : "none"}};
    }
    return sides;
}

Json storedBossSides(const Json& before, const Json& after)
{
    Json sides = Json::object();
    for (const Json& feature : after) {
        const Json settings = feature.value("settings", Json::object());
        // Features are compared whole, so a boss with any changed value counts as new. A null
        // `before` has no elements, and then every boss counts.
        if (!settings.contains("hole") || std::ranges::count(before, feature) > 0)
            continue;
        // When several new bosses share a side, the last one in the list stands for it.
        sides[settings.at("side").get<std::string>()] = {{"hole", settings.at("hole")},
                                                         {"step", settings.at("step")},
                                                         {"depth", settings.at("depth")},
                                                         {"ribs", settings.at("ribs")}};
    }
    return sides;
}
