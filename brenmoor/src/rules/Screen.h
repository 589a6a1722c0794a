#pragma once
// The screen the loop is showing.

enum class Screen { MainMenu, Settings, Playing };
