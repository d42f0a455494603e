// The wallet.
#include "foundation/ToolModule.h"
#include "wallet/WalletKey.h"
#include "wallet/WalletStore.h"

namespace pk {

std::vector<ToolModule> toolModules_wallet() {
    ToolModule wallet{ToolIds::Wallet,          "Wallet", "securewallet", "WalletTypeViewController",
                      "account_balance_wallet", 0x8e5d3b};
    // The password, its hints and the unlocked state stay on the device.
    wallet.secretSettings = {WalletStore::PasswordEnabled, "KeyWalletRegisteredPassword",
                             "kWalletSecretInformation",   WalletKey::RequireAfterMinutes,
                             WalletKey::LastTimeActive,    WalletKey::HintOld,
                             WalletKey::HintEncrypted};
    wallet.dataFiles = {"wallet.db"};
    return {wallet};
}

}  // namespace pk
