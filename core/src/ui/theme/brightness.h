#pragma once

// Whether a theme is light (dark text on light surfaces) or dark.
enum class Brightness { light, dark };
