/*
 * Reads how many bits make up one unit of energy, and builds the header's widget with that many
 * icons. registerEnergyAndReminders runs first: it loads and checks the setting, provides it as a
 * service and registers a template that calls buildEnergyWidget. The build adds
 * UniversalHealthManger to the root and stores handles to the parts in its fields. Positions
 * inside the widget are fixed numbers along its width, so resizing one part means moving its
 * neighbours.
 */
#include "content/ui/EnergyWidget.h"

#include "content/ContentPaths.h"
#include "content/JsonFile.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "game/state/GreatNotifactions.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::Vec2;

const Color kFrame{0.08f, 0.06f, 0.16f, 0.75f};
const Color kUsedBit{0.15f, 0.12f, 0.2f, 1.f};
const Color kBar{0.35f, 0.9f, 0.45f, 1.f};
const Color kButton{0.2f, 0.75f, 0.35f, 1.f};

constexpr Vec2 kWidgetSize{700.f, 96.f};
constexpr Vec2 kBitsSize{230.f, 34.f};
constexpr float kBitSpacing = 4.f;

// Anchored on the left edge of its parent, centred vertically.
widgets::Place left(Vec2 size, float x, float y = 0.f) {
    // Lets callers give the left edge, while a place wants the middle: width 52 at x 360 gives an
    // offset of 386 and covers 360 to 412.
    return {Vec2(0.f, 0.5f), size, Vec2(x + size.x * 0.5f, y)};
}

// Makes one bit that starts out looking full, as its empty look is inactive. The BitManager sits
// on the full image's object and keeps the full colour beside the image.
engine::Handle<BitManager> buildBit(engine::SceneObject& row, int index, Vec2 size) {
    const ui::Picture& energy = icon(Icon::Energy);
    ui::Image& full = widgets::image(row, engine::format("Bit{}", index),
                                     {Vec2(0.f), size, Vec2(0.f)}, energy.color, energy.sprite);
    // The empty look is the icon's first child, shown over it once the bit is used.
    widgets::image(full.object(), "Empty", {Vec2(0.5f), size, Vec2(0.f)}, kUsedBit, energy.sprite)
        .object()
        .setActive(false);
    auto& bit = full.object().addComponent<BitManager>();
    bit.HealthBit = engine::handleTo(full);
    bit.fullColor = energy.color;
    return engine::handleTo(bit);
}

}  // namespace

std::variant<HealthBitSettings, std::string> loadHealthBitSettings(
    const std::filesystem::path& file) {
    auto json = readJsonFile(file);
    if (auto* error = std::get_if<std::string>(&json)) return *error;
    const auto& root = std::get<nlohmann::json>(json);
    constexpr const char* kField = "MaxHealthBitsAllowedPerCount";
    if (!root.is_object() || !root.contains(kField) || !root[kField].is_number_integer()) {
        return engine::format("{}: \"{}\" must be a whole number", file.string(), kField);
    }
    // Read as long long so that the check sees the number as written. Cast to int first,
    // 4294967301 could wrap to 5 and pass as a valid count.
    const auto bits = root[kField].get<long long>();
    if (auto error = HealthBitSettings::check(bits)) {
        return engine::format("{}: {}", file.string(), *error);
    }
    return HealthBitSettings{static_cast<int>(bits)};
}

