#pragma once
// The balloon loading scene's scene number, which the toy front sets before it leads there.

namespace game {
class LoadingManager {
  public:
    static inline int _SceneNumber = 1;
};
}  // namespace game
