/*
 * Translates between text such as "Body1/Face3" and object paths. resolvePath goes down from the
 * root one step at a time through `descend`, and pathName writes a path back as text, leaving out
 * objects that have no step of their own. Both rely on `elements` to number a body's faces, edges
 * and vertices, and on the names that nameElement keeps in the run's state.
 */
#include "model/Names.h"

#include "base/Run.h"
#include "geometry/Polyhedron.h"

#include <ranges>

namespace StandIn {

namespace {

using Zs::LeafClientType;
using Zs::ObjectPath;
using Zs::query;
using Zs::BREP::Body;

/// By the body's id, then by the numbered name.
struct ElementNames : std::map<std::uint64_t, std::map<std::wstring, std::wstring>> {};

// The qualifier alone does not identify an element: a vertex carries the qualifier of one of its
// edges, and the type tells which end is meant.
struct Element {
    std::wstring numbered;
    LeafClientType type;
    std::uintptr_t qualifier;
};

std::vector<Element> elements(const Body& body)
{
    std::vector<Element> all;
    const Hxl::Body* shape = body.kernelBody();
    // A body without a shape has no elements, so no step below it can be found.
    if (!shape)
        return all;
    for (const Hxl::Face& face : shape->faces())
        all.push_back({L"Face" + std::to_wstring(face.index + 1), LeafClientType::Face, Body::qualifierOf(face)});
    for (const Hxl::Edge& edge : shape->edges())
        all.push_back({L"Edge" + std::to_wstring(edge.index + 1), LeafClientType::Edge, Body::qualifierOf(edge)});
    // Vertices are numbered by their place in the list, faces and edges by their own index, where
    // index 0 gives "Face1".
    for (int number = 1; const Hxl::Vertex& vertex : shape->vertices()) {
        // A vertex is addressed through the first of its edges, so it must have one. The same edge
        // has to be chosen each time, or pathName would not recognise the vertex.
        const Hxl::Edge& edge = *vertex.edges.front();
        all.push_back({L"Vertex" + std::to_wstring(number++),
                       edge.start == &vertex ? LeafClientType::EdgeStartVertex : LeafClientType::EdgeEndVertex,
                       Body::qualifierOf(edge)});
    }
    return all;
}

std::wstring nameOf(const Body& body, const Element& element)
{
    // The lookup leaves an empty entry behind for a body that has no given names.
    const auto& names = runState<ElementNames>()[body.id()];
    return names.contains(element.numbered) ? names.at(element.numbered) : element.numbered;
}

bool pushFound(ObjectPath& path, Zs::Entity* found)
{
    if (found)
        path.push(found);
    return found;
}

bool descend(ObjectPath& path, const std::wstring& name)
{
    // What lies under an instance belongs to the component it shows, so that component joins the
    // path first. It stays there even if the name is then not found.
    if (const auto* instance = query<Zs::Comp::ComponentInstance>(path.leaf()))
        path.push(instance->targetComponent());

    if (const auto* component = query<Za::QuorvinComponent>(path.leaf())) {
        // The rule goes before a child called "Rule". Without rule data the name is looked up as a
        // child's.
        if (name == L"Rule" && component->featRuleData()) {
            path.push(component->featRuleData());
            return true;
        }
        return pushFound(path, component->child(name));
    }
    if (const auto* sketch = query<Zs::Geometry::Sketch>(path.leaf()))
        return pushFound(path, sketch->named(name));
    // A body already narrowed to an element has nothing below it, so "Body1/Face1/Edge1" fails at
    // its last step.
    if (const auto* body = query<Body>(path.leaf()); body && path.leafClientType() == LeafClientType::None) {
        for (const Element& element : elements(*body)) {
            // An element answers to its number even after it has been given a name. The first
            // match wins, in the order faces, edges, vertices.
            if (name == element.numbered || name == nameOf(*body, element)) {
                path.qualifyLeaf(element.type, element.qualifier);
                return true;
            }
        }
    }
    return false;
}

} // namespace

ObjectPath resolvePath(const Za::QuorvinAssetAdapter& design, const std::wstring& text)
{
    ObjectPath path = design.rootOccurrence().objectPath();
    // A design holds a few features, so a search finds one soon enough.
    const auto feature = std::ranges::find_if(
        design.features, [&](const auto& each) { return each->name() == text && each->isAlive(); });
    // Features are compared with the whole text before it is split, so one with a slash in its
    // name can be found, and a feature goes before a child of the same name.
    if (feature != design.features.end()) {
        path.push(feature->get());
        return path;
    }
    // A feature sits below the root occurrence, while any other path starts one object higher.
    path.pop();
    if (text == L"/")
        return path;
    for (const auto step : std::views::split(text, L'/')) {
        if (!descend(path, std::wstring(step.begin(), step.end())))
            throw Refusal("the design has nothing at " + Zs::ToHString(text));
    }
    // Splitting an empty text gives no steps, so the loop lets it through and it would pass for
    // "/".
    if (text.empty())
        throw Refusal("the path is empty");
    return path;
}

std::wstring pathName(const ObjectPath& path)
{
    std::vector<std::wstring> steps;
    for (Zs::Object* object : path.objects()) {
        const auto* entity = query<Zs::Entity>(object);
        const auto* instance = query<Zs::Comp::ComponentInstance>(object);
        // These add no step, since `descend` passes through components by itself. An instance
        // without an owner is left out too.
        if (query<Zs::Collection>(object) || query<Zs::Comp::Component>(object) || (instance && !instance->owner()))
            continue;
        if (query<Za::FeatRuleData>(object))
            steps.emplace_back(L"Rule");
        else if (entity)
            steps.push_back(entity->name());
        else
            steps.push_back(object ? Zs::ToIString(object->getInterfaceId().name()) : L"(lost)");
    }
    if (const auto* body = query<Body>(path.leaf()); body && path.leafClientType() != LeafClientType::None) {
        for (const Element& element : elements(*body)) {
            if (element.type == path.leafClientType() && element.qualifier == path.leafQualifier())
                steps.push_back(nameOf(*body, element));
        }
    }
    // A path whose objects all lack a step is the root, "/", while an empty path gives an empty
    // text.
    return steps.empty() && !path.empty() ? L"/" : join(steps, L"/");
}

std::wstring pathName(const Za::ET::ModelDataRef& reference)
{
    const auto targets = reference.getTargetObjectsForEditing();
    // A reference that is set but leads nowhere reads "(lost)", and one that was not set reads as
    // empty.
    if (targets.empty())
        return reference ? L"(lost)" : L"";
    return pathName(targets.front());
}

std::wstring pathNames(const std::vector<Za::ET::ModelDataRef>& references)
{
    std::vector<std::wstring> names;
    for (const Za::ET::ModelDataRef& reference : references)
        names.push_back(pathName(reference));
    return join(names);
}

std::vector<std::wstring> pathNames(const Zs::Selection& selection)
{
    if (const auto* logical = query<Zs::LogicalSelection>(&selection))
        return {pathName(logical->logicalPath())};
    std::vector<std::wstring> names;
    if (const auto* group = query<Zs::GroupSelection>(&selection)) {
        // Groups may hold groups, so this recurses and gives one flat list in the members' order.
        // Other kinds of selection give no names.
        for (const auto& member : group->members())
            std::ranges::move(pathNames(*member), std::back_inserter(names));
    }
    return names;
}

void nameElement(const Body& body, const std::wstring& numbered, std::wstring name)
{
    runState<ElementNames>()[body.id()][numbered] = std::move(name);
}

// On a body with six faces "Face6" is a number in use, while "Face7", "Face06" and "Face" are not.
bool isElementNumber(const Body& body, std::wstring_view name)
{
    const Hxl::Body* shape = body.kernelBody();
    if (!shape)
        return false;
    const std::pair<std::wstring_view, std::size_t> kinds[] = {
        {L"Face", shape->faces().size()}, {L"Edge", shape->edges().size()}, {L"Vertex", shape->vertices().size()}};
    for (const auto& [kind, count] : kinds) {
        if (!name.starts_with(kind))
            continue;
        const std::wstring_view digits = name.substr(kind.size());
        // As `elements` writes them: without leading zeros, and no more than a body can have.
        if (digits.empty() || digits.size() > 9 || digits.front() == L'0' ||
            !std::ranges::all_of(digits, [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
            return false;
        // Nine digits at most fit into 32 bits, so stoul cannot overflow.
        return std::stoul(std::wstring(digits)) <= count;
    }
    return false;
}

bool isWritable(std::wstring_view name)
{
    // Refuses the control characters below the space, which include tab and line break, and those
    // from 0x7f to 0x9f.
    return std::ranges::none_of(name, [](wchar_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); });
}

std::wstring join(const std::vector<std::wstring>& texts, std::wstring_view separator)
{
    std::wstring joined;
    // The address tells the first text from the rest, so equal texts further on still get their
    // separator. The loop must therefore go by reference.
    for (const std::wstring& text : texts)
        joined.append(&text == texts.data() ? L"" : separator).append(text);
    return joined;
}

std::wstring codeName(std::span<const wchar_t* const> names, long long code)
{
    // A code outside the list still gives a text: with three names, 3 gives "unknown (3)".
    if (code >= 0 && std::size_t(code) < names.size())
        return names[std::size_t(code)];
    return L"unknown (" + std::to_wstring(code) + L")";
}

} // namespace StandIn
