/*
 * Turns what the dialog and the design hold at the moment into the next console lines, and leaves
 * running them to the caller. `nextLines` picks the sort of gesture, and the helpers fill in keys,
 * paths and values, partly from the design and partly from fixed lists with hostile entries. Every
 * choice draws from the one generator seeded in the constructor, so a seed repeats its session as
 * long as the host answers alike. An added, removed or reordered draw changes all that follows it.
 * In the lists, an entry that stands twice is twice as likely.
 */
#include "RandomUser.h"

#include "Console.h"
#include "User.h"
#include "model/Names.h"

#include <Za/RulesCmdInput.h>
#include <ZaClientBrevanta/CyclicState.h>
#include <Zu/SelectionInput.h>
#include <Zu/ValueInputs.h>

using StandIn::asWord;
using Zs::ToHString;

namespace {

std::vector<std::string> pathsOf(const Za::QuorvinAssetAdapter& design)
{
    std::vector<std::string> paths;
    for (const auto& occurrence : design.occurrences()) {
        const std::string place = occurrence.empty() ? "" : ToHString(StandIn::pathName(occurrence.objectPath())) + "/";
        // The root has an empty place and gives "/" and "Rule"; a place of "Base/" gives "Base"
        // and "Base/Rule".
        paths.insert(paths.end(), {place.empty() ? "/" : place.substr(0, place.size() - 1), place + "Rule"});
        for (const auto& body : occurrence.targetComponent()->bodies()->allBodies()) {
            // The two empty parts make the body itself twice as likely as any one kind of its
            // parts. `anyPath` puts a number in place of a closing #.
            for (const char* part : {"", "", "/Face#", "/Edge#", "/Vertex#", "/Rim", "/RimEdge1", "/RimEdge2"})
                paths.push_back(place + ToHString(body->name()) + part);
        }
        for (const auto& entity : occurrence.targetComponent()->construction()) {
            paths.push_back(place + ToHString(entity->name()));
            if (const auto* sketch = Zs::query<Zs::Geometry::Sketch>(entity)) {
                for (const auto& geometry : sketch->contents())
                    paths.push_back(place + ToHString(entity->name() + L"/" + geometry->name()));
            }
        }
    }
    return paths;
}

bool accepts(Zu::SelectionCommandInput& input, const std::string& path)
{
    // A path that the host refuses to resolve counts as not accepted, so that `use` can simply try
    // another.
    try {
        return input.requiredFilter()->accepts(*StandIn::User().selection(path));
    } catch (const StandIn::Refusal&) {
        return false;
    }
}

} // namespace

Script RandomUser::nextLines()
{
    // Must come first, since the choices below read the open design.
    if (!Zu::ActiveAssetUtils::assetSession())
        return {"Design.Open " + asWord(oneOf(designFiles))};
    if (onceIn(14))
        return {disturb()};
    // Past this point the dialog has at least one input, which `useTheView` relies on when it
    // dereferences a random one. The one in 40 starts a command on top of whatever is open.
    if (dialog.inputs().empty() || onceIn(40))
        return startSomething();
    if (dialog.hasPanel() && !dialog.isOpen() && onceIn(3))
        return {useTheView()};
    if (onceIn(16))
        return {"Prompts.Answer " + oneOf({"Continue", "Continue", "Close", "\"Assign Plastic Rule\"", "OK"}),
                "Commands.Commit"};
    return {useAnInput()};
}

Script RandomUser::startSomething()
{
    const auto& features = StandIn::User().design().features;
    // An edit begins with Escape, while the other two ways start over whatever is on show.
    if (!features.empty() && onceIn(3))
        return {"Keys.Press Escape", "Commands.Edit " + ToHString(oneOf(features)->name())};
    // Any registered command may come up here, with one or two random things selected beforehand,
    // whether they suit it or not.
    if (onceIn(4)) {
        const auto* definition = oneOf(Zu::CommandDefinitionMgr::get()->definitions());
        return {"Selection.Set " + asWord(anyPath()) + (onceIn(2) ? " " + asWord(anyPath()) : ""),
                "Commands.Start " + ToHString(definition->id())};
    }
    // The rule commands have far less to go wrong in them.
    const Scenario first = oneOf(scenarios());
    // A scenario without an entity is drawn once more. Three of the eight have none, so they come
    // up in 9 of 64 cases instead of 24.
    const Scenario scenario = first.entity.empty() ? oneOf(scenarios()) : first;
    Script script = scenario.open;
    script.insert(script.end(), scenario.fill.begin(), scenario.fill.end());
    return script;
}

