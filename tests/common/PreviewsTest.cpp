/*
 * Puts preview adorners into the session's manager and reads the scene's attributes back. The show
 * helper ties an adorner's stay to a Cleanup, so resetting that handle or leaving its scope takes
 * the adorner out. One test compares the scene with a snapshot taken beforehand, the other samples
 * a preview between changes to it.
 */
#include "AddInTest.h"

#include "PlasticBodyPreview.h"
#include "TransparentBodiesAdorner.h"

#include <Zs/Application.h>

namespace {

class Previews : public AddInTest {
protected:
    static Zs::Cleanup show(const Zs::StrongRef<Zu::Adorner>& adorner)
    {
        Zu::AdornerMgr::getSessionAdornerManager()->add(adorner);
        // The lambda copies the strong reference, so the adorner lives at least until it has been
        // removed.
        return Zs::Cleanup([adorner] { Zu::AdornerMgr::getSessionAdornerManager()->remove(adorner.get()); });
    }
};

TEST_F(Previews, TheAdornerFadesOrHidesItsBodiesAndPutsThemBack)
{
    const struct {
        bool clientTypeMode;
        float opacity;
        Json attributes;
    } cases[] = {
        {false, 0.3F, {{"opacity", 0.3}}},
        {false, 0.0F, {{"visible", false}}},
        {true, 0.3F, {{"opacity", 0.3}, {"section visible", false}}},
        {true, -1.0F, {{"visible", false}, {"section visible", false}}},
    };
    const Json untouched = StandIn::showScene().data;
    const Za::NodePaths base{Zs::Scene::NodePath::logicalPathToScenePath(user.path("Base/Body")), {}};
    for (const auto& [clientTypeMode, opacity, attributes] : cases) {
        Zs::Cleanup shown = show(Za::TransparentBodiesAdorner::make(base, clientTypeMode, opacity));
        show(Za::TransparentBodiesAdorner::make(base, clientTypeMode, opacity)).reset(); // another comes and goes
        // Node 0 is the body that base names; node 1 belongs to another body and has to stay
        // without attributes.
        EXPECT_EQ(sceneNodes("Body")[0]["attributes"], attributes);
        EXPECT_THAT(sceneNodes("Body")[1]["attributes"], IsEmpty());
        shown.reset();
        EXPECT_EQ(StandIn::showScene().data, untouched);
    }

    EXPECT_EQ(Za::TransparentBodiesAdorner::defaultOpacity(), 0.3F);
    Zs::Test::TestMgr::get()->inTestingContext(true);
    EXPECT_EQ(Za::TransparentBodiesAdorner::defaultOpacity(), 0.0F);
}

TEST_F(Previews, ABodyPreviewIsCutOnlyOnceItHasASection)
{
    const auto preview =
        Za::PlasticBodyPreview::make(Zs::query<Zs::BREP::Body>(user.path("Clip/Body").leaf())->safeKernelBody());
    // Returns a copy of the attributes, as the preview leaves the scene when shown goes out of
    // scope.
    const auto attributes = [&] {
        const Zs::Cleanup shown = show(preview);
        return user.design().activeEditScene()->children.back()->attributes();
    };
    preview->color({1, 0, 0, 1});
    EXPECT_FALSE(attributes().sliceCap);

    preview->setSection({{0, 0, 5}, {0, 0, 1}}, {0, 1, 0, 0.5F});
    // A plane through z = 5 with normal +z is stored as 0, 0, -1, 5, so that -z + 5 is zero at z =
    // 5.
    EXPECT_THAT(attributes().sliceCap->plane, ElementsAre(0, 0, -1, 5));
    EXPECT_THAT(attributes().sliceCap->color, ElementsAre(0, 1, 0, 0.5F));
    EXPECT_THAT(*attributes().occludedEffect, testing::FieldsAre(preview->color(), 0.6F, 0.0F));
}

} // namespace
