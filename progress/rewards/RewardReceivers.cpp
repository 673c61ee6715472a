/*
 * Routes a grant down the receiver list, in the order of AddReceiver, to the first receiver of its
 * type. The coin receiver turns the grant into a change of the user record through UserManager,
 * saved or not as the context asks.
 */
#include "progress/rewards/RewardReceivers.h"

#include "progress/rewards/RewardSource.h"
#include "progress/user/UserManager.h"

namespace tovrin {

std::string CoinRewardReceiver::GetRewardType() const {
    return RewardReceiverTypes::COINS;
}

void CoinRewardReceiver::OnRewardReceived(RewardContext& context) {
    const auto credit = [&context](UserData& user) {
        user.IncreaseCoins(context.RewardSource, context.RewardAmount);
    };
    if (context.ShouldWriteToDisk) {
        UserManager::UpdateAndSaveUserData(credit);
    } else {
        UserManager::UpdateUserData(credit);
    }
}

void RewardProviderManager::AddReceiver(std::shared_ptr<IRewardReceiver> receiver) {
    // Null receivers are dropped here, so GiveReward can dereference each entry unchecked.
    if (receiver)
        RewardReceivers_.push_back(std::move(receiver));
}

bool RewardProviderManager::GiveReward(std::string_view rewardType, std::int32_t amount,
                                       std::string_view source, bool writeToDisk) {
    if (rewardType.empty())
        return false;
    for (const std::shared_ptr<IRewardReceiver>& receiver : RewardReceivers_) {
        if (receiver->GetRewardType() != rewardType)
            continue;
        RewardContext context{amount, std::string(source), writeToDisk};
        // Dispose runs on both paths, and a receiver's exception still reaches the caller; no
        // later receiver of the type is tried.
        try {
            receiver->OnRewardReceived(context);
        } catch (...) {
            context.Dispose();
            throw;
        }
        context.Dispose();
        return true;
    }
    return false;
}

}  // namespace tovrin
