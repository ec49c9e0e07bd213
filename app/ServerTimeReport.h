#pragma once
// Asks the server clock once when the game scene starts and logs what came of it: the server's
// time, or that the device clock stands in. It tells whoever runs the program whether the
// online services answer (the daily features that ask for the time themselves come later).
#include "engine/object/Component.h"

namespace app {

class ServerTimeReport final : public engine::Component {
public:
    void Start() override;
};

} // namespace app
