// How every screen writes a number (numberText), an amount of money (moneyText, cut to cents)
// and reads one back (textValue).
#pragma once

#include <cstdint>
#include <string>

std::string numberText(int16_t value);
std::string numberText(float value);
std::string numberText(double value);
std::string moneyText(double amount);
// The number a text spells, as the game reads typed and shown figures (" 12.34", " .00").
double textValue(const std::string& text);
