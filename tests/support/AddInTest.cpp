/*
 * Supplies the sample design in the variants that tests need, and looks up parts of the design and
 * scene by name. Lookups return copies, except componentOf, whose reference lets a test edit the
 * design in place.
 */
#include "AddInTest.h"

#include "DesignFile.h"

namespace {

Json named(const Json& list, const std::string& name)
{
    const auto entry = std::ranges::find_if(list, [&](const Json& each) { return each["name"] == name; });
    return entry == list.end() ? Json() : *entry;
}

void findNodes(const Json& node, const std::string& name, std::vector<Json>& found)
{
    // A match does not end the search, so nodes of the same name below it are found too, parents
    // first.
    if (node["name"] == name)
        found.push_back(node);
    for (const Json& child : node["children"])
        findNodes(child, name, found);
}

} // namespace

Json enclosure()
{
    return StandIn::readJsonFile(BREVANTA_SOURCE_DIR "/examples/enclosure.json");
}

Json& componentOf(Json& design, const std::string& name)
{
    for (Json& component : design["components"]) {
        if (component["name"] == name)
            return component;
    }
    throw std::out_of_range("the design has no component " + name);
}

Json movedEnclosure()
{
    Json design = enclosure();
    Json moved{{"name", "Moved"}, {"move", {15, -40, 25}}, {"turn", {{"axis", {1, 0, 0}}, {"degrees", 90}}}};
    for (const char* contents : {"components", "sketches", "workPlanes"}) {
        moved[contents] = design[contents];
        design.erase(contents);
    }
    // Has to follow the loop, which still reads the old components and then erases them.
    design["components"] = Json::array({moved});
    return design;
}

Json AddInTest::feature(const std::string& name)
{
    return named(features(), name);
}

Json AddInTest::ruleOf(const std::string& component)
{
    // An unknown component gives null as well, because indexing a null Json yields null.
    return named(design()["components"], component)["rule"];
}

std::vector<Json> AddInTest::sceneNodes(const std::string& name)
{
    std::vector<Json> found;
    findNodes(StandIn::showScene().data, name, found);
    return found;
}
