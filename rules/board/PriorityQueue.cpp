#include "rules/board/PriorityQueue.h"

#include "core/Exceptions.h"

namespace KorvaneServer::PathFind {

void ThrowEmptyPriorityQueue() { throw korv::InvalidOperationException("The priority queue is empty"); }

}  // namespace KorvaneServer::PathFind
