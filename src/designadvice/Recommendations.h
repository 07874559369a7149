#pragma once

#include "Texts.h"

#include <vector>

/// Why each kind of problem matters for moulding, and what to do about it. The texts hold a literal "%", so they are
/// never used as formats.
namespace Za {

struct AdviceLink {
    const wchar_t* key = L"";
    Text text = {};
};

struct Advice {
    Text text;
    AdviceLink link = {};
};

struct Recommendation {
    Text problem;
    std::vector<Advice> advice;
};

extern const Recommendation largeVariationRecommendation;
extern const Recommendation tooThickRecommendation;
extern const Recommendation tooThinRecommendation;
extern const Recommendation undercutRecommendation;
extern const Recommendation draftRecommendation;
extern const Recommendation knifeEdgeRecommendation;

/// Starts the command or the action that an advice links to; an unknown key starts nothing.
void onRecommendationLink(const std::wstring& linkKey);
/// Starts the command at once, if the host has it.
void startLinkedCommand(const std::wstring& id);

} // namespace Za
