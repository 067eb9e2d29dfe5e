// Texts, pixels, fonts and brushes on Win32.

#include "Win32Handles.h"

#include <map>
#include <tuple>

// Converts text between UTF-8 and UTF-16, scales design-time pixels to a DPI, and turns fonts and
// colours into GDI objects. FontFor settles the family through FamilyOf and the height through
// Scaled, then looks both up with the style flags in a static cache; BrushFor does the same by
// colour. The caches own the handles, so callers select them or paint with them but must not
// delete them. The static maps have no lock, so concurrent calls need one outside.
std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // The call without a buffer only counts the UTF-16 units: "é", two bytes in UTF-8, gives one.
    // As the length is passed, no terminator is counted.
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8(const wchar_t* text, int length) {
    // Also catches -1, which the conversion would take as "up to the terminator".
    if (length <= 0) {
        return {};
    }
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

int Scaled(int pixels, UINT dpi) {
    // MulDiv rounds to the nearest pixel: 33 at 144 DPI is 49.5 and becomes 50.
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

COLORREF ToColorRef(TColor color) {
    return RGB(color.Red, color.Green, color.Blue);
}

namespace {

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one match is enough.
    return 0;
}

// Whether a font of the family with Cyrillic letters is installed.
bool HasCyrillicFamily(const std::wstring& family) {
    // Misses are kept too, so a font installed while the program runs goes unnoticed once its
    // family has been looked up.
    static std::map<std::wstring, bool> known;
    const auto cached = known.find(family);
    if (cached != known.end()) {
        return cached->second;
    }
    LOGFONTW query{};
    query.lfCharSet = RUSSIAN_CHARSET;
    // copy writes no terminator; the zeroed structure and the limit of 31 characters leave one.
    family.copy(query.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    known.emplace(family, found);
    return found;
}

// The first of the families that is installed, or else the last one, which
// the font mapper replaces with whatever is closest; with none, the font of
// the system's messages.
std::wstring FamilyOf(const TFont& font) {
    if (font.Families.empty()) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return metrics.lfMessageFont.lfFaceName;
    }
    std::wstring family;
    for (const std::string& name : font.Families) {
        family = Wide(name);
        // A longer name would be cut in the query and could match another family.
        if (family.size() < LF_FACESIZE && HasCyrillicFamily(family)) {
            break;
        }
    }
    return family;
}

// GDI objects made once and deleted when the program ends.
template <typename TKey, typename TObject> class TObjectCache {
public:
    TObjectCache() = default;
    TObjectCache(const TObjectCache&) = delete;
    TObjectCache& operator=(const TObjectCache&) = delete;
    ~TObjectCache() {
        for (const auto& [key, object] : Objects) {
            DeleteObject(object);
        }
    }
    template <typename TMake> TObject Get(const TKey& key, TMake make) {
        const auto found = Objects.find(key);
        if (found != Objects.end()) {
            return found->second;
        }
        // make runs only on a miss, and a null it returns is kept like any other result.
        return Objects.emplace(key, make()).first->second;
    }

private:
    std::map<TKey, TObject> Objects;
};

} // namespace

HFONT FontFor(const TFont& font, UINT dpi) {
    using TKey = std::tuple<std::wstring, int, bool, bool, bool>;
    static TObjectCache<TKey, HFONT> fonts;
    // The height is the scaled one, so 12 pixels at 192 DPI and 24 at 96 share a font. The colour
    // is left out, as it belongs to the device context.
    const TKey key{FamilyOf(font), Scaled(font.Pixels, dpi), font.Style.Bold, font.Style.Italic,
                   font.Style.Underline};
    return fonts.Get(key, [&] {
        LOGFONTW description{};
        // A negative height is the height of the letters without the
        // leading, as the font's pixel size.
        description.lfHeight = -std::get<1>(key);
        description.lfWeight = font.Style.Bold ? FW_BOLD : FW_NORMAL;
        description.lfItalic = font.Style.Italic;
        description.lfUnderline = font.Style.Underline;
        description.lfCharSet = DEFAULT_CHARSET;
        std::get<0>(key).copy(description.lfFaceName, LF_FACESIZE - 1);
        return CreateFontIndirectW(&description);
    });
}

HBRUSH BrushFor(TColor color) {
    static TObjectCache<COLORREF, HBRUSH> brushes;
    const COLORREF key = ToColorRef(color);
    return brushes.Get(key, [&] { return CreateSolidBrush(key); });
}