std::string RandomUser::disturb()
{
    // Cases 0 to 15 leave four of the twenty numbers to the default, so `holdSettling` is the most
    // frequent disturbance.
    switch (below(20)) {
    case 0: return onceIn(3) ? "Design.Close" : "Design.Open " + asWord(oneOf(designFiles));
    case 1: return "Design.Delete " + asWord(anyPath());
    case 2: return "Design.Reshape " + asWord(anyPath()) + " 0 0 -9 " + oneOf({"80 50 0", "30 30 30", "1 1 -8.9"});
    case 3: return "Design.Activate " + asWord(anyPath());
    case 4: return "Dialog.Resize " + oneOf({"0 0", "600 800", "-5 2000000000"});
    case 5: return "Keys.Press " + oneOf({"Escape", "Enter"});
    case 6: return "Commands.Cancel";
    case 7: return "Host.Set online " + oneOf({"true", "true", "false"});
    case 8: return "Host.Set testingContext " + oneOf({"true", "false", "false"});
    case 9:
    case 10:
    // Three numbers lead here, and one entry in five is "true": requests begin to fail in 3 of 100
    // disturbances and are put right in 12, so that most gestures meet a working host.
    case 11: return "Host.Set failRequests " + oneOf({"true", "false", "false", "false", "false"});
    case 12: return "Transcript.Record " + oneOf({"true", "false"});
    case 13: return "Show." + oneOf({"Dialog", "Scene", "Design", "Menu"});
    case 14: return "View.Orbit " + oneOf({"0 0 1", "0 0 -1", "1 2 3", "1e300 1e300 0"});
    case 15: return oneOf({"Panel.Close", "Design.Leave document", "Design.Leave environment"});
    default: return "Host.Set holdSettling " + oneOf({"true", "false", "false", "false"});
    }
}

std::string RandomUser::useTheView()
{
    const std::string part = oneOf({"Halo", "Chart", "Lower", "Upper", "LowerLabel", "UpperLabel"});
    const std::string region = std::to_string(below(4));
    // Numbers 9 to 11 fall to the default, so a quarter of these gestures wait for tasks.
    switch (below(12)) {
    case 0: return "View." + oneOf({"Hover ", "Pick ", "Pick ", "Unpick "}) + region;
    case 1:
        return "View." + oneOf({"Resize 640 480", "Resize 0 0", "Resize 4000 90", "ResetLayout", "ActivateOther true",
                                "ActivateOther false"});
    case 2: return "Legend." + oneOf({"Hover ", "DoubleClick "}) + part;
    case 3: return "Legend.Drag " + part + " " + oneOf({"0 30", "-400 -100", "100000 -100000"});
    case 4:
        return "Commands.DesignAdviceLegendThreshold " + oneOf({"0.001 0.003", "0.003 0.001", "0 0", "-1e300 1e300"});
    case 5: return "Commands.DesignAdviceSelectProblem " + region + " " + oneOf({"0", "1", "2", "3", "-1"});
    case 6: return "Inputs.Hover " + asWord(dialog.keyOf(*oneOf(dialog.inputs())));
    case 7: return "Inputs.Click " + asWord(dialog.keyOf(*oneOf(dialog.inputs())));
    case 8: return "Inputs.Click infoCheckDesign";
    default: return "Tasks.Wait";
    }
}

std::string RandomUser::useAnInput()
{
    // A kind of input first, so that a dialog's many numbers do not crowd out its few choices.
    std::map<std::string, std::vector<Zu::CommandInputBase*>> byKind;
    // The map is ordered by name, so the same draw finds the same kind in every run, which an
    // order by address would not ensure. With twenty number fields and one drop-down, the
    // drop-down is used every second time instead of once in 21.
    for (Zu::CommandInputBase* input : dialog.inputs()) {
        if (input->isReachable() && !input->readOnly())
            byKind[input->getInterfaceId().name()].push_back(input);
    }
    // These must match the interface names exactly; erasing a name that is not there does nothing.
    for (const char* inert : {"Zu::TableCommandInput", "Zu::TabCommandInput", "Za::PreviewImageCommandInput"})
        byKind.erase(inert);
    // The check for emptiness also keeps `below` from dividing by zero. A kind enters the map
    // together with its first input, so its list is never empty.
    return byKind.empty() ? "Commands.Cancel"
                          : use(*oneOf(std::next(byKind.begin(), long(below(byKind.size())))->second));
}

