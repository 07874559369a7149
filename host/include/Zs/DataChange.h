#pragma once

#include <Zs/Object.h>

#include <cstdint>
#include <string_view>

namespace Zs {

/// The details of a change, as a chain.
class DataChange : public Object {
    ZS_INTERFACE(Zs::DataChange, Object)

    /// What changed, as bits. Those from `eFirstCustom` up are a class's own to define.
    enum EChangeType : std::uint32_t {
        eNone = 0,
        eProperties = 1U << 0,
        eTransform = 1U << 1,
        eAppearance = 1U << 2,
        eGeometry = 1U << 3,
        eComponentRevisionGUID = 1U << 4,
        eFirstCustom = 1U << 16,
        eAll = ~0U,
    };

    friend constexpr EChangeType operator|(EChangeType a, EChangeType b)
    {
        return EChangeType(std::uint32_t(a) | std::uint32_t(b));
    }
    static constexpr bool test(EChangeType changes, EChangeType wanted) { return (changes & wanted) == wanted; }
    static constexpr bool testAny(EChangeType changes, EChangeType wanted) { return (changes & wanted) != 0; }
    static constexpr void clear(EChangeType& changes, EChangeType done) { changes = EChangeType(changes & ~done); }
    /// A custom change type, known by its name: the same name always gives the same bit, from `eFirstCustom` up.
    static EChangeType makeChangeType(std::string_view name);

    const DataChange* next = nullptr;
};

/// A component's plastic rule was assigned or removed.
class FeatRuleDataChangeDetails : public DataChange {
    ZS_INTERFACE(Zs::FeatRuleDataChangeDetails, DataChange)
};

namespace CommonData {

/// Something that a component holds has changed.
class ComponentDataChange : public DataChange {
    ZS_INTERFACE(Zs::CommonData::ComponentDataChange, DataChange)

    ComponentDataChange(Object* object, EChangeType type) : changedObject(object), changeType(type) {}

    Object* changedObject;
    EChangeType changeType;
};

} // namespace CommonData

} // namespace Zs
