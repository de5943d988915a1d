#pragma once

#include <string>

namespace engine {

// Number text that reads and writes the same in every locale: '.' as the decimal point, no
// thousands separators. Use it for every number kept in stored strings, settings and data files.

// The shortest text that parses back to exactly the same float, e.g. 0.1f -> "0.1", 2.f -> "2",
// 1e20f -> "1e+20"; NaN gives "nan" and infinities "inf" / "-inf".
std::string FloatToString(float value);

// Parses the whole text as a float (decimal or exponent form, "nan", "inf"). Returns false and
// leaves out unchanged when the text is empty, has anything after the number (spaces included),
// or is out of the float range.
bool ParseFloat(const std::string& text, float& out);

// Parses the whole text as a decimal int; the same rules as ParseFloat.
bool ParseInt(const std::string& text, int& out);

}  // namespace engine
