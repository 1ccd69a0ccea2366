#pragma once
// The consent panel of the hub: it covers the menu until a grown-up accepts the privacy
// policy ("PrivacyPolicy" 1), and from then on it hides itself at every start.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class PrivacyPanel_Ownn : public engine::Component {
    SNACK_CLASS(PrivacyPanel_Ownn)
  public:
    // Hidden by the scene until the policy is accepted.
    engine::Ref<engine::GameObject> All_Btn;
    engine::Ref<engine::GameObject> Exit_Panel;
    engine::Ref<engine::GameObject> Rate_Us_Panel;
    engine::Ref<engine::AudioSource> Voice;  // asks for a grown-up while the panel shows

    void start() override;
    // Saves the choice and shows the menu at once: the panel goes too, so the menu is
    // never left covered until the next start.
    void AcceptPrivacyPolicy();

    static void describe(engine::ClassBuilder<PrivacyPanel_Ownn>& b) {
        b.method("AcceptPrivacyPolicy", &PrivacyPanel_Ownn::AcceptPrivacyPolicy);
    }

  private:
    void open_menu();
};

// The panel's link to the policy page (behind the grown-up check on its button).
class PrivacyPolicyBtn : public engine::Component {
    SNACK_CLASS(PrivacyPolicyBtn)
  public:
    void VisitWebsite();

    static void describe(engine::ClassBuilder<PrivacyPolicyBtn>& b) {
        b.method("VisitWebsite", &PrivacyPolicyBtn::VisitWebsite);
    }
};

}  // namespace game
