#pragma once

#include <string>
#include <string_view>

namespace starmane {

// The customization items: which are owned and which one of each kind is worn. Items of a
// kind are numbered 0, 1, 2 …; ownership and the worn item are kept in the progress store as
// soon as they change.
class CharaterCustomization {
  public:
    enum class Items { Skins = 0, Wings, Hair, Horns, Bands, Tails };

    // The kind's name as the keys spell it ("Hair", "Tails" …).
    static std::string_view kindName(Items kind);
    // "Char_Customization" + kind + number, 1 while owned.
    static std::string ownedKey(Items kind, int number);
    // "Item_" + kind: the number of the worn item.
    static std::string selectedKey(Items kind);

    static bool IsItemPurchased(Items Name, int Number);
    static void PurchasedItem(Items Name, int Number);
    static void SetSelectedItem(Items Name, int itemNumber);

  private:
    // Saved at once; copied to the cloud store too while the mirror is on and the device is
    // online.
    static void keep(const std::string& key, int value);
};

}  // namespace starmane
