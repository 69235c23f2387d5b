#pragma once

class QApplication;

namespace dz::ui {

inline constexpr const char* kStyleName = "Slate Classico";

// The program's own visual style: slate greys with a classic, compact look.
void applyStyle(QApplication& app);

} // namespace dz::ui
