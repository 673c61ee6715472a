#pragma once
// EntityIdentity: names a gameplay entity. For the bird, EntityID is its skin id (the key of
// its "Characters" tuning row); platforms keep their slot index in the custom data.

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/BehaviorBase.h"

namespace tovrin {

enum class EntityType { Unset = 0, Character = 1, Platform = 2 };

class EntityIdentity : public BehaviorBase {
  public:
    static constexpr const char* DUPLICATE_KEY_MESSAGE =
        "An item with the same key has already been added. Key: ";

    std::string EntityID;
    ::tovrin::EntityType EntityType = ::tovrin::EntityType::Unset;

    /// Adds an entry. A key that is already present raises a GameException (through
    /// ExceptionThrower) and keeps the old value.
    template <class T>
    void SetCustomData(std::string_view key, T value) {
        if (!CheckNewKey(key))
            return;
        Data()[std::string(key)] = std::any(std::move(value));
    }

    /// The value under `key` when present and of type T, else T's empty value.
    template <class T>
    T GetCustomData(std::string_view key) const {
        if (!CustomData_)
            return T{};
        auto found = CustomData_->find(key);
        if (found == CustomData_->end())
            return T{};
        const T* value = std::any_cast<T>(&found->second);
        return value ? *value : T{};
    }

    bool HasCustomData(std::string_view key) const {
        return CustomData_ && CustomData_->find(key) != CustomData_->end();
    }

  private:
    using Dictionary = std::map<std::string, std::any, std::less<>>;

    /// The dictionary, created on first use.
    Dictionary& Data();
    /// False (after raising the error) when `key` is present already.
    bool CheckNewKey(std::string_view key);

    std::optional<Dictionary> CustomData_;
};

}  // namespace tovrin
