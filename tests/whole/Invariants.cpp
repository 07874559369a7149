#include "Invariants.h"

#include <Zs/Resources.h>
#include <Zu/LayoutInputs.h>
#include <Zu/ValueInputs.h>

#include <fstream>

namespace {

/// Whatever the scene shows besides the model as it is.
void findAdornments(const Json& node, int depth, Json& found)
{
    const bool besideTheModel = depth == 0 && node["children"].size() > 1;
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
    Json state{
        {"live", Zs::Tally::census()},
        {"snap", {std::round(snap->angleSnapIncrement() * 1e9), std::round(snap->distanceSnapIncrement() * 1e9)}},
        {"inference off", Zu::Inference::ModelInferenceEvaluator::get()->disableInferencing()},
        {"adornments", Json::array()}};
    if (Zu::ActiveAssetUtils::assetSession())
        findAdornments(StandIn::showScene().data, 0, state["adornments"]);
    return state;
}

bool isReadable(const Zs::Resource& resource)
{
    std::string start(4, '\0');
    std::ifstream(resource.localPath().string(), std::ios::binary).read(start.data(), std::ssize(start));
    return resource.localPath().extension() == ".png" ? start == "\x89PNG" : start.starts_with('<');
}

std::vector<std::string> missingImages()
{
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
