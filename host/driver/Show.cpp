/*
 * Renders the open dialog, the panel, the design, the scene and the journal of messages, each as a
 * `Shown`: JSON data and an indented text, filled in the same walk. The `show...` functions fetch
 * an object and start the `Shown`; the `add...` helpers append to it, some of them recursively, so
 * the order of the calls is the order of the output. The two halves differ on purpose: the data
 * keeps raw values and explicit nulls, while the text formats quantities and leaves out what is
 * empty.
 */
#include "Show.h"

#include "ShowGraphics.h"
#include "User.h"
#include "model/Names.h"
#include "model/RuleFields.h"

#include <Zs/Resources.h>
#include <Zu/BackgroundWork.h>
#include <Zu/CustomWidgets.h>
#include <Zu/ValueInputs.h>

#include <regex>

namespace StandIn {

using Zs::ToHString;

namespace {

// The overloads of `toJson` cover the alternatives of a reading's value, which `inputData` visits;
// this one is for an input without a value.
Json toJson(std::monostate)
{
    return nullptr;
}

Json toJson(const std::wstring& text)
{
    return ToHString(text);
}

Json toJson(const std::vector<std::wstring>& texts)
{
    // Starts as an array, so that no texts give an empty list and not null.
    Json list = Json::array();
    std::ranges::transform(texts, std::back_inserter(list), ToHString);
    return list;
}

Json toJson(const std::vector<int>& numbers)
{
    return numbers;
}

// Takes what the overloads above do not, such as a double or a bool. For a text or a list they
// win, being no templates.
template <class Number>
Json toJson(Number number)
{
    return number;
}

/// Null for the empty text.
Json textOrNull(const std::wstring& text)
{
    return text.empty() ? Json() : toJson(text);
}

std::wstring shortName(const Zs::Resource& image)
{
    // "a/b/c" gives "c". Without a slash `rfind` returns npos, which wraps to 0 when 1 is added,
    // so the whole name stays.
    return image.name().substr(image.name().rfind(L'/') + 1);
}

Json imageOrNull(const Zs::Resource* image)
{
    return image ? toJson(shortName(*image)) : Json();
}

// Null when there is nothing to show; `showInput` relies on this to leave out its tooltip line.
Json tooltipData(const Zu::ToolTipInfo& tooltip)
{
    if (tooltip.base().empty() && tooltip.description().empty() && !tooltip.toolClip())
        return nullptr;
    return {{"title", toJson(tooltip.base())},
            {"text", toJson(tooltip.description())},
            {"image", imageOrNull(tooltip.toolClip())}};
}

bool isDisabledItem(const Zu::Reading& reading, const std::wstring& key)
{
    return std::ranges::find(reading.disabledItemKeys, key) != reading.disabledItemKeys.end();
}

Json itemsData(const Zu::Reading& reading)
{
    Json items = Json::array();
    for (const std::wstring& key : reading.itemKeys)
        items.push_back({{"key", toJson(key)}, {"enabled", !isDisabledItem(reading, key)}});
    return items;
}

/// "a, b (disabled), c".
std::string itemsText(const Zu::Reading& reading)
{
    std::vector<std::wstring> items;
    for (const std::wstring& key : reading.itemKeys)
        items.push_back(key + (isDisabledItem(reading, key) ? L" (disabled)" : L""));
    return ToHString(join(items));
}

// Null both for an input that uses no manipulator and for one that has no placement at present.
const Zu::ManipulatorPlacementData* placementOf(const Zu::CommandInputBase& input)
{
    const auto* handle = Zs::query<Zu::UsesManipulator>(&input);
    return handle ? handle->placement() : nullptr;
}

// A record has the same keys for whatever kind of input, with null where one does not apply, so
// that a reader need not test for their presence. The expression is what was typed, and only an
// input of a real value has one.
Json inputData(const Zu::CommandInputBase& input)
{
    const Zu::Reading reading = input.read();
    const auto* real = Zs::query<Zu::RealValueCommandInput>(&input);
    const auto* placement = placementOf(input);
    return {{"key", toJson(input.key())},
            {"id", input.id()},
            {"name", toJson(input.info()->name())},
            {"value", std::visit([](const auto& value) { return toJson(value); }, reading.value)},
            {"expression", real ? toJson(real->text()) : Json()},
            {"items", itemsData(reading)},
            {"visible", input.visible()},
            {"enabled", input.enabled()},
            {"valid", input.valid()},
            {"error", textOrNull(input.errorMessage())},
            {"prompt", textOrNull(input.cursorPrompt())},
            {"tooltip", tooltipData(input.info()->tooltip())},
            {"image", imageOrNull(input.info()->icon())},
            {"mark", imageOrNull(input.imageInfo())},
            {"placement", placement ? placementData(*placement) : Json()}};
}

std::string quantityText(double value, Zs::Units::Dimension dimension)
{
    const auto* unit = Zu::ActiveAssetUtils::activeUnitSystem()->unit(dimension);
    // A dimension without a unit in the active system is shown as a whole number: 2.6 gives "3".
    return unit ? ToHString(unit->format(value)) : std::to_string(std::lround(value));
}

/// Rich text as a user reads it: one line for each paragraph, without markup.
std::string readable(const std::wstring& richText, const std::string& indent)
{
    // Breaks must be replaced before the tags are stripped, or paragraphs would run together. A
    // run of breaks with the blanks around it counts as one, so the end of a paragraph and the
    // start of the next give a single new line.
    static const std::regex breaks("(\\s*(\\n|<br */?>|</?p>)\\s*)+"), tags("<[^>]*>"), newline("\n");
    static const std::pair<std::regex, const char*> entities[] = {{std::regex("&lt;"), "<"},
                                                                  {std::regex("&gt;"), ">"},
                                                                  {std::regex("&quot;"), "\""},
                                                                  {std::regex("&nbsp;"), " "},
                                                                  {std::regex("&amp;"), "&"}};
    std::string text = std::regex_replace(std::regex_replace(ToHString(richText), breaks, "\n"), tags, "");
    // Decoded only after the tags are gone, so that an escaped angle bracket is not taken for the
    // start of one. The ampersand comes last in the table, or a doubly escaped entity would be
    // decoded twice.
    for (const auto& [entity, character] : entities)
        text = std::regex_replace(text, entity, character);
    // The outermost paragraph leaves a line break at either end. A text of nothing but breaks
    // becomes empty.
    const std::size_t first = text.find_first_not_of('\n'), last = text.find_last_not_of('\n');
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    // The first line gets no indent, as the caller has already written what stands before it.
    return std::regex_replace(text, newline, "\n" + indent);
}

std::string inputLine(const Zu::CommandInputBase& input)
{
    std::wstring line = input.info()->name();
    if (const std::wstring text = input.read().text; !text.empty())
        line += L": " + text;
    // An expression is followed by what it comes to, as in "Width: 2 * 5 mm = 10 mm". A text that
    // already equals its value is not repeated.
    if (const auto* real = Zs::query<Zu::RealValueCommandInput>(&input); real && real->text() != real->valueText())
        line += L" = " + real->valueText();
    if (input.imageInfo())
        line += L" <" + shortName(*input.imageInfo()) + L">";
    // A disabled input is not also called invalid here; the data holds both flags.
    if (!input.enabled())
        line += L" (disabled)";
    else if (!input.valid())
        line += L" (invalid)";
    if (!input.errorMessage().empty())
        line += L" [" + input.errorMessage() + L"]";
    return ToHString(line);
}

/// Labels repeat the name of the input beside them, and placeholders are blank.
bool isFiller(const Zu::CommandInputBase& input)
{
    return input.readOnly() && Zs::query<Zu::TableCommandInput>(input.parent()) &&
           input.read().text == input.info()->name();
}

/// A cell's text, or else the picture on it.
std::wstring cellText(const Zu::CommandInputBase& cell)
{
    const auto* list = Zs::query<Zu::DropDownValueCommandInput>(&cell);
    // A drop-down shows the picture of its chosen item, not its own, and may have no item chosen,
    // hence the test for null below.
    const Zu::Info* shown = list ? list->selectedItem() : cell.info();
    const std::wstring text = cell.read().text;
    return text.empty() && shown && shown->icon() ? L"<" + shortName(*shown->icon()) + L">" : text;
}

void addRows(const Zu::TableCommandInput& table, const std::string& indent, Shown& shown)
{
    // Keyed by row number, so rows come out from the top in whatever order the cells were added.
    // Within a row the cells keep the order of the children, and a row without a visible cell
    // gives no line.
    std::map<int, std::vector<std::wstring>> rows;
    for (const Zu::CommandInputBase* cell : table.children()) {
        if (!cell->visible())
            continue;
        // The data gets each visible cell, labels and placeholders too, since `isFiller` is not
        // asked here.
        shown.data["inputs"].push_back(inputData(*cell));
        rows[table.cellOf(cell)->row].push_back(cellText(*cell) + (cell->enabled() ? L"" : L" (disabled)"));
    }
    for (const auto& [row, cells] : rows)
        shown.text += indent + ToHString(join(cells, L" | ")) + "\n";
}

void addWidget(const Zu::CustomWidgetCommandInput& input, const std::string& indent, Shown& shown)
{
    shown.text += indent + readable(input.read().text, indent) + "\n";
}

// Appends the input and then, recursively, its children, so a parent's record precedes theirs. The
// indent is taken by value because it grows for the children alone.
void addInput(const Zu::CommandInputBase& input, std::string indent, Shown& shown)
{
    const auto* bar = Zs::query<Zu::TabBarCommandInput>(input.parent());
    // Returning here drops the whole subtree: what lies in a hidden group or on a tab other than
    // the current one appears in neither the data nor the text.
    if (!input.visible() || isFiller(input) || (bar && bar->currentTab() != &input))
        return;
    shown.data["inputs"].push_back(inputData(input));
    const auto* table = Zs::query<Zu::TableCommandInput>(&input);
    // In the panel a table is printed row by row. In a dialog it falls through, and its cells are
    // listed one to a line like other inputs.
    if (table && input.commandInputSet()->command()->isPanel())
        return addRows(*table, indent, shown);
    if (const auto* widget = Zs::query<Zu::CustomWidgetCommandInput>(&input))
        return addWidget(*widget, indent, shown);
    // A tab and a table get a record but no line of their own, so their children stay at the same
    // indent.
    if (!bar && !table) {
        shown.text += indent + inputLine(input) + "\n";
        indent += "  ";
    }
    const auto* group = Zs::query<Zu::CommandInputGroup>(&input);
    // Its own line has been written, but the children of a collapsed group are out of the user's
    // sight.
    if (group && group->isGroupCollapsed())
        return;
    for (const Zu::CommandInputBase* child : input.children()) {
        if (child->parent() == &input) // a table's cell may have been added to the tab as well
            addInput(*child, indent, shown);
    }
}

Shown showInputsOf(Zu::InteractiveCommandBase& command)
{
    const std::string title = ToHString(command.uiData()->title);
    Shown shown{{{"title", title}, {"inputs", Json::array()}}, title + "\n"};
    for (const Zu::CommandInputBase* input : command.commandInputSet()->inputs()) {
        // The set also lists nested inputs. `addInput` reaches those through their parents, so
        // without this test they would show twice.
        if (!input->parent())
            addInput(*input, "  ", shown);
    }
    return shown;
}

Shown showPanel(Zu::DesignAdvicePanel& panel)
{
    Shown shown = showInputsOf(panel);
    const Zu::ProgressBar& bar = *Zu::ProgressBar::get();
    // Null tells that no progress is shown, as opposed to a bar with an empty text.
    shown.data["progress"] = bar.isEnabled() ? toJson(bar.format) : Json();
    if (bar.isEnabled())
        shown.text += "  " + ToHString(bar.format) + "\n";
    return shown;
}

void addFeature(const Za::DesignCapture::DcFeature& feature, Shown& shown)
{
    Json data{{"name", toJson(feature.name())}, {"type", toJson(feature.typeName())}};
    // Created up front, so that a feature without parameters or settings still has four empty
    // objects and not missing keys.
    for (const char* list : {"parameters", "expressions", "userNames", "settings"})
        data[list] = Json::object();
    shown.text += ToHString(feature.name()) + "\n";
    for (const auto& [setting, text] : feature.describe()) {
        data["settings"][setting] = toJson(text);
        // An empty setting stays in the data but gets no line.
        if (!text.empty())
            shown.text += "  " + setting + ": " + ToHString(text) + "\n";
    }
    for (const auto& parameter : feature.parameters()) {
        // With the expression "2 * 5 mm" the line reads "name = 2 * 5 mm = 10 mm"; without one it
        // reads "name = 10 mm". The data takes the bare number, in internal units, under the
        // parameter's system name.
        const auto value = parameter->value();
        const std::string name = ToHString(parameter->systemName()), userName = ToHString(parameter->userName());
        const std::string quantity = quantityText(value.value(), parameter->dimension());
        // A number entered as it is reads as its quantity.
        const std::string expression = value.expression().empty() ? quantity : ToHString(value.expression());
        data["parameters"][name] = value.value();
        data["expressions"][name] = expression;
        data["userNames"][name] = userName.empty() ? Json() : Json(userName);
        shown.text += "  " + name + (userName.empty() ? "" : " " + userName) + " = " +
                      (expression == quantity ? "" : expression + " = ") + quantity + "\n";
    }
    shown.data["features"].push_back(std::move(data));
}

// Holds only what is set on this node itself, so an empty object means that it adds nothing;
// `addNode` uses that to decide what to print and which children to keep.
Json attributeData(const Zs::Scene::Node& node)
{
    Json data = Json::object();
    for (const auto& [scope, attributes] : node.scopedAttributes) {
        // The prefix keeps a section view's values apart from the general ones, which would
        // otherwise share a key in the same object.
        const std::string prefix = scope.clients.contains(Vrx::Scene::ClientType::Section) ? "section " : "";
        if (attributes.visibility)
            data[prefix + "visible"] = attributes.visibility->value;
        if (attributes.opacity)
            data[prefix + "opacity"] = rounded(attributes.opacity->value);
        if (attributes.colorEffect)
            data[prefix + "color"] = colorData(attributes.colorEffect->value);
        if (attributes.sliceCap)
            data[prefix + "slice"] = attributes.sliceCap->plane;
    }
    addGraphicsData(node, data);
    return data;
}

// Appends the lines of the node and its descendants to `text` and returns the same tree as data. A
// node that is not worth a line is still in the data.
Json addNode(const Zs::Scene::Node& node, const std::string& indent, std::string& text)
{
    const auto* subject = Zs::query<Zs::Entity>(node.subject);
    const std::string name = ToHString(subject ? subject->name() : node.name);
    const Json attributes = attributeData(node);
    // An instance and its component would show as the same name twice.
    const bool speaks = (!name.empty() && !Zs::query<Zs::Comp::Component>(subject)) || !attributes.empty();
    // A silent node adds no depth either: below, its children are printed at the indent that it
    // would have had.
    if (speaks)
        text += indent + name + (attributes.empty() ? "" : " " + attributes.dump()) + "\n";

    Json data{{"name", name}, {"attributes", attributes}, {"children", Json::array()}};
    if (const auto* group = Zs::query<Zs::Scene::GroupNode>(&node)) {
        for (const auto& child : group->children) {
            // Beneath a body, a child without attributes of its own is left out of both halves,
            // along with whatever lies under it.
            if (!Zs::query<Zs::BREP::Body>(subject) || !attributeData(*child).empty())
                data["children"].push_back(addNode(*child, speaks ? indent + "  " : indent, text));
        }
    }
    return data;
}

} // namespace

Shown showCommands()
{
    Shown shown{Json::array()};
    for (const Zu::CommandDefinition* definition : Zu::CommandDefinitionMgr::get()->definitions()) {
        // The data lists the ids alone; the names are in the text.
        shown.data.push_back(toJson(definition->id()));
        shown.text += ToHString(definition->id() + L": " + definition->info()->name()) + "\n";
    }
    return shown;
}

// Unlike `showDialog`, this also describes an input that is hidden, and says so. An unknown key is
// refused by `find`.
Shown showInput(const std::string& key)
{
    const Zu::CommandInputBase& input = Dialog().find(key);
    std::string text = inputLine(input) + (input.visible() ? "\n" : " (hidden)\n");
    if (const Zu::Reading reading = input.read(); !reading.itemKeys.empty())
        text += "  items: " + itemsText(reading) + "\n";
    if (!input.cursorPrompt().empty())
        text += "  prompt: " + readable(input.cursorPrompt(), "    ") + "\n";
    if (const Zu::ToolTipInfo& tooltip = input.info()->tooltip(); tooltipData(tooltip) != nullptr) {
        const std::wstring description = tooltip.description().empty() ? L"" : L": " + tooltip.description();
        // Title and description go through `readable` as one text, so that the further lines of
        // either are indented alike.
        text += "  tooltip: " + readable(tooltip.base() + description, "    ") +
                (tooltip.toolClip() ? " <" + ToHString(shortName(*tooltip.toolClip())) + ">" : "") + "\n";
    }
    if (const Zs::ImageSetResource* image = input.info()->icon())
        text += "  image: <" + ToHString(shortName(*image)) + ">\n";
    if (const auto* placement = placementOf(input))
        text += "  manipulator: " + placementText(*placement) + "\n";
    return {inputData(input), text};
}

Shown showDialog()
{
    const Dialog dialog;
    // An open dialog takes precedence over the panel. With neither, `command` below refuses.
    if (!dialog.isOpen() && dialog.hasPanel())
        return showPanel(dialog.panel());
    Shown shown = showInputsOf(dialog.command());
    shown.data["problems"] = dialog.problems();
    shown.data["ok"] = dialog.canCommit();
    // The text gives the wording of the reported entries, where the data lists the ids of the
    // problems.
    for (const Zs::Status::Entry& entry : dialog.command().reportedStatus().entries())
        shown.text += "  ! " + ToHString(entry.text) + "\n";
    if (!dialog.canCommit())
        shown.text += "  OK is not available\n";
    return shown;
}

Shown showDesign()
{
    const Za::QuorvinAssetAdapter& design = User().design();
    Shown shown{{{"components", Json::array()}, {"rules", Json::object()}, {"features", Json::array()}}};
    for (const Za::QuorvinComponent* component : design.components()) {
        const Za::FeatRuleData* rule = component->featRuleData();
        // The root is left out only when it has neither a rule nor a body of its own, and so
        // nothing to tell.
        if (component->isRootComponent() && !rule && component->bodies()->allBodies().empty())
            continue;
        // A component names its rule, and the values stand once under "rules", however many
        // components share it.
        shown.data["components"].push_back(
            {{"name", toJson(component->name())}, {"rule", rule ? toJson(rule->name()) : Json()}});
        shown.text += ToHString(component->name() + L": " + (rule ? L"rule " + rule->name() : L"no rule")) + "\n";
    }
    for (const auto& rule : design.rules) {
        std::string values;
        for (const RuleField& field : ruleFields()) {
            const double value = field.get(*rule->featRule());
            // The number is stored as the rule holds it, while the text shows it in the active
            // unit.
            shown.data["rules"][ToHString(rule->name())][field.name] = value;
            values +=
                (values.empty() ? "" : ", ") + std::string(field.name) + " " + quantityText(value, field.dimension);
        }
        shown.text += "rule " + ToHString(rule->name()) + ": " + values + "\n";
    }
    for (const auto& feature : design.features)
        addFeature(*feature, shown);
    return shown;
}

Shown showScene()
{
    Shown shown;
    shown.data = addNode(*User().design().activeEditScene(), "", shown.text);
    // Overlays are no part of the edit scene's tree. They are appended as further children of its
    // root, which must therefore be in place first; in the text they start at the left margin.
    for (const Zs::Scene::Node* overlay : overlays())
        shown.data["children"].push_back(addNode(*overlay, "", shown.text));
    return shown;
}

Shown showMessages()
{
    Shown shown{Json::array()};
    // The names bind by position, so they must follow the order of the members in the journal's
    // entry. Reading leaves the journal as it is: a second call shows the same messages again.
    for (const auto& [kind, title, text, buttons, defaultButton] : Journal::get().messages) {
        shown.data.push_back({{"kind", kind},
                              {"title", toJson(title)},
                              {"text", toJson(text)},
                              {"buttons", toJson(buttons)},
                              {"default", defaultButton ? toJson(buttons.at(*defaultButton)) : Json()}});
        // A copy, since the mark for the default button belongs in the text alone; the data names
        // that button separately, or null if there is none.
        std::vector<std::wstring> labels = buttons;
        if (defaultButton)
            labels.at(*defaultButton) += L" (default)";
        shown.text += kind + ": " + ToHString(title) + ": " + readable(text, "  ") +
                      (labels.empty() ? "" : " [" + ToHString(join(labels)) + "]") + "\n";
    }
    return shown;
}

} // namespace StandIn
