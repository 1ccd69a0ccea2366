/*
 * Clears the screen of its own panel, asks for a screenshot, and finishes in a callback that
 * restores the panel and shares the picture.
 */
#include "game/shell/consent/ShareScreenScript_Zr.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/shell/session/show.h"

namespace game {

void ShareScreenScript_Zr::ShareScreenShot() {
    if (Saved_Text) Saved_Text->text = "Taking the picture...";
    show(Hidden_While_Taken, false);
    // The callback may come after this component is gone; a good picture is then still shared,
    // without touching text or panel.
    engine::Ref<ShareScreenScript_Zr> self(this);
    engine::Services::sharing().capture_screenshot({}, [self](const std::string& path, bool ok) {
        if (self) {
            self->captured(path, ok);
        } else if (ok) {
            engine::Services::sharing().share(kMessage, path);
        }
    });
}

void ShareScreenScript_Zr::captured(const std::string& path, bool ok) {
    // Comes before the result is looked at, so a failed capture also brings the panel back.
    show(Hidden_While_Taken, true);
    if (!ok) {
        SNACK_WARN("share: the screenshot could not be written to " << path);
        if (Saved_Text) Saved_Text->text = "The picture could not be taken";
        return;
    }
    if (Saved_Text) Saved_Text->text = "Picture saved: " + path;
    engine::Services::sharing().share(kMessage, path);
}

}  // namespace game
