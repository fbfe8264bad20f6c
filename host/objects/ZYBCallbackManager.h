#pragma once

#include <host/objects/ZYBCommand.h>

/// Publishes named events to whoever subscribed.
class ZYB_EXPORT ZYBCallbackManager : public ZYBBaseUnknown
{
public:
    using Callback = std::function<void(char const* event, ZYBNotification* notification, void* data)>;

    /// Subscribes to every event, for the life of this object.
    void AddCallback(Callback callback) { _callbacks.push_back(std::move(callback)); }

    void DispatchCallbacks(char const* event, ZYBNotification* notification, void* data)
    {
        for (Callback const& callback : std::vector(_callbacks))
            callback(event, notification, data);
    }

private:
    std::vector<Callback> _callbacks;
};
