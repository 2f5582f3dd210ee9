#pragma once
// Applying a booked transaction through the wallet, without saving: Add adds its amount, Withdraw
// withdraws it (and the wallet raises ResourceChanged).
#include "game/WalletService/IWallet.h"
#include "game/WalletService/ResourceTransaction.h"

namespace game::WalletService {

void Complete(const ResourceTransaction& transaction, IWallet& wallet);

}  // namespace game::WalletService
