/*
 * Reads four pairs of hex digits after one leading character; FF gives 1.
 */
#include <Zs/Scene.h>

Zs::Color Zs::Color::fromHex(const std::string& text)
{
    const auto part = [&](std::size_t index) {
        return float(std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16)) / 255;
    };
    return {part(0), part(1), part(2), part(3)};
}
