/*
 * Turns the polled stop flag into an exception that names the interrupted work.
 */
#include "core/StopRequest.h"

#include "core/Exceptions.h"

namespace korv {

void StopRequest::ThrowIfRequested(const std::string& work) {
    if (Requested()) throw OperationCanceledException(work + ": stopped, the process is asked to end");
}

}  // namespace korv
