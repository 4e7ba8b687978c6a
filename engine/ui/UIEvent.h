#pragma once
// A widget's event (a button's click, a toggle's change): listeners are
// called in the order they were added; each can be removed by its id.

#include "core/Event.h"

namespace korv::engine {

template <class... Args>
class UIEvent {
public:
    korv::ListenerId AddListener(typename korv::Event<Args...>::Handler handler) { return event_.Add(std::move(handler)); }
    bool RemoveListener(korv::ListenerId id) { return event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) { event_.Invoke(args...); }
    size_t GetListenerCount() const { return event_.Count(); }

private:
    korv::Event<Args...> event_;
};

}  // namespace korv::engine
