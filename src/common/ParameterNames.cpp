/*
 * Turns a feature's stored parameters into name pairs and a translator for expressions, and ties
 * single inputs to single parameters. Editable parameters are filtered out of a list first, pairs
 * are gathered from one or more lists, and the translator is made from the result.
 */
#include "ParameterNames.h"

#include "InfoBuilder.h"

namespace Za {

void addTranslatorPairs(const DesignCapture::DcParameters& parameters, TranslatorPairs& pairs)
{
    for (const auto& parameter : parameters) {
        // Skipping empty names keeps every pair usable in both directions.
        if (parameter && !parameter->userName().empty() && !parameter->systemName().empty())
            pairs.push_back({parameter->userName(), parameter->systemName()});
    }
}

DesignCapture::DcParameters editableParameters(DesignCapture::DcParameters parameters)
{
    // The null test must stay first, since the two after it dereference the parameter.
    std::erase_if(parameters, [](const auto& parameter) {
        return !parameter || parameter->isDriven() || !DesignCapture::PfParameterHelper::parameterAvailable(*parameter);
    });
    return parameters;
}

Zu::TranslatorPtr makeTranslator(TranslatorPairs pairs)
{
    return pairs.empty() ? nullptr : Zu::CommandExpressionTranslator::make(std::move(pairs));
}

void setInputFromParameter(Zu::RealValueCommandInput* input, const DesignCapture::DcDoubleParameter* parameter)
{
    if (parameter)
        input->parameterValue(parameter->value());
}

std::wstring userNameOfInput(const DesignCapture::FeatureData& data, const Zu::CommandInputBase* input)
{
    // A null at any step falls through to the empty string.
    const wchar_t* displayName = input ? parameterDisplayName(input->info()) : nullptr;
    const DesignCapture::DcParameter* parameter = displayName ? data.paramByName(displayName) : nullptr;
    return parameter ? parameter->userName() : std::wstring();
}

} // namespace Za
