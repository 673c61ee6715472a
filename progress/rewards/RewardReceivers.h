#pragma once
// The reward router: a grant names a reward type and goes to the first receiver of that type.
// The game registers one receiver, CoinRewardReceiver, which adds coins to the user record.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

/// One grant as a receiver sees it.
struct RewardContext {
    std::int32_t RewardAmount = 0;
    std::string RewardSource;
    bool ShouldWriteToDisk = false;
    /// Releases nothing; kept for the receivers' contract.
    void Dispose() {}
};

class IRewardReceiver {
  public:
    virtual ~IRewardReceiver() = default;
    virtual std::string GetRewardType() const = 0;
    virtual void OnRewardReceived(RewardContext& context) = 0;
};

/// Adds the amount to the user's coins (source from the context), writing the user record
/// when the context asks.
class CoinRewardReceiver : public IRewardReceiver {
  public:
    std::string GetRewardType() const override;
    void OnRewardReceived(RewardContext& context) override;
};

class RewardProviderManager {
  public:
    void AddReceiver(std::shared_ptr<IRewardReceiver> receiver);
    /// False for an empty type or when no receiver takes it; otherwise the first receiver of
    /// exactly that type gets the grant and the answer is true.
    bool GiveReward(std::string_view rewardType, std::int32_t amount, std::string_view source,
                    bool writeToDisk);
    const std::vector<std::shared_ptr<IRewardReceiver>>& RewardReceivers() const {
        return RewardReceivers_;
    }

  private:
    std::vector<std::shared_ptr<IRewardReceiver>> RewardReceivers_;
};

}  // namespace tovrin
