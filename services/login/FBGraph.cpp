/*
 * Runs the graph queries through one shared helper, which logs each reply by size and then passes
 * the result on. Both public methods only build a path, so logging and callback handling stay the
 * same for each query.
 */
#include "services/login/FBGraph.h"

#include "engine/log/Debug.h"
#include "engine/net/WebForm.h"

namespace Root {
namespace {

void Query(IFacebookSdk& sdk, const std::string& what, const std::string& path, FBGraph::Callback callback) {
    // The label and callback are owned by the handler, since the reply may come after the caller's
    // arguments are gone.
    sdk.GraphGet(path, [what, callback = std::move(callback)](const FacebookGraphResult& result) {
        if (!result.error.empty())
            engine::Debug::Log("FBGraph " + what + ": failed (" + std::to_string(result.error.size()) + " bytes of error)");
        else
            engine::Debug::Log("FBGraph " + what + ": " + std::to_string(result.rawResult.size()) + " bytes");
        // Failed results are passed on too, so the caller must check `error` itself.
        if (callback) callback(result);
    });
}

} // namespace

void FBGraph::GetPlayerInfo(IFacebookSdk& sdk, const std::string& appScopeId, Callback callback) {
    Query(sdk, "player info", "/" + engine::WebForm::Escape(appScopeId) + "?fields=id,first_name,name",
          std::move(callback));
}

void FBGraph::GetPlayerEmail(IFacebookSdk& sdk, Callback callback) {
    Query(sdk, "player e-mail", "/me?fields=id,email", std::move(callback));
}

} // namespace Root
