/*
 * Converts UTF-8 to UTF-16 in two calls: the first measures the length, and the second fills a
 * string of exactly that size.
 */
#include "framework/WideText.h"

#include <windows.h>

std::wstring WideFromUtf8(const std::string& text)
{
    // An empty text returns at once, since the conversion call rejects a length of zero.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}
