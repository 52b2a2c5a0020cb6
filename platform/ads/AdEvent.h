// Ads::Event: one notification of an advertisement, delivered to every subscribed handler.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::Ads {

class Ad;

/// Arguments of the notifications that carry nothing (loaded, opening, closed).
struct EventArgs {};

/// Why a load produced no advertisement.
struct AdFailedToLoadEventArgs {
    std::string message;
};

/// Why a loaded advertisement could not be put on screen.
struct AdErrorEventArgs {
    std::string message;
};

/// What MobileAds::Initialize reports when the SDK is ready.
struct InitializationStatus {};

/// What the user earned by watching a rewarded advertisement.
struct Reward {
    std::string type;
    double amount = 0;
};

/// Handlers are called on the main thread, in the order they subscribed, with the advertisement
/// that raised the notification as sender.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(const Ad& sender, const Args&... args)>;

    Event& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    size_t handlerCount() const { return handlers_.size(); }

private:
    friend class Ad;

    void Raise(const Ad& sender, const Args&... args) const {
        auto handlers = handlers_;  // a handler may subscribe further handlers
        for (auto& handler : handlers) handler(sender, args...);
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine::Ads
