#pragma once
// Shares a picture of the screen: the capture is asked for, and only once it reports success
// is the picture handed to the share sheet. On the desktop the picture is saved in the
// pictures folder and the text says where.

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class ShareScreenScript_Zr : public engine::Component {
    SNACK_CLASS(ShareScreenScript_Zr)
  public:
    static constexpr const char* kMessage = "Look what I cooked in Snack Shack!";
    engine::Ref<engine::Text> Saved_Text;  // where the picture went, or that it failed
    // Hidden until the picture is taken (the panel holding the share button).
    engine::Ref<engine::GameObject> Hidden_While_Taken;

    void ShareScreenShot();

    static void describe(engine::ClassBuilder<ShareScreenScript_Zr>& b) {
        b.method("ShareScreenShot", &ShareScreenScript_Zr::ShareScreenShot);
    }

  private:
    void captured(const std::string& path, bool ok);
};

}  // namespace game
