#pragma once

#include <WbGe/Geometry.h>
#include <Zs/ObjectPath.h>

#include <functional>
#include <span>
#include <unordered_map>

namespace Zs {

class Selection : public RefCounted {
    ZS_INTERFACE(Zs::Selection, RefCounted)

    /// What was selected still exists.
    virtual bool isValid() const = 0;
    /// 0 for selections of the same thing.
    virtual int compare(const Selection& other) const { return this == &other ? 0 : 1; }
    /// The selection of what holds this one's entity; empty at the top.
    virtual StrongRef<Selection> pop() const { return {}; }
    /// What one such thing is called; empty for what goes by the name of its entity.
    virtual std::wstring onUserNameSingular() const { return {}; }
    /// In world coordinates.
    virtual bool onProvidesBoundingBox(BBox&) const { return false; }

    /// The selection that this one stands for, if any.
    StrongRef<Selection> wrapped;
};

using Selections = std::vector<StrongRef<Selection>>;
/// Selections that someone else holds, in their order.
using SelectionsView = std::span<const StrongRef<Selection>>;

/// Something of the model, by its path.
class LogicalSelection : public virtual Selection {
    ZS_INTERFACE(Zs::LogicalSelection, Selection)

    /// The selection of the kind that suits the path: one object per path, for as long as it is held. Empty for an
    /// empty path.
    static StrongRef<LogicalSelection> make(const ObjectPath& path);

    explicit LogicalSelection(ObjectPath path) : path(std::move(path)) {}

    const ObjectPath& logicalPath() const { return path; }
    WbGeMatrix3d localToWorldTransform() const;

    bool isValid() const override { return path.isValid(); }
    int compare(const Selection& other) const override;
    StrongRef<Selection> pop() const override;

protected:
    template <class Leaf>
    Leaf* leafAs() const
    {
        return query<Leaf>(path.leaf());
    }

private:
    ObjectPath path;
};

/// Several selections that were picked as one.
class GroupSelection : public virtual Selection {
    ZS_INTERFACE(Zs::GroupSelection, Selection)

    explicit GroupSelection(Selections members) : memberList(std::move(members)) {}

    const Selections& members() const { return memberList; }
    bool isValid() const override;

private:
    Selections memberList;
};

/// Selections in the order of their adding, each thing once.
class SelectionSet {
public:
    enum class Change { Added, Removed };
    using Listener = std::function<void(Change, const StrongRef<Selection>&)>;

    /// The listener hears of each change once it is made, and may make more.
    explicit SelectionSet(Listener listener = {}) : listener(std::move(listener)) {}

    /// What the set holds, in order, until it next changes.
    SelectionsView selections() const { return SelectionsView(list).subspan(front); }
    /// The same, kept: for going through what the set held while changing it.
    Selections snapshot() const { return {list.begin() + std::ptrdiff_t(front), list.end()}; }
    std::size_t size() const { return list.size() - front; }
    bool empty() const { return size() == 0; }
    bool contains(const Selection& selection) const;
    bool holdsGroups() const { return groupCount > 0; }
    /// How many selections the set has taken since it was made. Each goes to the end, so the ones taken since an
    /// earlier count that are still held are among the last (this count less the earlier one) of those held.
    std::uint64_t additions() const { return added; }
    /// Every held selection is valid. Only those added since the last answer are checked, unless the model has
    /// changed since in a way that can make a selection invalid, so a set that grows one at a time costs its size.
    bool allValid() const;

    /// Each answers whether the set changed.
    bool add(StrongRef<Selection> selection);
    bool remove(const Selection& selection);
    bool clear();
    bool removeInvalid();

private:
    /// The held selection that compares equal to this one, if any.
    const Selection* find(const Selection& selection) const;
    void unfile(const Selection* held);

    /// The held selections are those from `front` on: the ones before it have been removed, so that taking the
    /// first one out, as a clear does one at a time, moves none of the rest.
    Selections list;
    std::size_t front = 0;
    /// Each held selection under its own address and, for a logical one, under its leaf when it was added, since only
    /// selections of one leaf compare equal. So a set of many thousand selections finds each in constant time.
    struct Filed {
        const Selection* selection;
        const void* otherKey;
    };
    std::unordered_multimap<const void*, Filed> index;
    /// The first `count` selections were valid at `changes` (`Entity::validityChanges`).
    struct Validated {
        std::uint64_t changes = 0;
        std::size_t count = 0;
    };
    mutable Validated validated;
    std::size_t groupCount = 0;
    std::uint64_t added = 0;
    Listener listener;
};

/// What a user calls a selection of that kind: "a face".
std::string kindName(UniqueString selectionKind);

/// Says what may be picked.
class SelectionFilter {
public:
    virtual ~SelectionFilter() = default;
    virtual bool accepts(const Selection& selection) const = 0;
    /// What it accepts, as the user would say it: "a face".
    virtual std::string takes() const = 0;
};

/// The filter of one kind of selection.
template <class Kind>
class KindFilter : public SelectionFilter {
public:
    static const SelectionFilter* get()
    {
        static const KindFilter filter;
        return &filter;
    }

    bool accepts(const Selection& selection) const override { return query<Kind>(&selection) != nullptr; }
    std::string takes() const override { return kindName(Kind::interfaceId()); }
};

} // namespace Zs
