#pragma once
// Turns a web request that was already sent into a routine that calls back once it finished.
#include <functional>
#include <memory>

#include "engine/net/WebRequest.h"
#include "engine/object/Routine.h"

namespace Nalvo2 {

class ServerHelper {
public:
    using Callback = std::function<void(engine::WebRequest&)>;
    // Waits until the request completed, successfully or not, then calls `callback` once when set.
    static engine::Routine IERequestHTTP(std::shared_ptr<engine::WebRequest> request, Callback callback);
};

} // namespace Nalvo2
