#pragma once

#include <host/objects/ZYBBaseUnknown.h>
#include <host/system/ZYBString.h>

#include <functional>

class ZYBCommand;

/// A kind of event that a command sends, told apart by its name.
struct ZYBNotification {
    char const* name;
};

using ZYBCommandMethod = std::function<void(ZYBCommand* sender, ZYBNotification* notification, void* data)>;

/// A named object that sends notifications and listens to those of the commands below it.
class ZYB_EXPORT ZYBCommand : public ZYBBaseUnknown
{
public:
    explicit ZYBCommand(ZYBString name) : _name(std::move(name)) {}
    /// Listeners stay with the original.
    ZYBCommand(ZYBCommand const& other) : ZYBBaseUnknown(other), _name(other._name) {}
    ZYBCommand& operator=(ZYBCommand const&) = delete;

    virtual ZYBString GetName() const { return _name; }

    /// Has `method` called whenever `sender` sends the notification. The sender keeps the method, so it must
    /// not outlive what the method refers to. Without a sender or a notification nothing is registered.
    void AddAnalyseNotificationCB(ZYBCommand* sender, ZYBNotification const* notification, ZYBCommandMethod method,
                                  void* data);
    void AddAnalyseNotificationCB(ZYBCommand* sender, char const* notificationName, ZYBCommandMethod method,
                                  void* data);

protected:
    void SendNotification(ZYBNotification* notification);

private:
    struct Listener {
        std::string notificationName;
        ZYBCommandMethod method;
        void* data;
    };

    ZYBString _name;
    std::vector<Listener> _listeners;
};
