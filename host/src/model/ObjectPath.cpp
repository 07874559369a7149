#include <Zs/ObjectPath.h>

#include <Zs/Entity.h>

namespace Zs {

namespace {

std::vector<Object*> essentials(const ObjectPath& path)
{
    std::vector<Object*> list = path.objects();
    std::erase_if(list, [](Object* object) { return query<Collection>(object); });
    return list;
}

} // namespace

std::vector<Object*> ObjectPath::objects() const
{
    std::vector<Object*> list(steps.size());
    std::ranges::transform(steps, list.begin(), &PassiveRef<Object>::get);
    return list;
}

bool ObjectPath::contains(const Object* object) const
{
    return object && std::ranges::count(steps, object, &PassiveRef<Object>::get) > 0;
}

bool ObjectPath::isValid() const
{
    return !empty() && std::ranges::all_of(steps, [](const auto& step) {
        const auto* entity = query<Entity>(step);
        return entity ? entity->isAlive() : bool(step);
    });
}

void ObjectPath::push(Object* object)
{
    steps.emplace_back(object);
    qualifyLeaf(LeafClientType::None);
}

void ObjectPath::pop()
{
    if (!empty())
        steps.pop_back();
    qualifyLeaf(LeafClientType::None);
}

void ObjectPath::pop_to(const Object* object)
{
    while (contains(object) && leaf() != object)
        pop();
}

void ObjectPath::append(const ObjectPath& tail)
{
    steps.insert(steps.end(), tail.steps.begin(), tail.steps.end());
    qualifyLeaf(tail.clientType, tail.qualifier);
}

void ObjectPath::qualifyLeaf(LeafClientType type, std::uintptr_t leafQualifier)
{
    clientType = type;
    qualifier = leafQualifier;
}

bool ObjectPath::operator==(const ObjectPath& other) const
{
    if (leaf() != other.leaf() || clientType != other.clientType || qualifier != other.qualifier)
        return false;
    return essentials(*this) == essentials(other);
}

bool ObjectPath::operator<(const ObjectPath& other) const
{
    const auto summary = [](const ObjectPath& path) {
        return std::tuple(path.leaf(), path.clientType, path.qualifier);
    };
    return summary(*this) != summary(other) ? summary(*this) < summary(other) : essentials(*this) < essentials(other);
}

} // namespace Zs
