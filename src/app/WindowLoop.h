#pragma once

namespace cinderline {

class App;
class Window;

/// Feeds the window's events to the game and shows its frames until the player quits.
void RunInWindow(App& app, Window& window);

} // namespace cinderline
