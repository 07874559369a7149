#pragma once

#include "AddInTest.h"

#include <Za/DesignAdvice.h>
#include <Za/DirectionalAnalysis.h>
#include <Zu/Session.h>

using Za::DesignAdviceErrorType;

/// A request with the default rule's thresholds, as the panel would fill it.
class AnalysisTest : public AddInTest {
protected:
    static Zs::Asset* asset() { return Zu::SessionMgr::get()->activeAssetSession()->asset(); }
    static Zs::StrongRef<Za::DesignAdvice> advice()
    {
        return Za::DesignAdvice::findOrCreate(asset()->adapter()->transientSegment());
    }

    void open(const Json& design)
    {
        request.reset();
        user.open(design);
    }

    void prepare(const std::string& body, const std::string& pullDirection = "XY", bool flipped = false)
    {
        Zs::Vector3f direction;
        Zs::Point3f point;
        bool ok = false;
        Za::DirectionalAnalysisBase::calculateDirectionAndPoint(user.selection(pullDirection), direction, point, ok);
        ASSERT_TRUE(ok);
        const double sign = flipped ? -1 : 1;

        request = Za::DesignAdviceRequest::make(asset());
        request->selections({user.selection(body)});
        request->pullDirectionVector({sign * direction.x, sign * direction.y, sign * direction.z});
        request->pullDirectionLocation({point.x, point.y, point.z});
        request->minThickness(1 * mm);
        request->maxThickness(3.5 * mm);
        request->wallThicknessVariation(1 * mm);
        request->knifeEdgeThickness(0.5 * mm);
        request->minDraftAngle(0.5 * deg);
    }

    DesignAdviceErrorType execute()
    {
        DesignAdviceErrorType error{};
        request->executeRules(error);
        return error;
    }

    void analyse(const std::string& body, const std::string& pullDirection = "XY", bool flipped = false)
    {
        prepare(body, pullDirection, flipped);
        ASSERT_EQ(execute(), DesignAdviceErrorType::NoError);
    }

    Zs::RequestPtr<Za::DesignAdviceRequest> request;
};
