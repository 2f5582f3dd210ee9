#pragma once
// A fresh identifier for each use of a registration macro in one file.
#define ENGINE_SCENE_CONCAT_INNER(a, b) a##b
#define ENGINE_SCENE_CONCAT(a, b) ENGINE_SCENE_CONCAT_INNER(a, b)
#define ENGINE_SCENE_UNIQUE(prefix) ENGINE_SCENE_CONCAT(prefix, __COUNTER__)
