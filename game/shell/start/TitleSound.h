#pragma once
// Sounds of the title animation, one operation per timeline event.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class TitleSound : public engine::Component {
    SNACK_CLASS(TitleSound)
  public:
    using Source = engine::Ref<engine::AudioSource>;
    Source _OpenBoard, Baloon1, Baloon2, word1, word2, word3, openGift, titleEnd;

    void OpenBoard();
    void Baloon11();
    void Baloon12();
    void word11();
    void word12();
    void word13();
    void OpenGift();
    void TitleEnd();

    static void describe(engine::ClassBuilder<TitleSound>& b);
};

}  // namespace game
