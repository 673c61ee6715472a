/*
 * Loads a template by id and instantiates it once it arrives.
 */
#include "frame/CatalogueLoader.h"

namespace tovrin {

void CatalogueLoader::InstantiateAsync(const std::string& id,
                                       std::function<void(engine::GameObject*)> callback) {
    if (id.empty()) {
        if (callback)
            callback(nullptr);
        return;
    }
    LoadAsync<engine::Template>(id, [callback](std::shared_ptr<engine::Template> tpl) {
        // A missing or invalid template yields nullptr; a valid one is instantiated even when
        // there is no callback.
        engine::GameObject* instance = tpl && tpl->valid() ? &engine::Instantiate(*tpl) : nullptr;
        if (callback)
            callback(instance);
    });
}

}  // namespace tovrin
