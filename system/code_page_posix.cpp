// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/code_page.h"

#include "text/codeset_name.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

#include <algorithm>

namespace qtx {

namespace {

// Bytes taken by the character that starts at lead in UTF-8; 1 for a byte that
// cannot start one.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Without a converter only ASCII is certain to be the same in every codeset the
// program can run under.
std::string KeepAscii(std::string_view text, bool fromUtf8)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        out += '?';
        at += fromUtf8 ? std::min(Utf8Length(byte), text.size() - at) : 1;
    }
    return out;
}

class Converter {
public:
    Converter(const std::string& from, const std::string& to) : cd_(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string convert(std::string_view text, bool fromUtf8)
    {
        std::string out;
        char buffer[256];
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        while (inLeft > 0) {
            char* outPos = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(cd_, &in, &inLeft, &outPos, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPos - buffer));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            out += '?';
            if (errno == EINVAL) // an incomplete character ends the text
                break;
            const std::size_t skip =
                fromUtf8 ? std::min(Utf8Length(static_cast<unsigned char>(*in)), inLeft) : std::size_t{1};
            in += skip;
            inLeft -= skip;
        }
        char* outPos = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &outPos, &outLeft); // the shift back, in stateful codesets
        out.append(buffer, static_cast<std::size_t>(outPos - buffer));
        return out;
    }

private:
    iconv_t cd_;
};

} // namespace

std::string LocaleCodeset()
{
    return nl_langinfo(CODESET);
}

std::string ConvertText(std::string_view text, const std::string& from, const std::string& to)
{
    const bool fromUtf8 = IsUtf8Codeset(from);
    if (fromUtf8 && IsUtf8Codeset(to))
        return std::string(text);
    Converter converter(from, to);
    if (!converter.valid())
        return KeepAscii(text, fromUtf8);
    return converter.convert(text, fromUtf8);
}

} // namespace qtx
