#pragma once

#include <Za/DesignCapture.h>
#include <Zu/CommandInput.h>
#include <Zu/Translator.h>
#include <Zu/ValueInputs.h>

/// Between the display names by which a command knows its parameters and the user names that expressions hold.
namespace Za {

using TranslatorPairs = Zu::CommandExpressionTranslator::Pairs;

/// Appends both names of each parameter that has both.
void addTranslatorPairs(const DesignCapture::DcParameters& parameters, TranslatorPairs& pairs);

/// Those that are available and follow the dialog.
DesignCapture::DcParameters editableParameters(DesignCapture::DcParameters parameters);

/// Null without pairs.
Zu::TranslatorPtr makeTranslator(TranslatorPairs pairs);

/// Gives the input the stored parameter's value and expression; leaves it alone where there is no parameter.
void setInputFromParameter(Zu::RealValueCommandInput* input, const DesignCapture::DcDoubleParameter* parameter);

/// The user name of the parameter that the input edits; empty when the data has no such parameter.
std::wstring userNameOfInput(const DesignCapture::FeatureData& data, const Zu::CommandInputBase* input);

} // namespace Za
