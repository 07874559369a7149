#pragma once

#include <Zs/Asset.h>
#include <Zs/Selection.h>
#include <Zu/SelectionState.h>

#include <list>

namespace Zu {

class AdornedSelectionSession;
enum class AdornmentMode : std::uint32_t;
class AdornerMgr;
class CommandMgr;
class GraphicsView;

/// What the user has selected in the view, outside any dialog.
class SelectionMgr {
public:
    /// The active design's; null without one.
    static SelectionMgr* activeSessionSelectionMgr();
    static Zs::SelectionSet* activeSessionSelectionSet();

    explicit SelectionMgr(AdornerMgr& adorners);
    SelectionMgr(const SelectionMgr&) = delete;
    SelectionMgr& operator=(const SelectionMgr&) = delete;
    ~SelectionMgr();

    /// The topmost. Its changes go to the `SelectionEventSource`.
    Zs::SelectionSet* selectionSet() { return &sets.back(); }
    void pushSelectionSet();
    /// Deselects the set's members. The last set stays.
    void popSelectionSet();
    /// What is lit up, as under the pointer.
    Zs::SelectionSet* highlightSet() { return &highlighted; }
    SelectionState* selectionState() { return &state; }

private:
    /// Of everything selected or lit up, as after another set became the topmost.
    void updateAdornments();
    /// Of what draws `changed`, all that one selection's adding or removing can alter.
    void updateAdornments(Zs::Selection& changed);
    /// Starts drawing the selection if it is drawn and nothing draws it yet.
    void adorn(Zs::Selection& selection);
    AdornmentMode stateOf(const AdornedSelectionSession& session);

    AdornerMgr& adorners;
    std::list<Zs::SelectionSet> sets;
    /// Kept for reuse, and because a set may be popped by its own listener.
    std::list<Zs::SelectionSet> poppedSets;
    Zs::SelectionSet highlighted;
    CommandSelectionState state;
    std::vector<AdornedSelectionSession> sessions;
};

/// An open design with everything through which the user works on it.
class AssetSession {
public:
    explicit AssetSession(std::unique_ptr<Zs::Asset> asset);
    ~AssetSession();

    Zs::Asset* asset() const { return design.get(); }
    GraphicsView* graphicsView() const { return view.get(); }
    AdornerMgr* adornerManager() const { return adorners.get(); }
    SelectionMgr* selectionManager() const { return selections.get(); }
    CommandMgr* commandManager() const { return commands.get(); }

private:
    std::unique_ptr<Zs::Asset> design;
    std::unique_ptr<GraphicsView> view;
    std::unique_ptr<AdornerMgr> adorners;
    std::unique_ptr<SelectionMgr> selections;
    std::unique_ptr<CommandMgr> commands;
};

/// One design is open at a time.
class SessionMgr {
public:
    static SessionMgr* get();

    AssetSession* activeAssetSession() const { return session.get(); }

    /// Closes the open design first.
    void open(std::unique_ptr<Zs::Asset> asset);
    /// Ends the running command and tells the listeners. Anything that they leave in the design is fatal.
    void close();

private:
    std::unique_ptr<AssetSession> session;
};

/// The active design. The first five are null without one; the units are then millimetres and degrees.
namespace ActiveAssetUtils {

AssetSession* assetSession();
Zs::Asset* editingAsset();
Zs::AssetAdapter* assetAdapter();
const Zs::Units::UnitSystem* activeUnitSystem();
const Zs::Units::Unit* findSimpleLengthUnit();
const Zs::Units::Unit* findSimpleAngleUnit();

inline const Zs::Units::Unit* makeLengthUnit()
{
    return findSimpleLengthUnit();
}

inline const Zs::Units::Unit* makeAngleUnit()
{
    return findSimpleAngleUnit();
}

bool isSelectionSetReadonly(const Zs::SelectionSet& set);

} // namespace ActiveAssetUtils

namespace Inference {

/// The steps in which manipulators move. The getters report internal units; the setters take the active units.
class SnapAndGridManager {
public:
    static SnapAndGridManager* get();

    double angleSnapIncrement() const { return angle; }
    double distanceSnapIncrement() const { return distance; }
    void angleSnapIncrement(double increment);
    void distanceSnapIncrement(double increment);

private:
    double angle = 0.2617993877991494;
    double distance = 0.5;
};

struct ModelInferenceEvaluator {
    static ModelInferenceEvaluator* get();

    Zs::Property<bool> disableInferencing;
};

} // namespace Inference

} // namespace Zu
