#include "game/unicorn/UnicornSkins.h"

#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

#include <array>
#include <cstdint>

namespace starmane {
namespace {

engine::Color rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) {
        return static_cast<float>((hex >> shift) & 0xFFu) / 255.f;
    };
    return {channel(16), channel(8), channel(0), 1.f};
}

struct Skin {
    std::uint32_t coat, mane, horn, hooves, wings;
};

// One row per unicorn, in the order the screens list them.
constexpr std::array<Skin, keys::SkinCount> kSkins{{
    {0xFAF5FF, 0xF573C7, 0xFFD159, 0x9E80B8, 0xDBE6FF},  // snow white, pink mane
    {0xFFE3EE, 0x8A5CF5, 0xFFF2A6, 0xB36B9E, 0xF2D9FF},  // blush, violet mane
    {0xCFE8FF, 0x3D7BF2, 0xE6F7FF, 0x5C6FA8, 0xBFE0FF},  // sky, deep blue mane
    {0xFFF1C2, 0xFF8A3D, 0xFFC94D, 0xA8703D, 0xFFE6B3},  // butter, sunset mane
    {0xD9F7E3, 0x2FB37A, 0xB8FFD9, 0x4F8A6B, 0xC9F2DA},  // mint, emerald mane
    {0xE9D9FF, 0xFF5C8A, 0xFFB8D1, 0x7A5CA8, 0xF5E0FF},  // lilac, rose mane
    {0x3B3350, 0xB8A6FF, 0xE0D9FF, 0x1F1A2E, 0x6B5C99},  // night, moonlight mane
    {0xFFD6C9, 0xFFFFFF, 0xFF9E80, 0xB3705C, 0xFFF0EB},  // peach, white mane
    {0xC9F0F2, 0xFF6BD6, 0x7FF2FF, 0x5C9EA3, 0xE6FDFF},  // ice, neon pink mane
    {0xF2C94C, 0xD94F2B, 0xFFF5CC, 0x8A5A1F, 0xFFE48A},  // golden, flame mane
    {0x9AD1FF, 0xFFF27A, 0xFFFFFF, 0x4D7FB3, 0xD1EBFF},  // cornflower, lemon mane
    {0xFFB8E0, 0x6BE0C9, 0xFFFFFF, 0xB35C8F, 0xFFE0F2},  // candy, aqua mane
    {0xB58CFF, 0xFFD24D, 0xFFF2B3, 0x5C3DA3, 0xD9C2FF},  // amethyst, gold mane
    {0x8FE3A8, 0xA64DFF, 0xF2FF8A, 0x3D8A57, 0xCFF7DA},  // fern, purple mane
    {0xFFFFFF, 0x1A1A33, 0xC0C7D9, 0x33334D, 0xE6E6F2},  // pearl, ink mane
    {0xFF9E9E, 0xFFF0A6, 0xFFFFFF, 0xA34D5C, 0xFFD1D1},  // coral, cream mane
    {0x6B7FE6, 0xFF8AE0, 0xB3F0FF, 0x2E3D99, 0xA6B8FF},  // cobalt, orchid mane
    {0xE0E0EB, 0x40D9F2, 0xFF66B3, 0x737399, 0xF0F0FA},  // silver, cyan mane
    {0xFFCC66, 0xFF4D94, 0xB3FFF0, 0xA3661F, 0xFFF0C2},  // rainbow dawn
}};

}  // namespace

bool isUnicorn(int unicorn) {
    return unicorn >= 0 && unicorn < keys::SkinCount;
}

bool ownsUnicorn(int unicorn) {
    return unicorn == 0 || (isUnicorn(unicorn) && GameConstants::getConstant(keys::skin(unicorn)));
}

int chosenUnicorn() {
    const int chosen = GameConstants::read(keys::CharacterLock);
    return ownsUnicorn(chosen) ? chosen : 0;
}

engine::render::UnicornLook unicornSkinLook(int skin) {
    if (skin < 0 || skin >= keys::SkinCount) skin = 0;
    engine::render::UnicornLook look;
    const Skin& colours = kSkins[static_cast<std::size_t>(skin)];
    look.coat = rgb(colours.coat);
    look.mane = rgb(colours.mane);
    look.horn = rgb(colours.horn);
    look.hooves = rgb(colours.hooves);
    look.wings = rgb(colours.wings);
    return look;
}

}  // namespace starmane
