/*
 * Checks that equal names yield the same change type, and that the two sample names yield distinct
 * single bits, neither below eFirstCustom.
 */
#include "AddInTest.h"

#include <Zs/DataChange.h>

#include <bit>

namespace {

using Zs::DataChange;

TEST(DataChange, ANamedChangeTypeIsOneCustomBitThatItsNameKeeps)
{
    const auto first = DataChange::makeChangeType("SomeChange");
    const auto second = DataChange::makeChangeType("AnotherChange");
    EXPECT_EQ(DataChange::makeChangeType("SomeChange"), first);
    EXPECT_NE(first, second);
    for (const auto type : {first, second}) {
        EXPECT_GE(std::uint32_t(type), std::uint32_t(DataChange::eFirstCustom));
        EXPECT_EQ(std::popcount(std::uint32_t(type)), 1);
    }
}

} // namespace
