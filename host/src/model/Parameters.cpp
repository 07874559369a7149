#include <Zs/Parameters.h>

#include "model/Expression.h"

#include <cmath>

namespace Zs::Parameters {

using Units::Dimension;
using Value = ParameterValue<double>;

Parameter::Parameter(ParameterTable& table, std::wstring systemName, std::wstring userName, Dimension dimension)
    : table(&table), role(std::move(systemName)), kind(dimension)
{
    name(std::move(userName));
}

Value Parameter::value() const
{
    if (table && !current.expression().empty() && !evaluating) {
        const ScopedValue guard(evaluating, true);
        current = table->evaluateIn(current.expression(), kind, draft).value_or(current);
    }
    return current;
}

Evaluated<Value> ParameterTable::evaluate(const std::wstring& text, Dimension dimension, const std::wstring& ownName)
{
    bool unnamed = false;
    const Parameter* own = findDraft(ownName);
    const ScopedValue guard(own ? own->evaluating : unnamed, true);
    return evaluateIn(text, dimension, /*withDrafts=*/true);
}

Value ParameterTable::refreshed(const Value& value, Dimension dimension)
{
    return value.expression().empty() ? value : evaluate(value.expression(), dimension).value_or(value);
}

Evaluated<Value> ParameterTable::evaluateIn(const std::wstring& text, Dimension dimension, bool withDrafts)
{
    bool cyclic = false;
    const auto lookUp = [&](const std::wstring& name) {
        std::optional<StandIn::Quantity> named;
        if (const Parameter* parameter = find(name, withDrafts)) {
            // Another stored feature leads back to the stored twin of a draft, which OK is about to replace.
            cyclic = cyclic || parameter->evaluating || (findDraft(name) && findDraft(name)->evaluating);
            metCycle = false;
            named.emplace(parameter->value().value(), parameter->dimension());
            cyclic = cyclic || metCycle;
        }
        return named;
    };
    const auto quantity = StandIn::evaluateExpression(text, lookUp, &units);
    // A parameter that meets a cycle falls back on its last number, so the cycle is reported upwards apart from it.
    metCycle = cyclic;
    if (cyclic)
        return Evaluated<Value>::failed(L"The expression refers back to itself.");
    if (!quantity)
        return Evaluated<Value>::failed(quantity.fault());
    const auto value = StandIn::asDimension(*quantity, dimension, units);
    if (!value)
        return Evaluated<Value>::failed(value.fault());
    if (quantity->is(dimension))
        return Value(value->value, text);
    // A bare number keeps the unit that it took, so that it reads the same in other units.
    const bool isNumber = text.find_first_not_of(L"0123456789.", text.starts_with(L'-') ? 1 : 0) == std::wstring::npos;
    return Value(value->value, (isNumber ? text : L"(" + text + L")") + L" " + units.unit(dimension)->symbol.data());
}

Parameter* ParameterTable::find(const std::wstring& userName, bool withDrafts) const
{
    if (Parameter* parameter = withDrafts ? findDraft(userName) : nullptr)
        return parameter;
    for (auto [entry, end] = stored.equal_range(userName); entry != end; ++entry) {
        if (entry->second && entry->second->isAlive())
            return entry->second.get();
    }
    return nullptr;
}

StrongRef<Parameter> ParameterTable::store(Entity& owner, std::wstring systemName, std::wstring userName,
                                           Dimension dimension, Value value)
{
    auto parameter = makeRef<Parameter>(*this, std::move(systemName), std::move(userName), dimension);
    parameter->attachTo(owner);
    parameter->value(std::move(value));
    if (!parameter->userName().empty())
        stored.emplace(parameter->userName(), parameter);
    return parameter;
}

std::wstring ParameterTable::unusedName(const std::wstring& wanted) const
{
    std::wstring name = wanted;
    for (int number = 2; stored.contains(name) || findDraft(name) || Units::Unit::find(name); ++number)
        name = wanted + L"_" + std::to_wstring(number);
    return name;
}

StrongRef<Parameter> ParameterTable::draft(const std::wstring& systemName, Dimension dimension)
{
    if (const auto known = draftsBySystemName.find(systemName); known != draftsBySystemName.end())
        return known->second;
    return addDraft(systemName, unusedName(L"d" + std::to_wstring(++lastNumber)), dimension);
}

Parameter* ParameterTable::findDraft(const std::wstring& userName) const
{
    const auto entry = draftsByUserName.find(userName);
    return entry == draftsByUserName.end() ? nullptr : entry->second;
}

void ParameterTable::reopen(const Parameter& parameter)
{
    if (!draftsBySystemName.contains(parameter.systemName()))
        addDraft(parameter.systemName(), parameter.userName(), parameter.dimension())->value(parameter.value());
}

StrongRef<Parameter> ParameterTable::addDraft(const std::wstring& systemName, const std::wstring& userName,
                                              Dimension dimension)
{
    auto parameter = makeRef<Parameter>(*this, systemName, userName, dimension);
    parameter->draft = true;
    draftsBySystemName[systemName] = parameter;
    draftsByUserName[userName] = parameter.get();
    return parameter;
}

void ParameterTable::detachFromUnstoredDrafts()
{
    for (const auto& [userName, draft] : draftsByUserName) {
        Parameter* kept = find(userName, /*withDrafts=*/false);
        if (!kept)
            continue;
        bool orphaned = false;
        StandIn::renameIn(kept->current.expression(), [&](const std::wstring& name) {
            orphaned = orphaned || (findDraft(name) && !find(name, /*withDrafts=*/false));
            return name;
        });
        if (orphaned)
            kept->current.setValue(kept->current.value());
    }
}

void ParameterTable::dropDrafts()
{
    detachFromUnstoredDrafts();
    draftsByUserName.clear();
    draftsBySystemName.clear();
}

} // namespace Zs::Parameters
