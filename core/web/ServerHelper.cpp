/*
 * Awaits a request and hands it to the callback; a null request ends the routine without a call.
 */
#include "core/web/ServerHelper.h"

namespace Nalvo2 {

engine::Routine ServerHelper::IERequestHTTP(std::shared_ptr<engine::WebRequest> request, Callback callback) {
    if (!request) co_return;
    co_await engine::WaitFor(std::static_pointer_cast<const engine::AsyncOperation>(request));
    if (callback) callback(*request);
}

} // namespace Nalvo2
