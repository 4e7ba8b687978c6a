#pragma once
// The answer to the merge shards request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class MergeShardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(MergeShardsResponse)

public:
    int32_t cardId = 0;
    int32_t count = 0;

    MergeShardsResponse() : AbstractResponse(OperationCodes::ShardsMerge) {}
};

}  // namespace KorvaneServer::Operations
