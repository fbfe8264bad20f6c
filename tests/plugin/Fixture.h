#pragma once

#include "ZYBDrwOptionsServices.h"
#include "sketcher/UnloadHook.h"
#include "support/Driver.h"

#include <host/dialog/ZYBDlgFrames.h>
#include <host/drafting/ZYBSketcherSettings.h>
#include <host/options/ZYBSession.h>
#include <host/options/qt/ZYBOptionsWindow.h>

#include <QJsonArray>

using Button = QDialogButtonBox::StandardButton;

/// Lets the next test have sketcher settings over its own repository.
struct SketcherSettingsScope {
    ~SketcherSettingsScope()
    {
        ZYBSketcherSettings::SetSketcherSettings(nullptr);
        ZYBDrwReleaseSketcherSettings();
    }
};

inline QJsonObject Locks(QStringList const& keys, QJsonObject const& values = {})
{
    return {{"locked", QJsonArray::fromStringList(keys)}, {"values", values}};
}

/// Settings files with the given content. The user's holds a foreign key too, so that no first start fills it.
struct Files : Sandbox {
    explicit Files(QJsonObject user = {}, QJsonObject const& administrator = {})
    {
        user["foreign"] = "key";
        WriteJson(UserFile(), before = user);
        WriteJson(AdminFile(), administrator);
    }

    /// The keys that were added to the user's file or changed in it.
    QJsonObject Changes() const
    {
        QJsonObject changes = ReadJson(UserFile());
        for (QString const& key : before.keys())
            if (changes.value(key) == before.value(key))
                changes.remove(key);
        return changes;
    }

    QJsonObject before;
};

/// The host with the plug-in in it, before any window.
struct Host : Files {
    explicit Host(QJsonObject const& user = {}, QJsonObject const& administrator = {}) : Files(user, administrator)
    {
        ZYBDrwOptionsServices::InitOptionsOnDisk();
    }

    /// The value in force, saved or not; NaN when there is none.
    double Value(QString const& key)
    {
        double value = std::nan("");
        session.Settings().Read(key.toStdString(), value);
        return value;
    }

    ZYBSession session;
    SketcherSettingsScope sketcher;
};

struct Window {
    ZYBOptionsWindow window;
};

/// The options window, open at a page.
struct Options : Host, Window, Driver {
    explicit Options(QString const& page, QJsonObject const& user = {}, QJsonObject const& administrator = {})
        : Host(user, administrator), Window{ZYBOptionsWindow(session)}, Driver(window)
    {
        ShowPage(page);
    }

    /// Presses OK, and gives what that changed in the file.
    QJsonObject Save() const
    {
        Press(Button::Ok);
        return Changes();
    }
};

inline ZYBReference<ZYBIUserSettings> CreateEditor(std::string const& stem)
{
    return ZYBUserSettingsManager().CreateEditor("ZYBDrwOpt" + stem + "Editor");
}

/// The events that the installed sketcher settings raise from now on.
inline std::shared_ptr<std::vector<std::string>> RecordEvents(ZYBSketcherSettings& settings)
{
    auto events = std::make_shared<std::vector<std::string>>();
    settings.AddCallback([events](char const* event, auto...) { events->emplace_back(event); });
    return events;
}
