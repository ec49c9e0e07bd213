/*
 * Generates the JSON conversions of IapItem from one field list, which must follow the struct.
 */
#include "economy/shop/IapItem.h"

#include "services/JsonFields.h"

namespace Nalvo2 {

#define IAP_ITEM_FIELDS(X) X(Id) X(Name) X(Price) X(Ruby) X(Lightning) X(AddBall) X(Undo)

GLIMMER_JSON_RECORD(IapItem, IAP_ITEM_FIELDS)

} // namespace Nalvo2
