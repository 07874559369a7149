#pragma once

#include <Za/DesignCapture.h>
#include <Za/FeatRule.h>
#include <Zs/Asset.h>
#include <Zs/ModelSelections.h>

namespace Za {

class QuorvinComponent : public Zs::Comp::Component {
    ZS_INTERFACE(Za::QuorvinComponent, Zs::Comp::Component)

    static const Zs::MetaType* const s_metaType;
    static constexpr auto eFeatRuleDataChange = Zs::DataChange::eFirstCustom;

    using Component::Component;

    const Zs::MetaType* metaType() const override { return s_metaType; }
    /// Null without a plastic rule.
    FeatRuleData* featRuleData() const { return rule.get(); }
    /// Tells the observers.
    void featRuleData(Zs::StrongRef<FeatRuleData> newRule);

    Zs::Property<bool> sheetmetalData;

private:
    Zs::StrongRef<FeatRuleData> rule;
};

/// A component's rule node in the browser.
class FeatRuleDataSelection : public Zs::LogicalSelection {
    ZS_INTERFACE(Za::FeatRuleDataSelection, Zs::LogicalSelection)
    using LogicalSelection::LogicalSelection;

    FeatRuleData* rule() const { return leafAs<FeatRuleData>(); }
    /// The component still carries the rule.
    bool isValid() const override;
};

/// A design of the application: its assembly, its plastic rules and its features.
class QuorvinAssetAdapter : public Zs::Comp::ComponentAssetAdapter {
    ZS_INTERFACE(Za::QuorvinAssetAdapter, Zs::Comp::ComponentAssetAdapter)

    using ComponentAssetAdapter::ComponentAssetAdapter;

    bool isInDirectModelingEnvironment() const { return directModelingBased(); }
    /// Each once, in the order of their first occurrences.
    std::vector<QuorvinComponent*> components() const;
    FeatRuleData* findRule(const std::wstring& name) const;

    /// The design keeps no history: it has no parameters, and its features cannot be edited.
    Zs::Property<bool> directModelingBased;

    std::vector<Zs::StrongRef<FeatRuleData>> rules;
    std::vector<Zs::StrongRef<DesignCapture::DcFeature>> features;
    std::vector<Zs::StrongRef<Zs::Parameters::Parameter>> userParameters;
};

namespace CommonUtil {

/// The document is read-only, or the path leads through a read-only component.
bool isObjectPathReadonly(Zs::Asset* asset, const Zs::ObjectPath& path);

} // namespace CommonUtil

namespace QuorvinRequestUtil {

std::vector<Zs::Comp::OccurrencePath> findAllOccurences(Zs::Asset* asset);
/// The selection's path; empty when what it leads to has gone.
Zs::ObjectPath getValidPathForPossibleInvalidSelection(const Zs::LogicalSelection& selection);

} // namespace QuorvinRequestUtil

namespace SelectionUtils {

/// The design's one visible profile; empty when there are none or several.
Zs::StrongRef<SKs::Geometry::ProfileSelection> getSingleSketchProfile(Zs::Asset* asset);

} // namespace SelectionUtils

/// The geometry of selections, in the coordinates of their component.
namespace SelectionDIUtils {

WbGePoint3d getSketchPointPoint(const Zs::Geometry::SketchPointSelection& selection);
WbGeVector3d getSketchPointNormal(const Zs::Geometry::SketchPointSelection& selection);
/// The middle of the profile's box.
WbGePoint3d getProfilePoint(const SKs::Geometry::ProfileSelection& selection);
WbGePlane getFacePlane(const Zs::BREP::FaceSelection& selection);
/// Down to the occurrence's component, whose coordinates these are.
Zs::Scene::NodePath getSceneNodePathForCompInstance(const Zs::LogicalSelection& selection);

} // namespace SelectionDIUtils

} // namespace Za