std::string RandomUser::use(Zu::CommandInputBase& input)
{
    // The key already ends in a space, ready for the argument that follows.
    const std::string key = asWord(dialog.keyOf(input)) + " ";
    const Zu::Reading reading = input.read();
    // The particular kinds come first, and what is left is told apart by its reading. A rules
    // widget that misses its one chance in two falls through to the choice by item key, and
    // whatever matches nothing is clicked.
    if (auto* selection = Zs::query<Zu::SelectionCommandInput>(&input)) {
        if (selection->hasAnySelections() && onceIn(3))
            return "Inputs.Unselect " + key +
                   asWord(ToHString(oneOf(std::get<std::vector<std::wstring>>(reading.value))));
        // Up to 20 further paths are tried for one that the filter accepts. The last is used even
        // if it was refused too, so unsuitable selections do occur.
        std::string path = anyPath();
        for (int tries = 0; tries < 20 && !accepts(*selection, path); ++tries)
            path = anyPath();
        return onceIn(8) ? "Inputs.Click " + key : "Inputs.Select " + key + asWord(path);
    }
    if (Zs::query<Za::RulesCmdInput>(&input) && onceIn(2))
        return editRules(input);
    if (Zs::query<ZaClientBrevanta::CyclicStateCommandInput>(&input)) {
        return onceIn(4) ? "Commands.SetCyclicStateInput " + key + oneOf({"", "1 2", "255 0 1 2 0 1 2 0 1 2"})
                         : "Markers.Click " + key + std::to_string(below(8));
    }
    if (Zs::query<Zu::RealValueCommandInput>(&input))
        return (onceIn(6) ? "Inputs.Drag " : "Inputs.Set ") + key + asWord(anyValue());
    if (!reading.itemKeys.empty())
        return "Inputs.Set " + key + asWord(ToHString(oneOf(reading.itemKeys)));
    // Besides ordinary counts, the list has zero, a negative number, the greatest 32-bit integer
    // and text that is no number.
    if (std::holds_alternative<int>(reading.value))
        return "Inputs.Set " + key + oneOf({"1", "2", "3", "7", "60", "0", "-1", "61", "2147483647", "x"});
    if (std::holds_alternative<bool>(reading.value) && !onceIn(4))
        return "Inputs.Set " + key + oneOf({"true", "true", "false"});
    return "Inputs.Click " + key;
}

std::string RandomUser::editRules(const Zu::CommandInputBase& widget)
{
    const std::string rule = asWord(ToHString(oneOf(widget.read().itemKeys)));
    // Name and amount make one argument, such as "minThickness=0.1 in", which `asWord` must then
    // keep together in spite of the space.
    const std::string value = oneOf({"thickness=", "minThickness=", "maxThickness=", "clearance=", "revealWidth="}) +
                              oneOf({"1 mm", "3 mm", "0 mm", "0.1 in", "1e300 m", "1e-300 mm"});
    switch (below(4)) {
    case 0: return "Rules.Add " + asWord(anyName()) + " " + asWord(value);
    case 1: return "Rules.Update " + rule + " " + asWord(onceIn(2) ? value : "name=" + anyName());
    default: return "Rules." + oneOf({"Delete ", "Activate ", "SaveToLibrary "}) + rule;
    }
}

std::string RandomUser::anyPath()
{
    std::string path = oneOf(pathsOf(StandIn::User().design()));
    // Edges get 1 to 24 and the other parts 1 to 11, whether the body has that many or not:
    // "Base/Body/Edge#" with a draw of 6 becomes "Base/Body/Edge7".
    if (path.ends_with('#'))
        path.replace(path.size() - 1, 1, std::to_string(1 + below(path.ends_with("Edge#") ? 24 : 11)));
    return path;
}

std::string RandomUser::anyValue()
{
    // A quarter of the values come from this list, an eighth refer to a parameter such as "d7 *
    // 2", and the other five eighths are plain numbers.
    if (onceIn(4))
        return oneOf({"", "0", "-1", "1e308", "-1e308", "1e-300", "1e999", "nan", "1/0", "90", "180", "360", "((",
                      "%1%", "<b>", "αβγ", "3 deg", "3 mm", "{Nothing}"});
    if (onceIn(6))
        return "d" + std::to_string(1 + below(40)) + oneOf({"", " * 2", " / 3"});
    return oneOf({"0.1", "0.5", "1", "2", "3.5", "6", "12", "30"});
}

std::string RandomUser::anyName()
{
    // Next to ordinary names there are an empty one, markup, text in the form of a placeholder,
    // Greek capitals and names that read like a length or a unit.
    return oneOf({"", "POM", "ABS", "Nylon", "%1%", "<a href=\"x\">&", "ΑΒΣ", "7 mm", "{Thickness(T)}", "mm"});
}
