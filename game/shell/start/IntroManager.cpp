#include "game/shell/start/IntroManager.h"

#include "engine/services/services.h"

namespace game {

void IntroManager::OpenAssetStorePage() {
    const std::string& address = engine::Services::settings().developer_page();
    if (address.empty()) return;  // the settings already said the key is missing
    engine::Services::device().open_url(address);
}

}  // namespace game
