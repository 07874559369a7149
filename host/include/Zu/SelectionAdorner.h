#pragma once

#include <Zs/Selection.h>
#include <Zu/Preview.h>

/// How selections are drawn: a factory for each kind gives a selection a session while it is selected or highlighted,
/// and the session hands it to the adorners that its state calls for.
namespace Zu {

/// Two bits.
enum class AdornmentMode : std::uint32_t { None = 0, Selected = 1, Highlighted = 2, SelectedAndHighlighted = 3 };

class SelectionAdornerBase : public Adorner {
    ZS_INTERFACE(Zu::SelectionAdornerBase, Adorner)

    explicit SelectionAdornerBase(AdornerMgr* manager) : manager(manager) {}

    /// Both ignore a selection of another kind. Each selection is kept once.
    virtual void add(Zs::Selection& selection) = 0;
    virtual void remove(const Zs::Selection& selection) = 0;
    virtual bool empty() const = 0;

protected:
    Zs::Scene::GroupNode* adornmentSceneRoot(AdornmentScene scene) const { return manager->sceneRoot(scene); }

private:
    AdornerMgr* manager;
};

/// Adorns its selections while it is active, and keeps them pending while it is not.
template <class Selection, class Handle>
class SelectionAdorner : public SelectionAdornerBase {
public:
    using SelectionAdornerBase::SelectionAdornerBase;

    void add(Zs::Selection& selection) override
    {
        const Zs::StrongRef ofKind(Zs::query<Selection>(&selection));
        if (ofKind && find(selection) == entries.end())
            entries.push_back({ofKind, isActive() ? adorn(ofKind) : Handle()});
    }

    void remove(const Zs::Selection& selection) override
    {
        const auto entry = find(selection);
        if (entry == entries.end())
            return;
        if (isActive())
            unadorn(entry->selection, entry->handle);
        entries.erase(entry);
    }

    bool empty() const override { return entries.empty(); }

protected:
    virtual Handle adorn(const Zs::StrongRef<Selection>& selection) = 0;
    virtual void unadorn(const Zs::StrongRef<Selection>& selection, Handle handle) = 0;

    void onActivate() override
    {
        for (Entry& entry : entries)
            entry.handle = adorn(entry.selection);
    }

    void onDeactivate() override
    {
        for (Entry& entry : entries)
            unadorn(entry.selection, std::exchange(entry.handle, Handle()));
    }

private:
    struct Entry {
        Zs::StrongRef<Selection> selection;
        Handle handle;
    };

    auto find(const Zs::Selection& selection)
    {
        return std::ranges::find_if(entries,
                                    [&](const Entry& entry) { return entry.selection->compare(selection) == 0; });
    }

    std::vector<Entry> entries;
};

/// Known to the host for as long as it lives.
class AdornedSelectionSessionFactoryBase {
public:
    /// Of the three adorners that all selections of the kind share.
    struct AdornerIds {
        const char* selected;
        const char* highlighted;
        const char* selectedAndHighlighted;
    };

    explicit AdornedSelectionSessionFactoryBase(AdornerIds ids);
    AdornedSelectionSessionFactoryBase(const AdornedSelectionSessionFactoryBase&) = delete;
    AdornedSelectionSessionFactoryBase& operator=(const AdornedSelectionSessionFactoryBase&) = delete;
    virtual ~AdornedSelectionSessionFactoryBase();

    /// Null for a selection that nobody draws.
    static const AdornedSelectionSessionFactoryBase* factoryFor(const Zs::Selection& selection);

    /// The manager's adorner for that mode, made and added if need be.
    Zs::StrongRef<SelectionAdornerBase> adorner(AdornerMgr& manager, AdornmentMode mode) const;

private:
    virtual bool serves(const Zs::Selection& selection) const = 0;
    virtual Zs::StrongRef<SelectionAdornerBase> makeAdorner(AdornerMgr& manager, AdornmentMode mode) const = 0;

    AdornerIds ids;
};

template <class Selection, class SelectionAdorner>
class AdornedSelectionSessionFactory : public AdornedSelectionSessionFactoryBase {
public:
    using AdornedSelectionSessionFactoryBase::AdornedSelectionSessionFactoryBase;

private:
    bool serves(const Zs::Selection& selection) const override { return Zs::query<Selection>(&selection) != nullptr; }

    Zs::StrongRef<SelectionAdornerBase> makeAdorner(AdornerMgr& manager, AdornmentMode mode) const override
    {
        const auto made = SelectionAdorner::make(&manager);
        made->mode(mode);
        return made;
    }
};

/// Draws one selection, until its state is `None` again.
class AdornedSelectionSession {
public:
    AdornedSelectionSession(Zs::Selection& selection, const AdornedSelectionSessionFactoryBase& factory)
        : adorned(&selection), factory(&factory)
    {}

    Zs::Selection& selection() const { return *adorned; }
    void update(AdornerMgr& manager, AdornmentMode state);

private:
    void handOver(AdornerMgr& manager, Zs::StrongRef<SelectionAdornerBase>& current, AdornmentMode wanted) const;

    Zs::StrongRef<Zs::Selection> adorned;
    const AdornedSelectionSessionFactoryBase* factory;
    Zs::StrongRef<SelectionAdornerBase> selectionAdorner;
    Zs::StrongRef<SelectionAdornerBase> highlightAdorner;
};

} // namespace Zu
