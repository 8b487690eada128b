// The fold through ICU's transliterator, which this file loads with dlopen on the first
// text beyond ASCII: a command line that looks up a code then never maps ICU's libraries
// and its 30 MB of data (linked, they would cost every start some 1.2 M instructions).
// The first transliterator of a process, whatever its rules, builds ICU's registry of
// them: some 150 M instructions, about 15 ms, paid once and only for such a text. ICU's
// functions carry its major version in their names, so the names are taken from the
// headers this file is built with, and the library is the one of that version.
#include "core/AccentFold.h"

#include "core/Windows1251.h"

#include <algorithm>
#include <mutex>

#ifdef _WIN32
#include <vector>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unicode/ustring.h>
#include <unicode/utrans.h>
#endif

namespace skyvarna {

namespace {

constexpr char kNoByte = '\x1A';

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string withoutAccentsFolded(std::string_view utf8)
{
    std::string bytes(utf8);
    std::replace_if(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; },
        kNoByte);
    return bytes;
}

#ifdef _WIN32

// Windows has no ICU to be sure of: its own Unicode tables decompose the letters (NFD,
// which keeps the no-break space that NFKD would make a blank) and say which characters
// are the diacritics that then stand apart, which are left out. Letters that do not
// decompose (ø, ł, ß, æ) and the typographic quotes stay as they are.
std::string foldOnWindows(std::string_view utf8)
{
    const int size = static_cast<int>(utf8.size());
    // A byte that is no UTF-8 becomes U+FFFD, which Windows-1251 lacks.
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (wide <= 0)
        return withoutAccentsFolded(utf8);
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
    int length = NormalizeString(NormalizationD, text.data(), wide, nullptr, 0);
    std::wstring decomposed;
    while (length > 0) {
        decomposed.resize(static_cast<std::size_t>(length));
        length = NormalizeString(NormalizationD, text.data(), wide, decomposed.data(), length);
        if (length > 0) {
            decomposed.resize(static_cast<std::size_t>(length));
            break;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return withoutAccentsFolded(utf8);
        length = -length;
    }
    if (length <= 0)
        return withoutAccentsFolded(utf8);
    std::vector<WORD> types(decomposed.size());
    if (!GetStringTypeW(CT_CTYPE3, decomposed.data(), length, types.data()))
        return withoutAccentsFolded(utf8);
    std::u16string kept;
    for (std::size_t i = 0; i < decomposed.size(); ++i)
        if (!(types[i] & C3_NONSPACING))
            kept += static_cast<char16_t>(decomposed[i]);
    return toWindows1251(kept);
}

#else

#define SKYVARNA_TEXT(x) #x
#define SKYVARNA_NAME(x) SKYVARNA_TEXT(x)

// The transliterator, opened once; ICU's transliterators are not to be used by two
// threads at once, so each use holds the lock.
class Transliterator
{
public:
    Transliterator()
    {
        library_ =
            dlopen("libicui18n.so." SKYVARNA_NAME(U_ICU_VERSION_MAJOR_NUM), RTLD_NOW | RTLD_LOCAL);
        if (!library_)
            return;
        fromUtf8_ = symbol<decltype(&u_strFromUTF8WithSub)>(SKYVARNA_NAME(u_strFromUTF8WithSub));
        open_ = symbol<decltype(&utrans_openU)>(SKYVARNA_NAME(utrans_openU));
        transliterate_ = symbol<decltype(&utrans_transUChars)>(SKYVARNA_NAME(utrans_transUChars));
        if (!fromUtf8_ || !open_ || !transliterate_)
            return;
        // The no-break space is a character of the rows; the transliterator would make it
        // a blank.
        const std::u16string id = u"[^\u00A0] Latin-ASCII";
        UErrorCode error = U_ZERO_ERROR;
        transliterator_ =
            open_(reinterpret_cast<const UChar*>(id.data()), static_cast<int32_t>(id.size()),
                  UTRANS_FORWARD, nullptr, 0, nullptr, &error);
        if (U_FAILURE(error))
            transliterator_ = nullptr;
    }

    bool ready() const { return transliterator_ != nullptr; }

    std::string fold(std::string_view utf8)
    {
        const std::lock_guard lock(mutex_);
        UErrorCode error = U_ZERO_ERROR;
        int32_t length = 0;
        const auto size = static_cast<int32_t>(utf8.size());
        // A byte that is no UTF-8 becomes U+FFFD, which Windows-1251 lacks.
        fromUtf8_(nullptr, 0, &length, utf8.data(), size, 0xFFFD, nullptr, &error);
        // Folding makes a text longer only by letters such as ß and æ, each to two
        // letters: four times the length leaves room for any text.
        std::u16string text(static_cast<std::size_t>(length) * 4 + 16, u'\0');
        error = U_ZERO_ERROR;
        fromUtf8_(reinterpret_cast<UChar*>(text.data()), length, &length, utf8.data(), size, 0xFFFD,
                  nullptr, &error);
        if (U_FAILURE(error))
            return withoutAccentsFolded(utf8);
        int32_t limit = length;
        transliterate_(transliterator_, reinterpret_cast<UChar*>(text.data()), &length,
                       static_cast<int32_t>(text.size()), 0, &limit, &error);
        if (U_FAILURE(error))
            return withoutAccentsFolded(utf8);
        text.resize(static_cast<std::size_t>(length));
        return toWindows1251(text);
    }

private:
    template <typename Function> Function symbol(const char* name)
    {
        return reinterpret_cast<Function>(dlsym(library_, name));
    }

    void* library_ = nullptr;
    decltype(&u_strFromUTF8WithSub) fromUtf8_ = nullptr;
    decltype(&utrans_openU) open_ = nullptr;
    decltype(&utrans_transUChars) transliterate_ = nullptr;
    UTransliterator* transliterator_ = nullptr;
    std::mutex mutex_;
};

#endif

} // namespace

std::string foldAccents(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
#ifdef _WIN32
    return foldOnWindows(utf8);
#else
    static Transliterator transliterator;
    if (transliterator.ready())
        return transliterator.fold(utf8);
    return withoutAccentsFolded(utf8);
#endif
}

} // namespace skyvarna
