#include "engine/net/WebClient.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/net/CurlWorker.h"

namespace engine {

WebClient::WebClient() : worker_(std::make_shared<CurlWorker>()) {}

WebClient::~WebClient() { Shutdown(); }

WebClient& WebClient::Shared() {
    // The queue is made first so that it outlives the client at exit: shutting the client down
    // still posts the aborted completions.
    MainThreadQueue::Shared();
    static WebClient client;
    return client;
}

void WebClient::Shutdown() { worker_->Stop(); }

} // namespace engine
