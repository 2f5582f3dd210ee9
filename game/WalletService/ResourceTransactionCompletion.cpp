/*
 * Turns a booked transaction into the matching wallet call. It passes save as false, so the caller
 * can write the new balance and the shortened pending list in one save.
 */
#include "game/WalletService/ResourceTransactionCompletion.h"

#include "engine/core/Errors.h"

namespace game::WalletService {

void Complete(const ResourceTransaction& transaction, IWallet& wallet) {
    switch (transaction.Type()) {
        case ResourceTransactionType::Add:
            wallet.Add(transaction.Resource(), transaction.Amount(), false);
            return;
        case ResourceTransactionType::Withdraw:
            wallet.Withdraw(transaction.Resource(), transaction.Amount(), false);
            return;
    }
    // Reached only when the type holds a number outside the enum, as a damaged record might.
    throw engine::ArgumentOutOfRangeException("transaction");
}

}  // namespace game::WalletService
