#include <Zs/Selection.h>

#include <Zs/Entity.h>
#include <Zs/Strict.h>

#include <array>

namespace Zs {

namespace {

/// The keys under which a set files a selection: its address, and the leaf of a logical one.
std::array<const void*, 2> keysOf(const Selection& selection)
{
    const auto* logical = dynamic_cast<const LogicalSelection*>(&selection);
    const void* leaf = logical ? logical->logicalPath().leaf() : nullptr;
    return {&selection, leaf ? leaf : &selection};
}

/// Where `held` stands in `kept`, looked for from both ends at once: as far as it is from the nearer end.
std::size_t positionFromEitherEnd(SelectionsView kept, const Selection* held)
{
    for (std::size_t front = 0, back = kept.size(); front < back; ++front) {
        if (kept[front].get() == held)
            return front;
        if (kept[--back].get() == held)
            return back;
    }
    fail("a held selection is missing from its set's list");
}

} // namespace

void SelectionSet::unfile(const Selection* held)
{
    const auto erase = [&](const void* key) {
        for (auto [entry, end] = index.equal_range(key); entry != end; ++entry) {
            if (entry->second.selection == held) {
                const void* otherKey = entry->second.otherKey;
                index.erase(entry);
                return otherKey;
            }
        }
        return key;
    };
    if (const void* leaf = erase(held); leaf != held)
        erase(leaf);
}

const Selection* SelectionSet::find(const Selection& selection) const
{
    for (const void* key : keysOf(selection)) {
        for (auto [entry, end] = index.equal_range(key); entry != end; ++entry) {
            if (entry->second.selection->compare(selection) == 0)
                return entry->second.selection;
        }
    }
    return nullptr;
}

bool SelectionSet::contains(const Selection& selection) const
{
    return find(selection);
}

bool SelectionSet::allValid() const
{
    if (validated.changes != Entity::validityChanges())
        validated = {Entity::validityChanges(), 0};
    const SelectionsView held = selections();
    while (validated.count < held.size() && held[validated.count]->isValid())
        ++validated.count;
    return validated.count == held.size();
}

bool SelectionSet::add(StrongRef<Selection> selection)
{
    if (!selection || contains(*selection))
        return false;
    list.push_back(selection);
    ++added;
    groupCount += query<GroupSelection>(selection) ? 1 : 0;
    const auto [address, leaf] = keysOf(*selection);
    index.emplace(address, Filed{selection.get(), leaf});
    if (leaf != address)
        index.emplace(leaf, Filed{selection.get(), address});
    if (listener)
        listener(Change::Added, selection);
    return true;
}

bool SelectionSet::remove(const Selection& selection)
{
    const Selection* held = find(selection);
    if (!held)
        return false;
    const SelectionsView kept = selections();
    const std::size_t position = positionFromEitherEnd(kept, held);
    const auto entry = list.begin() + std::ptrdiff_t(front + position);
    const StrongRef<Selection> removed = std::move(*entry);
    // The shorter side closes the gap, so that taking out one near either end moves few of the rest.
    if (position < kept.size() / 2) {
        std::move_backward(list.begin() + std::ptrdiff_t(front), entry, entry + 1);
        ++front;
    } else {
        list.erase(entry);
    }
    // Once the removed ones are as many as those held, moving the held ones costs no more than their removals did.
    if (2 * front >= list.size()) {
        list.erase(list.begin(), list.begin() + std::ptrdiff_t(front));
        front = 0;
    }
    if (position < validated.count)
        --validated.count;
    groupCount -= query<GroupSelection>(removed) ? 1 : 0;
    unfile(held);
    if (listener)
        listener(Change::Removed, removed);
    return true;
}

bool SelectionSet::clear()
{
    const Selections former = snapshot();
    for (const auto& selection : former)
        remove(*selection);
    return !former.empty();
}

bool SelectionSet::removeInvalid()
{
    bool changed = false;
    for (const auto& selection : snapshot())
        changed = (!selection->isValid() && remove(*selection)) || changed;
    return changed;
}

} // namespace Zs
