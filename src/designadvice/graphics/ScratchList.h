#pragma once

#include <cstddef>
#include <memory>

namespace Za {

/// A list of plain values that is sized once and then overwritten whole. Unlike a vector it neither zeroes nor copies
/// when it is resized, so its pages are first touched by the threads that fill them.
template <class T>
class ScratchList {
public:
    /// Leaves every new entry unset. Storage is kept for later; a list that outgrows it is likely to grow again.
    /// Answers whether the storage was kept, and with it every entry, those now past the end too.
    bool resizeForOverwrite(std::size_t newSize)
    {
        const bool kept = newSize <= room;
        if (!kept) {
            const std::size_t newRoom = room == 0 ? newSize : newSize + newSize / 8;
            *this = {};
            entries = std::make_unique_for_overwrite<T[]>(newRoom);
            room = newRoom;
        }
        count = newSize;
        return kept;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

    T* data() { return entries.get(); }
    const T* data() const { return entries.get(); }
    T* begin() { return data(); }
    T* end() { return data() + count; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }
    T& operator[](std::size_t index) { return entries[index]; }
    const T& operator[](std::size_t index) const { return entries[index]; }

private:
    std::unique_ptr<T[]> entries;
    std::size_t count = 0;
    std::size_t room = 0;
};

} // namespace Za
