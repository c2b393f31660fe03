// The registry of live objects: every TObject enters it in its constructor and leaves
// it in its destructor, so that references kept across user actions can be checked
// before they are followed.
#include <mutex>
#include <unordered_map>

#include "vcl/system.h"

namespace vcl {

namespace {

struct LiveObjects {
    std::mutex lock;
    std::unordered_map<const TObject*, TObjectId> ids;
    TObjectId lastId = 0;
};

// Objects with static storage are destroyed at exit in any order, so the registry
// itself is never destroyed.
LiveObjects& Live() {
    static LiveObjects* live = new LiveObjects;
    return *live;
}

}  // namespace

TObject::TObject() {
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    id_ = ++live.lastId;
    live.ids.emplace(this, id_);
}

TObject::~TObject() {
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    live.ids.erase(this);
}

TObjectId LiveObjectId(const TObject* object) {
    if (object == nullptr) return 0;
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    const auto found = live.ids.find(object);
    return found != live.ids.end() ? found->second : 0;
}

TObject* FindLiveObject(const TObject* object, TObjectId id) {
    if (id == 0 || LiveObjectId(object) != id) return nullptr;
    return const_cast<TObject*>(object);
}

size_t LiveObjectCount() {
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    return live.ids.size();
}

}  // namespace vcl
