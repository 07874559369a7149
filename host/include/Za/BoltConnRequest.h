#pragma once

#include <Za/DesignCapture.h>
#include <Zs/JSONNode.h>
#include <Zs/Request.h>

namespace Zs {

/// Names who keeps a document open. The lock that it stands for goes with it.
class LockBase {
public:
    LockBase() = default;
    LockBase(const LockBase&) = delete;
    LockBase& operator=(const LockBase&) = delete;
    ~LockBase()
    {
        if (target())
            target()->releaseLock(source());
    }

    Property<std::string> source;
    Property<std::shared_ptr<Document>> target;
};

} // namespace Zs

namespace Za::DesignCapture {

/// The screws of a boss. One that placed none only remembers which screw was chosen.
class DcBoltConnFeature : public DcFeature {
    ZS_INTERFACE(Za::DesignCapture::DcBoltConnFeature, DcFeature)

    using EntityRefs = std::vector<Zs::StrongRef<Zs::Entity>>;

    std::wstring typeName() const override { return L"BoltConn"; }
    Description describe() const override;

    /// The placed screws.
    const EntityRefs& entityRefs() const { return settings.screws; }
    /// The boss that they follow.
    DcFeature* featureRef() const { return settings.reference.get(); }

    struct Settings {
        Zs::JSONNode record;
        EntityRefs screws = {};
        Zs::PassiveRef<DcFeature> reference = {};
    } settings;
};

} // namespace Za::DesignCapture

namespace Za {

/// Stores a boss's choice of screw and, when `createComponent` is set, places one at each origin. Only then does it
/// fail for a record that names no member of the library.
class ParametricBoltConnRequest : public Zs::Request {
    ZS_INTERFACE(Za::ParametricBoltConnRequest, Zs::Request)

    struct BoltConnData {
        struct BoltConnItemData : Zs::LockBase {
            /// Names one member of a screw family.
            Zs::JSONNode record;
        };

        /// Null while there is none, unless `create` is set.
        BoltConnItemData* getOrCreateBoltData(bool create);

        /// The screws that stay, beside those that the request places.
        DesignCapture::DcBoltConnFeature::EntityRefs entityRefs;
        std::optional<BoltConnItemData> item;
    };

    static Zs::RequestPtr<ParametricBoltConnRequest> make(Zs::Asset* asset, bool standalone);

    // Nothing when the record lacks the value.
    static std::optional<double> getCountersinkHalfAngle(const Zs::JSONNode& record);
    static std::optional<double> getScrewHeadRadius(const Zs::JSONNode& record);

    /// Loads the feature's record and screws. A commit replaces the feature.
    void editingDcFeature(DesignCapture::DcBoltConnFeature* feature);
    void setTargetOccurrencePath(Zs::Comp::OccurrencePath path) { targetOccurrence = std::move(path); }
    /// For each origin, the occurrence in which the head sits. An invalid one gets no screw.
    void origins(std::vector<Zs::Comp::OccurrencePath> seats) { originSeats = std::move(seats); }
    void setReferenceFeature(DesignCapture::DcFeature* boss) { reference = boss; }

    BoltConnData data;
    bool createComponent = false;

private:
    ParametricBoltConnRequest(Zs::Asset* asset, bool standalone) : Request(asset), standalone(standalone) {}

    void onExecute(Zs::Status& status) override;

    /// It needs no boss.
    bool standalone;
    Zs::PassiveRef<DesignCapture::DcBoltConnFeature> edited;
    Zs::PassiveRef<DesignCapture::DcFeature> reference;
    Zs::Comp::OccurrencePath targetOccurrence;
    std::vector<Zs::Comp::OccurrencePath> originSeats;
};

} // namespace Za
