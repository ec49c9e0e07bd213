#include "economy/shop/IapItem.h"

#include "services/JsonFields.h"

namespace Nalvo2 {

#define IAP_ITEM_FIELDS(X) X(Id) X(Name) X(Price) X(Ruby) X(Lightning) X(AddBall) X(Undo)

void to_json(nlohmann::json& j, const IapItem& data) {
    j = nlohmann::json::object();
    IAP_ITEM_FIELDS(GLIMMER_JSON_WRITE)
}

void from_json(const nlohmann::json& j, IapItem& data) {
    Root::RequireObject(j, "IapItem");
    IAP_ITEM_FIELDS(GLIMMER_JSON_READ)
}

} // namespace Nalvo2
