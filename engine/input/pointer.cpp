/*
 * Keeps one process-wide list of unowned hit source pointers and answers what lies under a screen
 * point by asking each source and sorting the combined hits front to back.
 */
#include "engine/input/pointer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<PointerHitSource*>& sources() {
    static std::vector<PointerHitSource*> s;
    return s;
}
}  // namespace

void PointerHitSources::add(PointerHitSource* s) {
    if (std::find(sources().begin(), sources().end(), s) == sources().end()) sources().push_back(s);
}

void PointerHitSources::remove(PointerHitSource* s) {
    sources().erase(std::remove(sources().begin(), sources().end(), s), sources().end());
}

std::vector<PointerHit> PointerHitSources::all(Vec2 screen) {
    std::vector<PointerHit> hits;
    for (PointerHitSource* s : sources())
        s->hit_test(screen, hits);
    // Stable, so hits that tie on every key keep the order in which their sources were added.
    std::stable_sort(hits.begin(), hits.end(), in_front);
    return hits;
}

PointerHit PointerHitSources::frontmost(Vec2 screen) {
    auto hits = all(screen);
    return hits.empty() ? PointerHit{} : hits.front();
}

}  // namespace engine
