#pragma once

namespace reshaper {

class ActionRegistry;

/** Adds "&Play-test in emulator"; the run's play-test copies stay until the window goes. */
void RegisterPlaytestActions(ActionRegistry &registry);

}  // namespace reshaper
