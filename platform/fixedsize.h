#pragma once

class QWidget;

// Keeps `window`, whose layout fixes its size, at its size where Qt 6.4 to
// 6.11 would not: on a screen of another scale, and when Qt's own Wayland
// title bar offers to maximise it. Called each time the window is shown;
// once is enough, and more do nothing.
void keepFixedSize(QWidget *window);
