#pragma once
// Merges a card's shards into the card.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class MergeShardsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(MergeShardsRequest)

public:
    int32_t cardId = 0;

    MergeShardsRequest() : AbstractOperation(OperationCodes::ShardsMerge) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
