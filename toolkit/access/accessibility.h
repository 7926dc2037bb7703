#pragma once

// What screen readers are told of the controls; not the controls' behaviour.

// Tells screen readers what the controls are where Qt's own description
// falls short: a label reads as exactly its caption (even an empty one) and
// its mark, and a link label as a link that can be activated; a text box as
// its whole text, and a read-only one as a named text nobody edits; a frame
// by its own caption only; a dialog window as a dialog described by its
// lines; a status line as a status bar.
void installAccessibility();