void buildEnergyWidget(engine::SceneObject& root, int bitsPerUnit) {
    auto& rect = root.addComponent<ui::RectTransform>();
    rect.anchorAt(Vec2(0.f), kWidgetSize, Vec2(16.f, 12.f));
    // With the pivot at the corner, the offset of 16 and 12 is the gap to the parent's top left
    // corner.
    rect.pivot = Vec2(0.f);
    auto& energy = root.addComponent<UniversalHealthManger>();

    engine::SceneObject& frame =
        widgets::image(root, "Energy", left({420.f, 84.f}, 0.f), kFrame, "rounded").object();
    iconImage(frame, "Icon", left({64.f, 64.f}, 10.f), Icon::Energy);
    energy.HealthCount =
        engine::handleTo(widgets::text(frame, "HealthCount", left({64.f, 64.f}, 10.f), "0", 28.f));
    // Shares the box of the count, so one of the two has to be hidden; the count shows at first.
    ui::Text& infinity =
        widgets::text(frame, "InfityHealth", left({64.f, 64.f}, 10.f), "\u221E", 40.f);
    infinity.object().setActive(false);
    energy.InfityHealth = engine::handleTo(infinity);

    // The bar runs below the bits: it covers 20 to 32 under the frame's middle line, while the
    // bits end 9 under it.
    engine::SceneObject& bar =
        widgets::image(frame, "Bar", left({kBitsSize.x, 12.f}, 84.f, 26.f), kUsedBit, "rounded")
            .object();
    engine::SceneObject& fillObject = widgets::fill(bar, "Healt");
    auto& fill = fillObject.addComponent<ui::Image>();
    fill.color = kBar;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.setFillAmount(0.f);
    energy.Healt = engine::handleTo(fill);

    engine::SceneObject& row = widgets::rect(frame, "Bits", left(kBitsSize, 84.f, -8.f));
    auto& layout = row.addComponent<ui::RowLayout>();
    layout.spacing = kBitSpacing;
    // Shares the row's width after taking off the gaps, with the height as the upper limit. For 10
    // bits it is (230 - 36) / 10 = 19.4; for 5 bits it is 42.8, cut to 34 so that an icon is not
    // wider than high.
    const float width = (kBitsSize.x - kBitSpacing * static_cast<float>(bitsPerUnit - 1)) /
                        static_cast<float>(bitsPerUnit);
    const Vec2 bitSize{std::min(width, kBitsSize.y), kBitsSize.y};
    for (int i = 0; i < bitsPerUnit; ++i) energy.Bits.push_back(buildBit(row, i, bitSize));

    // The bits end at 84 + 230 = 314. This text takes 318 to 358 and the button after it 360 to
    // 412, just inside the 420 wide frame.
    energy.HealthBits =
        engine::handleTo(widgets::text(frame, "HealthBits", left({40.f, 40.f}, 318.f), "0", 24.f));
    energy.AddEnergy = engine::handleTo(
        widgets::button(frame, "AddEnergy", left({52.f, 52.f}, 360.f), "+", kButton));

    engine::SceneObject& coins =
        widgets::image(root, "Coins", left({150.f, 84.f}, 430.f), kFrame, "rounded").object();
    iconImage(coins, "GemIcon", left({48.f, 48.f}, 14.f), Icon::Gem);
    energy.AddGems =
        engine::handleTo(widgets::button(coins, "AddGems", left({52.f, 52.f}, 86.f), "+", kButton));
    // The handle is to the whole coins box, so the gem icon and its button are shown or hidden
    // together.
    energy.Coins = coins.handle();
    // A cog rather than a word: no language's name for settings overflows it.
    engine::ui::Button& settings =
        widgets::button(root, "SettingsButton", left({64.f, 64.f}, 592.f), "", kButton);
    widgets::image(settings.object(), "Gear", {Vec2(0.5f), Vec2(44.f), Vec2(0.f)},
                   Color(0.95f, 0.95f, 1.f, 1.f), "gear");
    energy.SettingsButton = engine::handleTo(settings);
}

std::optional<std::string> registerEnergyAndReminders(engine::Engine& engine) {
    auto settings = loadHealthBitSettings(contentFile("ui/EnergyWidget.json"));
    // A bad setting returns before anything is registered, so no service, template or reminder
    // object is left behind.
    if (auto* error = std::get_if<std::string>(&settings)) return *error;
    const int bitsPerUnit = std::get<HealthBitSettings>(settings).MaxHealthBitsAllowedPerCount;
    engine.services().provide<HealthBitSettings>(
        std::make_shared<HealthBitSettings>(std::get<HealthBitSettings>(settings)));
    // The count is captured by value because the template keeps the builder after this function
    // has returned.
    engine.templates().add(std::string(kEnergyWidget), [bitsPerUnit](engine::SceneObject& root) {
        buildEnergyWidget(root, bitsPerUnit);
    });

    // Reminders serve every scene of the run: the come-back message is left whenever the
    // player leaves, and what is pending is cancelled when the player is back.
    engine::SceneObject& reminders = engine.scene().createObject("GreatNotifactions");
    reminders.addComponent<GreatNotifactions>();
    engine.scene().keepAcrossLoads(reminders);
    return std::nullopt;
}

}  // namespace starmane::content
