/*
 * Dresses one reusable card as an item, a rarity badge or a champion. The Init methods first go
 * through ShowItemFace, which picks the face and clears the extras, and then fill in what their
 * case needs; the loot and shop variants build on the simpler ones and switch their panels back on
 * afterwards. A shop offer also wires the click to a confirm dialog, whose callback marks the
 * saved offer as purchased and dresses the same card again.
 */
#include "champions/items/ItemCardUI.h"

#include "champions/ChampionCardFullUI.h"
#include "champions/items/ItemCatalog.h"
#include "champions/RarityCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/PurchaseCatalog.h"
#include "ui/ConfirmWindow.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using engine::Color;

// Keys other than these three get the neutral grey, so an unknown item still has a defined
// background.
Color ItemColor(const std::string& key) {
    if (key == ItemCatalog::Items::Coins) return Color::FromBytes(255, 165, 9);
    if (key == ItemCatalog::Items::Tokens) return Color::FromBytes(172, 23, 174);
    if (key == ItemCatalog::Items::Gems) return Color::FromBytes(4, 156, 255);
    return Color::FromBytes(80, 80, 80);
}

// Returns false and leaves `out` untouched for a value outside the enum, which lets the caller
// keep the colour it has.
bool BadgeColor(Rarity rarity, Color& out) {
    switch (rarity) {
    case Rarity::Common: out = Color::FromBytes(110, 216, 218); return true;
    case Rarity::Great: out = Color::FromBytes(199, 229, 79); return true;
    case Rarity::Rare: out = Color::FromBytes(212, 111, 247); return true;
    case Rarity::Epic: out = Color::FromBytes(255, 66, 29); return true;
    case Rarity::Legendary: out = Color::FromBytes(255, 219, 48); return true;
    }
    return false;
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

// Resets the card to a bare face: amount, cost and check panels hidden, click disabled. A reused
// card thus carries no panel over from its last content. Callers that want a panel or a click must
// enable it after this call, or it is switched off again.
void ItemCardUI::ShowItemFace(bool item) {
    Show(itemContent, item);
    if (championCard) championCard->gameObject()->SetActive(!item);
    Show(amountAddPanel, false);
    Show(costPanel, false);
    Show(checkPanel, false);
    if (cardClick) cardClick->interactable = false;
}

void ItemCardUI::InitGeneric(const std::string& itemKey) {
    ShowItemFace(true);
    if (icon) icon->sprite = ItemCatalog::GetSpriteForItem(itemKey, true);
    if (backgroundColor) backgroundColor->color = ItemColor(itemKey);
}

void ItemCardUI::InitRarityBadge(Rarity rarity) {
    ShowItemFace(true);
    if (icon) icon->sprite = RarityCatalog::GetCardRarityBadge(rarity);
    Color color;
    if (backgroundColor && BadgeColor(rarity, color)) backgroundColor->color = color;
}

void ItemCardUI::InitChampion(int id) {
    ShowItemFace(false);
    if (championCard) championCard->Init(id, false);
}

void ItemCardUI::UpdateChampionCard() {
    // From the owned record: the card's own copy predates the grant.
    if (championCard && championCard->champion) championCard->Init(championCard->champion->ID, true);
}

void ItemCardUI::InitForLootbox(const BoxCatalog::LootReturnElement& loot) {
    using LootType = BoxCatalog::LootType;
    switch (loot.LootType) {
    case LootType::CommonBadge:
    case LootType::GreatBadge:
    case LootType::RareBadge:
    case LootType::EpicBadge:
    case LootType::LegendaryBadge:
        // Maps by distance from the first badge: RareBadge lies two after CommonBadge, and Common
        // plus two is Rare. This holds only while both enums list the five rarities in the same
        // order without gaps, so a value inserted in one of them must be matched in the other.
        InitRarityBadge(static_cast<Rarity>(static_cast<int>(loot.LootType) - static_cast<int>(LootType::CommonBadge) +
                                            static_cast<int>(Rarity::Common)));
        break;
    case LootType::Coins: InitGeneric(ItemCatalog::Items::Coins); break;
    case LootType::Gems: InitGeneric(ItemCatalog::Items::Gems); break;
    case LootType::Tokens: InitGeneric(ItemCatalog::Items::Tokens); break;
    // Any loot type not handled above is taken as a champion card, with OptionalID as the
    // champion's ID.
    default: InitChampion(loot.OptionalID); break;
    }
    // Has to follow the switch, since each branch hides this panel through ShowItemFace.
    Show(amountAddPanel, true);
    if (amountAddText) amountAddText->text = "+" + NumberFormat::NoDecimals(loot.Amount);
}

void ItemCardUI::InitForShopCardOffer(const StorePersistModel::ShopCardOfferModel& offer) {
    PurchaseCatalog::ItemBundle bundle;
    bundle.ID = ItemCatalog::Items::ChampionOffer;
    bundle.Amount = offer.Amount;
    bundle.optCurrency = offer.Currency.value_or("");
    bundle.optPrice = offer.Price;
    bundle.optRefID = offer.OptID;
    // The callback can run after this card is gone, so it holds a Ref and tests it before use; the
    // offer is marked as purchased either way.
    engine::Ref<ItemCardUI> self(this);
    // The offer is found again when bought: renewals change the list (and
    // may move it) while the dialog is open.
    const engine::DateTime createdAt = offer.CreatedAt;
    // Creation time and champion together identify the offer. They are copied because the callback
    // must not keep the `offer` reference, which may point into a list that has changed by then.
    const int championID = offer.OptID;
    const ConfirmWindow::Config confirm =
        PurchaseCatalog::ConfirmWindowIGItemConfig(ItemCatalog::Items::ChampionOffer, bundle,
                                                   [self, createdAt, championID] {
                                                       for (auto& record : GameData::ShopCardOffers()) {
                                                           if (record.OptID != championID ||
                                                               record.CreatedAt != createdAt)
                                                               continue;
                                                           record.Purchased = true;
                                                           // Runs the whole method again on the updated record,
                                                           // which now takes the purchased branch and replaces
                                                           // the buying click.
                                                           if (self) self->InitForShopCardOffer(record);
                                                           return;
                                                       }
                                                   });

    InitChampion(offer.OptID);
    if (!cardClick) return;
    // This method runs more than once on the same button; without the removal, the old listeners
    // would fire along with the new one.
    cardClick->onClick.RemoveAllListeners();
    if (offer.Purchased) {
        Show(checkPanel, true);
        if (championCard) championCard->HideAddons();
        if (costPanelImage) costPanelImage->sprite = engine::Sprite::Get("Button_BlueGray");
        cardClick->onClick.AddListener([] {
            if (PopUpInfoBarManager::instance)
                PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::AlreadyReceived);
        });
    } else {
        Show(checkPanel, false);
        // The listener owns a copy of the config, as the local one ends with this method.
        cardClick->onClick.AddListener([confirm] {
            if (ConfirmWindow::instance) ConfirmWindow::instance->Open(confirm);
        });
    }
    // InitChampion disabled the click. It is enabled for a purchased offer too, so that a tap can
    // show the notice.
    cardClick->interactable = true;
    Show(amountAddPanel, true);
    if (amountAddText) amountAddText->text = "+" + NumberFormat::NoDecimals(offer.Amount);
    Show(costPanel, true);
    if (costText) costText->text = offer.Price == 0 ? "FREE" : NumberFormat::NoDecimals(offer.Price);
    // Only Tokens sets the icon here; with another currency it keeps the sprite it already has.
    if (costCurrencyIcon && offer.Currency.value_or("") == ItemCatalog::Items::Tokens)
        costCurrencyIcon->sprite = ItemCatalog::GetSpriteForItem(ItemCatalog::Items::Tokens, true);
}

} // namespace vellora
