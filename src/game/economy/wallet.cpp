/*
 * Keeps the balance and sends its changes through SetMoney, which saves, redraws and then raises
 * AfterMoneyChange, so listeners find the new balance already stored and shown. Init sets the
 * balance directly and raises no event.
 */
#include "game/economy/wallet.h"

#include "engine/assets/type_builder.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/economy/saved_money.h"
#include "game/economy/upgrade_button.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr std::string_view MoneyKey = "WalletMoney";
constexpr std::string_view HasPlayedKey = "zunda_firstInGame";
constexpr int StartingMoney = 320;

}  // namespace

void Wallet::Describe(TypeBuilder<Wallet>& type) {
  type.Field("_moneyTextsUi", &Wallet::_moneyTextsUi)
      .Field("_upgradeButtons", &Wallet::_upgradeButtons)
      .Operation("DebugAddMoney", &Wallet::DebugAddMoney);
}

void Wallet::InstantiateSingleton() { RegisterFirst(this, "Instance of Wallet already exist !"); }

void Wallet::Init() {
  InstantiateSingleton();
  const bool isFirstRun = Preferences::GetInt(HasPlayedKey) == 0;
  if (isFirstRun) Preferences::SetInt(HasPlayedKey, 1);

  _money = LoadMoney(MoneyKey, isFirstRun ? StartingMoney : 0);
  // Must precede SaveCache, which does nothing until this is set. The first run saves at once
  // because HasPlayedKey is already set, and the next start would pass 0 instead of 320.
  _isLoaded = true;
  if (isFirstRun) SaveCache();
  UpdateUi();
}

void Wallet::AddMoney(const BigInteger& value) { SetMoney(_money + value * _multiplier); }

void Wallet::RemoveMoney(const BigInteger& value) {
  if (HaveEnough(value)) SetMoney(_money - value);
}

void Wallet::SetMoney(BigInteger value) {
  _money = std::move(value);
  SaveCache();
  UpdateUi();
  AfterMoneyChange();
}

void Wallet::SetMultiplier(int value) { _multiplier = std::max(value, 1); }

void Wallet::UpdateUi() {
  const std::string shown = BigIntegerExtensions::ShortString(_money);
  for (const Ref<Text>& text : _moneyTextsUi) text->SetText(shown);
  for (const Ref<UpgradeButton>& button : _upgradeButtons) button->UpdateState();
}

void Wallet::SaveCache() {
  if (_isLoaded) SaveMoney(MoneyKey, _money);
}

// Goes through AddMoney, so the multiplier counts: at 1 a balance of 500 becomes 10,001,000, at 3
// it becomes 30,002,000.
void Wallet::DebugAddMoney() { AddMoney(_money + 10'000'000); }

void Wallet::OnFocus(bool hasFocus) {
  if (!hasFocus) SaveCache();
}

}  // namespace Pellmoor
