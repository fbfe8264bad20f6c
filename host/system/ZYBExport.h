#pragma once

/// Marks what a library offers to others; everything else is hidden.
#define ZYB_EXPORT __attribute__((visibility("default")))
