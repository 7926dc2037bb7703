#pragma once

#include <QStringList>

#include <optional>

// What picking entry `index` of a list writes: a height in inches, a weight in
// pounds; nothing for the header, entry 0, or for no entry.
std::optional<int> inchesAt(int index);
std::optional<int> poundsAt(int index);

// "Feet / Inches", then every height from 4 ft to 8 ft by the inch.
QStringList heightEntries();
// "Stone / Pounds", then every weight from 4 stone to 29 stone by the pound.
QStringList weightEntries();
