#pragma once
// Decoding of text files for display: UTF-8 when the bytes are valid UTF-8,
// otherwise Latin-1, always returned as UTF-8.
#include <string>

// True when the bytes form valid UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& bytes);

// The bytes as UTF-8: unchanged when valid UTF-8, else each byte read as Latin-1.
std::string DecodeTextBytes(const std::string& bytes);
