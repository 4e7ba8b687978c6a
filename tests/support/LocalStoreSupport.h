/*
 * Builds a LocalStore from plain product rows and swaps it in through Store::SetProvider, keeping
 * the provider that was set before. The destructor puts that one back, so nested scopes must end
 * in reverse order, as locals do.
 */
#pragma once
// A local store set as the store's provider while it lives, and the product
// rows tests configure it with.

#include <string>
#include <vector>

#include "engine/platform/LocalStore.h"

namespace korv::test {

inline korv::engine::LocalStore::ProductConfig StoreProduct(const std::string& id, const std::string& priceText = "$1.99",
                                                            bool available = true,
                                                            std::vector<std::string> outcomes = {"complete"}) {
    korv::engine::LocalStore::ProductConfig product;
    product.id = id;
    product.priceText = priceText;
    product.available = available;
    for (const std::string& outcome : outcomes) {
        korv::engine::LocalStore::Outcome o;
        // "complete" leaves the default Outcome as it is; another word is read as a failure
        // reason's name and written into o.failure.
        if (outcome != "complete") {
            o.complete = false;
            korv::engine::PurchaseFailureReasonOfName(outcome, o.failure);
        }
        product.outcomes.push_back(o);
    }
    return product;
}

class ScopedLocalStore {
public:
    explicit ScopedLocalStore(std::vector<korv::engine::LocalStore::ProductConfig> products, bool ready = true)
        : store(Config(std::move(products), ready)), previous_(korv::engine::Store::SetProvider(&store)) {}
    ~ScopedLocalStore() { korv::engine::Store::SetProvider(previous_); }
    ScopedLocalStore(const ScopedLocalStore&) = delete;
    ScopedLocalStore& operator=(const ScopedLocalStore&) = delete;

    // Declared before previous_, so it is fully built when SetProvider takes its address; the
    // destructor's body restores the old provider while it still exists.
    korv::engine::LocalStore store;

private:
    // Static because it runs in the initialiser list, before the members exist.
    static korv::engine::LocalStore::Config Config(std::vector<korv::engine::LocalStore::ProductConfig> products,
                                                  bool ready) {
        korv::engine::LocalStore::Config config;
        config.ready = ready;
        config.products = std::move(products);
        return config;
    }
    korv::engine::IStoreProvider* previous_;
};

}  // namespace korv::test
