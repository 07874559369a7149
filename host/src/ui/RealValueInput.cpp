/*
 * Holds a number with a unit, given either plainly or as an expression over the asset's
 * parameters. An entry is translated for the command, evaluated against the parameter table and
 * stored by parameterValue(), which updates dependent inputs before it announces the change. An
 * entry that cannot be evaluated is kept in badEntry with the reason, while current keeps the last
 * good value. fault() reports such an entry first and the limits after it.
 */
#include <Zu/ValueInputs.h>

#include <Za/QuorvinCmd.h>
#include <Zu/Translator.h>

namespace Zu {

namespace {

IProvidesCommandExpressionsTranslator* translatorProvider(const CommandInputBase& input)
{
    // Null when the command offers no translation; onEnter() then uses the text as typed.
    return Zs::query<IProvidesCommandExpressionsTranslator>(input.commandInputSet()->command());
}

/// `beyond` is how far the value lies on the limit's wrong side.
bool breaks(const RealValueCommandInput::Limit& limit, double beyond)
{
    constexpr double rounding = 1e-12;
    // The tolerance works in opposite directions. With an inclusive minimum of 0, the value 0 lies
    // 0 beyond, which is not above 1e-12, so it passes. With an exclusive one, 0 is above -1e-12,
    // so it breaks the limit, as does a value that clears it by less than the tolerance.
    return limit.enabled && beyond > (limit.inclusive ? rounding : -rounding);
}

/// What stands between "-(" and the matching ")", when that is the whole text.
std::optional<std::wstring> negatedPart(const std::wstring& text)
{
    if (!text.starts_with(L"-("))
        return std::nullopt;
    // Counting starts inside the first bracket and stops just after the one that closes it.
    // "-(a+b)" ends at 6, its full length, and gives "a+b". "-(a)+(b)" ends at 4 of 8, so the
    // minus does not cover the whole text.
    std::size_t end = 2;
    for (int depth = 1; depth > 0 && end < text.size(); ++end)
        depth += int(text[end] == L'(') - int(text[end] == L')');
    return end == text.size() ? std::optional(text.substr(2, end - 3)) : std::nullopt;
}

} // namespace

RealValueCommandInput* RealValueCommandInput::make(CommandInputSet* set, InputId id, Info* info,
                                                   const Zs::Units::Unit* unit)
{
    return set->add<RealValueCommandInput>(id, info, unit);
}

RealValueCommandInput::RealValueCommandInput(CommandInputSet* set, InputId id, Info* info, const Zs::Units::Unit* unit)
    : CommandInputBase(set, id, info), UsesManipulator(static_cast<CommandInputBase&>(*this)), unit(unit)
{}

Zs::Parameters::ParameterTable& RealValueCommandInput::parameters() const
{
    return commandInputSet()->command()->asset()->parameters();
}

std::wstring RealValueCommandInput::parameterName()
{
    auto* provider = translatorProvider(*this);
    return provider ? provider->parameterNameForInput(this) : std::wstring();
}

void RealValueCommandInput::parameterValue(const Value& newValue)
{
    // Setting the same value again still matters while a bad entry is on show, because that entry
    // has to be cleared and the change announced.
    if (newValue == current && !badEntry)
        return;
    current = newValue;
    badEntry.reset();
    // Comes before the event, so listeners find the dependent inputs up to date.
    updateDependants();
    fireValueChange();
}

void RealValueCommandInput::updateDependants()
{
    // Not left to the next preview: a dependant that has gone out of range would keep that preview from running.
    if (auto* parameter = inUse() ? parameters().findDraft(parameterName()) : nullptr) {
        parameter->value(current);
        // Reaches the inputs through reevaluate(), which writes current directly instead of
        // calling parameterValue(), so the update does not start itself again.
        Za::updateRealValueCommandInputs(commandInputSet()->command());
    }
}

std::wstring RealValueCommandInput::text() const
{
    // A bad entry comes first, so that the user sees the text that needs correcting.
    return badEntry ? badEntry->text : hasExpression() ? current.expression() : valueText();
}

Zs::Parameters::Evaluated<RealValueCommandInput::Value>
RealValueCommandInput::tryExpression(const std::wstring& expression)
{
    // A failure changes nothing here and is left to the caller; onEnter() records it, while a
    // default that fails just leaves the old value.
    auto evaluated = parameters().evaluate(expression, unit->dimension, parameterName());
    if (evaluated)
        parameterValue(*evaluated);
    return evaluated;
}

void RealValueCommandInput::reevaluate()
{
    const auto evaluated = parameters().evaluate(current.expression(), unit->dimension);
    // A failed evaluation keeps the last good value. A bad entry with a text other than the stored
    // expression was typed after it, and is left standing.
    current = evaluated.value_or(current);
    // What the user typed must keep making sense; a default or a stored expression falls back on its last number.
    if (editedByUI() && (!badEntry || badEntry->text == current.expression()))
        badEntry = evaluated ? std::nullopt : std::optional(BadEntry{current.expression(), evaluated.fault()});
    checkValidity();
}

void RealValueCommandInput::negate()
{
    // "a+1" becomes "-(a+1)", and negating that gives "a+1" back, so repeated flips do not pile up
    // brackets. A plain number keeps an empty expression.
    const std::wstring& expression = current.expression();
    parameterValue(
        Value(-value(), hasExpression() ? negatedPart(expression).value_or(L"-(" + expression + L")") : L""));
}

void RealValueCommandInput::minimumValue(const Limit& limit)
{
    // A new limit does not move the value; it can only make it invalid or valid again.
    minimum = limit;
    checkValidity();
}

void RealValueCommandInput::maximumValue(const Limit& limit)
{
    maximum = limit;
    checkValidity();
}

std::wstring RealValueCommandInput::fault() const
{
    if (badEntry)
        return badEntry->reason;
    // The difference is positive on the wrong side: a minimum of 5 and a value of 3 give 2. For
    // the maximum below it is taken the other way round.
    if (breaks(minimum, minimum.value - value()))
        return (minimum.inclusive ? L"The value must be at least " : L"The value must be above ") +
               unit->format(minimum.value) + L".";
    if (breaks(maximum, value() - maximum.value))
        return (maximum.inclusive ? L"The value must be at most " : L"The value must be below ") +
               unit->format(maximum.value) + L".";
    return {};
}

void RealValueCommandInput::onEnter(const std::wstring& entry)
{
    auto* provider = translatorProvider(*this);
    const TranslatorPtr translator = provider ? provider->createCommandExpressionsTranslator() : nullptr;
    const auto evaluated = tryExpression(translator ? translator->translateForLoad(entry) : entry);
    // A good entry has been announced by parameterValue() already, and the same bad text entered
    // again is no change.
    if (evaluated || (badEntry && badEntry->text == entry))
        return;
    // Keeps the entry as typed, before translation, so that text() gives the user's own words
    // back.
    badEntry = {entry, evaluated.fault()};
    fireValueChange();
}

void RealValueCommandInput::drag(const std::wstring& quantity)
{
    const auto target = parameters().evaluate(quantity, unit->dimension);
    if (!placement())
        refuse("shows no manipulator");
    if (!target)
        refuse("cannot be dragged to " + Zs::ToHString(quantity) + ": " + Zs::ToHString(target.fault()));
    // Passes on the evaluated number alone: dragging to "a * 2" while a is 3 sets 6 and not the
    // expression.
    dragManipulator([&] { value(target->value()); });
}

std::unique_ptr<ManipulatorPlacementData> RealValueCommandInput::makePlacementData() const
{
    return std::make_unique<LinearManipulatorPlacementData>();
}

AngleValueCommandInput* AngleValueCommandInput::make(CommandInputSet* set, InputId id, Info* info)
{
    return set->add<AngleValueCommandInput>(id, info, ActiveAssetUtils::makeAngleUnit());
}

std::unique_ptr<ManipulatorPlacementData> AngleValueCommandInput::makePlacementData() const
{
    return std::make_unique<AngleManipulatorPlacementData>();
}

} // namespace Zu
