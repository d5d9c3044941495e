#pragma once
// Reading a number written with either decimal separator: files and fields
// come from systems that write "7.5" and from systems that write "7,5".
#include <string>

// The value of `text` read with the separator now in force, or else with the
// other one ("." for ",", otherwise ","). The separator in force before the
// retry is put back whether the retry succeeds or not. Throws
// ConversionError::NotAFloat(text) when neither reading succeeds.
double StrToFloatAnySep(const std::string& text);
