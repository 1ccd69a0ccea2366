#include "game/economy/counter_popup.h"

namespace game::counter_popup {
namespace {
engine::Ref<engine::GameObject>& slot() {
    static engine::Ref<engine::GameObject> button;
    return button;
}
}  // namespace

void set_next_button(engine::GameObject* button) {
    slot() = button;
}
engine::GameObject* next_button() {
    return slot().get();
}

}  // namespace game::counter_popup
