#pragma once

// Gives the option table the builders of the menu screens of every subsystem, so that the menu
// (which stands below them) opens each by its name without including it. Run once at start-up,
// before the start screen; tests that open screens through the menu run it too.
namespace PantallasMenu {

void registrar();

} // namespace PantallasMenu
