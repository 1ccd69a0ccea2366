/*
 * Runs the game frame by frame: it keeps a flat list of components, calls their hooks in a fixed
 * order, and creates, copies, finds and destroys objects in the active scene and the kept one.
 * refresh() turns the active and enabled flags into awake, on_enable and on_disable calls. Hooks
 * may change objects while a walk is running, so disruptive work waits: destroys and scene loads
 * are queued for the end of frame(), forgotten components leave null slots until
 * compact_components(), and build_batch() holds back waking until a layout is complete.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// previous_ takes the old g_current before the body overwrites it, so nested engines form a stack:
// destroying the inner one makes the outer one current again. That relies on engines being
// destroyed in reverse order of construction.
Engine::Engine() : prefs_(std::make_unique<MemoryPrefStore>()), previous_(g_current) {
    g_current = this;
    kept_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    scene_ = std::make_unique<Scene>(*this, "", -1);
}

Engine::~Engine() {
    // Tear down without calling scripts: the program is ending.
    scheduler_.clear();
    invoker_.clear();
    if (prefs_ && prefs_->dirty()) prefs_->save();
    for (Component* c : components_)
        if (c) c->list_index_ = static_cast<std::size_t>(-1);
    components_.clear();
    // Scenes go before the modules, and g_current is restored last, so destructors that run here
    // can still reach this engine and its modules.
    scene_.reset();
    kept_.reset();
    module_order_.clear();
    modules_.clear();
    g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::has_current() {
    return g_current != nullptr;
}

void Engine::set_prefs(std::unique_ptr<PrefStore> store) {
    // Unsaved changes are written to the old store before it is replaced; nothing is copied into
    // the new one.
    if (prefs_ && prefs_->dirty()) prefs_->save();
    prefs_ = std::move(store);
}

// ---------------------------------------------------------------- objects and components

GameObject& Engine::create_object(std::string name, Transform* parent) {
    // A child is created in its parent's scene, so a child of a kept object is kept too. Without a
    // parent the object goes to the active scene.
    Scene& s = parent ? parent->game_object().scene() : *scene_;
    return s.create(std::move(name), parent);
}

void Engine::component_added(Component& c) {
    c.created_frame_ = time_.frame_count;
    // The slot number lets forget_component() clear the entry without a search. The entry must
    // exist before refresh() below, because that may run awake() and on_enable() at once.
    c.list_index_ = components_.size();
    components_.push_back(&c);
    ++live_components_;
    refresh(c);
}

void Engine::refresh_tree(GameObject& root) {
    std::vector<GameObject*> tree = detail::collect_tree(root);
    // References are gathered before any hook runs, since a hook may add or remove components and
    // would upset a direct walk over the objects' lists. Those that vanish meanwhile are skipped.
    std::vector<Ref<Component>> comps;
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) refresh(*c);
}

// Brings one component in line with its flags and its object's state. It may be called at any time
// and repeatedly: when live_ already matches the wanted state, no hook is called.
void Engine::refresh(Component& c) {
    if (c.destroying_ || !c.game_object_) return;
    if (batch_depth_ > 0) {
        batch_pending_.emplace_back(&c);
        return;
    }
    GameObject& go = *c.game_object_;
    if (!go.active_in_hierarchy()) {
        // Routines stop when the object becomes inactive. Disabling only the component does not
        // reach this branch, so its routines go on.
        if (c.routine_count_ > 0) scheduler_.stop_all(c);
    } else if (!c.awoken_) {
        // Set before the call, so that a refresh from inside awake() cannot wake the component
        // twice. awake() needs only an active object; a disabled component gets it as well.
        c.awoken_ = true;
        c.awake();
        if (c.destroying_ || !c.game_object_) return;
    }
    // Worked out after awake(), so a component that disables itself there never receives on_enable
    // for this activation.
    bool want = c.awoken_ && c.enabled_ && go.active_in_hierarchy() && !go.destroying_;
    if (want && !c.live_) {
        // live_ changes before the hook because the hook may re-enter. If on_enable() calls
        // set_enabled(false), the inner refresh sees live_ as true and delivers the matching
        // on_disable.
        c.live_ = true;
        c.on_enable();
    } else if (!want && c.live_) {
        c.live_ = false;
        c.on_disable();
    }
}

// Batches nest: refresh() only queues while the depth is above zero, and the outermost call wakes
// everything. A standard exception from fn is logged, and the objects built up to then are still
// woken.
void Engine::build_batch(const std::function<void()>& fn) {
    ++batch_depth_;
    try {
        fn();
    } catch (const std::exception& e) {
        SNACK_ERROR("building objects failed: " << e.what());
    }
    if (--batch_depth_ > 0) return;
    std::vector<Ref<Component>> pending;
    // Swapped out first, because a hook run below may open a batch of its own and append to
    // batch_pending_ during this loop. A component queued twice is harmless, as its second refresh
    // finds nothing to change.
    pending.swap(batch_pending_);
    for (auto& c : pending)
        if (c) refresh(*c);
}

void Engine::destroy(GameObject& obj, double delay) {
    // Only queued here; process_destroys() does the work at the end of a frame. The delay runs in
    // game time, so it stands still at time scale 0, and a negative delay counts as 0.
    destroys_.push_back({Ref<GameObject>(&obj), {}, time_.time + std::max(0.0, delay)});
}

void Engine::destroy(Component& c, double delay) {
    destroys_.push_back({{}, Ref<Component>(&c), time_.time + std::max(0.0, delay)});
}

void Engine::forget_component(Component& c) {
    scheduler_.stop_all(c);
    invoker_.cancel(c);
    // After the first call the index is the largest size_t value, which fails this test, so a
    // repeated call cannot lower the live count twice.
    if (c.list_index_ < components_.size()) {
        // The slot is emptied rather than erased, so the positions used by a running each_live()
        // walk stay valid.
        components_[c.list_index_] = nullptr;
        components_holey_ = true;
        --live_components_;
    }
    c.list_index_ = static_cast<std::size_t>(-1);
}

void Engine::destroy_now(GameObject& obj) {
    if (obj.destroying_) return;
    std::vector<GameObject*> tree = detail::collect_tree(obj);
    // The whole tree is marked before any hook runs. A nested destroy_now() on a member then
    // returns at once, and refresh() will not enable a component again on a marked object.
    for (GameObject* o : tree)
        o->destroying_ = true;

    std::vector<Ref<Component>> comps;
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
    // Two passes: on_disable reaches the live components of the tree before the first on_destroy,
    // so an on_disable hook still finds its neighbours not yet destroyed by this call.
    for (auto& c : comps) {
        if (!c || c->destroying_) continue;
        if (c->live_) {
            c->live_ = false;
            c->on_disable();
        }
    }
    for (auto& c : comps) {
        if (!c || c->destroying_) continue;
        c->destroying_ = true;
        // A component that never woke, for example on an object that was never active, is removed
        // without on_destroy.
        if (c->awoken_) c->on_destroy();
        forget_component(*c);
    }
    // Callbacks may have moved things; take the tree as it is now.
    tree = detail::collect_tree(obj);
    obj.transform().detach_from_parent();
    for (GameObject* o : tree) {
        for (auto& c : o->components_)
            if (!c->destroying_) {  // added during on_destroy
                c->destroying_ = true;
                forget_component(*c);
            }
        o->release_anchor();
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        // release() gives up the scene's ownership, and dropping its result ends the object.
        // dont_destroy_on_load() hands the same result to adopt() instead.
        o->scene().release(*o);  // frees it
    }
}

void Engine::destroy_component_now(Component& c) {
    if (c.destroying_ || !c.game_object_) return;
    if (c.live_) {
        c.live_ = false;
        c.on_disable();
    }
    c.destroying_ = true;
    if (c.awoken_) c.on_destroy();
    forget_component(c);
    auto& list = c.game_object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // Erasing the owning pointer deletes c, so nothing may touch it after this line.
    if (it != list.end()) list.erase(it);
}

void Engine::process_destroys() {
    if (destroys_.empty()) return;
    // Due entries are moved out before any are carried out, because on_destroy hooks may queue
    // more destroys. Those land in destroys_ and wait for the next frame, even with no delay.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_)
        (d.due <= time_.time + Time::kSlack ? due : later).push_back(std::move(d));
    destroys_ = std::move(later);
    for (auto& d : due) {
        if (d.obj) destroy_now(*d.obj);
        if (d.comp) destroy_component_now(*d.comp);
    }
    // Drop delayed destroys whose target is already gone.
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                   [](const PendingDestroy& d) { return !d.obj && !d.comp; }),
                    destroys_.end());
}

void Engine::compact_components() {
    if (!components_holey_) return;
    // Removal keeps the order, so dispatch stays in creation order. With A, null, B the list
    // becomes A, B and B's index drops from 2 to 1; since slots shift, this must not run during an
    // each_live() walk.
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                      components_.end());
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->list_index_ = i;
    components_holey_ = false;
}

// Copies the object and its subtree inside a batch, so hooks first run when names, transforms and
// children are all in place. The result stays null if an exception ends the copying early.
GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
    GameObject* result = nullptr;
    build_batch([&] {
        std::function<GameObject*(const GameObject&, Transform*)> copy =
            [&](const GameObject& src, Transform* under) -> GameObject* {
            GameObject& dst = create_object(src.name(), under);
            dst.set_tag(src.tag());
            dst.layer = src.layer;
            dst.active_ = src.active_;
            dst.transform().set_local_position(src.transform().local_position());
            dst.transform().set_local_rotation(src.transform().local_rotation());
            dst.transform().set_local_scale(src.transform().local_scale());
            for (auto& c : src.components()) {
                if (c->destroying()) continue;
                std::unique_ptr<Component> cl = c->clone();
                if (!cl) {
                    SNACK_WARN("instantiate: " << c->class_info().name() << " on '" << src.name()
                                               << "' cannot be copied; left out");
                    continue;
                }
                // clone() is virtual, so the lifecycle flags are reset here whatever a class
                // copied; the batch then wakes the copy like a new component.
                cl->awoken_ = cl->live_ = cl->started_ = cl->destroying_ = false;
                cl->routine_count_ = 0;
                dst.attach(std::move(cl));
            }
            for (Transform* ch : src.transform().children())
                copy(ch->game_object(), &dst.transform());
            return &dst;
        };
        // Copied without a parent first and attached afterwards, so a parent inside the original's
        // own subtree cannot make the walk copy its own output.
        result = copy(original, nullptr);
        result->set_name(original.name() + "(Clone)");
        if (parent)
            result->transform().set_parent(parent, false);
        else
            result->transform().set_position(original.transform().position());
    });
    return result;
}

GameObject* Engine::instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        SNACK_WARN("instantiate: empty prefab");
        return nullptr;
    }
    GameObject* result = nullptr;
    build_batch([&] {
        result = &prefab.build(*scene_);
        if (parent) result->transform().set_parent(parent, false);
    });
    return result;
}

// ---------------------------------------------------------------- finding

void Engine::for_each_object(const std::function<bool(GameObject&)>& f) const {
    bool go_on = true;
    auto wrapped = [&](GameObject& o) {
        // Once f has returned false it is not called again, and the kept scene is not visited
        // either.
        if (!go_on) return false;
        if (o.destroying()) return true;  // and its subtree is going too
        go_on = f(o);
        return go_on;
    };
    scene_->for_each_object(wrapped);
    if (go_on) kept_->for_each_object(wrapped);
}

void Engine::for_each_active(const std::function<bool(GameObject&)>& f) const {
    auto walk = [&](const Scene& s) {
        bool go_on = true;
        std::function<void(GameObject&)> visit = [&](GameObject& o) {
            // Stopping at an inactive object skips its subtree. Every ancestor has passed the same
            // test by then, so active_self() is enough here.
            if (!go_on || !o.active_self() || o.destroying()) return;
            go_on = f(o);
            for (Transform* c : o.transform().children())
                visit(c->game_object());
        };
        for (GameObject* r : s.roots()) {
            visit(*r);
            if (!go_on) return false;
        }
        return true;
    };
    if (walk(*scene_)) walk(*kept_);
}

GameObject* Engine::find(std::string_view name) const {
    if (name.empty()) return nullptr;
    std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        // A path: the first part names an active root (a leading '/' is allowed).
        std::string_view path = name;
        if (path.front() == '/') path.remove_prefix(1);
        // Searched again because dropping a leading '/' shifts positions: "/Canvas/Panel" gives
        // head "Canvas" and rest "Panel", while "/Canvas" leaves rest empty and yields the root
        // itself. If several roots share the head name, each is tried until one holds the rest.
        slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        for (Scene* s : {scene_.get(), kept_.get()})
            for (GameObject* r : s->roots()) {
                if (r->name() != head || !r->active_self() || r->destroying()) continue;
                if (rest.empty()) return r;
                Transform* t = r->transform().find(rest);
                if (t && t->game_object().active_in_hierarchy()) return &t->game_object();
            }
        return nullptr;
    }
    GameObject* found = nullptr;
    for_each_active([&](GameObject& o) {
        if (o.name() != name) return true;
        found = &o;
        return false;
    });
    return found;
}

GameObject* Engine::find_any(std::string_view name) const {
    GameObject* found = nullptr;
    for_each_object([&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
    GameObject* found = nullptr;
    for_each_active([&](GameObject& o) {
        if (o.tag() != tag) return true;
        found = &o;
        return false;
    });
    return found;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for_each_active([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

Component* Engine::find_component_by_class(std::string_view class_name) const {
    Component* found = nullptr;
    for_each_active([&](GameObject& o) {
        Component* c = o.get_component_by_class(class_name);
        if (!c || !c->enabled()) return true;
        found = c;
        return false;
    });
    return found;
}

// ---------------------------------------------------------------- scenes

void Engine::register_scene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool Engine::has_scene(std::string_view name) const {
    return builders_.count(name) != 0;
}

void Engine::set_build_list(std::vector<std::string> names) {
    // A missing builder is only traced, since it may be registered later; load_scene() checks
    // again when the name is used.
    for (auto& n : names)
        if (!has_scene(n)) SNACK_TRACE("build list names '" << n << "', which has no builder yet");
    build_list_ = std::move(names);
}

int Engine::build_index_or_minus(std::string_view name) const {
    for (std::size_t i = 0; i < build_list_.size(); ++i)
        if (build_list_[i] == name) return static_cast<int>(i);
    return -1;
}

int Engine::build_index_of(std::string_view name) const {
    return build_index_or_minus(name);
}

bool Engine::start(std::string_view name) {
    if (!has_scene(name)) {
        SNACK_ERROR("no scene named '" << name << "'");
        return false;
    }
    switch_scene(std::string(name));
    return true;
}

bool Engine::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        SNACK_ERROR("no scene named '" << name << "'; staying in '" << scene_->name() << "'");
        return false;
    }
    // Only noted here, because the caller may be a script in the scene about to be destroyed. A
    // second request in the same frame replaces the first.
    pending_scene_ = std::string(name);
    return true;
}

bool Engine::load_scene(int index) {
    if (index < 0 || index >= static_cast<int>(build_list_.size())) {
        SNACK_ERROR("no scene at build position " << index << "; staying in '" << scene_->name()
                                                  << "'");
        return false;
    }
    return load_scene(build_list_[static_cast<std::size_t>(index)]);
}

std::shared_ptr<AsyncLoad> Engine::load_scene_async(std::string_view name) {
    if (!has_scene(name)) {
        SNACK_ERROR("no scene named '" << name << "'; staying in '" << scene_->name() << "'");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = std::string(name);
    op->started_ = time_.unscaled_time;
    async_loads_.push_back(op);
    return op;
}

void Engine::tick_async_loads() {
    if (async_loads_.empty()) return;
    // Only the oldest request advances, so one held back by allow_scene_activation also holds up
    // those behind it. Time counts from the request, not from reaching the front.
    auto& op = async_loads_.front();
    double elapsed = time_.unscaled_time - op->started_;
    // With kLoadSeconds at 0.5, a quarter of a second gives 0.45 and half a second reaches the 0.9
    // cap. Unscaled time keeps this moving while the game clock is stopped.
    op->progress_ = static_cast<float>(std::min(0.9, 0.9 * elapsed / AsyncLoad::kLoadSeconds));
    // An ordinary load already pending goes first; this one then waits for a later frame instead
    // of overwriting it.
    if (op->progress_ >= 0.9f && op->allow_scene_activation && pending_scene_.empty()) {
        pending_scene_ = op->scene_;
        op->progress_ = 1.0f;
        op->done_ = true;
        async_loads_.erase(async_loads_.begin());
    }
}

void Engine::dont_destroy_on_load(GameObject& obj) {
    GameObject& root = obj.transform().root().game_object();
    if (&root != &obj)
        SNACK_WARN("kept mark on '" << obj.name() << "' applies to its root '" << root.name()
                                    << "'");
    root.kept_ = true;
    if (&root.scene() != kept_.get()) {
        std::vector<GameObject*> tree = detail::collect_tree(root);
        // Read once before ownership starts to move, so every object is released from the scene it
        // came from.
        Scene& from = root.scene();
        for (GameObject* o : tree)
            kept_->adopt(from.release(*o));
        kept_->add_root(root);
    }
}

void Engine::switch_scene(const std::string& name) {
    prefs_->save();
    // A copy of the list, as destroy_now() takes objects out of the scene while the loop runs.
    std::vector<GameObject*> roots = scene_->roots();
    for (GameObject* r : roots) {
        Ref<GameObject> alive(r);
        if (alive) destroy_now(*r);
    }
    // Modules hear of the unload while the old Scene still exists, and of the load only after the
    // new objects have woken.
    each_module([&](Module& m) { m.on_scene_unloaded(*scene_); });
    compact_components();
    scene_ = std::make_unique<Scene>(*this, name, build_index_or_minus(name));
    auto it = builders_.find(name);
    build_batch([&] { it->second(*scene_); });
    each_module([&](Module& m) { m.on_scene_loaded(*scene_); });
    SNACK_TRACE("scene '" << name << "' loaded with " << scene_->object_count() << " objects");
}

// ---------------------------------------------------------------- frame loop

template <class F>
void Engine::each_live(F f) {
    // The count is fixed at the start and access is by index, so hooks may add components, and
    // even make the vector reallocate, without disturbing the walk.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // A component added during frame 7 is first visited in frame 8, even when it went live at
        // once.
        if (!c || !c->live_ || c->destroying_ || c->created_frame_ >= time_.frame_count) continue;
        f(*c);
    }
}

void Engine::run_starts() {
    each_live([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.start();
        }
    });
}

void Engine::frame(double real_dt) {
    if (real_dt < 0) real_dt = 0;
    ++time_.frame_count;
    time_.unscaled_delta_time = real_dt;
    time_.unscaled_time += real_dt;
    // The cap applies to game time only; unscaled time takes the full real_dt. After a long stall
    // the game slows down instead of running a long burst of fixed steps.
    double game_dt = std::min(real_dt, Time::kMaxFrameTime) * time_.time_scale;
    time_.delta_time = game_dt;
    time_.time += game_dt;

    each_module([&](Module& m) { m.on_input(time_); });
    run_starts();

    fixed_accumulator_ += game_dt;
    // Leftover time carries over: 2.5 steps' worth runs two steps and keeps half a step for the
    // next frame. The small tolerance stops rounding from delaying a step that is due.
    while (fixed_accumulator_ >= Time::kFixedStep - 1e-9) {
        fixed_accumulator_ -= Time::kFixedStep;
        time_.fixed_time += Time::kFixedStep;
        time_.in_fixed_step = true;
        // Scripts reading delta_time inside fixed_update() see the step length; the frame's own
        // value is put back after each step.
        time_.delta_time = Time::kFixedStep;
        each_live([](Component& c) {
            if (c.started_) c.fixed_update();
        });
        each_module([&](Module& m) { m.on_fixed_step(Time::kFixedStep); });
        time_.in_fixed_step = false;
        time_.delta_time = game_dt;
    }

    each_live([](Component& c) {
        // Catches components that went live after run_starts(), for example enabled by another
        // script's start() or fixed_update(), so start() still comes before the first update().
        if (!c.started_) {
            c.started_ = true;
            c.start();
            // start() may have disabled its own component, which then must not get an update.
            if (!c.live_) return;
        }
        c.update();
    });
    scheduler_.resume_due(time_);
    invoker_.tick(time_.time);
    each_module([&](Module& m) { m.on_animate(time_); });
    each_live([](Component& c) {
        if (c.started_) c.late_update();
    });
    scheduler_.resume_end_of_frame(time_);
    each_module([&](Module& m) { m.on_frame_end(time_); });

    process_destroys();
    tick_async_loads();
    if (!pending_scene_.empty()) {
        std::string next;
        // Emptied before the switch, so a load requested by a hook or builder during it is kept
        // for the end of the next frame.
        next.swap(pending_scene_);
        switch_scene(next);
    }
    compact_components();
}

void Engine::set_paused(bool paused) {
    each_live([paused](Component& c) { c.on_application_pause(paused); });
    if (paused) prefs_->save();
}

void Engine::quit() {
    if (quit_requested_) return;
    quit_requested_ = true;
    // Walks the list directly instead of through each_live(), so live components added in the
    // current frame are told as well. The engine only records the request; whoever calls frame()
    // has to read quit_requested() and stop.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->live_) c->on_application_quit();
    prefs_->save();
}

}  // namespace engine
