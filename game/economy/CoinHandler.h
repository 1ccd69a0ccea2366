#pragma once
// The coin wallet of a scene that shows the coin bar: the main balance and everything that
// makes earning visible (coins flying into the bar, stars filling the skill bar, the burst of
// big coins on a level-complete pop-up, the counter pop-up's count, the coin-shop packs).
// The newest handler is the scene's; rewards from other scripts reach it through
// game::coins::generate.

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class CoinHandler : public engine::Component {
    SNACK_CLASS(CoinHandler)
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::Ref<CoinHandler> Instance;

    engine::Prefab _CoinPrefeb;                // small flying coin: UI image with an audio source
    engine::Prefab _LevelCompleteCoinPrefeb;   // big coin: first child has image, CoinMethod,
                                               // button and a particle effect as its first child
    engine::Prefab _StarPrefeb;                // flying star: UI image with an audio source
    engine::Ref<engine::GameObject> _CoinBar;  // where coins fly to
    engine::Ref<engine::GameObject> _StarBar;  // where stars jump to
    Objects _LevelCompleteCoinPos;             // slots for big coins
    std::vector<int> _PositionIndexHolder = std::vector<int>(10);
    engine::Ref<engine::GameObject> _CoinParent;
    engine::Ref<engine::GameObject> _StarParent;
    engine::Ref<engine::Text> _CoinText;
    engine::Ref<engine::Text> _EarnCoinText;
    engine::Ref<engine::Image> _SkillBar;
    float _SkillBarSkillSet = 10;  // stars that fill the bar
    engine::Ref<engine::Text> _SkillStarText;
    Objects _CoinPack1, _CoinPack2, _CoinPack3;
    Objects _CoinShado;
    Objects _CoinShine1, _CoinShine2, _CoinShine3;
    engine::Ref<engine::GameObject> _WatchVideoOpenPop_Btn;
    engine::Ref<engine::GameObject> _WatchVideoClosePop_Btn;

    void awake() override;
    void on_destroy() override;

    // --- balance ---
    void AddSimpleCoin(int _Amount);
    void DetectCoin(int _Amount);
    void AddCoinEffect(int _AddCoin);
    void DoubleTheEarnCoin();

    // --- fly-ins ---
    void GenerateCoin(const engine::Transform& _CoinPos);
    void GenerateStar(const engine::Transform& _starPos);
    void GenerateCoin_Star(const engine::Transform& _Pos);
    void InstantiateCoin(const engine::Transform& _CoinPos);
    void InstantiateSkillStar(const engine::Transform& _starPos);
    // The same from a world position (rewards of scripts that hold no transform).
    void GenerateCoinAt(engine::Vec3 from);
    void GenerateStarAt(engine::Vec3 from);
    void TestCoin();

    // --- skill bar ---
    void FillSkillBar(int addSkill);
    void CompleteSkillBar();
    void ReSet_SkillBar();

    // --- level-complete big coins and the counter pop-up ---
    void StartLevelCompleteCoin();
    void ShowLevelCompleteCoin();
    void GenerateCoinForBigCoin(const engine::Transform& _Pos);
    void EarnCoinPopUp();
    void AddCoinEffectInCoinPopUp(int _AddCoin);

    // --- coin-shop packs ---
    void StartCoinEffect();
    void ResetCoin();
    void MycoinShine(int index, const Objects& Mtemp);
    void ResetcoinShine(int index, const Objects& Mtemp);

    void OnClickNextBtn();

    // Fisher-Yates in place, from the game's one random source.
    static void ShuffleArray(std::vector<int>& Num);

    static void describe(engine::ClassBuilder<CoinHandler>& b);

  private:
    engine::Routine add_coin_effect(int add);
    engine::Routine instantiate_coin(engine::Vec3 from);
    engine::Routine instantiate_skill_star(engine::Vec3 from);
    engine::Routine fly_and_fade(engine::Ref<engine::GameObject> piece, bool coin);
    engine::Routine fill_skill_bar(int add_skill);
    engine::Routine complete_skill_bar();
    engine::Routine show_level_complete_coin();
    engine::Routine add_level_complete_pop_up(engine::Ref<engine::GameObject> copy);
    engine::Routine add_coin_effect_in_coin_pop_up(int add);
    engine::Routine start_coin_effect();
    engine::Routine shop_coin_effect(int pack);
    engine::Routine reset_coin();
    engine::Routine test_coin();
    engine::Routine pulse(engine::Ref<engine::GameObject> obj);
    void instant_change(std::int64_t delta);
    void earn_one();
    void show_balance(int balance);

    int _CoinRange = 0;
    bool _StopCorutine = false;
    int _CountStar = 0;  // big coins tapped in this scene's life, never reset
};

}  // namespace game
