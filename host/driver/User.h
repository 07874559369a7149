#pragma once

#include "Dialog.h"
#include "Json.h"

#include <Za/Design.h>
#include <Zu/Events.h>

namespace StandIn {

/// The largest screen, in pixels: nothing that the user drags or resizes reaches beyond it.
constexpr int screenPixels = 10000;

/// Makes the gestures of a user, and lets the host settle after each. Texts are UTF-8, paths as in `resolvePath`. What
/// no user could do is refused with a `Refusal`.
class User {
public:
    using Paths = std::vector<std::string>;
    /// The values of a rule by their names, as texts: {"thickness", "2 mm"}. "name" renames.
    using RuleValues = std::vector<std::pair<std::string, std::string>>;

    enum class Place { Document, Environment };

    /// Runs any gesture, then settles. Fails if a prompt went unanswered, or with the errors that refused the gesture.
    static void perform(const std::function<void()>& gesture);

    // The design.
    void openFile(const std::string& file) const;
    void open(const Json& description) const;
    void close() const;
    Za::QuorvinAssetAdapter& design() const;
    Zs::ObjectPath path(const std::string& text) const;
    Zs::StrongRef<Zs::LogicalSelection> selection(const std::string& path) const;
    /// A selection for each path, in their order; a path that leads nowhere refuses them all.
    Zs::Selections selections(const Paths& paths) const;
    /// Selects outside any dialog.
    void selectInView(const Paths& paths) const;
    /// Edits an occurrence in place.
    void activate(const std::string& occurrence) const;
    /// Switches to another document or environment, and back.
    void leave(Place place) const;
    /// Gives a body another "shape", as a design file would describe it.
    void reshape(const std::string& body, const Json& shape) const;
    /// Deletes a body, a sketch, something in a sketch, or work geometry.
    void erase(const std::string& path) const;

    // Commands.
    void start(const std::string& id) const;
    /// The ids of the commands that the selection's context menu offers.
    std::vector<std::string> contextMenu() const;
    /// Selects the feature, and chooses the entry that edits it.
    void edit(const std::string& feature) const;
    void commit() const;
    void cancel() const;
    void press(Zu::Key key) const;
    /// For the next prompt. `givenAt` names the place of the answer in a reason: "script:3".
    void answer(const std::string& label, bool tickCheckBox = false, const std::string& givenAt = {}) const;

    // Inputs.
    void select(const std::string& key, const std::string& path) const;
    /// One gesture, as a window selection is: each pick fires its events, and the host settles once, after the last.
    /// A refused pick ends the gesture, and the picks before it stay.
    void selectAll(const std::string& key, const Paths& paths) const;
    void unselect(const std::string& key, const std::string& path) const;
    /// One gesture, as `selectAll` is.
    void unselectAll(const std::string& key, const Paths& paths) const;
    void set(const std::string& key, const std::string& value) const;
    void click(const std::string& key) const;
    void drag(const std::string& key, const std::string& quantity) const;
    /// Of a cyclic-state input, counted from 0.
    void clickMarker(const std::string& key, std::size_t index) const;
    void resizeDialog(int width, int height) const;

    // The panel.
    /// The empty key moves the pointer off the inputs.
    void hover(const std::string& key) const;
    void closePanel() const;
    /// Until the worker threads have ended.
    void wait() const;

    // The rules widget of the open dialog.
    void addRule(const std::string& name, const RuleValues& values = {}) const;
    void updateRule(const std::string& name, const RuleValues& values) const;
    void deleteRule(const std::string& name) const;
    void activateRule(const std::string& name) const;
    void saveRuleToLibrary(const std::string& name) const;

private:
    Dialog dialog;
};

} // namespace StandIn
