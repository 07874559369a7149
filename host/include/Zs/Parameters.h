#pragma once

#include <Zs/Entity.h>
#include <Zs/Units.h>

#include <map>
#include <optional>

namespace Zs::Parameters {

/// A number in internal units and, unless it is a plain number, the expression that gave it.
template <class T>
class ParameterValue {
public:
    ParameterValue() = default;
    explicit ParameterValue(T number, std::wstring expression = {}) : number(number), text(std::move(expression)) {}

    T value() const { return number; }
    const std::wstring& expression() const { return text; }
    /// Drops the expression.
    void setValue(T plain) { *this = ParameterValue(plain); }
    bool operator==(const ParameterValue&) const = default;

private:
    T number{};
    std::wstring text;
};

/// A value, or why there is none, in a sentence for the user: "There is no unit "mmm".".
template <class T>
class Evaluated : public std::optional<T> {
public:
    Evaluated(T value) : std::optional<T>(std::move(value)) {}
    static Evaluated failed(std::wstring reason) { return Evaluated(std::move(reason)); }

    /// Empty when there is a value.
    const std::wstring& fault() const { return reason; }

private:
    explicit Evaluated(std::wstring reason) : reason(std::move(reason)) {}

    std::wstring reason;
};

class ParameterTable;

/// A value that expressions can name.
class Parameter : public Entity {
    ZS_INTERFACE(Zs::Parameters::Parameter, Entity)

    Parameter(ParameterTable& table, std::wstring systemName, std::wstring userName, Units::Dimension dimension);

    /// What the parameter is to its feature: "Thickness(RT)".
    const std::wstring& systemName() const { return role; }
    /// What expressions call it: "d3". Empty in direct modelling.
    const std::wstring& userName() const { return name(); }
    Units::Dimension dimension() const { return kind; }

    /// Evaluated afresh; an expression that no longer evaluates keeps its last number.
    ParameterValue<double> value() const;
    void value(ParameterValue<double> newValue) { current = std::move(newValue); }

    /// Follows something other than an input of the dialog.
    Property<bool> isDriven;

private:
    friend class ParameterTable;

    PassiveRef<ParameterTable> table;
    std::wstring role;
    Units::Dimension kind;
    mutable ParameterValue<double> current;
    mutable bool evaluating = false;
    bool draft = false;
};

/// The names of one design. Beside the stored parameters it holds the drafts of the feature under construction, which
/// belong to the running command: they outlast its requests, and hide the stored parameters of the same names.
class ParameterTable : public Object {
public:
    explicit ParameterTable(const Units::UnitSystem& units) : units(units) {}

    /// Nothing, with the reason, for bad syntax, an unknown name or unit, a cycle, the wrong dimension, or a result
    /// that is not finite or lies beyond the bounds of numbers. A bare number gets the design's unit. `ownName` is the
    /// parameter that the text is meant for, if any.
    Evaluated<ParameterValue<double>> evaluate(const std::wstring& text, Units::Dimension dimension,
                                               const std::wstring& ownName = {});
    /// The value with its expression evaluated afresh, when it still evaluates.
    ParameterValue<double> refreshed(const ParameterValue<double>& value, Units::Dimension dimension);

    /// A stored parameter of `owner`, known by its user name for as long as it is alive.
    StrongRef<Parameter> store(Entity& owner, std::wstring systemName, std::wstring userName,
                               Units::Dimension dimension, ParameterValue<double> value);
    /// `wanted`, numbered if need be.
    std::wstring unusedName(const std::wstring& wanted) const;

    /// The draft of that system name, made under a new user name when there is none.
    StrongRef<Parameter> draft(const std::wstring& systemName, Units::Dimension dimension);
    Parameter* findDraft(const std::wstring& userName) const;
    /// Starts a draft from a stored parameter, under the same names.
    void reopen(const Parameter& stored);
    /// A commit need not store every draft. A stored expression that names one that it left out keeps only its number.
    void detachFromUnstoredDrafts();
    void dropDrafts();

private:
    friend class Parameter;

    Evaluated<ParameterValue<double>> evaluateIn(const std::wstring& text, Units::Dimension dimension, bool withDrafts);
    Parameter* find(const std::wstring& userName, bool withDrafts) const;
    StrongRef<Parameter> addDraft(const std::wstring& systemName, const std::wstring& userName,
                                  Units::Dimension dimension);

    const Units::UnitSystem& units;
    std::multimap<std::wstring, PassiveRef<Parameter>> stored;
    std::map<std::wstring, StrongRef<Parameter>> draftsBySystemName;
    std::map<std::wstring, Parameter*> draftsByUserName;
    int lastNumber = 0;
    bool metCycle = false;
};

} // namespace Zs::Parameters
