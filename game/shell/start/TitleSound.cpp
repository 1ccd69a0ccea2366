/*
 * Gives each event of the title animation a method that starts one audio source. No state is kept
 * between events, so they may come in any order, and a repeated event restarts its source.
 */
#include "game/shell/start/TitleSound.h"

#include "game/shell/sound/sound_parts.h"

namespace game {

void TitleSound::describe(engine::ClassBuilder<TitleSound>& b) {
    // These strings are the names the methods are registered under, so they must stay in step with
    // whatever calls them by name.
    b.method("OpenBoard", &TitleSound::OpenBoard)
        .method("Baloon11", &TitleSound::Baloon11)
        .method("Baloon12", &TitleSound::Baloon12)
        .method("word11", &TitleSound::word11)
        .method("word12", &TitleSound::word12)
        .method("word13", &TitleSound::word13)
        .method("OpenGift", &TitleSound::OpenGift)
        .method("TitleEnd", &TitleSound::TitleEnd);
}

void TitleSound::OpenBoard() {
    sound::start(_OpenBoard, "_OpenBoard");
}
// Method and field numbers differ: Baloon11 starts Baloon1, and word11 starts word1.
void TitleSound::Baloon11() {
    sound::start(Baloon1, "Baloon1");
}
void TitleSound::Baloon12() {
    sound::start(Baloon2, "Baloon2");
}
void TitleSound::word11() {
    sound::start(word1, "word1");
}
void TitleSound::word12() {
    sound::start(word2, "word2");
}
void TitleSound::word13() {
    sound::start(word3, "word3");
}
void TitleSound::OpenGift() {
    sound::start(openGift, "openGift");
}
void TitleSound::TitleEnd() {
    sound::start(titleEnd, "titleEnd");
}

}  // namespace game
