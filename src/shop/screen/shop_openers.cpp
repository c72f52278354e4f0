// The manager's entry that opens the shop, on a section when asked.
#include "menus/core/nmenu_manager.h"
#include "shop/screen/menu_shop.h"

namespace fq {

void NMenuManager::DisplayShopMenu(ShopNavigation navigation, const std::string& screenFrom) {
    MenuShop* shop = ScreenOf(menuShop);
    if (!shop) {
        MenuNotImplemented();
        return;
    }
    if (navigation == ShopNavigation::COINS)
        shop->CoinsOnClick(screenFrom);
    else if (navigation == ShopNavigation::GEMS)
        shop->GemsOnClick(screenFrom);
    shop->shopNavigation = navigation;
    PushMenu(shop);
}

} // namespace fq
