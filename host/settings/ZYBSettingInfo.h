#pragma once

/// What the administrator has decided about one attribute. A default record is unlocked.
struct ZYBSettingInfo {
    bool locked = false;
};
