#include <host/objects/ZYBCommand.h>

void ZYBCommand::AddAnalyseNotificationCB(ZYBCommand* sender, ZYBNotification const* notification,
                                          ZYBCommandMethod method, void* data)
{
    if (notification)
        AddAnalyseNotificationCB(sender, notification->name, std::move(method), data);
}

void ZYBCommand::AddAnalyseNotificationCB(ZYBCommand* sender, char const* notificationName, ZYBCommandMethod method,
                                          void* data)
{
    if (sender)
        sender->_listeners.push_back({notificationName, std::move(method), data});
}

void ZYBCommand::SendNotification(ZYBNotification* notification)
{
    // A copy, since a listener may add others.
    for (Listener const& listener : std::vector(_listeners))
        if (listener.notificationName == notification->name)
            listener.method(this, notification, listener.data);
}
